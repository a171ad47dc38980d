// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a Windows session, on the real main window of the Windows platform (not offscreen):
// the system asks every top-level window whether the session may end (WM_QUERYENDSESSION), then
// says that it ends (WM_ENDSESSION) and stops the process soon after. The recovery copy must be
// in %LOCALAPPDATA%\Kurvio by then, and no question may hold the logoff up.
//
// This program has a main of its own: it names itself as Kurvio does, so that the copy goes to
// the folder the program uses, and runs on the platform that ctest gives it (windows). Its
// arguments --until-the-session-ends and --copy-left are the two halves of session_end.sh.
#include "Forms.h"
#include "ModalAnswer.h"
#include "RecoveryCopy.h"
#include "RecoveryKeeper.h"
#include "RecoveryStore.h"
#include "ShellFixture.h"
#include "StateFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>

#include <windows.h>

namespace {

QString CopyPath() { return QDir(RecoveryFolder()).filePath(QStringLiteral("recovery-1.kurvio")); }
bool HasCopy() { return QFile::exists(CopyPath()); }
int CopiedGraphs() { return ReadCopy(CopyPath()).copy.state.graphCount; }

// The program as a user left it: the main window shown, a new graph started and one graph drawn,
// its copy written; then a second graph, whose copy waits for the event loop.
struct ProgramRun {
    ProgramRun()
    {
        window.keepRecoveryCopies();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.findChild<QAction*>(QStringLiteral("menuNew"))->trigger();
        DrawDotGraph(state, window);
        EXPECT_TRUE(WaitUntil(HasCopy));
        DrawDotGraph(state, window);
    }
    ~ProgramRun() { window.shapeDialogs().closeAll(); }

    HWND handle() { return reinterpret_cast<HWND>(window.winId()); }

    // Runs the application's event loop, as the program does, until something ends it; false
    // when nothing did within the time.
    static bool runUntilQuit()
    {
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        limit.start(20000);
        return QApplication::exec() == 0;
    }

    AppState state;
    frmGraph window{state};
};

// Counts the message boxes that come up, however soon something closes them again.
class Questions : public QObject {
public:
    explicit Questions(std::function<void()> onShow = {}) : onShow_(std::move(onShow))
    {
        qApp->installEventFilter(this);
    }
    int shown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched) != nullptr) {
            ++shown_;
            if (onShow_) {
                onShow_();
            }
        }
        return false;
    }

private:
    std::function<void()> onShow_;
    int shown_ = 0;
};

class SessionEnd : public ::testing::Test {
protected:
    SessionEnd() { QDir(RecoveryFolder()).removeRecursively(); }
    ~SessionEnd() override { QDir(RecoveryFolder()).removeRecursively(); }

    void SetUp() override { ASSERT_EQ(QGuiApplication::platformName(), "windows"); }
};

TEST_F(SessionEnd, TheCopyIsInTheLocalApplicationData)
{
    const QString local = qEnvironmentVariable("LOCALAPPDATA");
    ASSERT_FALSE(local.isEmpty());
    EXPECT_EQ(QDir::toNativeSeparators(RecoveryFolder()), local + QStringLiteral("\\Kurvio"));
}

// The messages the system sends to the main window at a logoff, one after the other.
TEST_F(SessionEnd, TheLogoffWritesTheCopyAndClosesWithoutAQuestion)
{
    ProgramRun run;
    ASSERT_EQ(CopiedGraphs(), 1);

    // The copy holds the second graph before the answer lets the session end.
    EXPECT_EQ(SendMessageW(run.handle(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
    EXPECT_EQ(CopiedGraphs(), 2);

    Questions questions;
    ModalAnswer answers;
    answers.press(QMessageBox::Cancel);  // for a question that must not come
    const HWND handle = run.handle();
    QTimer::singleShot(0, [handle] { SendMessageW(handle, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF); });
    EXPECT_TRUE(ProgramRun::runUntilQuit()) << "the program did not end with the session";
    EXPECT_EQ(questions.shown(), 0) << "a question held the logoff up";
    EXPECT_FALSE(run.window.isVisible());
    EXPECT_EQ(CopiedGraphs(), 2) << "the copy was not left for the next start";
}

// The logoff comes while the exit command's save question is open: the session's end answers
// for the user, and the drawing waits in the copy.
TEST_F(SessionEnd, ALogoffDuringTheSaveQuestionEndsTheProgramAndKeepsTheCopy)
{
    ProgramRun run;
    const HWND handle = run.handle();
    LRESULT allowed = FALSE;
    int copied = 0;
    ModalAnswer answers;
    answers.handle([&](QWidget*) {
        allowed = SendMessageW(handle, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
        copied = CopiedGraphs();
        SendMessageW(handle, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    });
    QTimer::singleShot(0, [&run] {
        run.window.findChild<QAction*>(QStringLiteral("menuExit"))->trigger();
    });
    EXPECT_TRUE(ProgramRun::runUntilQuit()) << "the program did not end with the session";
    EXPECT_EQ(answers.pending(), 0u) << "no save question came";
    EXPECT_EQ(allowed, TRUE);
    EXPECT_EQ(copied, 2);
    EXPECT_FALSE(run.window.isVisible());
    EXPECT_EQ(CopiedGraphs(), 2);
}

// A logoff that another program refuses: the session goes on, and so does the program.
TEST_F(SessionEnd, ALogoffCancelledElsewhereLeavesTheProgramRunning)
{
    ProgramRun run;
    EXPECT_EQ(SendMessageW(run.handle(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
    EXPECT_EQ(SendMessageW(run.handle(), WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF), 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(run.window.isVisible());
    DrawDotGraph(run.state, run.window);
    EXPECT_TRUE(WaitUntil([] { return CopiedGraphs() == 3; }));
}

// The program for session_end.sh, which ends Wine's session around it: two graphs drawn and not
// saved, the copy kept; it says on its output when it has drawn and whenever a message box
// comes up, and runs until the session's end stops it.
int UntilTheSessionEnds()
{
    QDir(RecoveryFolder()).removeRecursively();
    const Questions questions([] {
        std::printf("question\n");
        std::fflush(stdout);
    });
    ProgramRun run;
    std::printf("drawn\n");
    std::fflush(stdout);
    return QApplication::exec();
}

// What the session's end left for the next start: the graphs of the copy (0 for none), which
// goes then.
int CopyLeft()
{
    std::printf("%d graphs\n", HasCopy() ? CopiedGraphs() : 0);
    QDir(RecoveryFolder()).removeRecursively();
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kurvio"));
    forms::RegisterFontSubstitutes();
    if (argc > 1 && std::strcmp(argv[1], "--until-the-session-ends") == 0) {
        return UntilTheSessionEnds();
    }
    if (argc > 1 && std::strcmp(argv[1], "--copy-left") == 0) {
        return CopyLeft();
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
