// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The domain of x of the three polynomial plotters: the rule that turns a snapshot of the domain
// inputs into solid runs inside the domain and dotted runs outside it. Touches no widget.
#pragma once

#include "Flag.h"
#include "GraphRecord.h"

#include <QString>

#include <functional>
#include <vector>

class Canvas;
class QWidget;
struct AppState;

// The step of every solid run and of every dotted run, in mathematical units.
constexpr double SolidStep = 0.01;
constexpr double DottedStep = 0.3;

// The relation chosen in a domain list ("<", "<=" or the blank item), or none chosen; the graph
// records keep it as it was chosen.
using Relation = graphs::Relation;

// The domain inputs as they stand when the draw button is pressed: the texts of the two bound
// boxes, the relation chosen in each list, and the domain and dotted-continuation flags.
struct DomainInput {
    QString low;
    QString high;
    Relation lower = Relation::Unselected;
    Relation upper = Relation::Unselected;
    Flag domainFlag;
    Flag dashFlag;
};

// One run of a curve: x from start by repeated addition of step while it is not above end.
// Solid runs use SolidStep or the plotter's full step, dotted ones DottedStep.
struct DomainRun {
    enum class Kind { Solid, Dotted };
    Kind kind = Kind::Solid;
    double start = 0;
    double end = 0;
    double step = SolidStep;

    bool operator==(const DomainRun&) const = default;
};

// What the domain inputs ask for: the runs in their plotting order (the dotted ones only when
// the dotted continuation is on), and whether the draw command goes on after them, ends with
// the contradiction message, or ends quietly after a single-point domain.
struct DomainPlan {
    enum class End { Continue, Contradiction, SinglePoint };
    std::vector<DomainRun> runs;
    End end = End::Continue;
};

// The domain rule itself, without drawing: the same rule PlotOverDomain plots.
DomainPlan PlanDomain(const DomainInput& domain, double fullStep);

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
