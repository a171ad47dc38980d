// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// 軌跡 on a table of classic families: the key points that move, the usual one first, and the
// exact equation of the path where it is a polynomial curve; a path that is none is still drawn,
// broken where the point does not exist.
#include "Locus.h"
#include "ParametricFixture.h"

#include <gtest/gtest.h>

namespace {

using graphs::Kind;
using parameters::KeyPoint;

struct LocusCase {
    const char* name;
    Kind kind;
    QStringList texts;
    KeyPoint point;
    const char* equation;  // empty: the path has no equation
};

void PrintTo(const LocusCase& c, std::ostream* os) { *os << c.name; }

class LocusTable : public testing::TestWithParam<LocusCase> {};

std::optional<parameters::MovingPoint> PointOf(const graphs::GraphRecord& record, KeyPoint point)
{
    const std::optional<parameters::SymbolicGraph> graph = parameters::SymbolicOf(record, ParameterA());
    return graph ? parameters::PointInTerms(record, *graph, point) : std::nullopt;
}

TEST_P(LocusTable, ThePathHasTheTextbooksEquation)
{
    const LocusCase& c = GetParam();
    const graphs::GraphRecord record = ParametricRecord(c.kind, c.texts, ParameterA());
    const std::optional<parameters::MovingPoint> point = PointOf(record, c.point);
    ASSERT_TRUE(point);
    const std::optional<QString> equation = parameters::LocusEquation(*point);
    if (*c.equation == '\0') {
        EXPECT_FALSE(equation) << equation->toStdString();
    } else {
        ASSERT_TRUE(equation);
        EXPECT_EQ(*equation, QString::fromUtf8(c.equation));
    }
    // The point is one of those offered, and it is drawn whether or not it has an equation.
    const std::optional<parameters::SymbolicGraph> graph = parameters::SymbolicOf(record, ParameterA());
    const std::vector<KeyPoint> offered = parameters::MovingKeyPoints(record, *graph);
    EXPECT_NE(std::find(offered.begin(), offered.end(), c.point), offered.end());
    EXPECT_FALSE(parameters::LocusPath(*point, ParameterA().front()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Families, LocusTable,
    testing::Values(
        LocusCase{"AxisMovesWithA", Kind::Quadratic, {"1", "-2a", "3", "", ""}, KeyPoint::Vertex, "y = -x^2 + 3"},
        LocusCase{"HalfOfA", Kind::Quadratic, {"1", "a", "1", "", ""}, KeyPoint::Vertex, "y = -x^2 + 1"},
        LocusCase{"AInTwoCoefficients", Kind::Quadratic, {"1", "-2a", "a", "", ""}, KeyPoint::Vertex, "y = -x^2 + x"},
        LocusCase{"ShiftedAxis", Kind::Quadratic, {"2", "-4a-4", "0", "", ""}, KeyPoint::Vertex,
                  "y = -2x^2"},
        LocusCase{"ConstantAloneGoesStraightUp", Kind::Quadratic, {"1", "-4", "a", "", ""}, KeyPoint::Vertex, "x = 2"},
        LocusCase{"CircleCentre", Kind::Circle, {"1", "a", "2a-1"}, KeyPoint::Centre, "y = 2x - 1"},
        LocusCase{"EllipseCentre", Kind::Ellipse, {"2", "1", "3", "a^2"}, KeyPoint::Centre, "x = 3"},
        LocusCase{"LineThroughTheYAxis", Kind::Linear, {"2", "a", "", ""}, KeyPoint::YIntercept, "x = 0"},
        LocusCase{"LinesXIntercept", Kind::Linear, {"2", "a", "", ""}, KeyPoint::XIntercept, "y = 0"},
        LocusCase{"MovingDomainsEnd", Kind::Quadratic, {"1", "0", "0", "a", "a+1"}, KeyPoint::HighEnd, "y = x^2"},
        LocusCase{"LeadingCoefficientIsNoPolynomialPath", Kind::Quadratic, {"a", "2", "0", "", ""}, KeyPoint::Vertex,
                  ""},
        LocusCase{"XQuadraticInAIsNotEliminated", Kind::Quadratic, {"1", "-2a^2", "0", "", ""}, KeyPoint::Vertex,
                  ""}),
    [](const testing::TestParamInfo<LocusCase>& info) { return std::string(info.param.name); });

TEST(Locus, OnlyPointsThatMoveAreOfferedAndTheUsualOneComesFirst)
{
    // y = x^2 - 2ax + 3 over 0 <= x <= 2: its y切片 (0, 3) and its left end (0, 3) stay put.
    const graphs::GraphRecord lesson = ParametricRecord(Kind::Quadratic, {"1", "-2a", "3", "0", "2"}, ParameterA());
    const auto graph = parameters::SymbolicOf(lesson, ParameterA());
    EXPECT_EQ(parameters::MovingKeyPoints(lesson, *graph), (std::vector{KeyPoint::Vertex, KeyPoint::HighEnd}));
    const graphs::GraphRecord circle = ParametricRecord(Kind::Circle, {"a", "a", "0"}, ParameterA());
    EXPECT_EQ(parameters::MovingKeyPoints(circle, *parameters::SymbolicOf(circle, ParameterA())),
              (std::vector{KeyPoint::Centre}));
    // A circle whose radius alone moves has no moving point.
    const graphs::GraphRecord growing = ParametricRecord(Kind::Circle, {"a", "1", "2"}, ParameterA());
    EXPECT_TRUE(parameters::MovingKeyPoints(growing, *parameters::SymbolicOf(growing, ParameterA())).empty());
}

TEST(Locus, ThePathRunsOverTheSlidersRangeAtItsPositions)
{
    const graphs::GraphRecord lesson = ParametricRecord(Kind::Quadratic, {"1", "-2a", "3", "", ""}, ParameterA());
    const auto lines = parameters::LocusPath(*PointOf(lesson, KeyPoint::Vertex), ParameterA().front());
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 101u) << "-5 to 5 by 0.1";
    EXPECT_EQ(lines[0].front(), QPointF(-5, -22));
    EXPECT_EQ(lines[0][60], QPointF(1, 2));
    EXPECT_EQ(lines[0].back(), QPointF(5, -22));
    // A fine slider is followed at most kLocusSamples + 1 values, ends included.
    parameters::Parameter fine = ParameterA().front();
    fine.step = graphs::Rational(1, 1000);
    const auto sampled = parameters::LocusPath(*PointOf(lesson, KeyPoint::Vertex), fine);
    ASSERT_EQ(sampled.size(), 1u);
    EXPECT_EQ(sampled[0].size(), static_cast<std::size_t>(parameters::kLocusSamples + 1));
    EXPECT_EQ(sampled[0].back(), QPointF(5, -22));
}

TEST(Locus, APathThatIsNoPolynomialBreaksWhereThePointIsNot)
{
    // y = ax^2 + 2x has its vertex (-1/a, -1/a) on y = x, and none at a = 0 (a line).
    const graphs::GraphRecord record = ParametricRecord(Kind::Quadratic, {"a", "2", "0", "", ""}, ParameterA());
    parameters::Parameter a = ParameterA().front();
    for (const graphs::Rational step : {graphs::Rational(1, 10), graphs::Rational(3, 10)}) {
        a.step = step;  // with 0.3 no position is 0, and the pole lies between two of them
        const auto lines = parameters::LocusPath(*PointOf(record, KeyPoint::Vertex), a);
        ASSERT_EQ(lines.size(), 2u);
        for (const auto& line : lines) {
            for (const QPointF& p : line) {
                EXPECT_DOUBLE_EQ(p.x(), p.y());
            }
        }
        // a < 0 puts the vertex right of the y axis, a > 0 left of it.
        EXPECT_GT(lines[0].back().x(), 0);
        EXPECT_LT(lines[1].front().x(), 0);
    }
}

}  // namespace
