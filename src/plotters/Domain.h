// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The domain of x of the three polynomial plotters drawn on the canvas: each run plotted by
// repeated addition, and the domain rule with its contradiction message.
#pragma once

#include "DomainPlan.h"

#include <functional>

class Canvas;
class QWidget;
struct AppState;

// The canvas point (canvas x, canvas y) of a polynomial's point at x.
using CanvasPointOf = std::function<void(double x, double& canvasX, double& canvasY)>;

// One run: plotX goes from start by repeated addition of step while it is not above end; each
// value sets one pixel in the canvas's current colour. A start or end beyond 10 000 units from
// the origin, where no magnification shows a point, is taken at that distance.
void PlotRun(Canvas& canvas, AppState& state, const CanvasPointOf& point, double start, double end,
             double step);

// Plots the curve as the domain inputs ask. Returns false when the draw command ends here: after
// the contradiction message (shown over messageParent, which may be null), or after a
// single-point domain.
bool PlotOverDomain(Canvas& canvas, AppState& state, const DomainInput& domain,
                    const CanvasPointOf& point, double fullStep, QWidget* messageParent);
