// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Building the points of the answers from exact or approximate coordinates, and writing lists
// of them.
#pragma once

#include "ExactValue.h"
#include "FactPoint.h"

#include <vector>

namespace graphs {

FactPoint MakePoint(const Value& x, const Value& y, Touch touch = Touch::No);

// Ordered by x, then by y.
void SortPoints(std::vector<FactPoint>& points);

// The points written one after another, separated by ", "; "なし" for none.
QString PointsText(const std::vector<FactPoint>& points);

// A line of the answers with every blank inside brackets made a no-break space, so that a line
// too long for its window breaks only after the comma between two points, never inside one.
QString WithUnbreakablePoints(const QString& text);

}  // namespace graphs
