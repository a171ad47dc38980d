// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history of the canvas document, on Qt's undo stack. A step is one completed draw
// command or one completed clear; it keeps the canvas pixels of the rectangle it changed (see
// CanvasChange) and the document state before and after it: graphCount, colorIndex, scaleFixed,
// the graph records, the written points and the document's course (which the menus follow).
// Undo puts the canvas and that state back as they were before the step, redo as they were after
// it; the current file, written files and the display options are never part of a step.
//
// What happens between two steps outside any step (a draw command that ends at a message after
// it drew the axes or erased, a save, a shape dialog opened) is folded into the step before it at
// the end of that command or the start of the next command, undo, redo or save: undoing that step
// takes it away too, and redoing it brings it back. A drawing change of that kind after an undo
// drops the undone steps, as a new step would, since they were taken on another canvas; one at the
// saved point leaves it, since the canvas then no longer shows what the file holds.
//
// The history holds at most kSteps steps and at most kBytes bytes of pixels; the oldest steps go
// first.
#pragma once

#include "AppState.h"
#include "CanvasChange.h"

#include <QUndoStack>

#include <cstdint>
#include <vector>

class Canvas;

// The document state a step may change besides the pixels.
struct DocumentState {
    std::int16_t graphCount = 0;
    std::int16_t colorIndex = 0;
    Flag scaleFixed;
    graphs::GraphRecords graphRecords;
    graphs::WrittenPoints writtenPoints;
    DocumentCourse course;

    bool operator==(const DocumentState& other) const = default;
};

class History {
public:
    // Holds at most this many steps, and steps of at most this many bytes of pixels (the newest
    // step is always kept); older ones are dropped.
    static constexpr int kSteps = 100;
    static constexpr qsizetype kBytes = 32 * 1024 * 1024;

    // Reads nothing yet. restart() begins the first history.
    History(AppState& state, Canvas& canvas);
    ~History();

    // A new history from what the canvas and the state show now; the start is the saved point.
    void restart();
    // Takes in what changed outside any step since the history last looked; call before and after
    // a command that may make a step.
    void settle();
    // The command settled last completed: what changed since then becomes one step.
    void recordStep();
    // The canvas was saved as it is now.
    void markSaved();
    // No point of the history is the saved one (a picture brought back unsaved).
    void forgetSavedPoint();

    void undo();
    void redo();
    bool canUndo() const { return stack_.canUndo(); }
    bool canRedo() const { return stack_.canRedo(); }
    // Whether the canvas is back at the point last saved (or at the start, with no save).
    bool isAtSavedPoint() const { return stack_.isClean(); }
    int stepCount() const { return stack_.count(); }
    // Bytes of pixels the steps hold.
    qsizetype storedBytes() const;

    // The stack itself, for its change signals.
    const QUndoStack& stack() const { return stack_; }

private:
    struct StepData;
    class Step;
    DocumentState capture() const;
    void apply(const DocumentState& document);
    void foldStray();
    void keepWithinBytes();
    void takeTip();

    AppState& state_;
    Canvas& canvas_;
    // The steps on the stack, oldest first (before the stack, which deletes them as it goes).
    std::vector<Step*> steps_;
    QUndoStack stack_;
    // The canvas and the document state as the history last left them.
    CanvasLayers tipLayers_;
    DocumentState tipState_;
};
