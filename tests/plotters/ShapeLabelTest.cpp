// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The formula labels of the vertical line, the circle and the ellipse: every row of their tables,
// and the characters the readings show.

#include "CircleLabel.h"
#include "EllipseLabel.h"
#include "XLabel.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

StatementItem T(const char* text) { return StatementItem::Text(QString::fromUtf8(text)); }
StatementItem N(double value) { return StatementItem::Number(value); }

std::string Describe(const Statement& statement)
{
    std::string out;
    for (const StatementItem& item : statement) {
        out += item.kind == StatementItem::Kind::Text
                   ? "\"" + item.text.toStdString() + "\" "
                   : std::to_string(item.number) + " ";
    }
    return out;
}

TEST(XLabel, IsTheTextAndTheValue)
{
    EXPECT_EQ(XLabel(3), (Statement{T("x ="), N(3)}));
    EXPECT_EQ(StatementText(XLabel(3)), QStringLiteral("x = 3 "));
    EXPECT_EQ(StatementText(XLabel(-2)), QStringLiteral("x =-2 "));
    EXPECT_EQ(StatementText(XLabel(0)), QStringLiteral("x = 0 "));
    EXPECT_EQ(StatementText(XLabel(DBL_MAX)), QStringLiteral("x = 1.79769313486232E+308 "));
}

struct CircleRow {
    double p, q, r;
    Statement items;
};

class CircleLabelTable : public ::testing::TestWithParam<CircleRow> {};

TEST_P(CircleLabelTable, FollowsTheSignsOfTheCentre)
{
    const CircleRow& row = GetParam();
    const Statement got = CircleLabel(row.p, row.q, row.r);
    EXPECT_EQ(got, row.items) << Describe(got);
}

INSTANTIATE_TEST_SUITE_P(
    NineForms, CircleLabelTable,
    ::testing::Values(
        CircleRow{2, 3, 4, {T("(x -"), N(2), T(")^2 + (y -"), N(3), T(")^2 = "), N(16)}},
        CircleRow{2, -3, 4, {T("(x -"), N(2), T(")^2 + (y +"), N(3), T(")^2 = "), N(16)}},
        CircleRow{2, 0, 4, {T("(x -"), N(2), T(")^2 + y^2 = "), N(16)}},
        CircleRow{-2, 3, 4, {T("(x +"), N(2), T(")^2 + (y -"), N(3), T(")^2 = "), N(16)}},
        CircleRow{-2, -3, 4, {T("(x +"), N(2), T(")^2 + (y +"), N(3), T(")^2 = "), N(16)}},
        CircleRow{-2, 0, 4, {T("(x +"), N(2), T(")^2 + y^2 = "), N(16)}},
        CircleRow{0, 3, 4, {T("x^2 + (y -"), N(3), T(")^2 = "), N(16)}},
        CircleRow{0, -3, 4, {T("x^2 + (y +"), N(3), T(")^2 = "), N(16)}},
        CircleRow{0, 0, 4, {T("x^2 + y^2 = "), N(16)}}));

TEST(CircleLabel, ReadsWithTheBlanksOfThePrintForm)
{
    EXPECT_EQ(StatementText(CircleLabel(2, -3, 4)), QStringLiteral("(x - 2 )^2 + (y + 3 )^2 =  16 "));
    EXPECT_EQ(StatementText(CircleLabel(0, 0, 3)), QStringLiteral("x^2 + y^2 =  9 "));
    EXPECT_EQ(StatementText(CircleLabel(0, 0, 0)), QStringLiteral("x^2 + y^2 =  0 "));
    EXPECT_EQ(StatementText(CircleLabel(-0.5, 0, 1.5)), QStringLiteral("(x + 0.5 )^2 + y^2 =  2.25 "));
    // A minus zero centre coordinate is zero.
    EXPECT_EQ(CircleLabel(-0.0, -0.0, 1), (Statement{T("x^2 + y^2 = "), N(1)}));
    // A square beyond the range of a real prints as infinite.
    EXPECT_EQ(StatementText(CircleLabel(0, 0, DBL_MAX)), QStringLiteral("x^2 + y^2 =  ∞ "));
}

struct EllipseRow {
    double yoko, tate, cx, cy;
    Statement items;
};

class EllipseLabelTable : public ::testing::TestWithParam<EllipseRow> {};

TEST_P(EllipseLabelTable, WritesTheRowExactly)
{
    const EllipseRow& row = GetParam();
    const Statement got = EllipseLabel(row.yoko, row.tate, row.cx, row.cy);
    EXPECT_EQ(got, row.items) << Describe(got);
}

// Coefficients: both 1 (1, 1), yoko 1 (1, 3), tate 1 (2, 1), neither (2, 3); centre coordinates
// cx 5 or -5 and cy 7 or -7 (magnitudes 5 and 7). Squares: tate^2 9, yoko^2 4; (yoko tate)^2
// 1, 9, 4 and 36.
INSTANTIATE_TEST_SUITE_P(
    ThirtySixRows, EllipseLabelTable,
    ::testing::Values(
        // cx > 0
        EllipseRow{1, 1, 5, 7, {T("(x -"), N(5), T(")^2 + (y - "), N(7), T(") ^ 2 = "), N(1), T("")}},
        EllipseRow{1, 1, 5, -7, {T("(x -"), N(5), T(")^2 + (y + "), N(7), T(") ^ 2 = "), N(1), T("")}},
        EllipseRow{1, 1, 5, 0, {T("(x -"), N(5), T(")^2 + y^2 ="), N(1)}},
        EllipseRow{1, 3, 5, 7, {T("(x -"), N(5), T(")^2 +"), N(9), T("(y -"), N(7), T(")^2 ="), N(9)}},
        EllipseRow{1, 3, 5, -7, {T("(x -"), N(5), T(")^2 +"), N(9), T("(y +"), N(7), T(")^2 ="), N(9)}},
        EllipseRow{1, 3, 5, 0, {T("(x -"), N(5), T(")^2 +"), N(9), T("y^2 ="), N(9)}},
        EllipseRow{2, 1, 5, 7, {N(4), T("(x -"), N(5), T(")^2 + (y - "), N(7), T(") ^ 2 = "), N(4), T("")}},
        EllipseRow{2, 1, 5, -7, {N(4), T("(x -"), N(5), T(")^2 + (y + "), N(7), T(") ^ 2 = "), N(4), T("")}},
        EllipseRow{2, 1, 5, 0, {N(4), T("(x -"), N(5), T(")^2 + y^2 ="), N(4)}},
        EllipseRow{2, 3, 5, 7, {N(4), T("(x -"), N(5), T(")^2 +"), N(9), T("(y -"), N(7), T(")^2 ="), N(36)}},
        EllipseRow{2, 3, 5, -7, {N(4), T("(x -"), N(5), T(")^2 +"), N(9), T("(y +"), N(7), T(")^2 ="), N(36)}},
        EllipseRow{2, 3, 5, 0, {N(4), T("(x -"), N(5), T(")^2 +"), N(9), T("y^2 ="), N(36)}},
        // cx < 0
        EllipseRow{1, 1, -5, 7, {T("(x +"), N(5), T(")^2 + (y -"), N(7), T(") ^ 2 ="), N(1)}},
        EllipseRow{1, 1, -5, -7, {T("(x +"), N(5), T(")^2 + (y +"), N(7), T(")^2 ="), N(1)}},
        EllipseRow{1, 1, -5, 0, {T("(x +"), N(5), T(")^2 + y^2 ="), N(1)}},
        EllipseRow{1, 3, -5, 7, {T("(x +"), N(5), T(")^2 +"), N(9), T("(y -"), N(7), T(")^2 ="), N(9)}},
        EllipseRow{1, 3, -5, -7, {T("(x +"), N(5), T(")^2 +"), N(9), T("(y +"), N(7), T(")^2 ="), N(9)}},
        EllipseRow{1, 3, -5, 0, {T("(x +"), N(5), T(")^2 +"), N(9), T("y^2 ="), N(9)}},
        EllipseRow{2, 1, -5, 7, {N(4), T("(x +"), N(5), T(")^2 + (y - "), N(7), T(") ^ 2 = "), N(4), T("")}},
        EllipseRow{2, 1, -5, -7, {N(4), T("(x +"), N(5), T(")^2 + (y +"), N(7), T(")^2 ="), N(4)}},
        EllipseRow{2, 1, -5, 0, {N(4), T("(x +"), N(5), T(")^2 + y^2 ="), N(4)}},
        EllipseRow{2, 3, -5, 7, {N(4), T("(x +"), N(5), T(")^2 +"), N(9), T("(y -"), N(7), T(")^2 ="), N(36)}},
        EllipseRow{2, 3, -5, -7, {N(4), T("(x +"), N(5), T(")^2 +"), N(9), T("(y +"), N(7), T(")^2 ="), N(36)}},
        EllipseRow{2, 3, -5, 0, {N(4), T("(x +"), N(5), T(")^2 +"), N(9), T("y^2 ="), N(36)}},
        // cx = 0
        EllipseRow{1, 1, 0, 7, {T("x^2 + (y -"), N(7), T(") ^ 2 ="), N(1)}},
        EllipseRow{1, 1, 0, -7, {T("x^2 + (y +"), N(7), T(")^2 ="), N(1)}},
        EllipseRow{1, 1, 0, 0, {T("x^2 + y^2 ="), N(1)}},
        EllipseRow{1, 3, 0, 7, {T("x^2 +"), N(9), T("(y -"), N(7), T(")^2 ="), N(9)}},
        EllipseRow{1, 3, 0, -7, {T("x^2 +"), N(9), T("(y +"), N(7), T(")^2 ="), N(9)}},
        EllipseRow{1, 3, 0, 0, {T("x^2 +"), N(9), T("y^2 ="), N(9)}},
        EllipseRow{2, 1, 0, 7, {N(4), T("x^2 + (y - "), N(7), T(") ^ 2 = "), N(4), T("")}},
        EllipseRow{2, 1, 0, -7, {N(4), T("x^2 + (y +"), N(7), T(")^2 ="), N(4)}},
        EllipseRow{2, 1, 0, 0, {N(4), T("x^2 + y^2 ="), N(4)}},
        EllipseRow{2, 3, 0, 7, {N(4), T("x^2 +"), N(9), T("(y -"), N(7), T(")^2 ="), N(36)}},
        EllipseRow{2, 3, 0, -7, {N(4), T("x^2 +"), N(9), T("(y +"), N(7), T(")^2 ="), N(36)}},
        EllipseRow{2, 3, 0, 0, {N(4), T("x^2 +"), N(9), T("y^2 ="), N(36)}}));

TEST(EllipseLabel, MinusOneCountsAsACoefficientOfOne)
{
    EXPECT_EQ(EllipseLabel(-1, 1, 0, 0), (Statement{T("x^2 + y^2 ="), N(1)}));
    EXPECT_EQ(EllipseLabel(-1, -1, 0, 0), EllipseLabel(1, 1, 0, 0));
}

TEST(EllipseLabel, ReadsWithTheBlanksOfThePrintForm)
{
    EXPECT_EQ(StatementText(EllipseLabel(2, 3, 1, -2)),
              QStringLiteral(" 4 (x - 1 )^2 + 9 (y + 2 )^2 = 36 "));
    EXPECT_EQ(StatementText(EllipseLabel(2, 1, 1, 2)),
              QStringLiteral(" 4 (x - 1 )^2 + (y -  2 ) ^ 2 =  4 "));
    EXPECT_EQ(StatementText(EllipseLabel(1, 1, 0, 0)), QStringLiteral("x^2 + y^2 = 1 "));
    EXPECT_EQ(StatementText(EllipseLabel(1e308, 1e308, 0, 0)),
              QStringLiteral(" ∞ x^2 + ∞ y^2 = ∞ "));
}

}  // namespace
