// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "History.h"

#include "AppState.h"
#include "Canvas.h"

#include <QUndoCommand>

class History::Step : public QUndoCommand {
public:
    Step(History& history, const CanvasLayers& beforeLayers, const CanvasLayers& afterLayers,
         const DocumentState& before, const DocumentState& after)
        : history_(history), change_(beforeLayers, afterLayers), before_(before), after_(after)
    {
    }

    void undo() override
    {
        change_.restoreBefore(history_.canvas_);
        history_.apply(before_);
    }

    void redo() override
    {
        // The first call comes from the push, when the command has already done its work.
        if (pushed_) {
            pushed_ = false;
            return;
        }
        change_.restoreAfter(history_.canvas_);
        history_.apply(after_);
    }

    // Takes in what happened after this step outside any step (a draw command that ended at a
    // message, a save): the canvas from `layers` (this step's result) to `now`, and the document
    // state as it is now.
    void fold(const CanvasLayers& layers, const CanvasLayers& now, const DocumentState& state)
    {
        change_ = CanvasChange(change_.before(layers), now);
        after_ = state;
    }

    qsizetype storedBytes() const { return change_.storedBytes(); }

private:
    History& history_;
    CanvasChange change_;
    DocumentState before_;
    DocumentState after_;
    bool pushed_ = true;
};

History::History(AppState& state, Canvas& canvas, MenuMarksPort& menus)
    : state_(state), canvas_(canvas), menus_(menus)
{
    stack_.setUndoLimit(kSteps);
}

DocumentState History::capture() const
{
    return {state_.graphCount, state_.colorIndex, state_.scaleFixed, menus_.menuMarks(),
            state_.graphRecords};
}

void History::apply(const DocumentState& document)
{
    state_.graphCount = document.graphCount;
    state_.colorIndex = document.colorIndex;
    state_.scaleFixed = document.scaleFixed;
    menus_.setMenuMarks(document.menus);
    state_.graphRecords = document.graphRecords;
}

void History::takeTip()
{
    tipLayers_ = CanvasLayers::Of(canvas_);
    tipState_ = capture();
}

void History::foldStray()
{
    const CanvasLayers now = CanvasLayers::Of(canvas_);
    const DocumentState state = capture();
    const bool drawingChanged = now != tipLayers_ || state.graphCount != tipState_.graphCount ||
                                state.colorIndex != tipState_.colorIndex ||
                                state.scaleFixed != tipState_.scaleFixed ||
                                state.graphRecords != tipState_.graphRecords;
    if (drawingChanged && stack_.canRedo()) {
        // The undone steps were taken on a canvas that is no longer there: they go, as before any
        // new step. An obsolete command is pushed only for that and never kept.
        auto* dropRedo = new QUndoCommand;
        dropRedo->setObsolete(true);
        stack_.push(dropRedo);
    }
    if ((drawingChanged || state != tipState_) && stack_.index() > 0) {
        // Every command on the stack is a Step; the stack hands them out only as const.
        auto* step = static_cast<Step*>(const_cast<QUndoCommand*>(stack_.command(stack_.index() - 1)));
        step->fold(tipLayers_, now, state);
    }
}

void History::restart()
{
    stack_.clear();
    takeTip();
}

void History::settle()
{
    foldStray();
    takeTip();
}

void History::recordStep()
{
    const CanvasLayers before = tipLayers_;
    const DocumentState beforeState = tipState_;
    takeTip();
    stack_.push(new Step(*this, before, tipLayers_, beforeState, tipState_));
}

void History::markSaved()
{
    foldStray();
    stack_.setClean();
    takeTip();
}

void History::forgetSavedPoint()
{
    stack_.resetClean();
}

void History::undo()
{
    foldStray();
    stack_.undo();
    takeTip();
}

void History::redo()
{
    foldStray();
    stack_.redo();
    takeTip();
}

qsizetype History::storedBytes() const
{
    qsizetype bytes = 0;
    for (int i = 0; i < stack_.count(); ++i) {
        bytes += static_cast<const Step*>(stack_.command(i))->storedBytes();
    }
    return bytes;
}
