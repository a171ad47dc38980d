// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The formula label of the cubic y = ax^3 + bx^2 + cx + d: the items of the one statement that
// the cubic dialog writes in its formula slot. A pure function of the four coefficients.
#pragma once

#include "Statement.h"

// The terms in the usual way: a zero term left out, a coefficient 1 or -1 of a power of x not
// written, a negative coefficient after the first term as "-" and its absolute value. A leading
// a other than 1 or -1 is written as its signed number ("y =", -2, "x^3"). With a = 0 the label
// is the quadratic label of b, c and d ("y = -", 2, "x^2"; "y = 0" when all are 0).
// One case keeps an extra blank: a positive and not 1, b = 1, c negative and not -1, d > 0 give
// "y =", a, " x^3 + x^2 -", abs(c), "x +", d.
Statement TriFunctionLabel(double a, double b, double c, double d);
