// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalAnswer.h"
#include "OpenDialogSteps.h"
#include "ShellFixture.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <set>

namespace {

// "place | objectName | caption" for every entry of the menu bar, in order; "-" is a separator.
QStringList MenuTree(QMenuBar* bar)
{
    QStringList rows;
    for (QAction* top : bar->actions()) {
        if (QMenu* menu = top->menu()) {
            rows << QStringLiteral("bar | %1 | %2").arg(menu->objectName(), menu->title());
            for (QAction* entry : menu->actions()) {
                rows << QStringLiteral("%1 | %2 | %3")
                            .arg(menu->objectName(), entry->objectName(),
                                 entry->isSeparator() ? QStringLiteral("-") : entry->text());
            }
        } else {
            rows << QStringLiteral("bar | %1 | %2").arg(top->objectName(), top->text());
        }
    }
    return rows;
}

const QStringList kShapeItems = {
    QStringLiteral("menuMonoFunction"), QStringLiteral("menuDiFunction"),
    QStringLiteral("menuTriFunction"),  QStringLiteral("menuX"),
    QStringLiteral("menuCircle"),       QStringLiteral("menuSphere"),
};

const QStringList kCommandItems = {
    QStringLiteral("menuNew"),   QStringLiteral("menuOpen"),  QStringLiteral("menuUpon"),
    QStringLiteral("menuSave"),  QStringLiteral("menuClear"), QStringLiteral("menuPrint"),
    QStringLiteral("menuExit"),  QStringLiteral("menuOpt"),   QStringLiteral("menuMonoFunction"),
    QStringLiteral("menuDiFunction"), QStringLiteral("menuTriFunction"), QStringLiteral("menuX"),
    QStringLiteral("menuCircle"), QStringLiteral("menuSphere"), QStringLiteral("menuAbout"),
};

}  // namespace

TEST_F(ShellTest, MenuBarHoldsEveryItemWithItsNameCaptionAndAccessKeyInOrder)
{
    const QStringList expected = {
        QStringLiteral("bar | menuFile | ファイル(&F)"),
        QStringLiteral("menuFile | menuNew | 新規グラフ(&N)"),
        QStringLiteral("menuFile | menuOpen | ファイルを開く(&O)"),
        QStringLiteral("menuFile | menuLine2 | -"),
        QStringLiteral("menuFile | menuUpon | 上書き保存(&U)"),
        QStringLiteral("menuFile | menuSave | 名前をつけて保存(&S)"),
        QStringLiteral("menuFile | menuClear | グラフの消去(&C)"),
        QStringLiteral("menuFile | menuPrint | 印刷(&P)"),
        QStringLiteral("menuFile | menuLine | -"),
        QStringLiteral("menuFile | menuExit | 終了(&X)"),
        QStringLiteral("bar | menuOpt | オプション(&O)"),
        QStringLiteral("bar | menuArticle | グラフの描画(&A)"),
        QStringLiteral("menuArticle | menuMonoFunction | 一次関数(&M)"),
        QStringLiteral("menuArticle | menuDiFunction | 二次関数(&D)"),
        QStringLiteral("menuArticle | menuTriFunction | 三次関数(&T)"),
        QStringLiteral("menuArticle | menuX | x = h(&K)"),
        QStringLiteral("menuArticle | 区切り線2 | -"),
        QStringLiteral("menuArticle | menuCircle | 円(&C)"),
        QStringLiteral("menuArticle | menuSphere | 楕円(&S)"),
        QStringLiteral("bar | menuHelp | ヘルプ(&H)"),
        QStringLiteral("menuHelp | menuAbout | バージョン情報(&A)"),
    };
    EXPECT_EQ(MenuTree(window.menuBar()), expected);
    for (const QString& name : kShapeItems) {
        EXPECT_TRUE(item(name)->isCheckable()) << name.toStdString();
    }
}

TEST_F(ShellTest, AccessKeysOpenTheFileMenuAndChooseNewGraph)
{
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
    QMenu* file = window.findChild<QMenu*>(QStringLiteral("menuFile"));
    ASSERT_TRUE(WaitUntil([&] { return file->isVisible(); }));
    QTest::keyClick(file, Qt::Key_N);
    EXPECT_TRUE(WaitUntil([&] { return fileLabel() == QStringLiteral("新規グラフ: 名称未設定"); }));
    EXPECT_FALSE(file->isVisible());
}

// Which items can be chosen after a sequence of events.
enum class Event { NewGraph, Draw, ClearOk, ClearCancel, OpenFile };

struct EnabledCase {
    const char* name;
    std::vector<Event> events;
    QStringList enabled;
};
void PrintTo(const EnabledCase& c, std::ostream* os) { *os << c.name; }

class MenuStateTest : public ShellTest, public ::testing::WithParamInterface<EnabledCase> {
public:
    MenuStateTest() : previous_(QDir::currentPath()) { QDir::setCurrent(folder_.path()); }
    ~MenuStateTest() override { QDir::setCurrent(previous_); }

    void run(Event event)
    {
        switch (event) {
        case Event::NewGraph:
            choose(QStringLiteral("menuNew"));
            break;
        case Event::Draw:
            drawGraph();
            break;
        case Event::ClearOk:
        case Event::ClearCancel: {
            ModalAnswer answers;
            answers.press(event == Event::ClearOk ? QMessageBox::Ok : QMessageBox::Cancel);
            choose(QStringLiteral("menuClear"));
            answers.settle();
            EXPECT_EQ(answers.pending(), 0u);
            break;
        }
        case Event::OpenFile:
            openFile();
            break;
        }
    }

    // Opens a picture through the open dialog, as a user picks it from the list.
    void openFile()
    {
        QImage picture(20, 20, QImage::Format_RGB32);
        picture.fill(Qt::green);
        ASSERT_TRUE(picture.save(folder_.filePath(QStringLiteral("photo.bmp")), "BMP"));
        ModalAnswer answers;
        answers.handle([](QWidget* dialog) {
            PickAndOpen(dialog, QStringLiteral("photo.bmp"));
            dialog->close();
        });
        choose(QStringLiteral("menuOpen"));
        answers.settle();
        EXPECT_EQ(answers.pending(), 0u);
        EXPECT_TRUE(state.openedFlag.isOn());
    }

private:
    QTemporaryDir folder_;
    QString previous_;
};

const QStringList kAtLoad = {QStringLiteral("menuNew"), QStringLiteral("menuOpen"),
                             QStringLiteral("menuExit"), QStringLiteral("menuAbout")};
const QStringList kAfterNew = kAtLoad + QStringList{
    QStringLiteral("menuUpon"), QStringLiteral("menuSave"), QStringLiteral("menuPrint"),
    QStringLiteral("menuOpt")} + kShapeItems;
const QStringList kClear = {QStringLiteral("menuClear")};

TEST_P(MenuStateTest, OnlyTheExpectedItemsAreEnabled)
{
    for (Event event : GetParam().events) {
        run(event);
    }
    const std::set<QString> expected(GetParam().enabled.begin(), GetParam().enabled.end());
    for (const QString& name : kCommandItems) {
        EXPECT_EQ(item(name)->isEnabled(), expected.count(name) == 1) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Events, MenuStateTest,
    ::testing::Values(
        EnabledCase{"AtLoad", {}, kAtLoad},
        EnabledCase{"AfterNewGraph", {Event::NewGraph}, kAfterNew},
        EnabledCase{"AfterADraw", {Event::NewGraph, Event::Draw}, kAfterNew + kClear},
        EnabledCase{"AfterDrawAndClear", {Event::NewGraph, Event::Draw, Event::ClearOk},
                    kAfterNew},
        EnabledCase{"ClearCancelledKeepsClear",
                    {Event::NewGraph, Event::Draw, Event::ClearCancel}, kAfterNew + kClear},
        EnabledCase{"PictureOpenedAtStart", {Event::OpenFile}, kAfterNew + kClear},
        EnabledCase{"PictureOpenedAfterNewGraph", {Event::NewGraph, Event::OpenFile},
                    kAfterNew + kClear},
        EnabledCase{"PictureOpenedThenNewGraph", {Event::OpenFile, Event::NewGraph},
                    kAfterNew + kClear}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// Records whether a menu item was checked at the moment a named window was shown.
class ShowWatcher : public QObject {
public:
    ShowWatcher(QAction* item, QString window) : item_(item), window_(std::move(window))
    {
        qApp->installEventFilter(this);
    }
    ~ShowWatcher() override { qApp->removeEventFilter(this); }
    int shows = 0;
    int checkedAtShow = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == window_ &&
            watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            ++shows;
            checkedAtShow += item_->isChecked() ? 1 : 0;
        }
        return false;
    }

private:
    QAction* item_;
    QString window_;
};

struct ShapeItem {
    const char* item;
    const char* dialog;
    Shape shape;
};

}  // namespace

TEST_F(ShellTest, ShapeItemIsCheckedBeforeItsDialogShowsAndStaysCheckedWhenChosenAgain)
{
    choose(QStringLiteral("menuNew"));
    const ShapeItem items[] = {
        {"menuMonoFunction", "frmMonoFunction", Shape::MonoFunction},
        {"menuDiFunction", "frmDiFunction", Shape::DiFunction},
        {"menuTriFunction", "frmTriFunction", Shape::TriFunction},
        {"menuX", "frmX", Shape::X},
        {"menuCircle", "frmCircle", Shape::Circle},
        {"menuSphere", "frmSphere", Shape::Sphere},
    };
    for (const ShapeItem& shape : items) {
        SCOPED_TRACE(shape.item);
        QAction* entry = item(QString::fromUtf8(shape.item));
        ShowWatcher watcher(entry, QString::fromUtf8(shape.dialog));
        entry->trigger();
        QDialog* dialog = window.shapeDialogs().dialog(shape.shape);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->isModal(), shape.shape != Shape::Circle);
        if (shape.shape == Shape::Circle) {
            entry->trigger();  // an open circle dialog is only brought to the front
            EXPECT_EQ(window.shapeDialogs().dialog(shape.shape), dialog);
        }
        EXPECT_EQ(watcher.shows, 1);
        EXPECT_EQ(watcher.checkedAtShow, 1);
        dialog->close();
        entry->trigger();
        EXPECT_TRUE(entry->isChecked());
        window.shapeDialogs().dialog(shape.shape)->close();
    }
}

// The check marks after a sequence of events, with every shape item checked first.
enum class Before { Untouched, Drawn, DrawnAndSaved };

struct CheckCase {
    const char* name;
    Before before;
    QMessageBox::StandardButton answer;  // NoButton: the command asks nothing
    const char* command;
    QStringList checked;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class CheckMarkTest : public ShellTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckMarkTest, CommandsRemoveOnlyTheirCheckMarks)
{
    const CheckCase& c = GetParam();
    choose(QStringLiteral("menuNew"));
    for (const QString& name : kShapeItems) {
        choose(name);
    }
    window.shapeDialogs().closeAll();
    if (c.before != Before::Untouched) {
        drawGraph();
    }
    if (c.before == Before::DrawnAndSaved) {
        state.drawnFlag = state.newFlag = state.openedFlag = Flag::off();
    }
    ModalAnswer answers;
    if (c.answer != QMessageBox::NoButton) {
        answers.press(c.answer);
    }
    choose(QString::fromUtf8(c.command));
    answers.settle();
    EXPECT_EQ(answers.pending(), 0u);
    QStringList checked;
    for (const QString& name : kShapeItems) {
        if (item(name)->isChecked()) {
            checked << name;
        }
    }
    EXPECT_EQ(checked, c.checked);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CheckMarkTest,
    ::testing::Values(
        CheckCase{"NewGraphKeepsOnlyTheEllipse", Before::Untouched, QMessageBox::NoButton,
                  "menuNew", {QStringLiteral("menuSphere")}},
        CheckCase{"NewGraphCancelledKeepsAll", Before::Drawn, QMessageBox::Cancel, "menuNew",
                  kShapeItems},
        CheckCase{"ClearOfDrawingsRemovesLinearAndCircle", Before::Drawn, QMessageBox::Ok,
                  "menuClear",
                  {QStringLiteral("menuDiFunction"), QStringLiteral("menuTriFunction"),
                   QStringLiteral("menuX"), QStringLiteral("menuSphere")}},
        CheckCase{"ClearOfASavedCanvasKeepsAll", Before::DrawnAndSaved, QMessageBox::No,
                  "menuClear", kShapeItems}),
    [](const auto& info) { return std::string(info.param.name); });
