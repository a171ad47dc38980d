// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalAnswer.h"
#include "ShellFixture.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

enum Setup : unsigned {
    None = 0,
    Draw = 1,         // a graph is drawn (drawnFlag "ON", one graph counted)
    Picture = 2,      // a picture is opened onto the canvas (openedFlag "ON")
    Saved = 4,        // the canvas is saved: the three flags go "OFF", the canvas keeps all
    DrawAgain = 8,    // after the steps above, one more graph
    PictureAfter = 16 // after the steps above, a picture is opened
};

// A prompt answer, or NoButton where the command must ask nothing.
using Button = QMessageBox::StandardButton;
constexpr Button kNoPrompt = QMessageBox::NoButton;

struct Expected {
    const char* drawn;
    const char* newer;
    const char* opened;
    int graphCount;
    bool drawing;     // the drawing is still on the canvas
    bool picture;     // the opened picture is still on the canvas
    bool clearItem;   // menuClear enabled
    bool running;     // the main window is still shown
};

// The file dialog that comes up after the prompt, and what the user does in it.
enum class Dialog { None, SaveClosed, SaveWritten, OpenClosed };

struct LifecycleCase {
    const char* name;
    unsigned setup;
    const char* command;  // a menu item, or "close" for the title bar's close button
    const char* prompt;   // the text asked, or null for none
    Button answer;
    Dialog dialog;
    Expected after;
};

void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

const char* kOn = "ON";
const char* kOff = "OFF";

class LifecycleTest : public ShellTest, public ::testing::WithParamInterface<LifecycleCase> {
protected:
    // The file dialogs start in the current folder: a fresh one for each case.
    LifecycleTest() : previous_(QDir::currentPath()) { QDir::setCurrent(folder_.path()); }
    ~LifecycleTest() override { QDir::setCurrent(previous_); }

    // Answers the file dialog as the case says; returns its name.
    QString answerDialog(QWidget* modal, Dialog dialog)
    {
        if (dialog == Dialog::SaveWritten) {
            auto* name = modal->findChild<QLineEdit*>(QStringLiteral("txtFileName"));
            name->setText(QStringLiteral("graph"));
            modal->findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
        }
        const QString name = modal->objectName();
        modal->close();
        return name;
    }
    bool written() const
    {
        return QFileInfo::exists(folder_.filePath(QStringLiteral("graph.bmp")));
    }

    void prepare(unsigned setup)
    {
        choose(QStringLiteral("menuNew"));
        if (setup & Picture) {
            openPicture();
        }
        if (setup & Draw) {
            drawGraph();
        }
        if (setup & Saved) {
            state.drawnFlag = state.newFlag = state.openedFlag = Flag::off();
        }
        if (setup & DrawAgain) {
            drawGraph();
        }
        if (setup & PictureAfter) {
            openPicture();
        }
    }

private:
    QTemporaryDir folder_;
    QString previous_;
};

}  // namespace

TEST_P(LifecycleTest, PromptAnswerAndEffect)
{
    const LifecycleCase& c = GetParam();
    prepare(c.setup);
    const int countBefore = state.graphCount;

    ModalAnswer answers;
    if (c.prompt != nullptr) {
        answers.press(c.answer);
    }
    QStringList dialogs;
    answers.handle([&](QWidget* modal) { dialogs << answerDialog(modal, c.dialog); });
    if (QString::fromUtf8(c.command) == QStringLiteral("close")) {
        window.close();
    } else {
        choose(QString::fromUtf8(c.command));
    }
    // The prompt and the dialog it leads to are answered after the command returns; the dialog's
    // handler stays unused where none comes.
    WaitUntil([&] { return answers.pending() == (c.dialog == Dialog::None ? 1u : 0u); });
    WaitUntil([] { return false; }, 50);

    ASSERT_EQ(answers.seen().size(), c.prompt != nullptr ? 1u : 0u);
    if (c.prompt != nullptr) {
        EXPECT_EQ(answers.seen()[0].title, QStringLiteral("確認"));
        EXPECT_EQ(answers.seen()[0].text, QString::fromUtf8(c.prompt));
    }
    const char* shown = c.dialog == Dialog::None         ? nullptr
                        : c.dialog == Dialog::OpenClosed ? "frmOpen"
                                                         : "frmSave";
    EXPECT_EQ(dialogs, shown != nullptr ? QStringList{QString::fromUtf8(shown)} : QStringList{});
    EXPECT_EQ(written(), c.dialog == Dialog::SaveWritten);

    const Expected& e = c.after;
    EXPECT_EQ(state.drawnFlag.text(), QString::fromUtf8(e.drawn));
    EXPECT_EQ(state.newFlag.text(), QString::fromUtf8(e.newer));
    EXPECT_EQ(state.openedFlag.text(), QString::fromUtf8(e.opened));
    EXPECT_EQ(state.graphCount, e.graphCount) << "before: " << countBefore;
    EXPECT_EQ(hasDrawing(), e.drawing);
    EXPECT_EQ(hasPicture(), e.picture);
    EXPECT_EQ(item(QStringLiteral("menuClear"))->isEnabled(), e.clearItem);
    EXPECT_EQ(window.isVisible(), e.running);
}

namespace {

const char* kNewPrompt = "新規作成する前に今のグラフを保存しますか?";
const char* kClearDrawn = "描画中のグラフを消去してよろしいですか？";
const char* kClearOpened = "消去する前に、開いたグラフを保存しますか?";
const char* kClearOther = "消去する前にグラフを保存しますか?";
const char* kSaveFirst = "描画中のグラフを保存しますか?";
constexpr Dialog kSave = Dialog::SaveClosed;
constexpr Dialog kSaved = Dialog::SaveWritten;
constexpr Dialog kOpen = Dialog::OpenClosed;
constexpr Dialog kNone = Dialog::None;

}  // namespace

// New graph: the flags before are (drawnFlag, openedFlag) from the setup; a save dialog that is
// closed without saving stops the command as Cancel does.
INSTANTIATE_TEST_SUITE_P(
    NewGraph, LifecycleTest,
    ::testing::Values(
        LifecycleCase{"DrawnYesSaveClosedKeepsAll", Draw, "menuNew", kNewPrompt, QMessageBox::Yes,
                      kSave, {kOn, kOn, kOff, 1, true, false, true, true}},
        LifecycleCase{"DrawnYesSavedClears", Draw, "menuNew", kNewPrompt, QMessageBox::Yes, kSaved,
                      {kOff, kOn, kOff, 0, false, false, true, true}},
        LifecycleCase{"DrawnNoClears", Draw, "menuNew", kNewPrompt, QMessageBox::No, kNone,
                      {kOff, kOn, kOff, 0, false, false, true, true}},
        LifecycleCase{"DrawnCancel", Draw, "menuNew", kNewPrompt, QMessageBox::Cancel, kNone,
                      {kOn, kOn, kOff, 1, true, false, true, true}},
        LifecycleCase{"DrawnOverAPictureSavedBeforeNoKeepsThePicture", Picture | Saved | DrawAgain,
                      "menuNew", kNewPrompt, QMessageBox::No, kNone,
                      {kOff, kOn, kOff, 0, false, true, true, true}},
        LifecycleCase{"SavedClearsAndRemovesThePicture", Picture | Draw | Saved, "menuNew",
                      nullptr, kNoPrompt, kNone, {kOff, kOn, kOff, 0, false, false, true, true}},
        LifecycleCase{"OpenedDrawnYesSaveClosedKeepsAll", Picture | Draw, "menuNew", kNewPrompt,
                      QMessageBox::Yes, kSave, {kOn, kOn, kOn, 1, true, true, true, true}},
        LifecycleCase{"OpenedDrawnYesSavedRemovesPicture", Picture | Draw, "menuNew", kNewPrompt,
                      QMessageBox::Yes, kSaved, {kOff, kOn, kOff, 0, false, false, true, true}},
        LifecycleCase{"OpenedDrawnNoRemovesPictureKeepsOpened", Picture | Draw, "menuNew",
                      kNewPrompt, QMessageBox::No, kNone,
                      {kOff, kOn, kOn, 0, false, false, true, true}},
        LifecycleCase{"OpenedDrawnCancel", Picture | Draw, "menuNew", kNewPrompt,
                      QMessageBox::Cancel, kNone, {kOn, kOn, kOn, 1, true, true, true, true}},
        LifecycleCase{"OpenedRemovesPicture", Picture, "menuNew", nullptr, kNoPrompt, kNone,
                      {kOff, kOn, kOff, 0, false, false, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// Clear: drawnFlag first, then openedFlag.
INSTANTIATE_TEST_SUITE_P(
    Clear, LifecycleTest,
    ::testing::Values(
        LifecycleCase{"DrawnOkErases", Draw, "menuClear", kClearDrawn, QMessageBox::Ok, kNone,
                      {kOn, kOn, kOff, 0, false, false, false, true}},
        LifecycleCase{"DrawnOverPictureOkRemovesPicture", Picture | Draw, "menuClear", kClearDrawn,
                      QMessageBox::Ok, kNone, {kOn, kOn, kOn, 0, false, false, false, true}},
        LifecycleCase{"DrawnCancel", Draw, "menuClear", kClearDrawn, QMessageBox::Cancel, kNone,
                      {kOn, kOn, kOff, 1, true, false, true, true}},
        LifecycleCase{"OpenedYesOnlySaves", Draw | Saved | PictureAfter, "menuClear",
                      kClearOpened, QMessageBox::Yes, kSave,
                      {kOff, kOff, kOn, 1, false, true, true, true}},
        LifecycleCase{"OpenedNoRemovesPictureKeepsCount", Draw | Saved | PictureAfter,
                      "menuClear", kClearOpened, QMessageBox::No, kNone,
                      {kOn, kOff, kOn, 1, false, false, false, true}},
        LifecycleCase{"OpenedCancel", Draw | Saved | PictureAfter, "menuClear", kClearOpened,
                      QMessageBox::Cancel, kNone, {kOff, kOff, kOn, 1, false, true, true, true}},
        LifecycleCase{"SavedYesOnlySaves", Draw | Saved, "menuClear", kClearOther,
                      QMessageBox::Yes, kSave, {kOff, kOff, kOff, 1, true, false, true, true}},
        LifecycleCase{"SavedNoErasesKeepsCount", Draw | Saved, "menuClear", kClearOther,
                      QMessageBox::No, kNone, {kOn, kOff, kOff, 1, false, false, false, true}},
        LifecycleCase{"SavedCancel", Draw | Saved, "menuClear", kClearOther, QMessageBox::Cancel,
                      kNone, {kOff, kOff, kOff, 1, true, false, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// Exit, by its menu item and by the title bar's close button alike.
INSTANTIATE_TEST_SUITE_P(
    Exit, LifecycleTest,
    ::testing::Values(
        LifecycleCase{"DrawnYesSavesAndKeepsRunning", Draw, "menuExit", kSaveFirst,
                      QMessageBox::Yes, kSave, {kOn, kOn, kOff, 1, true, false, true, true}},
        LifecycleCase{"DrawnYesSavedKeepsRunning", Draw, "menuExit", kSaveFirst, QMessageBox::Yes,
                      kSaved, {kOff, kOff, kOff, 1, true, false, true, true}},
        LifecycleCase{"DrawnNoEnds", Draw, "menuExit", kSaveFirst, QMessageBox::No, kNone,
                      {kOn, kOn, kOff, 1, true, false, true, false}},
        LifecycleCase{"DrawnCancel", Draw, "menuExit", kSaveFirst, QMessageBox::Cancel, kNone,
                      {kOn, kOn, kOff, 1, true, false, true, true}},
        LifecycleCase{"NothingUnsavedEnds", None, "menuExit", nullptr, kNoPrompt, kNone,
                      {kOff, kOn, kOff, 0, false, false, false, false}},
        LifecycleCase{"CloseDrawnYesSavesAndKeepsRunning", Draw, "close", kSaveFirst,
                      QMessageBox::Yes, kSave, {kOn, kOn, kOff, 1, true, false, true, true}},
        LifecycleCase{"CloseDrawnNoEnds", Draw, "close", kSaveFirst, QMessageBox::No, kNone,
                      {kOn, kOn, kOff, 1, true, false, true, false}},
        LifecycleCase{"CloseDrawnCancel", Draw, "close", kSaveFirst, QMessageBox::Cancel, kNone,
                      {kOn, kOn, kOff, 1, true, false, true, true}},
        LifecycleCase{"CloseNothingUnsavedEnds", Saved, "close", nullptr, kNoPrompt, kNone,
                      {kOff, kOff, kOff, 0, false, false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// The guard in front of the open dialog: unsaved drawings are offered for saving first.
INSTANTIATE_TEST_SUITE_P(
    Open, LifecycleTest,
    ::testing::Values(
        LifecycleCase{"NewDrawnYesSavesInstead", Draw, "menuOpen", kSaveFirst, QMessageBox::Yes,
                      kSave, {kOn, kOn, kOff, 1, true, false, true, true}},
        LifecycleCase{"NewDrawnNoOpens", Draw, "menuOpen", kSaveFirst, QMessageBox::No, kOpen,
                      {kOn, kOn, kOff, 1, true, false, true, true}},
        LifecycleCase{"NewDrawnCancel", Draw, "menuOpen", kSaveFirst, QMessageBox::Cancel, kNone,
                      {kOn, kOn, kOff, 1, true, false, true, true}},
        LifecycleCase{"NewNothingDrawnOpens", None, "menuOpen", nullptr, kNoPrompt, kOpen,
                      {kOff, kOn, kOff, 0, false, false, false, true}},
        // Drawings on a saved or opened picture are unsaved too: the open asks before it
        // could replace them.
        LifecycleCase{"NoNewGraphDrawnAsksFirst", Saved | DrawAgain, "menuOpen", kSaveFirst,
                      QMessageBox::Cancel, kNone, {kOn, kOff, kOff, 1, true, false, true, true}},
        LifecycleCase{"NoNewGraphDrawnNoOpens", Saved | DrawAgain, "menuOpen", kSaveFirst,
                      QMessageBox::No, kOpen, {kOn, kOff, kOff, 1, true, false, true, true}},
        LifecycleCase{"NoNewGraphNothingDrawnOpens", Saved, "menuOpen", nullptr, kNoPrompt, kOpen,
                      {kOff, kOff, kOff, 0, false, false, false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// The close box pressed again while the exit question is open asks nothing more; the question's
// answer decides: キャンセル keeps the program, いいえ to the next close ends it.
TEST_F(ShellTest, ClosingWhileTheExitQuestionIsOpenWaitsForItsAnswer)
{
    drawGraph();
    {
        ModalAnswer answers;
        answers.handle([this](QWidget* box) {
            EXPECT_FALSE(window.close()) << "the window closed under its question";
            EXPECT_EQ(QApplication::activeModalWidget(), box) << "a second question";
            qobject_cast<QMessageBox*>(box)->button(QMessageBox::Cancel)->click();
        });
        EXPECT_FALSE(window.close());
        answers.settle();
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(state.drawnFlag.isOn());
    }
    ModalAnswer answers;
    answers.press(QMessageBox::No);
    EXPECT_FALSE(window.close()) << "closed before the answer";
    EXPECT_TRUE(window.isVisible());
    answers.settle();
    ASSERT_EQ(answers.seen().size(), 1u);
    EXPECT_EQ(answers.seen()[0].text, QString::fromUtf8(kSaveFirst));
    EXPECT_FALSE(window.isVisible());
}
