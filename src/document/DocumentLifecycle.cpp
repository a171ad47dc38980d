// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentLifecycle.h"

#include "AppState.h"

namespace {

const QString kNewPrompt = QStringLiteral("新規作成する前に今のグラフを保存しますか?");
const QString kClearDrawnPrompt = QStringLiteral("描画中のグラフを消去してよろしいですか？");
const QString kClearOpenedPrompt = QStringLiteral("消去する前に、開いたグラフを保存しますか?");
const QString kClearOtherPrompt = QStringLiteral("消去する前にグラフを保存しますか?");
const QString kSaveFirstPrompt = QStringLiteral("描画中のグラフを保存しますか?");

void Ask(DocumentWindow& window, const QString& text, MessageButtons buttons,
         std::function<void(MessageAnswer)> answered)
{
    window.ask(text, kConfirmTitle, buttons, std::move(answered));
}

using graphs::Kind;

// The check marks the new-graph command removes (the ellipse's stays).
constexpr Kind kNewGraphUnchecked[] = {
    Kind::Linear, Kind::Quadratic, Kind::Cubic, Kind::VerticalLine, Kind::Circle,
};

// The new graph itself, with the flags as they were before the prompt.
void StartNewGraph(AppState& state, DocumentWindow& window, bool opened, bool drawn)
{
    if (opened) {
        window.removeBackground();
        if (drawn) {
            state.drawnFlag = Flag::off();
        } else {
            state.openedFlag = Flag::off();
        }
    } else {
        window.eraseDrawing();
        if (drawn) {
            state.drawnFlag = Flag::off();
        } else {
            window.removeBackground();
        }
    }
    state.graphCount = 0;
    state.scaleFixed = Flag::off();

    // The document is begun and not saved: its commands can be chosen.
    state.course.begun = true;
    state.course.saved = false;
    for (Kind kind : kNewGraphUnchecked) {
        state.course.unchoose(kind);
    }
    window.courseChanged();
    state.newFlag = Flag::on();
    window.setFileLabel(kUntitledLabel);
}

}  // namespace

void NewGraph(AppState& state, DocumentWindow& window, std::function<void(bool started)> done)
{
    // The row is chosen by the flags as they were before the prompt: a save resets them.
    const bool opened = state.openedFlag.isOn();
    const bool drawn = state.drawnFlag.isOn();
    if (!drawn) {
        StartNewGraph(state, window, opened, drawn);
        done(true);
        return;
    }
    Ask(window, kNewPrompt, MessageButtons::YesNoCancel,
        [&state, &window, opened, drawn, done = std::move(done)](MessageAnswer answer) {
            switch (answer) {
            case MessageAnswer::Yes:
                window.runSaveDialog([&state, &window, opened, drawn, done](bool wrote) {
                    if (wrote) {
                        StartNewGraph(state, window, opened, drawn);
                    }
                    done(wrote);
                });
                return;
            case MessageAnswer::No:
                StartNewGraph(state, window, opened, drawn);
                done(true);
                return;
            default:
                done(false);
                return;
            }
        });
}

void ClearGraph(AppState& state, DocumentWindow& window, std::function<void(ClearOutcome)> done)
{
    if (state.drawnFlag.isOn()) {
        Ask(window, kClearDrawnPrompt, MessageButtons::OkCancel,
            [&state, &window, done = std::move(done)](MessageAnswer answer) {
                if (answer != MessageAnswer::Ok) {
                    done(ClearOutcome::Cancelled);
                    return;
                }
                if (state.openedFlag.isOn()) {
                    window.removeBackground();
                } else {
                    window.eraseDrawing();
                }
                state.course.unchoose(Kind::Circle);
                state.course.unchoose(Kind::Linear);
                state.graphCount = 0;
                state.course.clearable = false;
                window.courseChanged();
                done(ClearOutcome::Cleared);
            });
        return;
    }
    const bool opened = state.openedFlag.isOn();
    Ask(window, opened ? kClearOpenedPrompt : kClearOtherPrompt, MessageButtons::YesNoCancel,
        [&state, &window, opened, done = std::move(done)](MessageAnswer answer) {
            switch (answer) {
            case MessageAnswer::Yes:
                window.runSaveDialog([done](bool) { done(ClearOutcome::SaveOffered); });
                return;
            case MessageAnswer::No:
                if (!opened) {
                    window.eraseDrawing();
                }
                window.removeBackground();
                state.drawnFlag = Flag::on();
                state.course.clearable = false;
                window.courseChanged();
                done(ClearOutcome::Cleared);
                return;
            default:
                done(ClearOutcome::Cancelled);
                return;
            }
        });
}

void ExitProgram(AppState& state, DocumentWindow& window, std::function<void(ExitOutcome)> done)
{
    if (state.drawnFlag.isNotOn()) {
        done(ExitOutcome::End);
        return;
    }
    Ask(window, kSaveFirstPrompt, MessageButtons::YesNoCancel,
        [&window, done = std::move(done)](MessageAnswer answer) {
            switch (answer) {
            case MessageAnswer::Yes:
                window.runSaveDialog([done](bool) { done(ExitOutcome::KeepRunning); });
                return;
            case MessageAnswer::No:
                done(ExitOutcome::End);
                return;
            default:
                done(ExitOutcome::KeepRunning);
                return;
            }
        });
}

void OpenGraph(AppState& state, DocumentWindow& window)
{
    // Opening a picture replaces the canvas: unsaved drawings are offered for saving first, also
    // when no new graph was started since the last save (drawing on an opened picture).
    if (state.drawnFlag.isNotOn()) {
        window.runOpenDialog();
        return;
    }
    Ask(window, kSaveFirstPrompt, MessageButtons::YesNoCancel, [&window](MessageAnswer answer) {
        switch (answer) {
        case MessageAnswer::Yes:
            window.runSaveDialog([](bool) {});
            return;
        case MessageAnswer::No:
            window.runOpenDialog();
            return;
        default:
            return;
        }
    });
}
