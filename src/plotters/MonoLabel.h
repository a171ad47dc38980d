// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The formula label of the linear function y = ax + b: the items of its one text statement.
#pragma once

#include "Statement.h"

// a is tested against exactly 1, 0 and -1, any other slope is written as a signed number; b is
// written as a sign and its absolute value, except that with a = 0 a zero or positive b is
// written as the number itself ("y =" and 0 for a = b = 0).
Statement MonoFunctionLabel(double a, double b);
