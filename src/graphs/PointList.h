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

}  // namespace graphs
