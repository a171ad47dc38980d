// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the answers write a value they give as a decimal, after "≈": three places after the point
// ("1.260", "-2.500"); three significant digits from 0.0001 to 0.001 ("0.000250"); below that and
// from 1E+12 up, where three places would make more than 15 significant digits, in exponent form
// with four significant digits ("-1.000E-12", "1.000E+300").
// Every digit is the exact value's, rounded half away from zero, so a decimal is never 0 for a
// value that is not; 0 itself is "0".
#pragma once

#include "Enclosure.h"

#include <QString>

#include <optional>

namespace graphs {

// The decimal of an exact rational.
QString DecimalText(const Rational& value);

// The decimal of every point of the interval, where they all have the same one.
std::optional<QString> DecimalText(const Enclosure& enclosure);

}  // namespace graphs
