#include "FileDialogFrame.h"

#include "Forms.h"
#include "MessageBox.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>

#include <cerrno>
#include <dirent.h>

namespace {

constexpr int kClientWidthTwips = 5085;
constexpr double kListPoints = 11.25;
constexpr double kButtonPoints = 12;
constexpr double kDialogPoints = 9;

QString RootOf(const QString& path)
{
    return QStorageInfo(path).rootPath();
}

template <typename Widget>
Widget* Named(Widget* widget, const QString& name, QRect twips)
{
    widget->setObjectName(name);
    widget->setAccessibleName(name);
    forms::Place(widget, twips.x(), twips.y(), twips.width(), twips.height());
    return widget;
}

}  // namespace

QStringList DriveRoots()
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && QFileInfo(volume.rootPath()).isDir()) {
            roots << volume.rootPath();
        }
    }
    roots << RootOf(QDir::currentPath());
    roots.removeDuplicates();
    roots.sort();
    return roots;
}

QString DriveError(const QString& root)
{
    DIR* folder = ::opendir(QFile::encodeName(root).constData());
    if (folder != nullptr) {
        ::closedir(folder);
        return QString();
    }
    const int error = errno;
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("ドライブ %1 が見つかりません。").arg(root);
    case EACCES:
    case EPERM:
        return QStringLiteral("ドライブ %1 にアクセスできません。アクセスが拒否されました。").arg(root);
    case ENOMEDIUM:
        return QStringLiteral("ドライブ %1 の準備ができていません。メディアが入っていません。").arg(root);
    case EIO:
        return QStringLiteral("ドライブ %1 を読み取れません。入出力エラーが発生しました。").arg(root);
    default:
        return QStringLiteral("ドライブ %1 を読み取れません (エラー番号 %2)。").arg(root).arg(error);
    }
}

FileDialogFrame::FileDialogFrame(AppState& state, Canvas& canvas, MainWindowPort& window,
                                 const QString& name, const QString& caption,
                                 int clientHeightTwips, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      state_(state),
      canvas_(canvas),
      window_(window)
{
    setObjectName(name);
    setAccessibleName(name);
    setWindowTitle(caption);
    setFont(forms::UiFont(kDialogPoints));
    forms::SetPaleBackground(this);
    forms::SetClientSize(this, kClientWidthTwips, clientHeightTwips);
    forms::MoveToScreenCorner(this);

    Drive1_ = Named(new QComboBox(this), QStringLiteral("Drive1"), QRect(120, 120, 2295, 345));
    Drive1_->addItems(DriveRoots());
    Dir1_ = Named(new QListWidget(this), QStringLiteral("Dir1"), QRect(120, 600, 2295, 1365));
    Dir1_->setIconSize(QSize(16, 16));
    File1_ = Named(new QListWidget(this), QStringLiteral("File1"), QRect(2520, 120, 2535, 1890));
    File1_->setFont(forms::UiFont(kListPoints));
    cmdCancel_ = forms::MakeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("閉じる"),
                                   QRect(2520, 2640, 1215, 495), kButtonPoints);

    setFolder(QDir::currentPath());
    showDriveOf(folderPath_);
    Drive1_->setFocus();

    connect(Drive1_, &QComboBox::currentIndexChanged, this, &FileDialogFrame::Drive1_Change);
    connect(Dir1_, &QListWidget::itemActivated, this, &FileDialogFrame::Dir1_DblClick);
    connect(File1_, &QListWidget::itemClicked, this, &FileDialogFrame::File1_Selected);
    connect(File1_, &QListWidget::currentItemChanged, this, &FileDialogFrame::File1_Selected);
    connect(cmdCancel_, &QPushButton::clicked, this, &FileDialogFrame::cmdCancel_Click);
}

void FileDialogFrame::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdCancel_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FileDialogFrame::Drive1_Change(int index)
{
    const QString root = Drive1_->itemText(index);
    if (const QString error = DriveError(root); !error.isEmpty()) {
        ShowMessage(this, error, QStringLiteral("ドライブエラー"), MessageButtons::Ok);
        const QSignalBlocker blocker(Drive1_);
        Drive1_->setCurrentIndex(driveIndex_);
        return;
    }
    driveIndex_ = index;
    setFolder(root);
}

void FileDialogFrame::Dir1_DblClick(QListWidgetItem* item)
{
    const QString target = item->data(Qt::UserRole).toString();
    if (!target.isEmpty()) {
        setFolder(target);
    }
}

void FileDialogFrame::Dir1_Change()
{
    File1_->clear();
    File1_->addItems(QDir(folderPath_).entryList({QStringLiteral("*.bmp")}, QDir::Files,
                                                 QDir::Name | QDir::IgnoreCase));
}

void FileDialogFrame::refreshFiles(const QString& selected)
{
    const QSignalBlocker blocker(File1_);
    Dir1_Change();
    const auto found = File1_->findItems(selected, Qt::MatchExactly);
    if (!found.isEmpty()) {
        File1_->setCurrentItem(found.first());
        File1_->scrollToItem(found.first());
    }
}

void FileDialogFrame::cmdCancel_Click()
{
    reject();
}

void FileDialogFrame::File1_Selected(QListWidgetItem* item)
{
    if (item != nullptr) {
        File1_Click(item->text());
    }
}

void FileDialogFrame::setFolder(const QString& path)
{
    const QDir folder(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    folderPath_ = folder.absolutePath();

    Dir1_->clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirIcon);
    auto* current = new QListWidgetItem(openIcon, QDir::toNativeSeparators(folderPath_), Dir1_);
    current->setFlags(Qt::ItemIsEnabled);
    if (!folder.isRoot()) {
        auto* up = new QListWidgetItem(closedIcon, QStringLiteral(".."), Dir1_);
        up->setData(Qt::UserRole, QFileInfo(folderPath_).absolutePath());
    }
    const QStringList subfolders = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                    QDir::Name | QDir::IgnoreCase);
    for (const QString& name : subfolders) {
        auto* item = new QListWidgetItem(closedIcon, name, Dir1_);
        item->setData(Qt::UserRole, folder.filePath(name));
    }
    Dir1_Change();
}

void FileDialogFrame::showDriveOf(const QString& path)
{
    const QSignalBlocker blocker(Drive1_);
    const QString root = RootOf(path);
    int index = Drive1_->findText(root);
    if (index < 0) {
        Drive1_->addItem(root);
        index = Drive1_->count() - 1;
    }
    Drive1_->setCurrentIndex(index);
    driveIndex_ = index;
}
