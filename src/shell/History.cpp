#include "History.h"

#include "AppState.h"
#include "Canvas.h"

#include <QUndoCommand>

namespace {

constexpr MenuItem kItems[] = {
    MenuItem::Print,      MenuItem::Clear,  MenuItem::Upon,   MenuItem::Save,
    MenuItem::MonoFunction, MenuItem::DiFunction, MenuItem::TriFunction, MenuItem::X,
    MenuItem::Circle,     MenuItem::Sphere, MenuItem::Opt,
};

std::uint32_t Bit(MenuItem item) { return 1u << static_cast<unsigned>(item); }

}  // namespace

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
        history_.apply(after_, before_);
    }

    void redo() override
    {
        // The first call comes from the push, when the command has already done its work.
        if (pushed_) {
            pushed_ = false;
            return;
        }
        change_.restoreAfter(history_.canvas_);
        history_.apply(before_, after_);
    }

    // Takes in what a command that made no step changed after this step: the canvas from
    // `layers` (this step's result) to `now`, and the counters and the magnification lock.
    void fold(const CanvasLayers& layers, const CanvasLayers& now, const DocumentState& state)
    {
        change_ = CanvasChange(change_.before(layers), now);
        after_.graphCount = state.graphCount;
        after_.colorIndex = state.colorIndex;
        after_.scaleFixed = state.scaleFixed;
    }

    qsizetype storedBytes() const { return change_.storedBytes(); }

private:
    History& history_;
    CanvasChange change_;
    DocumentState before_;
    DocumentState after_;
    bool pushed_ = true;
};

History::History(AppState& state, Canvas& canvas, MenuMarks& menus)
    : state_(state), canvas_(canvas), menus_(menus)
{
    stack_.setUndoLimit(kSteps);
}

DocumentState History::capture() const
{
    DocumentState document{state_.graphCount, state_.colorIndex, state_.scaleFixed};
    for (MenuItem item : kItems) {
        document.enabledItems |= menus_.menuEnabled(item) ? Bit(item) : 0u;
        document.checkedItems |= menus_.menuChecked(item) ? Bit(item) : 0u;
    }
    return document;
}

void History::apply(const DocumentState& from, const DocumentState& to)
{
    if (from.graphCount != to.graphCount) {
        state_.graphCount = to.graphCount;
    }
    if (from.colorIndex != to.colorIndex) {
        state_.colorIndex = to.colorIndex;
    }
    if (from.scaleFixed != to.scaleFixed) {
        state_.scaleFixed = to.scaleFixed;
    }
    for (MenuItem item : kItems) {
        if ((from.enabledItems ^ to.enabledItems) & Bit(item)) {
            menus_.setMenuEnabled(item, (to.enabledItems & Bit(item)) != 0);
        }
        if ((from.checkedItems ^ to.checkedItems) & Bit(item)) {
            menus_.setMenuChecked(item, (to.checkedItems & Bit(item)) != 0);
        }
    }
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
    const bool same = now == tipLayers_ && state.graphCount == tipState_.graphCount &&
                      state.colorIndex == tipState_.colorIndex &&
                      state.scaleFixed == tipState_.scaleFixed;
    if (!same && stack_.index() > 0) {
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

void History::beginCommand()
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
