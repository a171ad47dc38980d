// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormulaText.h"

#include <gtest/gtest.h>

namespace {

using graphs::GraphRecord;
using graphs::Kind;
using graphs::Rational;

struct FormulaRow {
    Kind kind;
    std::vector<Rational> coefficients;
    const char* text;
};

void PrintTo(const FormulaRow& row, std::ostream* os) { *os << row.text; }

class FormulaTextTest : public testing::TestWithParam<FormulaRow> {};

TEST_P(FormulaTextTest, WritesTheLabelsFormulaAsOneTidyLine)
{
    GraphRecord record;
    record.kind = GetParam().kind;
    record.coefficients = GetParam().coefficients;
    EXPECT_EQ(FormulaText(record), QString::fromUtf8(GetParam().text));
}

Rational Q(int n, int d = 1) { return Rational(n, d); }

INSTANTIATE_TEST_SUITE_P(
    EveryKind, FormulaTextTest,
    testing::Values(
        FormulaRow{Kind::Linear, {Q(1), Q(1)}, "y = x + 1"},
        FormulaRow{Kind::Linear, {Q(-2), Q(3)}, "y = -2x + 3"},
        FormulaRow{Kind::Linear, {Q(0), Q(0)}, "y = 0"},
        FormulaRow{Kind::Linear, {Q(0), Q(-3)}, "y = - 3"},
        FormulaRow{Kind::Linear, {Q(5, 2), Q(-1)}, "y = 2.5x - 1"},
        FormulaRow{Kind::Quadratic, {Q(1), Q(-2), Q(-3)}, "y = x^2 - 2x - 3"},
        FormulaRow{Kind::Quadratic, {Q(1, 10), Q(-3, 10), Q(0)}, "y = 0.1x^2 - 0.3x"},
        FormulaRow{Kind::Quadratic, {Q(-1), Q(0), Q(1, 3)}, "y = - x^2 + 0.333333333333333"},
        FormulaRow{Kind::Cubic, {Q(1), Q(0), Q(-3), Q(0)}, "y = x^3 - 3x"},
        FormulaRow{Kind::Cubic, {Q(2), Q(1), Q(-3), Q(4)}, "y = 2x^3 + x^2 - 3x + 4"},
        FormulaRow{Kind::VerticalLine, {Q(-2)}, "x = -2"},
        FormulaRow{Kind::Circle, {Q(4), Q(2), Q(-3)}, "(x - 2)^2 + (y + 3)^2 = 16"},
        FormulaRow{Kind::Circle, {Q(3), Q(0), Q(0)}, "x^2 + y^2 = 9"},
        // Semi-axis 1 along x, 2 along y: the label's irregular " ^ 2 = " is tidied too.
        FormulaRow{Kind::Ellipse, {Q(1), Q(2), Q(5), Q(7)}, "4(x - 5)^2 + (y - 7)^2 = 4"},
        FormulaRow{Kind::Ellipse, {Q(3), Q(2), Q(0), Q(0)}, "4x^2 + 9y^2 = 36"}));

}  // namespace
