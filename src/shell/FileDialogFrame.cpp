// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileDialogFrame.h"

#include "Forms.h"
#include "MessageBox.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

namespace {

constexpr int kClientWidthTwips = 5085;
constexpr double kListPoints = 11.25;
constexpr double kButtonPoints = 12;
constexpr double kDialogPoints = 9;

// Dir1's step from a folder to its subfolders, in pixels.
constexpr int kFolderIndent = 10;

// The folder list: a tree that is always open, so the space before a row is only its indent,
// without the branch marks that would offer to fold it.
class FolderTree : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}
};

template <typename Widget>
Widget* Named(Widget* widget, const QString& name, QRect twips)
{
    widget->setObjectName(name);
    forms::Place(widget, twips.x(), twips.y(), twips.width(), twips.height());
    return widget;
}

}  // namespace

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
    setWindowTitle(caption);
    setFont(forms::UiFont(kDialogPoints));
    forms::SetPaleBackground(this);
    forms::SetClientSize(this, kClientWidthTwips, clientHeightTwips);
    forms::MoveToScreenCorner(this);

    Drive1_ = Named(new QComboBox(this), QStringLiteral("Drive1"), QRect(120, 120, 2295, 345));
    drives_ = MachineDrives();
    for (const Drive& drive : drives_) {
        Drive1_->addItem(drive.text, drive.path);
        Drive1_->setItemData(Drive1_->count() - 1, drive.path, Qt::ToolTipRole);
    }
    // The open list shows each entry whole, however narrow the box.
    Drive1_->view()->setMinimumWidth(Drive1_->view()->sizeHintForColumn(0) + 8);
    Dir1_ = Named(new FolderTree(this), QStringLiteral("Dir1"), QRect(120, 600, 2295, 1365));
    Dir1_->setIconSize(QSize(16, 16));
    Dir1_->setHeaderHidden(true);
    // Hidden, but a screen reader still reads the column's header: not its number.
    Dir1_->setHeaderLabels({QStringLiteral("フォルダー")});
    Dir1_->setRootIsDecorated(false);
    Dir1_->setItemsExpandable(false);
    Dir1_->setExpandsOnDoubleClick(false);
    Dir1_->setIndentation(kFolderIndent);
    Dir1_->setUniformRowHeights(true);
    File1_ = Named(new QListWidget(this), QStringLiteral("File1"), QRect(2520, 120, 2535, 1890));
    File1_->setFont(forms::UiFont(kListPoints));
    cmdCancel_ = forms::MakeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("閉じる"),
                                   QRect(2520, 2640, 1215, 495), kButtonPoints);

    forms::NameControls(this, {
        {"Drive1", "", "ドライブ"},
        {"Dir1", "", "フォルダー"},
        {"File1", "", "ファイル"},
    });
    // On Linux a screen reader hears a combo box's current item as its name, and its name as
    // its description.
    Drive1_->setAccessibleDescription(Drive1_->accessibleName());
    Drive1_->view()->setAccessibleName(Drive1_->accessibleName());

    setFolder(QDir::currentPath());
    Drive1_->setFocus();

    connect(Drive1_, &QComboBox::currentIndexChanged, this, &FileDialogFrame::Drive1_Change);
    connect(Dir1_, &QTreeWidget::itemActivated, this, &FileDialogFrame::Dir1_DblClick);
    connect(File1_, &QListWidget::itemSelectionChanged, this, &FileDialogFrame::File1_Selected);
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
    const QString root = Drive1_->itemData(index).toString();
    if (const QString error = DriveError(root); !error.isEmpty()) {
        const FileMessage message = FileFailureMessage(FileTask::ListDrive, error);
        TellMessage(this, message.text, message.title, [this] {
            const QSignalBlocker blocker(Drive1_);
            Drive1_->setCurrentIndex(driveIndex_);
        });
        return;
    }
    driveIndex_ = index;
    setFolder(root);
}

void FileDialogFrame::Dir1_DblClick(QTreeWidgetItem* item)
{
    const QString target = item->data(0, Qt::UserRole).toString();
    if (!target.isEmpty()) {
        setFolder(target);
    }
}

void FileDialogFrame::Dir1_Change()
{
    File1_->clear();
    File1_->addItems(QDir(folderPath_).entryList({QStringLiteral("*.bmp")},
                                                 QDir::Files | QDir::Hidden,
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

void FileDialogFrame::File1_Selected()
{
    const auto picked = File1_->selectedItems();
    if (!picked.isEmpty()) {
        File1_Click(picked.first()->text());
    }
}

void FileDialogFrame::setFolder(const QString& path)
{
    const QDir folder(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    folderPath_ = folder.absolutePath();

    const QStringList chain = FolderChain(folderPath_);
    const auto row = [](QTreeWidgetItem* item, const QIcon& icon, const QString& path) {
        item->setIcon(0, icon);
        item->setText(0, QDir(path).isRoot() ? QDir::toNativeSeparators(path)
                                             : QFileInfo(path).fileName());
        item->setToolTip(0, QDir::toNativeSeparators(path));
        item->setData(0, Qt::UserRole, path);
        return item;
    };
    Dir1_->clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirIcon);
    QTreeWidgetItem* current = row(new QTreeWidgetItem(Dir1_), openIcon, chain.first());
    for (const QString& ancestor : chain.mid(1)) {
        current = row(new QTreeWidgetItem(current), openIcon, ancestor);
    }
    const QStringList subfolders = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                    QDir::Name | QDir::IgnoreCase);
    for (const QString& name : subfolders) {
        row(new QTreeWidgetItem(current), closedIcon, folder.filePath(name));
    }
    Dir1_->expandAll();
    Dir1_->setCurrentItem(current);
    Dir1_->scrollToItem(current, QAbstractItemView::PositionAtCenter);
    showDriveOf(folderPath_);
    Dir1_Change();
}

void FileDialogFrame::showDriveOf(const QString& path)
{
    const QSignalBlocker blocker(Drive1_);
    driveIndex_ = DriveHolding(drives_, path);
    Drive1_->setCurrentIndex(driveIndex_);
}
