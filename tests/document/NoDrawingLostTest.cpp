// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Walks every command and every answer of the document commands from every flag state a user can
// reach, and checks that no drawing is ever lost: a drawing that no file holds goes from the
// canvas (erased, replaced by an opened picture, or with the program's end) only after the user
// said so: No to a save-first prompt, or OK to "erase the drawing?".
#include "AppState.h"
#include "DocumentLifecycle.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// What the user does at each step of one command.
struct Script {
    MessageAnswer answer = MessageAnswer::Cancel;  // to whatever prompt comes
    bool saveWrites = false;                       // the save dialog writes a file
    bool openOpens = false;                        // the open dialog opens a picture
};

// The document as it truly is, beside the flags the program keeps.
struct World {
    AppState state;
    bool started = false;  // a new graph or an open made the shape items usable
    bool unsaved = false;  // the canvas holds a drawing that no file holds

    auto key() const
    {
        return std::make_tuple(state.drawnFlag.text().toStdString(), state.newFlag.text().toStdString(),
                               state.openedFlag.text().toStdString(), started, unsaved);
    }
    bool operator<(const World& other) const { return key() < other.key(); }
};

class WalkWindow : public DocumentWindow {
public:
    WalkWindow(World& world, const Script& script) : world_(world), script_(script) {}

    bool lost = false;

    QString fileLabel() const override { return label_; }
    void setFileLabel(const QString& text) override { label_ = text; }
    void courseChanged() override {}

    void ask(const QString& text, const QString&, MessageButtons buttons,
             std::function<void(MessageAnswer)> answered) override
    {
        MessageAnswer answer = script_.answer;
        if (buttons == MessageButtons::OkCancel) {
            answer = answer == MessageAnswer::Yes || answer == MessageAnswer::No ? MessageAnswer::Ok
                                                                               : answer;
        } else if (answer == MessageAnswer::Ok) {
            answer = MessageAnswer::Yes;
        }
        // Only these answers give the drawing up.
        discardAllowed_ = answer == MessageAnswer::No ||
                          (answer == MessageAnswer::Ok && text.contains(QStringLiteral("消去")));
        answered(answer);
    }
    void runSaveDialog(std::function<void(bool)> done) override
    {
        if (script_.saveWrites) {
            Save(world_);
        }
        done(script_.saveWrites);
    }
    void runOpenDialog() override
    {
        if (script_.openOpens) {
            dropDrawing();
            world_.state.openedFlag = Flag::on();
            world_.started = true;
        }
    }
    void eraseDrawing() override { dropDrawing(); }
    void removeBackground() override { dropDrawing(); }
    void endProgram() { dropDrawing(); }

    static void Save(World& world)
    {
        world.state.drawnFlag = world.state.newFlag = world.state.openedFlag = Flag::off();
        world.unsaved = false;
    }

private:
    void dropDrawing()
    {
        if (world_.unsaved && !discardAllowed_) {
            lost = true;
        }
        world_.unsaved = false;
    }

    World& world_;
    Script script_;
    QString label_;
    bool discardAllowed_ = false;
};

enum class Command { Draw, SaveAs, New, Clear, Exit, Open };

std::string Describe(const World& w, Command c, const Script& s)
{
    std::ostringstream out;
    out << "drawn=" << w.state.drawnFlag.text().toStdString() << " new=" << w.state.newFlag.text().toStdString()
        << " opened=" << w.state.openedFlag.text().toStdString() << " unsaved=" << w.unsaved
        << " command=" << static_cast<int>(c) << " answer=" << static_cast<int>(s.answer)
        << " saveWrites=" << s.saveWrites << " openOpens=" << s.openOpens;
    return out.str();
}

// Runs one command; returns false when the program ended.
bool RunCommand(World& world, Command command, const Script& script, bool& lost)
{
    WalkWindow window(world, script);
    bool running = true;
    switch (command) {
    case Command::Draw:
        if (world.started) {
            world.state.drawnFlag = Flag::on();
            world.unsaved = true;
        }
        break;
    case Command::SaveAs:
        if (world.started && script.saveWrites) {
            WalkWindow::Save(world);
        }
        break;
    case Command::New:
        NewGraph(world.state, window, [](bool) {});
        world.started = true;
        break;
    case Command::Clear:
        if (world.started) {
            ClearGraph(world.state, window, [](ClearOutcome) {});
        }
        break;
    case Command::Exit:
        ExitProgram(world.state, window, [&window, &running](ExitOutcome outcome) {
            if (outcome == ExitOutcome::End) {
                window.endProgram();
                running = false;
            }
        });
        break;
    case Command::Open:
        OpenGraph(world.state, window);
        break;
    }
    lost = window.lost;
    return running;
}

TEST(NoDrawingLost, EveryCommandAndAnswerFromEveryReachableState)
{
    std::vector<Script> scripts;
    for (MessageAnswer answer :
         {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel, MessageAnswer::Ok}) {
        for (bool saveWrites : {false, true}) {
            for (bool openOpens : {false, true}) {
                scripts.push_back({answer, saveWrites, openOpens});
            }
        }
    }
    World start;
    AssignStartValues(start.state);
    std::set<World> seen{start};
    std::vector<World> queue{start};
    int runs = 0;
    while (!queue.empty()) {
        const World from = queue.back();
        queue.pop_back();
        for (Command command : {Command::Draw, Command::SaveAs, Command::New, Command::Clear,
                                Command::Exit, Command::Open}) {
            for (const Script& script : scripts) {
                World world = from;
                bool lost = false;
                const bool running = RunCommand(world, command, script, lost);
                ++runs;
                EXPECT_FALSE(lost) << Describe(from, command, script);
                if (running && seen.insert(world).second) {
                    queue.push_back(world);
                }
            }
        }
    }
    // The walk reached the states that matter: drawings on a new graph and on an opened picture.
    EXPECT_GE(seen.size(), 8u);
    EXPECT_GT(runs, 500);
}

}  // namespace
