// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppState.h"
#include "BmpFile.h"
#include "Canvas.h"
#include "CanvasProbe.h"
#include "FakeMainWindow.h"
#include "QtPrinters.h"
#include "FileCommands.h"
#include "Forms.h"
#include "MenuState.h"
#include "ModalAnswer.h"
#include "frmGraph.h"
#include "frmOpen.h"
#include "frmSave.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <optional>
#include <gtest/gtest.h>

#include <memory>

namespace {

template <typename T>
T* Child(QWidget* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

QListWidgetItem* Item(QListWidget* list, const QString& text)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    EXPECT_EQ(found.size(), 1) << text.toStdString();
    return found.value(0);
}

QStringList Texts(QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts << list->item(i)->text();
    }
    return texts;
}

void Click(QListWidget* list, const QString& text)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(Item(list, text)).center());
}

QTreeWidgetItem* Row(QTreeWidget* tree, const QString& text)
{
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    EXPECT_EQ(found.size(), 1) << text.toStdString();
    return found.value(0);
}

// A press, then the double click (a widget receives both, as from a mouse).
void DoubleClick(QTreeWidget* tree, const QString& text)
{
    tree->scrollToItem(Row(tree, text));
    const QPoint at = tree->visualItemRect(Row(tree, text)).center();
    QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

// Dir1's rows from the top as they appear: each name after two blanks for every step it is
// indented further than the first row.
QStringList Rows(QTreeWidget* tree)
{
    QStringList rows;
    int left = -1;
    for (QTreeWidgetItem* item = tree->topLevelItem(0); item != nullptr;
         item = tree->itemBelow(item)) {
        const int x = tree->visualItemRect(item).x();
        left = left < 0 ? x : left;
        rows << QString((x - left) / tree->indentation() * 2, u' ') + item->text(0);
    }
    return rows;
}

// The rows of a folder's ancestors from the root down to it, as Rows() reads them.
// The root row of a folder's chain, as the folder list shows it: "/", or a drive's "C:\\".
QString RootRow(const QString& folder)
{
    return QDir::toNativeSeparators(folder.left(folder.indexOf(u'/') + 1));
}

QStringList AncestorRows(const QString& folder)
{
    QStringList rows{RootRow(folder)};
    for (const QString& name : folder.mid(folder.indexOf(u'/') + 1).split(u'/', Qt::SkipEmptyParts)) {
        rows << QString(rows.size() * 2, u' ') + name;
    }
    return rows;
}

// A subfolder's row, one step deeper than its folder's.
QString SubfolderRow(const QString& folder, const QString& name)
{
    return QString(AncestorRows(folder).size() * 2, u' ') + name;
}

QImage IconImage(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }

// Types the text key by key, as a keyboard or an input method would deliver it.
void Type(QWidget* box, const QString& text)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A picture with colours no palette has, as a photo would bring.
QImage Photo(int width, int height)
{
    QImage photo(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            photo.setPixel(x, y, qRgb(x % 256, (y * 3) % 256, 77));
        }
    }
    return photo;
}

// Every file below a folder, relative to it: what a user would find there.
QStringList FilesBelow(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << QDir(root).relativeFilePath(it.next());
    }
    files.sort();
    return files;
}

struct Flags {
    QString drawn, created, opened;
    bool operator==(const Flags&) const = default;
};

Flags FlagsOf(const AppState& state)
{
    return {state.drawnFlag.text(), state.newFlag.text(), state.openedFlag.text()};
}

// The program's current folder is work/ inside a temporary folder; work/sub holds a picture.
class FileDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        ASSERT_TRUE(QDir(temp.path()).mkpath("work/sub"));
        work = QDir(temp.path()).filePath("work");
        sub = QDir(work).filePath("sub");
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(work));
        // The temporary folder is the home folder, one of the drives.
        previousHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(temp.path()));
        AssignStartValues(state);
        canvas.setForeColor(12);
        canvas.line(0, 0, 4800, 4800);
    }
    void TearDown() override
    {
        QDir::setCurrent(previousFolder);
        qputenv("HOME", previousHome);
    }

    std::unique_ptr<frmSave> saveDialog()
    {
        auto dialog = std::make_unique<frmSave>(state, canvas, window, nullptr);
        dialog->show();
        return dialog;
    }
    std::unique_ptr<frmOpen> openDialog()
    {
        auto dialog = std::make_unique<frmOpen>(state, canvas, window, nullptr);
        dialog->show();
        return dialog;
    }

    // Types a name into a shown save dialog and presses its save button.
    void typeAndSave(QWidget* dialog, const QString& name)
    {
        auto* box = Child<QLineEdit>(dialog, "txtFileName");
        box->clear();
        Type(box, name);
        Child<QPushButton>(dialog, "cmdSave")->click();
    }

    // Picks a file in a shown open dialog's list and presses its open button.
    void pickAndOpen(QWidget* dialog, const QString& name)
    {
        Click(Child<QListWidget>(dialog, "File1"), name);
        Child<QPushButton>(dialog, "cmdOpen")->click();
    }

    QTemporaryDir temp;
    QString work;
    QString sub;
    QString previousFolder;
    QByteArray previousHome;
    AppState state;
    Canvas canvas;
    FakeMainWindow window;
};

struct ControlRow {
    const char* name;
    QRect twips;
    double points;  // 0: the dialog's font
};

void ExpectControls(QWidget* dialog, std::initializer_list<ControlRow> rows)
{
    for (const ControlRow& row : rows) {
        auto* control = Child<QWidget>(dialog, row.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), forms::TwipsRect(row.twips.x(), row.twips.y(),
                                                        row.twips.width(), row.twips.height()))
            << row.name;
        if (row.points > 0) {
            EXPECT_DOUBLE_EQ(control->font().pointSizeF(), row.points) << row.name;
            EXPECT_EQ(control->font().families().value(0), "MS UI Gothic") << row.name;
        }
    }
}

// The controls a Tab press visits, starting from the first.
QStringList TabChain(QWidget* first, int count)
{
    QStringList names{first->objectName()};
    QWidget* widget = first;
    while (names.size() < count) {
        widget = widget->nextInFocusChain();
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(first->window())) {
            names << widget->objectName();
        }
    }
    return names;
}

void ExpectDialogFrame(QWidget* dialog, const QString& caption, int heightTwips)
{
    EXPECT_EQ(dialog->windowTitle(), caption);
    EXPECT_EQ(dialog->size(), QSize(forms::Px(5085), forms::Px(heightTwips)));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(dialog->pos(), QPoint(0, 0));
    EXPECT_EQ(dialog->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::ToolTipBase));
    EXPECT_TRUE(dialog->autoFillBackground());
    EXPECT_EQ(Child<QPushButton>(dialog, "cmdCancel")->text(), "閉じる");
    EXPECT_EQ(dialog->focusWidget(), Child<QWidget>(dialog, "Drive1"));
}

// The overwrite save, through the answers armed for its save dialog; what it handed back.
SaveResult Overwrite(AppState& state, Canvas& canvas, MainWindowPort& window)
{
    std::optional<SaveResult> result;
    OverwriteSave(state, canvas, window, nullptr, [&result](const SaveResult& done) { result = done; });
    EXPECT_TRUE(WaitUntil([&result] { return result.has_value(); })) << "the save did not end";
    return result.value_or(SaveResult{});
}

TEST_F(FileDialogs, SaveDialogHasItsLayout)
{
    const auto dialog = saveDialog();
    ExpectDialogFrame(dialog.get(), "グラフの保存", 3195);
    ExpectControls(dialog.get(), {{"Drive1", {120, 120, 2295, 345}, 0},
                                  {"Dir1", {120, 600, 2295, 1365}, 0},
                                  {"File1", {2520, 120, 2535, 1890}, 11.25},
                                  {"Label1", {120, 2160, 975, 255}, 11.25},
                                  {"txtFileName", {1080, 2160, 3975, 375}, 11.25},
                                  {"cmdCancel", {2520, 2640, 1215, 495}, 12},
                                  {"cmdSave", {3840, 2640, 1215, 495}, 12}});
    EXPECT_EQ(Child<QLabel>(dialog.get(), "Label1")->text(), "ファイル名");
    EXPECT_FALSE(Child<QLabel>(dialog.get(), "Label1")->autoFillBackground());
    auto* box = Child<QLineEdit>(dialog.get(), "txtFileName");
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(box->maxLength(), 25);
    EXPECT_EQ(box->toolTip(), "ファイル名を入力します");
    EXPECT_EQ(Child<QPushButton>(dialog.get(), "cmdSave")->text(), "保存");
    EXPECT_EQ(TabChain(Child<QWidget>(dialog.get(), "Drive1"), 7),
              QStringList({"Drive1", "Dir1", "File1", "cmdCancel", "cmdSave", "txtFileName",
                           "Drive1"}));
}

TEST_F(FileDialogs, OpenDialogHasItsLayout)
{
    const auto dialog = openDialog();
    ExpectDialogFrame(dialog.get(), "グラフを開く", 3180);
    ExpectControls(dialog.get(), {{"Drive1", {120, 120, 2295, 345}, 0},
                                  {"Dir1", {120, 600, 2295, 1365}, 0},
                                  {"File1", {2520, 120, 2535, 1890}, 11.25},
                                  {"Label1", {120, 2040, 4935, 495}, 11.25},
                                  {"cmdCancel", {2520, 2640, 1215, 495}, 12},
                                  {"cmdOpen", {3840, 2640, 1215, 495}, 12}});
    auto* label = Child<QLabel>(dialog.get(), "Label1");
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(label->toolTip(), "ファイルの所在地がフルパスで表示されます");
    EXPECT_EQ(label->frameShape(), QFrame::Box);
    EXPECT_EQ(label->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(Child<QPushButton>(dialog.get(), "cmdOpen")->text(), "グラフを開く");
    EXPECT_EQ(TabChain(Child<QWidget>(dialog.get(), "Drive1"), 6),
              QStringList({"Drive1", "Dir1", "File1", "cmdOpen", "cmdCancel", "Drive1"}));
}

TEST_F(FileDialogs, ListsStartAtTheCurrentFolderAndShowEveryBmpFile)
{
    ASSERT_EQ(WriteBmp(QDir(work).filePath("b.bmp"), Photo(4, 4)), FileProblem::None);
    ASSERT_EQ(WriteBmp(QDir(work).filePath("A.BMP"), Photo(4, 4)), FileProblem::None);
    ASSERT_EQ(WriteBmp(QDir(work).filePath(".hidden.bmp"), Photo(4, 4)), FileProblem::None);
    ASSERT_TRUE(Photo(4, 4).save(QDir(work).filePath("c.png")));
    ASSERT_TRUE(QDir(work).mkdir("folder.bmp"));
    const auto dialog = openDialog();

    auto* drive1 = Child<QComboBox>(dialog.get(), "Drive1");
#ifdef Q_OS_WIN
    // The drive letters; the one of the current folder is chosen.
    EXPECT_TRUE(drive1->itemText(0).contains(":\\")) << drive1->itemText(0).toStdString();
    EXPECT_TRUE(drive1->currentText().startsWith(RootRow(work))) << drive1->currentText().toStdString();
#else
    EXPECT_EQ(drive1->itemText(0), "/");
    EXPECT_EQ(drive1->currentText(),
              QString("%1 (%2)").arg(QFileInfo(temp.path()).fileName(), temp.path()));
#endif
    auto* dir1 = Child<QTreeWidget>(dialog.get(), "Dir1");
    EXPECT_EQ(Rows(dir1), AncestorRows(work) + QStringList({SubfolderRow(work, "folder.bmp"),
                                                             SubfolderRow(work, "sub")}));
    EXPECT_EQ(dir1->currentItem(), Row(dir1, "work"));
    EXPECT_EQ(Texts(Child<QListWidget>(dialog.get(), "File1")),
              QStringList({".hidden.bmp", "A.BMP", "b.bmp"}));
    EXPECT_EQ(dialog->folderPath(), work);
}

TEST_F(FileDialogs, FolderListShowsNamesOpenAncestorsAndClosedSubfolders)
{
    const auto dialog = openDialog();
    auto* dir1 = Child<QTreeWidget>(dialog.get(), "Dir1");
    const QImage open = IconImage(dialog->style()->standardIcon(QStyle::SP_DirOpenIcon));
    const QImage closed = IconImage(dialog->style()->standardIcon(QStyle::SP_DirIcon));
    ASSERT_NE(open, closed);
    EXPECT_EQ(IconImage(Row(dir1, RootRow(work))->icon(0)), open);
    EXPECT_EQ(IconImage(Row(dir1, "work")->icon(0)), open);
    EXPECT_EQ(IconImage(Row(dir1, "sub")->icon(0)), closed);
    EXPECT_EQ(Row(dir1, "work")->toolTip(0), QDir::toNativeSeparators(work));
    // Names only: no row is a path that the box would cut off, and nothing scrolls sideways.
    for (const QString& row : Rows(dir1).mid(1)) {
        EXPECT_FALSE(row.contains(u'/')) << row.toStdString();
    }
    EXPECT_FALSE(dir1->horizontalScrollBar()->isVisible());
}

TEST_F(FileDialogs, DoubleClickOrEnterGoesToARowsFolder)
{
    ASSERT_EQ(WriteBmp(QDir(sub).filePath("inner.bmp"), Photo(4, 4)), FileProblem::None);
    const auto dialog = saveDialog();
    auto* drive1 = Child<QComboBox>(dialog.get(), "Drive1");
    auto* dir1 = Child<QTreeWidget>(dialog.get(), "Dir1");
    auto* file1 = Child<QListWidget>(dialog.get(), "File1");

    DoubleClick(dir1, "sub");
    EXPECT_EQ(dialog->folderPath(), sub);
    EXPECT_EQ(Rows(dir1), AncestorRows(sub));
    EXPECT_EQ(dir1->currentItem(), Row(dir1, "sub"));
    EXPECT_EQ(Texts(file1), QStringList{"inner.bmp"});

    DoubleClick(dir1, "work");
    EXPECT_EQ(dialog->folderPath(), work);
    EXPECT_TRUE(Texts(file1).isEmpty());

    // Up to the parent's row, then Enter.
    dir1->setFocus();
    QTest::keyClick(dir1, Qt::Key_Up);
    QTest::keyClick(dir1, Qt::Key_Return);
    EXPECT_EQ(dialog->folderPath(), temp.path());
    const QString root = work.left(work.indexOf(u'/') + 1);
#ifdef Q_OS_WIN
    EXPECT_EQ(drive1->currentData().toString(), root);
#else
    EXPECT_EQ(drive1->currentData().toString(), temp.path());
#endif

    // Up to the root, where the climb stops: the drive that holds it is selected.
    DoubleClick(dir1, RootRow(work));
    EXPECT_EQ(dialog->folderPath(), root);
    EXPECT_EQ(Rows(dir1).value(0), RootRow(work));
    EXPECT_EQ(drive1->currentData().toString(), root);
}

TEST_F(FileDialogs, ChoosingADriveShowsItsFolder)
{
    const auto dialog = openDialog();
    auto* drive1 = Child<QComboBox>(dialog.get(), "Drive1");
#ifdef Q_OS_WIN
    // Another drive than the current folder's (Wine has C: and Z:).
    const int other = drive1->currentIndex() == 0 ? 1 : 0;
    ASSERT_LT(other, drive1->count());
    const QString root = drive1->itemData(other).toString();
    drive1->setCurrentIndex(other);
    EXPECT_EQ(dialog->folderPath(), root);
    EXPECT_EQ(Rows(Child<QTreeWidget>(dialog.get(), "Dir1")).value(0), RootRow(root));
#else
    drive1->setCurrentIndex(0);
    EXPECT_EQ(dialog->folderPath(), "/");
    EXPECT_EQ(Rows(Child<QTreeWidget>(dialog.get(), "Dir1")).value(0), "/");
    // The home folder is a drive of its own on Linux.
    drive1->setCurrentIndex(drive1->findData(temp.path()));
    EXPECT_EQ(dialog->folderPath(), temp.path());
    EXPECT_EQ(Child<QTreeWidget>(dialog.get(), "Dir1")->currentItem()->text(0),
              QFileInfo(temp.path()).fileName());
#endif
}

TEST_F(FileDialogs, UnreadableDriveIsReportedAndTheListsStay)
{
    const auto dialog = openDialog();
    auto* drive1 = Child<QComboBox>(dialog.get(), "Drive1");
    const QString shownDrive = drive1->currentText();
    const QString missing = QDir(temp.path()).filePath("no-such-drive");
    drive1->addItem("no-such-drive", missing);

    ModalAnswer answer;
    answer.press(QMessageBox::Ok);
    drive1->setCurrentIndex(drive1->count() - 1);

    answer.settle();
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].title, "ドライブエラー");
    EXPECT_EQ(answer.seen()[0].text,
              QString("ドライブ %1 が見つかりません。").arg(QDir::toNativeSeparators(missing)));
    answer.settle();
    EXPECT_EQ(answer.seen()[0].buttons.size(), 1);
    EXPECT_EQ(drive1->currentText(), shownDrive);
    EXPECT_EQ(dialog->folderPath(), work);
    EXPECT_EQ(Child<QTreeWidget>(dialog.get(), "Dir1")->currentItem()->text(0), "work");
}

TEST_F(FileDialogs, SaveWritesTheCanvasIntoTheShownFolder)
{
    state.drawnFlag = Flag::on();
    state.newFlag = Flag::on();
    const auto dialog = saveDialog();
    DoubleClick(Child<QTreeWidget>(dialog.get(), "Dir1"), "sub");
    typeAndSave(dialog.get(), "graph");

    const QString saved = QDir(sub).filePath("graph.bmp");
    EXPECT_EQ(FilesBelow(work), QStringList{"sub/graph.bmp"});
    const BmpPicture read = ReadBmp(saved);
    ASSERT_EQ(read.error, FileProblem::None);
    EXPECT_EQ(read.image.convertToFormat(QImage::Format_RGB32), canvas.image());
    EXPECT_EQ(FlagsOf(state), (Flags{"OFF", "OFF", "OFF"}));
    EXPECT_TRUE(state.course.saved) << "上書き保存 is not usable";
    EXPECT_EQ(window.label, "graph.bmp");
    EXPECT_EQ(state.saveFileName, "graph.bmp");
    EXPECT_EQ(state.currentFilePath, saved);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->wroteFile());
    // The dialog stays open: its file list shows the new file, picked, and the name stays typed.
    auto* files = Child<QListWidget>(dialog.get(), "File1");
    EXPECT_EQ(Texts(files), QStringList{"graph.bmp"});
    ASSERT_NE(files->currentItem(), nullptr);
    EXPECT_EQ(files->currentItem()->text(), "graph.bmp");
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "txtFileName")->text(), "graph");
}

struct TypedName {
    const char* typed;
    const char* saved;
};

void PrintTo(const TypedName& name, std::ostream* out) { *out << name.typed; }

class SavedName : public FileDialogs, public ::testing::WithParamInterface<TypedName> {};

TEST_P(SavedName, IsTheTypedNameWithBmpUnlessItEndsInBmp)
{
    const auto dialog = saveDialog();
    typeAndSave(dialog.get(), QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(FilesBelow(work), QStringList{QString::fromUtf8(GetParam().saved)});
    EXPECT_EQ(window.label, QString::fromUtf8(GetParam().saved));
}

INSTANTIATE_TEST_SUITE_P(
    Names, SavedName,
    ::testing::Values(TypedName{"graph", "graph.bmp"}, TypedName{"graph.bmp", "graph.bmp"},
                      TypedName{"graph.BMP", "graph.BMP.bmp"},
                      TypedName{"二次関数のグラフ", "二次関数のグラフ.bmp"},
                      // The box takes 25 characters; the saved name has 29.
                      TypedName{"abcdefghijklmnopqrstuvwxyz0123", "abcdefghijklmnopqrstuvwxy.bmp"}));

TEST_F(FileDialogs, EmptyNameAsksForOneAndWritesNothing)
{
    state.drawnFlag = Flag::on();
    const auto dialog = saveDialog();
    ModalAnswer answer;
    answer.press(QMessageBox::Ok);
    typeAndSave(dialog.get(), "");

    answer.settle();
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].text, "ファイルの名前を指定して下さい");
    EXPECT_EQ(answer.seen()[0].title, "名前エラー");
    EXPECT_EQ(dialog->focusWidget(), Child<QWidget>(dialog.get(), "txtFileName"));
    EXPECT_TRUE(FilesBelow(temp.path()).isEmpty());
    EXPECT_EQ(FlagsOf(state), (Flags{"ON", "OFF", "OFF"}));
    EXPECT_EQ(window.courseChanges, 0);
    EXPECT_EQ(state.course, DocumentCourse());
}

TEST_F(FileDialogs, NameThatLeavesTheFolderIsRefused)
{
    state.drawnFlag = Flag::on();
    const auto dialog = saveDialog();
    for (const char* name : {"../escaped", "sub/inside", "/tmp/elsewhere", "..", "a..b"}) {
        ModalAnswer answer;
        answer.press(QMessageBox::Ok);
        typeAndSave(dialog.get(), name);
        answer.settle();
        ASSERT_EQ(answer.seen().size(), 1u) << name;
        EXPECT_EQ(answer.seen()[0].title, "名前エラー") << name;
        EXPECT_EQ(dialog->focusWidget(), Child<QWidget>(dialog.get(), "txtFileName"));
    }
    EXPECT_TRUE(FilesBelow(temp.path()).isEmpty());
    EXPECT_FALSE(QFile::exists("/tmp/elsewhere.bmp"));
    EXPECT_EQ(FlagsOf(state), (Flags{"ON", "OFF", "OFF"}));
    EXPECT_TRUE(window.label.isEmpty());
    EXPECT_EQ(window.courseChanges, 0);
    EXPECT_EQ(state.course, DocumentCourse());
}

TEST_F(FileDialogs, FailedSaveSaysWhyAndChangesNothing)
{
    state.drawnFlag = Flag::on();
    state.newFlag = Flag::on();
    window.label = kUntitledLabel;
    ASSERT_TRUE(QDir(work).mkdir("taken.bmp"));
    const auto dialog = saveDialog();
    ModalAnswer answer;
    answer.press(QMessageBox::Ok);
    typeAndSave(dialog.get(), "taken");

    answer.settle();
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].title, "保存エラー");
    EXPECT_TRUE(answer.seen()[0].text.contains("同じ名前のフォルダーがあります"));
    EXPECT_TRUE(QFileInfo(QDir(work).filePath("taken.bmp")).isDir());
    EXPECT_EQ(FlagsOf(state), (Flags{"ON", "ON", "OFF"}));
    EXPECT_EQ(window.label, kUntitledLabel);
    EXPECT_EQ(window.courseChanges, 0);
    EXPECT_EQ(state.course, DocumentCourse());
    EXPECT_TRUE(state.currentFilePath.isEmpty());
    EXPECT_FALSE(dialog->wroteFile());
}

// The common frame with a File1 click handler that records the names it is given.
class RecordingDialog : public FileDialogFrame {
public:
    RecordingDialog(AppState& state, Canvas& canvas, MainWindowPort& window)
        : FileDialogFrame(state, canvas, window, "frmRecording", "recording", 3180, nullptr)
    {
    }
    QStringList clicked;

protected:
    void File1_Click(const QString& fileName) override { clicked << fileName; }
};

TEST_F(FileDialogs, OneClickOrKeyRunsTheFileHandlerOnce)
{
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) {
        ASSERT_EQ(WriteBmp(QDir(work).filePath(name), Photo(4, 4)), FileProblem::None);
    }
    RecordingDialog dialog(state, canvas, window);
    dialog.show();
    auto* file1 = Child<QListWidget>(&dialog, "File1");
    file1->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(dialog.clicked.isEmpty());

    Click(file1, "b.bmp");
    EXPECT_EQ(dialog.clicked, QStringList{"b.bmp"});
    Click(file1, "a.bmp");
    QTest::keyClick(file1, Qt::Key_Down);
    EXPECT_EQ(dialog.clicked, QStringList({"b.bmp", "a.bmp", "b.bmp"}));
}

TEST_F(FileDialogs, HiddenNameSavedCanBeOpenedAgain)
{
    typeAndSave(saveDialog().get(), ".graph");
    ASSERT_EQ(FilesBelow(work), QStringList{".graph.bmp"});
    const QImage saved = canvas.image();
    canvas.clear();
    canvas.setBackground(QImage());

    pickAndOpen(openDialog().get(), ".graph.bmp");
    EXPECT_EQ(canvas.image(), saved);
    EXPECT_EQ(window.label, ".graph.bmp");
}

TEST_F(FileDialogs, FileClickCopiesTheNameAndSavingReplacesThatFile)
{
    const QString existing = QDir(work).filePath("old.bmp");
    ASSERT_EQ(WriteBmp(existing, Photo(10, 10)), FileProblem::None);
    const auto dialog = saveDialog();
    Click(Child<QListWidget>(dialog.get(), "File1"), "old.bmp");
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "txtFileName")->text(), "old.bmp");

    Child<QPushButton>(dialog.get(), "cmdSave")->click();
    EXPECT_EQ(ReadBmp(existing).image.convertToFormat(QImage::Format_RGB32), canvas.image());
}

TEST_F(FileDialogs, ListedNameBeyondTheTypingLimitIsKeptWhole)
{
    const QString name = "a_listed_name_longer_than_25.bmp";
    ASSERT_EQ(WriteBmp(QDir(work).filePath(name), Photo(10, 10)), FileProblem::None);
    const auto dialog = saveDialog();
    auto* box = Child<QLineEdit>(dialog.get(), "txtFileName");
    Click(Child<QListWidget>(dialog.get(), "File1"), name);
    EXPECT_EQ(box->text(), name);

    Child<QPushButton>(dialog.get(), "cmdSave")->click();
    EXPECT_EQ(FilesBelow(work), QStringList{name});
    EXPECT_EQ(ReadBmp(QDir(work).filePath(name)).image.convertToFormat(QImage::Format_RGB32),
              canvas.image());

    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    Type(box, "abcdefghijklmnopqrstuvwxyz0123");
    EXPECT_EQ(box->text(), "abcdefghijklmnopqrstuvwxy");
}

TEST_F(FileDialogs, SaveDialogOffersTheOpenedFilesName)
{
    window.label = "opened.bmp";
    state.openedFlag = Flag::off();
    EXPECT_EQ(Child<QLineEdit>(saveDialog().get(), "txtFileName")->text(), "");
    state.openedFlag = Flag::on();
    EXPECT_EQ(Child<QLineEdit>(saveDialog().get(), "txtFileName")->text(), "opened.bmp");
}

TEST_F(FileDialogs, EscapeClosesTheDialogWithoutSaving)
{
    state.drawnFlag = Flag::on();
    ModalAnswer answer;
    answer.handle([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    std::optional<bool> wrote;
    RunSaveDialog(state, canvas, window, nullptr, [&wrote](bool done) { wrote = done; });
    ASSERT_TRUE(WaitUntil([&wrote] { return wrote.has_value(); }));
    EXPECT_FALSE(*wrote);
    answer.settle();
    EXPECT_EQ(answer.pending(), 0u);
    EXPECT_EQ(FlagsOf(state), (Flags{"ON", "OFF", "OFF"}));
}

TEST_F(FileDialogs, OpenWithoutAPickedFileAsksForOne)
{
    const QImage before = canvas.image();
    const auto dialog = openDialog();
    ModalAnswer answer;
    answer.press(QMessageBox::Ok);
    Child<QPushButton>(dialog.get(), "cmdOpen")->click();
    answer.settle();

    answer.settle();
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].text, "開くファイルを指定して下さい");
    EXPECT_EQ(answer.seen()[0].title, "ファイルの指定エラー");
    EXPECT_EQ(canvas.image(), before);
    EXPECT_EQ(FlagsOf(state), (Flags{"OFF", "OFF", "OFF"}));
}

TEST_F(FileDialogs, OpenMakesThePictureTheBackgroundAtTheTopLeft)
{
    const QImage photo = Photo(100, 60);
    ASSERT_EQ(WriteBmp(QDir(sub).filePath("photo.bmp"), photo), FileProblem::None);
    state.graphCount = 3;
    state.drawnFlag = Flag::on();
    const auto dialog = openDialog();
    DoubleClick(Child<QTreeWidget>(dialog.get(), "Dir1"), "sub");
    Click(Child<QListWidget>(dialog.get(), "File1"), "photo.bmp");

    const QString full = QDir::toNativeSeparators(sub + "/photo.bmp");
    EXPECT_EQ(Child<QLabel>(dialog.get(), "Label1")->text(), full);
    EXPECT_EQ(state.openPath, full);

    Child<QPushButton>(dialog.get(), "cmdOpen")->click();
    const QImage& shown = canvas.image();
    EXPECT_EQ(shown.copy(0, 0, 100, 60), photo);
    EXPECT_EQ(CountColor(shown, qRgb(255, 255, 255)), 316 * 316 - 100 * 60);
    EXPECT_TRUE(canvas.hasBackground());
    EXPECT_EQ(FlagsOf(state), (Flags{"ON", "OFF", "ON"}));
    EXPECT_EQ(state.graphCount, 3);
    EXPECT_EQ(window.label, "photo.bmp");
    EXPECT_EQ(state.currentFilePath, full);
    for (MenuItem item : {MenuItem::Print, MenuItem::Clear, MenuItem::Upon, MenuItem::Save,
                          MenuItem::MonoFunction, MenuItem::DiFunction, MenuItem::TriFunction,
                          MenuItem::X, MenuItem::Circle, MenuItem::Sphere, MenuItem::Opt}) {
        EXPECT_TRUE(MenusOf(state.course).isEnabled(item)) << int(item);
    }
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(FileDialogs, OpenDuringANewGraphEnablesOnlyClear)
{
    ASSERT_EQ(WriteBmp(QDir(work).filePath("photo.bmp"), Photo(8, 8)), FileProblem::None);
    state.newFlag = Flag::on();
    const auto dialog = openDialog();
    pickAndOpen(dialog.get(), "photo.bmp");
    EXPECT_EQ(MenusOf(state.course).enabled, MenuMarks::Bit(MenuItem::Clear));
    EXPECT_TRUE(state.openedFlag.isOn());
}

TEST_F(FileDialogs, BrokenPictureIsReportedAndChangesNothing)
{
    QByteArray good;
    {
        const QString file = QDir(sub).filePath("good.bmp");
        ASSERT_EQ(WriteBmp(file, Photo(50, 50)), FileProblem::None);
        QFile read(file);
        ASSERT_TRUE(read.open(QIODevice::ReadOnly));
        good = read.readAll();
    }
    QFile cut(QDir(work).filePath("cut.bmp"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(good.left(good.size() - 100));
    cut.close();
    ASSERT_TRUE(Photo(8, 8).save(QDir(work).filePath("png.bmp"), "PNG"));

    window.label = "before.bmp";
    state.currentFilePath = "/somewhere/before.bmp";
    const QImage before = canvas.image();
    const auto dialog = openDialog();
    for (const char* name : {"cut.bmp", "png.bmp"}) {
        ModalAnswer answer;
        answer.press(QMessageBox::Ok);
        pickAndOpen(dialog.get(), name);
        answer.settle();
        ASSERT_EQ(answer.seen().size(), 1u) << name;
        EXPECT_EQ(answer.seen()[0].title, "ファイルエラー");
        EXPECT_TRUE(answer.seen()[0].text.contains(name));
    }
    EXPECT_EQ(canvas.image(), before);
    EXPECT_FALSE(canvas.hasBackground());
    EXPECT_EQ(FlagsOf(state), (Flags{"OFF", "OFF", "OFF"}));
    EXPECT_EQ(window.label, "before.bmp");
    EXPECT_EQ(state.currentFilePath, "/somewhere/before.bmp");
    EXPECT_EQ(window.courseChanges, 0);
    EXPECT_EQ(state.course, DocumentCourse());
}

TEST_F(FileDialogs, DrawingOverAnOpenedPictureSavesBoth)
{
    const QImage photo = Photo(316, 316);
    ASSERT_EQ(WriteBmp(QDir(work).filePath("photo.bmp"), photo), FileProblem::None);
    pickAndOpen(openDialog().get(), "photo.bmp");
    ASSERT_EQ(canvas.image(), photo);

    canvas.setForeColor(9);
    canvas.circle(2400, 2400, 1200);
    state.drawnFlag = Flag::on();
    const auto dialog = saveDialog();
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "txtFileName")->text(), "photo.bmp");
    Child<QPushButton>(dialog.get(), "cmdSave")->click();

    const QImage saved = ReadBmp(QDir(work).filePath("photo.bmp")).image.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(saved, canvas.image());
    EXPECT_GT(CountColor(saved, qRgb(0, 0, 255)), 100);
    EXPECT_EQ(saved.pixel(0, 0), photo.pixel(0, 0));
}

TEST_F(FileDialogs, OverwriteSaveWritesTheOpenedFileWhereItCameFrom)
{
    ASSERT_EQ(WriteBmp(QDir(sub).filePath("photo.bmp"), Photo(20, 20)), FileProblem::None);
    ASSERT_EQ(WriteBmp(QDir(work).filePath("photo.bmp"), Photo(5, 5)), FileProblem::None);
    {
        const auto dialog = openDialog();
        DoubleClick(Child<QTreeWidget>(dialog.get(), "Dir1"), "sub");
        pickAndOpen(dialog.get(), "photo.bmp");
        // Clicking another file without opening it does not change the current file.
        DoubleClick(Child<QTreeWidget>(dialog.get(), "Dir1"), "work");
        Click(Child<QListWidget>(dialog.get(), "File1"), "photo.bmp");
    }
    canvas.setForeColor(4);
    canvas.line(0, 2400, 4800, 2400);
    state.drawnFlag = Flag::on();

    EXPECT_EQ(Overwrite(state, canvas, window).outcome, SaveResult::Outcome::Written);
    EXPECT_EQ(ReadBmp(QDir(sub).filePath("photo.bmp")).image.convertToFormat(QImage::Format_RGB32),
              canvas.image());
    EXPECT_EQ(ReadBmp(QDir(work).filePath("photo.bmp")).image.size(), QSize(5, 5));
    EXPECT_EQ(FlagsOf(state), (Flags{"OFF", "OFF", "OFF"}));
    EXPECT_TRUE(state.course.saved) << "上書き保存 is not usable";
    EXPECT_EQ(window.label, "photo.bmp");
}

TEST_F(FileDialogs, OverwriteSaveWritesTheSavedFileAfterTheFolderChanged)
{
    {
        const auto dialog = saveDialog();
        DoubleClick(Child<QTreeWidget>(dialog.get(), "Dir1"), "sub");
        typeAndSave(dialog.get(), "graph");
    }
    ASSERT_TRUE(QDir::setCurrent(temp.path()));
    canvas.setForeColor(2);
    canvas.line(0, 100, 4800, 100);
    state.drawnFlag = Flag::on();

    EXPECT_EQ(Overwrite(state, canvas, window).outcome, SaveResult::Outcome::Written);
    EXPECT_EQ(FilesBelow(temp.path()), QStringList{"work/sub/graph.bmp"});
    EXPECT_EQ(ReadBmp(QDir(sub).filePath("graph.bmp")).image.convertToFormat(QImage::Format_RGB32),
              canvas.image());
}

TEST_F(FileDialogs, OverwriteSaveOfAnUntitledGraphShowsTheSaveDialog)
{
    for (const QString& label : {kUntitledLabel, QString()}) {
        window.label = label;
        state.drawnFlag = Flag::on();
        state.newFlag = Flag::on();
        state.openedFlag = Flag::on();
        ModalAnswer closed;
        closed.handle([](QWidget* dialog) {
            EXPECT_EQ(dialog->objectName(), "frmSave");
            Child<QPushButton>(dialog, "cmdCancel")->click();
        });
        EXPECT_EQ(Overwrite(state, canvas, window).outcome,
                  SaveResult::Outcome::NotSaved);
        closed.settle();
        EXPECT_EQ(closed.pending(), 0u);
        EXPECT_EQ(FlagsOf(state), (Flags{"ON", "ON", "ON"}));
        EXPECT_TRUE(FilesBelow(temp.path()).isEmpty());
    }

    ModalAnswer saved;
    saved.handle([](QWidget* dialog) {
        Type(Child<QLineEdit>(dialog, "txtFileName"), "named");
        Child<QPushButton>(dialog, "cmdSave")->click();
        Child<QPushButton>(dialog, "cmdCancel")->click();
    });
    EXPECT_EQ(Overwrite(state, canvas, window).outcome, SaveResult::Outcome::Written);
    EXPECT_EQ(FilesBelow(temp.path()), QStringList{"work/named.bmp"});
    EXPECT_EQ(FlagsOf(state), (Flags{"OFF", "OFF", "OFF"}));
    EXPECT_EQ(window.label, "named.bmp");
}

TEST_F(FileDialogs, FailedOverwriteSaveSaysWhyAndChangesNothing)
{
    window.label = "gone.bmp";
    state.currentFilePath = QDir(temp.path()).filePath("removed/gone.bmp");
    state.drawnFlag = Flag::on();
    const SaveResult result = Overwrite(state, canvas, window);
    EXPECT_EQ(result.outcome, SaveResult::Outcome::Failed);
    EXPECT_EQ(result.problem, FileProblem::NoFolder);
    EXPECT_EQ(result.path, state.currentFilePath);
    EXPECT_EQ(FlagsOf(state), (Flags{"ON", "OFF", "OFF"}));
    EXPECT_EQ(window.courseChanges, 0);
    EXPECT_EQ(state.course, DocumentCourse());

    // The main window's 上書き保存 tells it.
    AppState mainState;
    frmGraph main(mainState);
    main.show();
    main.findChild<QAction*>(QStringLiteral("menuNew"))->trigger();
    main.setFileLabel(QStringLiteral("gone.bmp"));
    mainState.currentFilePath = state.currentFilePath;
    ModalAnswer answer;
    answer.press(QMessageBox::Ok);
    main.findChild<QAction*>(QStringLiteral("menuUpon"))->trigger();
    answer.settle();
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].title, "保存エラー");
    EXPECT_EQ(answer.seen()[0].text,
              QStringLiteral("%1 を保存できませんでした。\n保存先のフォルダーがありません。")
                  .arg(QDir::toNativeSeparators(state.currentFilePath)));
    EXPECT_TRUE(main.menuEnabled(MenuItem::Upon));
}

}  // namespace
