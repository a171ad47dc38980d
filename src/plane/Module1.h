// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plane module: clearing the figure, the four-graph limit, and the tick marks and tick
// numbers of the axes. Works on the shared state and the canvas it is given.
#pragma once

#include "PlaneLayout.h"

struct AppState;
class Canvas;

// Whoever owns the shape dialogs: the four-graph limit closes all but the vertical-line one.
class ShapeDialogCloser {
public:
    virtual ~ShapeDialogCloser() = default;
    // Unloads frmMonoFunction, frmDiFunction, frmTriFunction, frmCircle and frmSphere, in this
    // order; a dialog that is not open is skipped.
    virtual void unloadShapeDialogs() = 0;
};

class Module1 {
public:
    Module1(AppState& state, Canvas& canvas) : state_(state), canvas_(canvas) {}

    void setDialogCloser(ShapeDialogCloser* closer) { closer_ = closer; }

    // Erases the drawing, removes the background picture, resets the graph count and empties the
    // graph records.
    void ClearFigure();

    // With four graphs on the canvas: the warning, then the shape dialogs are closed.
    void CheckGraphLimit();

    // The 5-unit ticks, then (if their flags are on) the tick numbers and the unit ticks, in the
    // current drawing colour.
    void DrawTicks();
    void DrawTickNumbers();
    void DrawUnitTicks();

    AppState& state() { return state_; }
    Canvas& canvas() { return canvas_; }

private:
    AppState& state_;
    Canvas& canvas_;
    ShapeDialogCloser* closer_ = nullptr;
};
