// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The domain of x of the three polynomial plotters: the rule that turns a snapshot of the domain
// inputs into solid runs inside the domain and dotted runs outside it. Touches no widget.
#pragma once

#include "Flag.h"
#include "GraphRecord.h"

#include <QString>

#include <vector>

// No magnification shows a point this far from the origin, so a run starts no further out and
// stops there: a bound typed as -1E300 costs no more than the full range, and never hangs on a
// value to which adding the step changes nothing.
constexpr double kFarthestX = 10000;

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
