// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the answers say about the graphs on the canvas, worked out once after each change:
// the window, the copied text, the tool tip and 図に書き込む all read the same result.
#pragma once

#include "Intersections.h"
#include "KeyFacts.h"

#include <vector>

namespace graphs {

struct Answers {
    std::vector<std::vector<Fact>> facts;    // the facts of records[i]
    std::vector<Intersection> intersections;  // every pair, as Intersections orders them
};

Answers AnswersOf(const GraphRecords& records);

}  // namespace graphs
