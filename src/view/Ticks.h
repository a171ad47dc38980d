// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ticks of a plane shown at any scale: the step between ticks is 1, 2 or 5 times a power of
// ten, the smallest that leaves room between ticks, and each tick's number is written as a
// textbook writes it (the minus sign U+2212).
#pragma once

#include <QString>

#include <vector>

namespace view {

// The tick step for a scale of devicePerUnit device units per unit of the plane: the smallest
// 1, 2 or 5 x 10^k with at least minSpacing device units between ticks. A scale that is no
// positive number gives 1.
double TickStep(double devicePerUnit, double minSpacing);

// The step after `step` in the sequence 1, 2, 5, 10, 20, 50, ...
double NextTickStep(double step);

// The multiples k x step with low <= k x step <= high, in increasing order; none where they
// would be more than maxCount.
std::vector<double> TickValues(double low, double high, double step, int maxCount = 2000);

// The number at the tick `value` of a plane with ticks `step` apart, with the decimals the step
// needs and no trailing zero: "−2", "0.5", "1" (not "1.0"), "1000", "0.05"; 0 is "0" (the origin
// itself is written O by the caller).
QString TickNumber(double value, double step);

}  // namespace view
