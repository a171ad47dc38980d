// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The document commands after a save dialog that wrote a file, on a window stand-in: the path
// the real window reaches only with a save made in the dialog.
#include "AppState.h"
#include "DocumentLifecycle.h"

#include <QStringList>

#include <optional>

#include <gtest/gtest.h>

namespace {

struct FakeWindow : DocumentWindow {
    AppState& state;
    MessageAnswer answer;
    QStringList calls;
    explicit FakeWindow(AppState& s, MessageAnswer a) : state(s), answer(a) {}

    QString fileLabel() const override { return label; }
    void setFileLabel(const QString& text) override { label = text; }
    void courseChanged() override {}
    void ask(const QString& text, const QString&, MessageButtons,
             std::function<void(MessageAnswer)> answered) override
    {
        calls << QStringLiteral("ask ") + text;
        answered(answer);
    }
    // Saves as the save button does.
    void runSaveDialog(std::function<void(bool)> done) override
    {
        calls << QStringLiteral("save");
        state.drawnFlag = state.newFlag = state.openedFlag = Flag::off();
        label = QStringLiteral("a.bmp");
        done(true);
    }
    void runOpenDialog() override { calls << QStringLiteral("open"); }
    void eraseDrawing() override { calls << QStringLiteral("erase"); }
    void removeBackground() override { calls << QStringLiteral("no picture"); }
    QString label;
};

struct Fixture {
    explicit Fixture(bool opened, MessageAnswer answer = MessageAnswer::Yes)
        : window(state, answer)
    {
        AssignStartValues(state);
        state.drawnFlag = Flag::on();
        state.openedFlag = Flag::fromTicked(opened);
        state.graphCount = 2;
        state.scaleFixed = Flag::on();
    }
    AppState state;
    FakeWindow window;
};

// The stand-in answers at once: the commands end before they return.
ExitOutcome Exit(AppState& state, DocumentWindow& window)
{
    std::optional<ExitOutcome> outcome;
    ExitProgram(state, window, [&outcome](ExitOutcome o) { outcome = o; });
    EXPECT_TRUE(outcome.has_value());
    return outcome.value_or(ExitOutcome::KeepRunning);
}

}  // namespace

TEST(DocumentLifecycle, NewGraphAfterASaveClearsWhatTheRowBeforeTheSaveSays)
{
    for (bool opened : {false, true}) {
        Fixture f(opened);
        NewGraph(f.state, f.window, [](bool) {});
        EXPECT_EQ(f.window.calls,
                  (QStringList{QStringLiteral("ask 新規作成する前に今のグラフを保存しますか?"),
                               QStringLiteral("save"),
                               opened ? QStringLiteral("no picture") : QStringLiteral("erase")}));
        EXPECT_TRUE(f.state.drawnFlag.isOff());
        EXPECT_TRUE(f.state.newFlag.isOn());
        EXPECT_TRUE(f.state.openedFlag.isOff());  // as the save left it
        EXPECT_EQ(f.state.graphCount, 0);
        EXPECT_TRUE(f.state.scaleFixed.isOff());
        EXPECT_EQ(f.window.label, QStringLiteral("新規グラフ: 名称未設定"));
    }
}

TEST(DocumentLifecycle, ExitOpenAndClearAfterYesOnlySave)
{
    Fixture exit(false);
    EXPECT_EQ(Exit(exit.state, exit.window), ExitOutcome::KeepRunning);
    EXPECT_EQ(exit.window.calls.last(), QStringLiteral("save"));

    Fixture open(false);
    open.state.newFlag = Flag::on();
    OpenGraph(open.state, open.window);
    EXPECT_EQ(open.window.calls.last(), QStringLiteral("save"));

    Fixture clear(true);
    clear.state.drawnFlag = Flag::off();
    ClearGraph(clear.state, clear.window, [](ClearOutcome) {});
    EXPECT_EQ(clear.window.calls, (QStringList{QStringLiteral("ask 消去する前に、開いたグラフを保存しますか?"),
                                               QStringLiteral("save")}));
    EXPECT_EQ(clear.state.graphCount, 2);
    // After the save nothing is cleared: exit now ends without asking.
    EXPECT_EQ(Exit(clear.state, clear.window), ExitOutcome::End);
}
