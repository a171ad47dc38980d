// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copy of the real main window: written after each change that leaves a drawing
// unsaved (never inside the draw), removed by a save and by every end through the program's own
// commands, brought up to date at once when the session ends, and offered at the next start, where
// Yes puts everything back, No removes it, and a copy that cannot be trusted is refused.
#include "FileCommands.h"
#include "ModalAnswer.h"
#include "OpenDialogSteps.h"
#include "RecoveryFiles.h"
#include "ShellFixture.h"
#include "StateFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

QString CopyPath() { return QDir(RecoveryFolder()).filePath(QStringLiteral("recovery-1.kurvio")); }
bool HasCopy() { return QFile::exists(CopyPath()); }

// One run of the program: the state, the main window keeping copies. Destroying it without the
// exit command is what a killed program leaves behind.
struct ProgramRun {
    ProgramRun() : keeper(window.keepRecoveryCopies()) {}
    ~ProgramRun() { window.shapeDialogs().closeAll(); }

    QAction* item(const char* name) { return window.findChild<QAction*>(QLatin1String(name)); }
    // Shows the window, starts a new graph, draws one and waits for the copy.
    void drawOne()
    {
        window.show();
        item("menuNew")->trigger();
        DrawDotGraph(state, window);
        EXPECT_TRUE(WaitUntil(HasCopy));
    }
    QString fileLabel() { return window.findChild<QLabel*>(QStringLiteral("lblFileName"))->text(); }

    AppState state;
    frmGraph window{state};
    RecoveryKeeper* keeper;
};

class RecoveryKeeperTest : public ::testing::Test {
protected:
    RecoveryKeeperTest() { QDir(RecoveryFolder()).removeRecursively(); }
    ~RecoveryKeeperTest() override { QDir(RecoveryFolder()).removeRecursively(); }

    // A run that started a new graph with colours and formulas on and drew two graphs, then was
    // killed; what its window showed.
    struct Left {
        QImage image;
        QString label;
        MenuMarks menus;  // as the window showed them
        graphs::GraphRecords records;
    };
    Left leaveTwoGraphs()
    {
        ProgramRun run;
        run.state.colorFlag = Flag::on();
        run.state.showFormulaFlag = Flag::on();
        run.drawOne();
        run.item("menuDiFunction")->trigger();  // its dialog opened, and closed again
        run.window.shapeDialogs().closeAll();
        DrawDotGraph(run.state, run.window);
        EXPECT_TRUE(WaitUntil([] { return ReadCopy(CopyPath()).copy.state.graphCount == 2; }));
        return {run.window.canvas().image(), run.fileLabel(), run.window.menuMarks(),
                run.state.graphRecords};
    }
};

TEST_F(RecoveryKeeperTest, ADrawIsKeptAfterItsEventAndASaveRemovesTheCopy)
{
    ProgramRun run;
    run.window.show();
    run.item("menuNew")->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(HasCopy()) << "nothing drawn yet";

    DrawDotGraph(run.state, run.window);
    EXPECT_FALSE(HasCopy()) << "written inside the draw";
    ASSERT_TRUE(WaitUntil(HasCopy));
    const CopyRead read = ReadCopy(CopyPath());
    ASSERT_EQ(read.error, FileProblem::None);
    EXPECT_EQ(read.copy.state.graphCount, 1);
    EXPECT_TRUE(read.copy.state.drawnFlag.isOn());
    EXPECT_EQ(read.copy.image, run.window.canvas().image());
    EXPECT_EQ(read.copy.fileLabel, kUntitledLabel);
    EXPECT_EQ(MenusOf(read.copy.state.course), run.window.menuMarks());

    QTemporaryDir folder;
    run.state.currentFilePath = folder.filePath(QStringLiteral("saved.bmp"));
    run.window.setFileLabel(QStringLiteral("saved.bmp"));
    run.item("menuUpon")->trigger();
    ASSERT_TRUE(QFile::exists(run.state.currentFilePath));
    EXPECT_TRUE(WaitUntil([] { return !HasCopy(); }));
}

TEST_F(RecoveryKeeperTest, AnOpenAnsweredNoKeepsNoCopyOfThePictureItOpened)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    QImage picture(50, 40, QImage::Format_RGB32);
    picture.fill(kCopyPictureColor);
    ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("picture.bmp"))));

    ProgramRun run;
    run.drawOne();
    {
        ModalAnswer answers;
        answers.press(QMessageBox::No);  // not saved first
        answers.handle([](QWidget* dialog) {
            PickAndOpen(dialog, QStringLiteral("picture.bmp"));
            dialog->close();
        });
        run.item("menuOpen")->trigger();
        answers.settle();
        EXPECT_EQ(answers.pending(), 0u);
    }
    EXPECT_EQ(run.fileLabel(), QStringLiteral("picture.bmp"));
    EXPECT_TRUE(run.state.drawnFlag.isOn()) << "the open leaves drawnFlag as it was";
    EXPECT_TRUE(WaitUntil([] { return !HasCopy(); })) << "the canvas shows what the file holds";

    DrawDotGraph(run.state, run.window);
    EXPECT_TRUE(WaitUntil(HasCopy)) << "a drawing on the opened picture is unsaved";
    QDir::setCurrent(previous);
}

// POSIX modes make the folder unsafe; Windows keeps the user's application data to the user.
#ifndef Q_OS_WIN
TEST_F(RecoveryKeeperTest, ACopyThatCannotBeKeptIsToldOncePerRun)
{
    // A state folder that anyone may write in: no copy is kept there.
    ASSERT_TRUE(QDir().mkpath(RecoveryFolder()));
    ASSERT_TRUE(QFile::setPermissions(RecoveryFolder(), QFileDevice::Permissions(0x7777)));
    ModalAnswer answers;
    answers.press(QMessageBox::Ok);
    ProgramRun run;
    run.window.show();
    run.item("menuNew")->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(answers.seen().empty()) << "nothing to keep yet";
    DrawDotGraph(run.state, run.window);
    ASSERT_TRUE(WaitUntil([&] { return answers.pending() == 0; }));
    ASSERT_EQ(answers.seen().size(), 1u);
    EXPECT_EQ(answers.seen()[0].title, QStringLiteral("復元エラー"));
    EXPECT_EQ(answers.seen()[0].text,
              QStringLiteral("復元用のコピーを保存できません。\nフォルダー %1 にほかのユーザーも書き込めま"
                             "す。\nグラフはこまめに保存してください。")
                  .arg(RecoveryFolder()));
    EXPECT_EQ(answers.seen()[0].buttons, QStringList{QStringLiteral("OK")});

    ModalAnswer more;
    more.press(QMessageBox::Ok);
    DrawDotGraph(run.state, run.window);
    EXPECT_FALSE(WaitUntil([&] { return more.pending() == 0; }, 300)) << "said once per run";
    EXPECT_TRUE(QDir(RecoveryFolder()).entryList(QDir::Files).isEmpty());
}
#endif

TEST_F(RecoveryKeeperTest, TheSessionEndBringsTheCopyUpToDateAtOnce)
{
    ProgramRun run;
    run.drawOne();
    DrawDotGraph(run.state, run.window);

    // The session manager's commit-data request, before control is back in the loop.
    run.keeper->commitData();
    EXPECT_EQ(ReadCopy(CopyPath()).copy.state.graphCount, 2);

    // The quit event also ends every event loop this process starts later (modal boxes of the
    // tests that follow); one turn of the application's own loop clears that again.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// Stands in for the application's own handling of a quit event, which closes every window and
// then ends the application's event loops (and with them those of every later test): installed
// before the keeper's filter, it runs after it, closes the windows and stops the event there.
class QuitClosesWindows : public QObject {
public:
    QuitClosesWindows() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != qApp || event->type() != QEvent::Quit) {
            return false;
        }
        QApplication::closeAllWindows();
        return true;
    }
};

TEST_F(RecoveryKeeperTest, TheSessionsEndClosesWithoutAQuestionAndKeepsTheCopy)
{
    QuitClosesWindows application;
    ProgramRun run;
    run.drawOne();
    DrawDotGraph(run.state, run.window);

    // The session manager asks to save, then its "die" reaches the application as a quit event.
    run.keeper->commitData();
    DrawDotGraph(run.state, run.window);
    ModalAnswer answers;
    answers.press(QMessageBox::Cancel);  // for a question that must not come
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    QCoreApplication::processEvents();
    EXPECT_TRUE(answers.seen().empty()) << "a question held the session's end up";
    EXPECT_FALSE(run.window.isVisible());
    EXPECT_EQ(ReadCopy(CopyPath()).copy.state.graphCount, 3);
}

TEST_F(RecoveryKeeperTest, AQuitWithoutTheSessionsEndStillAsks)
{
    QuitClosesWindows application;
    ProgramRun run;
    run.drawOne();
    ModalAnswer answers;
    answers.press(QMessageBox::Cancel);
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    answers.settle();
    EXPECT_EQ(answers.seen().size(), 1u);
    EXPECT_TRUE(run.window.isVisible());
    EXPECT_TRUE(HasCopy());
}

struct Ending {
    const char* name;
    std::function<void(frmGraph&)> end;
};

class NormalEnd : public RecoveryKeeperTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(NormalEnd, LeavesNoCopy)
{
    ProgramRun run;
    run.drawOne();

    ModalAnswer answers;
    answers.press(QMessageBox::No);
    GetParam().end(run.window);
    answers.settle();
    EXPECT_EQ(answers.pending(), 0u);
    QCoreApplication::processEvents();
    EXPECT_FALSE(HasCopy());
    EXPECT_FALSE(run.keeper->store().isActive()) << "the slot is still held";
}

INSTANTIATE_TEST_SUITE_P(
    Commands, NormalEnd,
    ::testing::Values(
        Ending{"ExitNo",
               [](frmGraph& w) { w.findChild<QAction*>(QStringLiteral("menuExit"))->trigger(); }},
        Ending{"CloseBoxNo", [](frmGraph& w) { w.close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecoveryKeeperTest, YesPutsThePictureAndTheStateBack)
{
    const Left left = leaveTwoGraphs();

    ProgramRun run;
    QSignalSpy restored(run.keeper, &RecoveryKeeper::restored);
    ModalAnswer answers;
    answers.press(QMessageBox::Yes);
    run.window.show();
    ASSERT_TRUE(WaitUntil([&] { return answers.pending() == 0; }));
    ASSERT_EQ(answers.seen().size(), 1u);
    EXPECT_EQ(answers.seen()[0].title, QStringLiteral("確認"));
    EXPECT_EQ(answers.seen()[0].text, QStringLiteral("前回保存されなかったグラフがあります。復元しますか?"));
    EXPECT_EQ(answers.seen()[0].buttons.size(), 2);

    EXPECT_EQ(run.window.canvas().image(), left.image);
    EXPECT_EQ(run.state.graphCount, 2);
    EXPECT_EQ(run.state.colorIndex, 2);
    EXPECT_TRUE(run.state.drawnFlag.isOn());
    EXPECT_TRUE(run.state.newFlag.isOn());
    EXPECT_TRUE(run.state.colorFlag.isOn());
    EXPECT_TRUE(run.state.showFormulaFlag.isOn());
    EXPECT_TRUE(run.state.scaleFixed.isOn());
    EXPECT_EQ(run.fileLabel(), left.label);
    EXPECT_EQ(run.window.menuMarks(), left.menus);
    EXPECT_EQ(left.records.size(), 2u);
    EXPECT_TRUE(run.state.graphRecords == left.records) << "the graph records differ";
    EXPECT_TRUE(run.item("menuDiFunction")->isChecked());
    EXPECT_EQ(restored.count(), 1);
    // The canvas no longer tells a screen reader that it is empty.
    EXPECT_NE(run.window.findChild<QWidget*>(QStringLiteral("pctFigure"))->accessibleDescription(),
              QStringLiteral("グラフなし"));

    DrawDotGraph(run.state, run.window);
    EXPECT_EQ(run.state.graphCount, 3);
    EXPECT_EQ(run.state.colorIndex, 3);
    answers.press(QMessageBox::Cancel);
    run.item("menuExit")->trigger();
    answers.settle();
    ASSERT_EQ(answers.seen().size(), 2u);
    EXPECT_EQ(answers.seen()[1].text, QStringLiteral("描画中のグラフを保存しますか?"));
}

// A restored drawing is saved nowhere: undoing back to it leaves it unsaved, and every undo and
// redo brings the copy up to date.
TEST_F(RecoveryKeeperTest, UndoAfterARestoreKeepsTheDrawingUnsavedAndTheCopyCurrent)
{
    const Left left = leaveTwoGraphs();

    ProgramRun run;
    ModalAnswer answers;
    answers.press(QMessageBox::Yes);
    run.window.show();
    ASSERT_TRUE(WaitUntil([&] { return answers.pending() == 0; }));
    DrawDotGraph(run.state, run.window);
    ASSERT_TRUE(WaitUntil([] { return ReadCopy(CopyPath()).copy.state.graphCount == 3; }));

    run.item("menuUndo")->trigger();
    EXPECT_EQ(run.window.canvas().image(), left.image);
    EXPECT_TRUE(run.state.drawnFlag.isOn());
    EXPECT_FALSE(run.item("menuUndo")->isEnabled()) << "the restored drawing begins the history";
    ASSERT_TRUE(WaitUntil([] { return ReadCopy(CopyPath()).copy.state.graphCount == 2; }));
    EXPECT_EQ(ReadCopy(CopyPath()).copy.image, left.image);

    run.item("menuRedo")->trigger();
    EXPECT_EQ(run.state.graphCount, 3);
    EXPECT_TRUE(WaitUntil([] { return ReadCopy(CopyPath()).copy.state.graphCount == 3; }));

    answers.press(QMessageBox::Cancel);
    run.item("menuUndo")->trigger();
    run.item("menuExit")->trigger();
    answers.settle();
    ASSERT_EQ(answers.seen().size(), 2u);
    EXPECT_EQ(answers.seen()[1].text, QStringLiteral("描画中のグラフを保存しますか?"));
}

TEST_F(RecoveryKeeperTest, NoRemovesTheCopyAndStartsAsUsual)
{
    leaveTwoGraphs();

    ProgramRun run;
    ModalAnswer answers;
    answers.press(QMessageBox::No);
    run.window.show();
    ASSERT_TRUE(WaitUntil([&] { return answers.pending() == 0; }));
    EXPECT_FALSE(HasCopy());
    EXPECT_EQ(CountInk(run.window.canvas().image()), 0);
    EXPECT_EQ(run.state.graphCount, 0);
    EXPECT_TRUE(run.state.drawnFlag.isOff());
    EXPECT_FALSE(run.item("menuClear")->isEnabled());
}

struct Unanswered {
    const char* name;
    std::function<void(QWidget*)> close;
};

class UnansweredRestore : public RecoveryKeeperTest,
                          public ::testing::WithParamInterface<Unanswered> {};

TEST_P(UnansweredRestore, LeavesTheCopyForTheNextStart)
{
    const Left left = leaveTwoGraphs();
    QFile file(CopyPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray leftCopy = file.readAll();
    file.close();
    {
        ProgramRun run;
        ModalAnswer answers;
        answers.handle(GetParam().close);
        run.window.show();
        ASSERT_TRUE(WaitUntil([&] { return answers.pending() == 0; }));
        EXPECT_EQ(run.state.graphCount, 0) << "nothing was put back";
        // This run's own drawing is kept too, in a slot of its own.
        run.item("menuNew")->trigger();
        DrawDotGraph(run.state, run.window);
        const QString own = QDir(RecoveryFolder()).filePath(QStringLiteral("recovery-2.kurvio"));
        EXPECT_TRUE(WaitUntil([&] { return QFile::exists(own); }));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), leftCopy);
        file.close();
    }
    ProgramRun next;
    ModalAnswer answers;
    answers.press(QMessageBox::Yes);
    next.window.show();
    ASSERT_TRUE(WaitUntil([&] { return answers.pending() == 0; }));
    EXPECT_EQ(answers.seen().at(0).text, kRestorePrompt);
    EXPECT_EQ(next.window.canvas().image(), left.image);
}

INSTANTIATE_TEST_SUITE_P(
    Closes, UnansweredRestore,
    ::testing::Values(
        Unanswered{"Escape", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); }},
        Unanswered{"CloseBox", [](QWidget* box) { box->close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecoveryKeeperTest, ARestoredCopyNeverAimsTheOverwriteSaveAtAnotherFile)
{
    // A copy left in the slot whose overwrite target is the user's shell start file.
    QTemporaryDir home;
    const QString bashrc = home.filePath(QStringLiteral(".bashrc"));
    QFile rc(bashrc);
    ASSERT_TRUE(rc.open(QIODevice::WriteOnly));
    rc.write("export PATH\n");
    rc.close();
    ASSERT_TRUE(QDir().mkpath(RecoveryFolder()));
    ASSERT_TRUE(QFile::setPermissions(RecoveryFolder(), QFileDevice::Permissions(0x7700)));
    ASSERT_EQ(WritePrivateFile(CopyPath(), EditedState([&](QJsonObject& o) {
                  o.insert(QStringLiteral("currentFilePath"), bashrc);
                  o.insert(QStringLiteral("lblFileName"), QStringLiteral(".bashrc"));
                  o.insert(QStringLiteral("saved"), false);  // 上書き保存 usable
              })),
              FileProblem::None);

    ProgramRun run;
    ModalAnswer answers;
    answers.press(QMessageBox::Yes);
    run.window.show();
    ASSERT_TRUE(WaitUntil([&] { return answers.pending() == 0; }));
    EXPECT_EQ(run.state.graphCount, 3) << "the drawing comes back";
    EXPECT_EQ(run.fileLabel(), kUntitledLabel);

    // 上書き保存 now asks for a name, as for a drawing never saved.
    QString asked;
    answers.handle([&](QWidget* dialog) {
        asked = dialog->windowTitle();
        dialog->close();
    });
    run.item("menuUpon")->trigger();
    answers.settle();
    EXPECT_EQ(answers.pending(), 0u);
    EXPECT_EQ(asked, QStringLiteral("グラフの保存"));
    ASSERT_TRUE(rc.open(QIODevice::ReadOnly));
    EXPECT_EQ(rc.readAll(), QByteArray("export PATH\n"));
}

TEST_F(RecoveryKeeperTest, ReturnAnswersTheRestoreQuestionYes)
{
    const Left left = leaveTwoGraphs();
    ProgramRun run;
    ModalAnswer answers;
    answers.handle([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
    run.window.show();
    ASSERT_TRUE(WaitUntil([&] { return answers.pending() == 0; }));
    EXPECT_EQ(run.window.canvas().image(), left.image);
    EXPECT_EQ(run.state.graphCount, 2);
}

struct Corruption {
    const char* name;
    std::function<QByteArray(QByteArray)> apply;
    const char* reason;
};

class RefusedCopy : public RecoveryKeeperTest, public ::testing::WithParamInterface<Corruption> {};

TEST_P(RefusedCopy, GetsAMessageIsMovedAsideAndTheStartGoesOn)
{
    leaveTwoGraphs();
    QFile file(CopyPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray broken = GetParam().apply(file.readAll());
    file.close();
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(broken);
    file.close();

    ProgramRun run;
    ModalAnswer answers;
    answers.press(QMessageBox::Ok);
    run.window.show();
    ASSERT_TRUE(WaitUntil([&] { return answers.pending() == 0; }));
    ASSERT_EQ(answers.seen().size(), 1u);
    EXPECT_EQ(answers.seen()[0].title, QStringLiteral("復元エラー"));
    EXPECT_TRUE(answers.seen()[0].text.startsWith(
        QStringLiteral("前回保存されなかったグラフを復元できません。\n")));
    EXPECT_TRUE(answers.seen()[0].text.contains(QString::fromUtf8(GetParam().reason)))
        << answers.seen()[0].text.toStdString();

    EXPECT_FALSE(HasCopy());
    QFile aside(CopyPath() + QStringLiteral(".refused"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), broken);
    EXPECT_EQ(CountInk(run.window.canvas().image()), 0);
    EXPECT_EQ(run.state.graphCount, 0);

    run.item("menuNew")->trigger();
    DrawDotGraph(run.state, run.window);
    ASSERT_TRUE(WaitUntil(HasCopy));
    EXPECT_EQ(ReadCopy(CopyPath()).copy.state.graphCount, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedCopy,
    ::testing::Values(
        Corruption{"CutShort", [](QByteArray f) { return f.left(f.size() / 3); },
                   "ファイルが途中で切れているか、壊れています。"},
        Corruption{"AnotherVersion", [](QByteArray f) { f[16] = 9; return f; },
                   "別のバージョンの Kurvio で作られたファイルです。"},
        Corruption{"FiveGraphs",
                   [](QByteArray f) {
                       CopyParts parts = CopyParts::Split(f);
                       QJsonObject state = parts.state();
                       state.insert(QStringLiteral("graphCount"), 5);
                       parts.setState(state);
                       return parts.join();
                   },
                   "ファイルに記録された設定の値が正しくありません。"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
