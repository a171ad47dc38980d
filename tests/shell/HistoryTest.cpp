// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo in the real main window: tables of command sequences through the real shape
// dialogs, prompts and save dialog. After every undo the canvas must be pixel for pixel, and the
// state field by field, what it was before the undone command; after every redo what it was
// before that undo; drawnFlag is "OFF" exactly at the point last saved.
#include "ModalAnswer.h"
#include "OpenDialogSteps.h"
#include "ShellFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

enum class Act {
    Draw,        // x = h, the next h
    DrawErase,   // the same with the erase box ticked
    Fail,        // an ellipse without coefficients: its message, after the axes and the ticks
    FailErase,   // the same with the erase box ticked: the canvas is erased first
    Fifth,       // a fifth graph: the four-graph warning
    ClearOk,     // グラフの消去 on unsaved drawings, OK
    ClearNo,     // グラフの消去 after a save, No
    ClearYes,    // グラフの消去 after a save, Yes: the save dialog writes the file
    ClearCancel, // グラフの消去, Cancel
    Save,        // 名前をつけて保存 writes the file
    Open,        // ファイルを開く opens a picture of many colours (No to the save-first prompt)
    Undo,
    Redo,
};

const char* kItems[] = {"menuPrint", "menuClear",       "menuUpon",  "menuSave",
                        "menuMonoFunction", "menuDiFunction", "menuTriFunction", "menuX",
                        "menuCircle", "menuSphere", "menuOpt"};

// What the user can see of the document, and the state the next command continues from.
struct Seen {
    QImage image;
    int graphCount = 0;
    int colorIndex = 0;
    QString scaleFixed;
    QStringList enabled;
    QStringList checked;
    graphs::GraphRecords records;
};

struct HistoryCase {
    const char* name;
    std::vector<Act> acts;
};

void PrintTo(const HistoryCase& c, std::ostream* os) { *os << c.name; }

class HistoryTest : public ShellTest {
protected:
    HistoryTest() : previous_(QDir::currentPath())
    {
        QDir::setCurrent(folder_.path());
        choose(QStringLiteral("menuNew"));
        // Colours, formula labels and ticks on, so that a graph's colour, slot and ticks show.
        state.colorFlag = Flag::on();
        state.showFormulaFlag = Flag::on();
    }
    ~HistoryTest() override
    {
        window.shapeDialogs().closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir::setCurrent(previous_);
    }

    Seen seen()
    {
        Seen s{window.canvas().image().copy(), state.graphCount, state.colorIndex,
               state.scaleFixed.text(), {}, {}, state.graphRecords};
        for (const char* name : kItems) {
            QAction* a = item(QString::fromLatin1(name));
            if (a->isEnabled()) {
                s.enabled << a->objectName();
            }
            if (a->isChecked()) {
                s.checked << a->objectName();
            }
        }
        return s;
    }

    void expectSeen(const Seen& expected, const char* what)
    {
        SCOPED_TRACE(what);
        const Seen now = seen();
        EXPECT_TRUE(now.image == expected.image) << "the picture differs";
        EXPECT_EQ(now.graphCount, expected.graphCount);
        EXPECT_EQ(now.colorIndex, expected.colorIndex);
        EXPECT_EQ(now.scaleFixed, expected.scaleFixed);
        EXPECT_EQ(now.enabled, expected.enabled);
        EXPECT_EQ(now.checked, expected.checked);
        EXPECT_TRUE(now.records == expected.records) << "the graph records differ";
    }

    // Opens a shape dialog from its menu item, fills it in and presses its draw button.
    void runDialog(const char* menuItem, Shape shape, const char* box, const QString& value,
                   bool erase)
    {
        choose(QString::fromLatin1(menuItem));
        QPointer<QDialog> dialog = window.shapeDialogs().dialog(shape);
        ASSERT_NE(dialog, nullptr);
        // The draw command is the press of the draw button; opening the dialog set its check mark.
        beforeDraw = seen();
        dialog->findChild<QLineEdit*>(QString::fromLatin1(box))->setText(value);
        dialog->findChild<QCheckBox*>(QStringLiteral("chkCls"))->setChecked(erase);
        dialog->findChild<QPushButton*>(QStringLiteral("cmdDraw"))->click();
        // A message the draw gave is answered before the dialog closes.
        WaitUntil([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) == nullptr; });
        if (dialog != nullptr) {
            dialog->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void drawX(double h, bool erase = false)
    {
        runDialog("menuX", Shape::X, "Text1", QString::number(h), erase);
    }

    void save()
    {
        ModalAnswer answers;
        answers.handle([](QWidget* dialog) { writeIn(dialog); });
        choose(QStringLiteral("menuSave"));
        answers.settle();
        EXPECT_EQ(answers.pending(), 0u);
    }
    static void writeIn(QWidget* dialog)
    {
        dialog->findChild<QLineEdit*>(QStringLiteral("txtFileName"))->setText(QStringLiteral("graph"));
        dialog->findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
        dialog->close();
    }
    QImage savedPicture() const
    {
        return QImage(folder_.filePath(QStringLiteral("graph.bmp"))).convertToFormat(QImage::Format_RGB32);
    }

    void clear(QMessageBox::StandardButton answer, bool writes = false)
    {
        ModalAnswer answers;
        answers.press(answer);
        if (writes) {
            answers.handle([](QWidget* dialog) { writeIn(dialog); });
        }
        choose(QStringLiteral("menuClear"));
        answers.settle();
        EXPECT_EQ(answers.pending(), 0u);
    }

    void open()
    {
        const QString name = QStringLiteral("picture.bmp");
        if (!QFile::exists(folder_.filePath(name))) {
            QImage picture(120, 90, QImage::Format_RGB32);
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    picture.setPixel(x, y, qRgb(x * 2, y * 2 + 10, (x * y) % 256));
                }
            }
            ASSERT_TRUE(picture.save(folder_.filePath(name)));
        }
        ModalAnswer answers;
        if (state.drawnFlag.isOn()) {
            answers.press(QMessageBox::No);
        }
        answers.handle([name](QWidget* dialog) {
            PickAndOpen(dialog, name);
            dialog->close();
        });
        choose(QStringLiteral("menuOpen"));
        answers.settle();
        EXPECT_EQ(answers.pending(), 0u);
        EXPECT_EQ(fileLabel(), name);
    }

    void fail(bool erase)
    {
        ModalAnswer answers;
        answers.press(QMessageBox::Ok);
        state.tickFlag = Flag::on();
        runDialog("menuSphere", Shape::Sphere, "txtYoko", QString(), erase);
        state.tickFlag = Flag::off();
        answers.settle();
        ASSERT_EQ(answers.seen().size(), 1u);
        EXPECT_EQ(answers.seen()[0].title, QStringLiteral("数値エラー"));
    }

    void fifth()
    {
        ModalAnswer answers;
        answers.press(QMessageBox::Ok);
        drawX(9);
        answers.settle();
        ASSERT_EQ(answers.seen().size(), 1u);
        EXPECT_EQ(answers.seen()[0].text, QStringLiteral("グラフは同時に4つまでしか表示できません"));
    }

    void undo() { choose(QStringLiteral("menuUndo")); }
    void redo() { choose(QStringLiteral("menuRedo")); }

    Seen beforeDraw;
    QTemporaryDir folder_;
    QString previous_;
};

class HistoryTableTest : public HistoryTest, public ::testing::WithParamInterface<HistoryCase> {};

bool MakesStep(Act act)
{
    return act == Act::Draw || act == Act::DrawErase || act == Act::ClearOk || act == Act::ClearNo;
}

}  // namespace

TEST_P(HistoryTableTest, UndoRestoresWhatWasBeforeAndRedoWhatWasAfter)
{
    // The steps a user could undo: what was seen before each; and what redo brings back.
    std::vector<Seen> undoable;
    std::vector<Seen> redoable;
    int savedAt = 0;  // the history position of the saved point; -1 once it can no longer be reached
    QImage written;
    double h = 1;
    int n = 0;
    for (Act act : GetParam().acts) {
        SCOPED_TRACE(::testing::Message() << "command " << ++n);
        Seen before = seen();
        const QString file = fileLabel();
        const QString target = state.currentFilePath;
        const Flag drawn = state.drawnFlag;
        switch (act) {
        case Act::Draw: drawX(h++); break;
        case Act::DrawErase: drawX(h++, true); break;
        case Act::Fail: fail(false); break;
        case Act::FailErase: fail(true); break;
        case Act::Fifth: fifth(); break;
        case Act::ClearOk: clear(QMessageBox::Ok); break;
        case Act::ClearNo: clear(QMessageBox::No); break;
        case Act::ClearYes: clear(QMessageBox::Yes, true); break;
        case Act::ClearCancel: clear(QMessageBox::Cancel); break;
        case Act::Save: save(); break;
        case Act::Open: open(); break;
        case Act::Undo: undo(); break;
        case Act::Redo: redo(); break;
        }
        if (act == Act::Draw || act == Act::DrawErase) {
            before = beforeDraw;
        }
        if (MakesStep(act)) {
            ASSERT_FALSE(seen().image == before.image) << "the command changed nothing";
            if (savedAt > static_cast<int>(undoable.size())) {
                savedAt = -1;
            }
            undoable.push_back(before);
            redoable.clear();
        } else if (act == Act::Save || act == Act::ClearYes) {
            savedAt = static_cast<int>(undoable.size());
            written = window.canvas().image().copy();
            ASSERT_TRUE(savedPicture() == written);
        } else if ((act == Act::Fail || act == Act::FailErase) && !(seen().image == before.image)) {
            // What the undone steps were taken on has changed: they can no longer be redone; and
            // a canvas at the saved point no longer shows what the file holds.
            redoable.clear();
            if (savedAt >= static_cast<int>(undoable.size())) {
                savedAt = -1;
            }
        } else if (act == Act::Open) {
            undoable.clear();
            redoable.clear();
            savedAt = 0;
        } else if (act == Act::Undo || act == Act::Redo) {
            std::vector<Seen>& from = act == Act::Undo ? undoable : redoable;
            std::vector<Seen>& to = act == Act::Undo ? redoable : undoable;
            if (from.empty()) {
                expectSeen(before, "nothing to act on: nothing changes");
                EXPECT_EQ(state.drawnFlag, drawn);
            } else {
                expectSeen(from.back(), act == Act::Undo ? "after undo" : "after redo");
                from.pop_back();
                to.push_back(before);
                const bool atSaved = savedAt == static_cast<int>(undoable.size());
                EXPECT_EQ(state.drawnFlag, atSaved ? Flag::off() : Flag::on());
            }
            // The current file and the written file stay as they were.
            EXPECT_EQ(fileLabel(), file);
            EXPECT_EQ(state.currentFilePath, target);
            if (!written.isNull()) {
                EXPECT_TRUE(savedPicture() == written);
            }
        }
        EXPECT_EQ(item(QStringLiteral("menuUndo"))->isEnabled(), !undoable.empty());
        EXPECT_EQ(item(QStringLiteral("menuRedo"))->isEnabled(), !redoable.empty());
    }
}

using A = Act;
INSTANTIATE_TEST_SUITE_P(
    Sequences, HistoryTableTest,
    ::testing::Values(
        HistoryCase{"DrawsUndoneAndRedone", {A::Draw, A::Draw, A::Draw, A::Undo, A::Undo, A::Redo,
                                             A::Undo, A::Undo, A::Undo, A::Redo, A::Redo, A::Redo,
                                             A::Redo}},
        HistoryCase{"EraseBringsBackWhatItErased", {A::Draw, A::Draw, A::DrawErase, A::Undo,
                                                    A::Redo, A::Draw, A::Undo, A::Undo, A::Undo}},
        HistoryCase{"FailedDrawIsNoStep", {A::Draw, A::Fail, A::Undo, A::Redo, A::Fail, A::Draw,
                                           A::Undo, A::Undo, A::Redo, A::Redo}},
        HistoryCase{"FailedEraseIsNoStep", {A::Draw, A::Draw, A::FailErase, A::Undo, A::Redo,
                                            A::Draw, A::Undo, A::Undo, A::Undo}},
        HistoryCase{"RefusedFifthIsNoStep", {A::Draw, A::Draw, A::Draw, A::Draw, A::Fifth, A::Undo,
                                             A::Draw, A::Fifth, A::Undo, A::Redo, A::DrawErase,
                                             A::Undo}},
        HistoryCase{"ClearOkIsAStep", {A::Draw, A::Draw, A::ClearOk, A::Undo, A::Draw, A::Undo,
                                       A::Undo, A::Redo, A::Redo}},
        HistoryCase{"ClearNoIsAStep", {A::Draw, A::Save, A::ClearNo, A::Undo, A::Redo, A::Undo,
                                       A::Undo, A::Redo}},
        HistoryCase{"ClearYesSavesAndIsNoStep", {A::Draw, A::Save, A::Draw, A::Undo, A::ClearYes,
                                                 A::Redo, A::Undo, A::Undo, A::Redo}},
        HistoryCase{"ClearCancelIsNoStep", {A::Draw, A::ClearCancel, A::Undo, A::Redo}},
        HistoryCase{"SaveMarksThePoint", {A::Draw, A::Draw, A::Save, A::Undo, A::Redo, A::Undo,
                                          A::Undo, A::Redo, A::Redo, A::Draw, A::Undo}},
        HistoryCase{"DrawAfterUndoDropsTheRedo", {A::Draw, A::Draw, A::Undo, A::Draw, A::Redo,
                                                  A::Undo, A::Undo, A::Redo}},
        HistoryCase{"SavedPointDroppedWithTheRedo", {A::Draw, A::Draw, A::Save, A::Undo, A::Draw,
                                                     A::Undo, A::Redo, A::Undo, A::Undo}},
        HistoryCase{"AnOpenedPictureComesBack", {A::Open, A::Draw, A::DrawErase, A::Undo, A::Undo,
                                                 A::Redo, A::Redo, A::Undo, A::FailErase, A::Undo,
                                                 A::Redo, A::Draw, A::Undo}},
        HistoryCase{"ClearingAnOpenedPicture", {A::Open, A::ClearNo, A::Undo, A::Redo, A::Undo,
                                                A::Draw, A::ClearOk, A::Undo, A::Undo, A::Redo}},
        HistoryCase{"AFailedDrawAfterUndoDropsTheRedo", {A::Open, A::Draw, A::Draw, A::Save,
                                                         A::Undo, A::FailErase, A::Redo, A::Undo,
                                                         A::Undo, A::Redo}},
        HistoryCase{"AFailedDrawAtTheStartDropsTheRedo", {A::Open, A::Draw, A::Undo, A::FailErase,
                                                          A::Redo, A::Draw, A::Undo}},
        HistoryCase{"AFailedDrawAtTheSavedPointLeavesIt", {A::Draw, A::Save, A::FailErase, A::Undo,
                                                            A::Redo, A::Save, A::Fail, A::Undo,
                                                            A::Redo}},
        HistoryCase{"OpenBeginsANewHistory", {A::Draw, A::Draw, A::Open, A::Undo, A::Draw, A::Undo,
                                              A::Undo}},
        HistoryCase{"UndoAtTheStartDoesNothing", {A::Undo, A::Redo, A::Draw, A::Undo, A::Undo}}),
    [](const ::testing::TestParamInfo<HistoryCase>& info) { return std::string(info.param.name); });

TEST_F(HistoryTest, TheNextDrawContinuesFromTheRestoredState)
{
    // Three graphs, then the same two and a wrong third one undone and drawn again: the picture
    // is the same, so the redrawn graph took the undone one's colour and formula slot.
    drawX(1);
    drawX(2);
    drawX(3);
    const QImage three = window.canvas().image().copy();
    const int colorAfterThree = state.colorIndex;

    {
        ModalAnswer answers;
        answers.press(QMessageBox::No);
        choose(QStringLiteral("menuNew"));
        answers.settle();
    }
    state.colorIndex = 0;
    drawX(1);
    drawX(2);
    drawX(7);
    undo();
    drawX(3);
    EXPECT_TRUE(window.canvas().image() == three);
    EXPECT_EQ(state.colorIndex, colorAfterThree);
    EXPECT_EQ(state.graphCount, 3);
}

TEST_F(HistoryTest, TheLimitAndTheMagnificationLockFollowTheRestoredCount)
{
    for (double h : {1, 2, 3, 4}) {
        drawX(h);
    }
    undo();
    // Three graphs again: a fourth is drawn without the warning.
    ModalAnswer none;
    drawX(5);
    EXPECT_TRUE(none.seen().empty());
    EXPECT_EQ(state.graphCount, 4);
    for (int i = 0; i < 4; ++i) {
        undo();
    }
    // Back before the first graph: the magnification may be chosen again.
    EXPECT_EQ(state.scaleFixed, Flag::off());
    EXPECT_EQ(state.graphCount, 0);
    EXPECT_EQ(state.drawnFlag, Flag::off());
}

TEST_F(HistoryTest, HoldsTheLastHundredStepsOfErasedCanvases)
{
    const QImage start = window.canvas().image().copy();
    drawX(-5);
    const QImage first = window.canvas().image().copy();
    for (int i = 0; i < 100; ++i) {
        drawX(i % 30 - 15, true);
    }
    for (int i = 0; i < 100; ++i) {
        undo();
    }
    EXPECT_TRUE(window.canvas().image() == first);
    EXPECT_FALSE(item(QStringLiteral("menuUndo"))->isEnabled());
    undo();
    EXPECT_TRUE(window.canvas().image() == first) << "the oldest step is dropped";
    EXPECT_FALSE(window.canvas().image() == start);
    EXPECT_EQ(state.drawnFlag, Flag::on()) << "the start of the history is gone";
}

TEST_F(HistoryTest, HoldsAtMostThirtyTwoMegabytesOfStepsDroppingTheOldest)
{
    // Steps that change the whole canvas and do not compress: a new photo-like background each.
    auto noise = [](int seed) {
        QImage picture(Canvas::kPixels, Canvas::kPixels, QImage::Format_RGB32);
        QRandomGenerator random(static_cast<quint32>(seed));
        for (int y = 0; y < picture.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                line[x] = 0xff000000u | (random.generate() & 0xffffffu);
            }
        }
        return picture;
    };
    constexpr int kChanges = 60;
    std::vector<QImage> pictures;
    pictures.push_back(window.canvas().image().copy());
    History& history = window.history();
    for (int i = 1; i <= kChanges; ++i) {
        history.settle();
        window.canvas().setBackground(noise(i));
        history.recordStep();
        pictures.push_back(window.canvas().image().copy());
        if (i == kChanges - 2) {
            history.markSaved();
        }
        ASSERT_LE(history.storedBytes(), History::kBytes) << "after change " << i;
    }
    const int kept = history.stepCount();
    EXPECT_LT(kept, kChanges);
    EXPECT_GT(history.storedBytes(), History::kBytes * 9 / 10) << "the bound is used, not undercut";

    undo();
    undo();
    EXPECT_TRUE(window.canvas().image() == pictures[kChanges - 2]);
    EXPECT_EQ(state.drawnFlag, Flag::off()) << "the saved point is kept";
    for (int i = 2; i < kept; ++i) {
        undo();
    }
    EXPECT_TRUE(window.canvas().image() == pictures[kChanges - kept]) << "the newest steps are kept";
    EXPECT_FALSE(item(QStringLiteral("menuUndo"))->isEnabled());
    EXPECT_EQ(state.drawnFlag, Flag::on());
    for (int i = 0; i < kept; ++i) {
        redo();
    }
    EXPECT_TRUE(window.canvas().image() == pictures[kChanges]);
}

TEST_F(HistoryTest, FixingTheMagnificationAfterAnUndoLeavesNothingToRedo)
{
    drawX(1);
    undo();
    ASSERT_EQ(state.scaleFixed, Flag::off());
    ModalAnswer answers;
    answers.handle([](QWidget* dialog) {
        dialog->findChild<QAbstractButton*>(QStringLiteral("optSize(1)"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("cmdSize"))->click();
        dialog->close();
    });
    choose(QStringLiteral("menuOpt"));
    answers.settle();
    ASSERT_EQ(answers.pending(), 0u);
    EXPECT_EQ(state.scaleFactor, 2);
    EXPECT_FALSE(item(QStringLiteral("menuRedo"))->isEnabled());
    redo();
    EXPECT_EQ(CountInk(window.canvas().image()), 0) << "the graph drawn at 100 % stays undone";
}

TEST_F(HistoryTest, ClearNewGraphAndOpenLeaveNoGraphRecords)
{
    drawX(1);
    drawX(2);
    ASSERT_EQ(state.graphRecords.size(), 2u);
    EXPECT_EQ(state.graphRecords[1].coefficients, std::vector<graphs::Rational>{2});
    clear(QMessageBox::Ok);
    EXPECT_TRUE(state.graphRecords.empty());
    undo();
    EXPECT_EQ(state.graphRecords.size(), 2u);
    open();
    EXPECT_TRUE(state.graphRecords.empty());
    drawX(3);
    ASSERT_EQ(state.graphRecords.size(), 1u);
    ModalAnswer answers;
    answers.press(QMessageBox::No);
    choose(QStringLiteral("menuNew"));
    answers.settle();
    EXPECT_TRUE(state.graphRecords.empty());
}

TEST_F(HistoryTest, NewGraphBeginsANewHistory)
{
    drawX(1);
    ModalAnswer answers;
    answers.press(QMessageBox::No);
    choose(QStringLiteral("menuNew"));
    answers.settle();
    EXPECT_FALSE(item(QStringLiteral("menuUndo"))->isEnabled());
    undo();
    EXPECT_EQ(CountInk(window.canvas().image()), 0);
}

TEST_F(HistoryTest, CopyPutsTheSavedPictureOnTheClipboard)
{
    QImage picture(kPictureArea.size(), QImage::Format_RGB32);
    picture.fill(kPictureColor);
    window.canvas().setBackground(picture);
    drawX(2);
    choose(QStringLiteral("menuCopy"));
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    save();
    EXPECT_EQ(copied.size(), QSize(316, 316));
    EXPECT_TRUE(copied == savedPicture());
}

TEST_F(HistoryTest, TheCanvasMenuShowsItsCommandsWithTheirKeys)
{
    auto* menu = window.findChild<QMenu*>(QStringLiteral("menuCanvas"));
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (QAction* a : menu->actions()) {
        entries << (a->isSeparator() ? QStringLiteral("-")
                                     : a->text() + QLatin1Char('\t') +
                                           a->shortcut().toString(QKeySequence::NativeText));
        EXPECT_TRUE(a->isSeparator() || a->isShortcutVisibleInContextMenu());
    }
    EXPECT_EQ(entries, (QStringList{QStringLiteral("元に戻す(&U)\tCtrl+Z"),
                                    QStringLiteral("やり直し(&R)\tCtrl+Y"), QStringLiteral("-"),
                                    QStringLiteral("画像をコピー(&C)\tCtrl+C"), QStringLiteral("-"),
                                    QStringLiteral("書き出し(&E)...\tCtrl+E"),
                                    QStringLiteral("用紙に合わせて印刷(&L)...\t"), QStringLiteral("-"),
                                    QStringLiteral("グラフの情報(&I)\tCtrl+I"),
                                    QStringLiteral("大きく表示(&B)\tCtrl+B"),
                                    QStringLiteral("パラメータ(&M)\tCtrl+M")}));
    EXPECT_EQ(item(QStringLiteral("menuRedo"))->shortcuts().value(1),
              QKeySequence(QStringLiteral("Ctrl+Shift+Z")));

    // A right click on the canvas opens it.
    auto* canvas = window.findChild<QWidget*>(QStringLiteral("pctFigure"));
    ASSERT_NE(canvas, nullptr);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(50, 60), canvas->mapToGlobal(QPoint(50, 60)));
    QApplication::sendEvent(canvas, &click);
    EXPECT_TRUE(WaitUntil([&] { return menu->isVisible(); }));
    menu->close();
}

TEST(HistoryStart, EveryCanvasCommandWaitsForANewGraph)
{
    AppState state;
    frmGraph window(state);
    for (const char* name : {"menuUndo", "menuRedo", "menuCopy", "menuExport", "menuFittedPrint"}) {
        EXPECT_FALSE(window.findChild<QAction*>(QString::fromLatin1(name))->isEnabled()) << name;
    }
    window.findChild<QAction*>(QStringLiteral("menuNew"))->trigger();
    for (const char* name : {"menuCopy", "menuExport", "menuFittedPrint"}) {
        EXPECT_TRUE(window.findChild<QAction*>(QString::fromLatin1(name))->isEnabled()) << name;
    }
    EXPECT_FALSE(window.findChild<QAction*>(QStringLiteral("menuUndo"))->isEnabled());
}

TEST_F(HistoryTest, TheKeysActOnlyWhileTheMainWindowHasTheFocus)
{
    drawX(1);
    const QImage drawn = window.canvas().image().copy();
    // The circle dialog is modeless: the main window stays usable beside it.
    choose(QStringLiteral("menuCircle"));
    QDialog* dialog = window.shapeDialogs().dialog(Shape::Circle);
    dialog->activateWindow();
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == dialog; }));
    auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("Text1"));
    QTest::keyClicks(box, QStringLiteral("12"));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QString()) << "the text box's own undo";
    QTest::keyClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdEnd")), Qt::Key_Z,
                    Qt::ControlModifier);
    EXPECT_TRUE(window.canvas().image() == drawn);
    EXPECT_EQ(state.graphCount, 1);

    dialog->close();
    window.activateWindow();
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &window; }));
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(state.graphCount, 0) << "Ctrl+Z in the main window undoes";
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(state.graphCount, 1) << "Ctrl+Shift+Z redoes";
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(window.canvas().image() == drawn) << "Ctrl+Y redoes";
}
