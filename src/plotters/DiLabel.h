// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The formula label of the quadratic y = ax^2 + bx + c: the items of its one text statement,
// written the usual way. Terms in the order x^2, x, constant; a zero term left out; a coefficient
// 1 or -1 of x^2 or x not written; a negative coefficient written as a minus sign and its
// absolute value; with a = 0 the label of the linear function or constant that remains, and
// "y = 0" when all three are 0. Every number item is non-negative.
#pragma once

#include "Statement.h"

Statement DiFunctionLabel(double a, double b, double c);
