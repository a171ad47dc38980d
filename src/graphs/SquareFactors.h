// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Taking the square factors out of the number under a root: √200280098 is 10007√2.
#pragma once

#include "GraphRecord.h"

namespace graphs {

// Writes m >= 0 as k^2 * s and returns k, leaving s in m. Every prime up to 10^6 is tried (up to
// 2^12 for a number of more than 320 bits, whose root no answer could write exactly anyway), then
// what remains is tested for being a square; s is square-free whenever no prime factor above
// those bounds occurs twice in m, which for m below 10^18 is always so.
Integer TakeOutSquares(Integer& m);

}  // namespace graphs
