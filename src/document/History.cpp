// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "History.h"

#include "AppState.h"
#include "Canvas.h"

#include <QSignalBlocker>
#include <QUndoCommand>

#include <utility>

// What a step keeps: how the canvas changed, and the document state before and after it.
struct History::StepData {
    CanvasChange change;
    DocumentState before;
    DocumentState after;
};

// A step on the stack. It is listed in History::steps_ from its construction to its deletion by
// the stack, so the history reaches the steps as they are, in the stack's order.
class History::Step : public QUndoCommand {
public:
    Step(History& history, StepData data) : history_(history), data_(std::move(data))
    {
        history_.steps_.push_back(this);
    }
    ~Step() override { std::erase(history_.steps_, this); }

    void undo() override
    {
        data_.change.restoreBefore(history_.canvas_);
        history_.apply(data_.before);
    }

    void redo() override
    {
        // The first call comes from the push, when the command has already done its work.
        if (pushed_) {
            pushed_ = false;
            return;
        }
        data_.change.restoreAfter(history_.canvas_);
        history_.apply(data_.after);
    }

    // Takes in what happened after this step outside any step (a draw command that ended at a
    // message, a save): the canvas from `layers` (this step's result) to `now`, and the document
    // state as it is now.
    void fold(const CanvasLayers& layers, const CanvasLayers& now, const DocumentState& state)
    {
        data_.change = CanvasChange(data_.change.before(layers), now);
        data_.after = state;
    }

    qsizetype storedBytes() const { return data_.change.storedBytes(); }
    StepData takeData() { return std::move(data_); }

private:
    History& history_;
    StepData data_;
    bool pushed_ = true;
};

History::History(AppState& state, Canvas& canvas) : state_(state), canvas_(canvas)
{
    stack_.setUndoLimit(kSteps);
}

History::~History() = default;

DocumentState History::capture() const
{
    return {state_.graphCount, state_.colorIndex, state_.scaleFixed, state_.graphRecords,
            state_.writtenPoints, state_.course};
}

void History::apply(const DocumentState& document)
{
    state_.graphCount = document.graphCount;
    state_.colorIndex = document.colorIndex;
    state_.scaleFixed = document.scaleFixed;
    state_.graphRecords = document.graphRecords;
    state_.writtenPoints = document.writtenPoints;
    state_.course = document.course;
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
                                state.graphRecords != tipState_.graphRecords ||
                                state.writtenPoints != tipState_.writtenPoints;
    if (!drawingChanged && state == tipState_) {
        return;
    }
    if (drawingChanged && stack_.canRedo()) {
        // The undone steps were taken on a canvas that is no longer there: they go, as before any
        // new step. An obsolete command is pushed only for that and never kept.
        auto* dropRedo = new QUndoCommand;
        dropRedo->setObsolete(true);
        stack_.push(dropRedo);
    }
    if (stack_.index() > 0) {
        steps_[static_cast<std::size_t>(stack_.index() - 1)]->fold(tipLayers_, now, state);
    }
    if (drawingChanged) {
        // The saved point no longer shows what the file holds: no point of the history does.
        if (stack_.isClean()) {
            stack_.resetClean();
        }
        keepWithinBytes();
    }
}

void History::keepWithinBytes()
{
    qsizetype bytes = storedBytes();
    int drop = 0;
    while (bytes > kBytes && drop < stack_.count() - 1) {
        bytes -= steps_[static_cast<std::size_t>(drop)]->storedBytes();
        ++drop;
    }
    // Only ever called with nothing to redo, so the steps kept end at the current point.
    if (drop == 0 || stack_.index() != stack_.count()) {
        return;
    }
    // Qt's stack drops its oldest steps only by their number: the kept ones go onto it anew. Nothing
    // that its signals report changes (there is still something to undo and nothing to redo), so
    // they stay quiet.
    const int savedAt = stack_.cleanIndex() - drop;
    std::vector<StepData> kept;
    for (std::size_t i = static_cast<std::size_t>(drop); i < steps_.size(); ++i) {
        kept.push_back(steps_[i]->takeData());
    }
    const QSignalBlocker quiet(&stack_);
    stack_.clear();
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (std::cmp_equal(savedAt, i)) {
            stack_.setClean();
        }
        stack_.push(new Step(*this, std::move(kept[i])));
    }
    if (std::cmp_equal(savedAt, kept.size())) {
        stack_.setClean();
    } else if (savedAt < 0) {
        stack_.resetClean();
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
    stack_.push(new Step(*this, {CanvasChange(before, tipLayers_), beforeState, tipState_}));
    keepWithinBytes();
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
    for (const Step* step : steps_) {
        bytes += step->storedBytes();
    }
    return bytes;
}
