// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every point that the answers name, each once: what is written onto the canvas and what the
// pointer snaps to.
#pragma once

#include "Answers.h"
#include "FactPoint.h"
#include "GraphRecord.h"
#include "KeyFacts.h"

#include <optional>
#include <vector>

namespace graphs {

struct PointOfInterest {
    FactPoint point;
    int graph = 0;  // the index of the graph it belongs to
    // A key point: the fact that names it first. An intersection: the index of the other graph.
    std::optional<FactKind> fact;
    std::optional<int> otherGraph;
};

// The key points of every graph in drawing order, then the intersections of every pair; a point
// already listed (the same exact coordinates) is not listed again.
std::vector<PointOfInterest> PointsOfInterest(const Answers& answers);
std::vector<PointOfInterest> PointsOfInterest(const GraphRecords& records);

}  // namespace graphs
