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

MessageAnswer Ask(DocumentWindow& window, const QString& text, MessageButtons buttons)
{
    return window.ask(text, kConfirmTitle, buttons);
}

using graphs::Kind;

// The check marks the new-graph command removes (the ellipse's stays).
constexpr Kind kNewGraphUnchecked[] = {
    Kind::Linear, Kind::Quadratic, Kind::Cubic, Kind::VerticalLine, Kind::Circle,
};

}  // namespace

bool NewGraph(AppState& state, DocumentWindow& window)
{
    // The row is chosen by the flags as they were before the prompt: a save resets them.
    const bool opened = state.openedFlag.isOn();
    const bool drawn = state.drawnFlag.isOn();
    if (drawn) {
        switch (Ask(window, kNewPrompt, MessageButtons::YesNoCancel)) {
        case MessageAnswer::Yes:
            if (!window.runSaveDialog()) {
                return false;
            }
            break;
        case MessageAnswer::No:
            break;
        default:
            return false;
        }
    }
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
    return true;
}

ClearOutcome ClearGraph(AppState& state, DocumentWindow& window)
{
    if (state.drawnFlag.isOn()) {
        if (Ask(window, kClearDrawnPrompt, MessageButtons::OkCancel) != MessageAnswer::Ok) {
            return ClearOutcome::Cancelled;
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
        return ClearOutcome::Cleared;
    }
    const bool opened = state.openedFlag.isOn();
    switch (Ask(window, opened ? kClearOpenedPrompt : kClearOtherPrompt,
                MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
        window.runSaveDialog();
        return ClearOutcome::SaveOffered;
    case MessageAnswer::No:
        if (!opened) {
            window.eraseDrawing();
        }
        window.removeBackground();
        state.drawnFlag = Flag::on();
        state.course.clearable = false;
        window.courseChanged();
        return ClearOutcome::Cleared;
    default:
        return ClearOutcome::Cancelled;
    }
}

ExitOutcome ExitProgram(AppState& state, DocumentWindow& window)
{
    if (state.drawnFlag.isNotOn()) {
        return ExitOutcome::End;
    }
    switch (Ask(window, kSaveFirstPrompt, MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
        window.runSaveDialog();
        return ExitOutcome::KeepRunning;
    case MessageAnswer::No:
        return ExitOutcome::End;
    default:
        return ExitOutcome::KeepRunning;
    }
}

void OpenGraph(AppState& state, DocumentWindow& window)
{
    // Opening a picture replaces the canvas: unsaved drawings are offered for saving first, also
    // when no new graph was started since the last save (drawing on an opened picture).
    if (state.drawnFlag.isOn()) {
        switch (Ask(window, kSaveFirstPrompt, MessageButtons::YesNoCancel)) {
        case MessageAnswer::Yes:
            window.runSaveDialog();
            return;
        case MessageAnswer::No:
            break;
        default:
            return;
        }
    }
    window.runOpenDialog();
}
