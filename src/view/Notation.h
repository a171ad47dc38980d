// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How a textbook writes the graphs: each formula in the form its label has on the canvas, with
// powers as superscripts, the minus sign U+2212, fractions stacked and the domain after it with
// ≦ and <; the numbers that the answers give (3/2, 1 − √2, ≈1.260) and the points they name.
#pragma once

#include "FactPoint.h"
#include "GraphRecord.h"
#include "MathText.h"

#include <QString>

namespace view {

// A rational as a textbook writes a coefficient or a bound: an integer as its digits; a value
// that no short decimal writes (1/3), or halves, quarters, fifths and eighths, as a stacked
// fraction; any other value (0.15, 3.14) as its decimal, as the canvas prints it. A negative
// value's sign is written as U+2212 in front, or left to the caller (Sign::Left).
enum class Sign { Written, Left };
MathText NumberNotation(const graphs::Rational& value, Sign sign = Sign::Written);

// The formula of the record, as its label writes it, set as a textbook sets it:
// "y = x² − 2x − 3", "(x − 2)² + (y + 3)² = 16", "x = −2", "4(x − 5)² + (y − 7)² = 4".
MathText FormulaNotation(const graphs::GraphRecord& record);

// The domain the record was drawn solid over, in brackets: "(−1 ≦ x < 2)", "(x ≧ 0)",
// "(x < 3)", "(x = 1)"; empty where the whole curve is solid or nothing is.
MathText DomainNotation(const graphs::GraphRecord& record);

// The formula followed, after a blank, by its domain: "y = x² − 2x − 3 (−1 ≦ x < 2)".
MathText LabelNotation(const graphs::GraphRecord& record);

// A number as the answers write it, set as a textbook sets it: "3/2" stacked, "1 - √2" with the
// minus sign and the root's bar, "(3 + √23)/2" as a fraction over 2, "≈-1.000E-12" as
// "≈−1.000×10⁻¹²".
MathText ValueNotation(const QString& text);

// The point "(x, y)" with both coordinates set as above.
MathText PointNotation(const graphs::FactPoint& point);

// The same from the coordinates as 図に書き込む wrote them on the canvas: "(1 - √2, 0)". A text of
// another form is set as it stands, with the minus sign.
MathText CoordinatesNotation(const QString& coordinates);

// A formula, a domain or a value as the answers write them in a parameter's terms, set as a
// textbook sets it: "y = x^2 - 2ax + 3" as "y = x² − 2ax + 3", "(1/2)a" with the fraction stacked,
// "a ≦ x ≦ a + 1", "a = -3/2". The letters x and y and those of `letters` are variables.
MathText TermsNotation(const QString& text, const QString& letters);

}  // namespace view
