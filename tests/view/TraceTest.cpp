// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pointing at the graphs: which curve a click is on, which named point the pointer is near, and
// a trace that moves by steps and stops on the key points and intersections it passes.
#include "Trace.h"

#include "../graphs/RecordFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using graphs::Kind;
using graphs::testing::Record;

// y = x^2 - 2x - 3 and the line y = x + 1, as the worksheet has them.
graphs::GraphRecords Worksheet()
{
    return {Record(Kind::Quadratic, {"1", "-2", "-3"}), Record(Kind::Linear, {"1", "1"})};
}

std::optional<std::size_t> Named(const std::vector<NamedPoint>& points, const char* name)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i].name == QString::fromUtf8(name)) {
            return i;
        }
    }
    return std::nullopt;
}

TEST(Trace, StepsAlongTheCurveAndStopsOnEveryPointItPasses)
{
    const graphs::GraphRecords records = Worksheet();
    const std::vector<NamedPoint> points = NamedPoints(records);
    const std::vector<std::size_t> on = view::PointsOnGraph(points, records[0], 100);
    const std::optional<std::size_t> vertex = Named(points, "グラフ1 頂点");
    ASSERT_TRUE(vertex.has_value());
    ASSERT_NE(std::find(on.begin(), on.end(), *vertex), on.end());
    // From x = 0.95 a step of 0.1 passes the vertex at x = 1: it stops there, exactly.
    view::TraceMove move = view::MoveTrace(records[0], 0.95, 0.1, points, on, std::nullopt);
    EXPECT_EQ(move.t, 1);
    EXPECT_EQ(move.snapped, vertex);
    // The next step goes on from it, not stuck.
    move = view::MoveTrace(records[0], move.t, 0.1, points, on, move.snapped);
    EXPECT_DOUBLE_EQ(move.t, 1.1);
    EXPECT_FALSE(move.snapped.has_value());
    // Backwards from 4.05 the intersection (4, 5) with the line comes first.
    move = view::MoveTrace(records[0], 4.05, -0.1, points, on, std::nullopt);
    EXPECT_EQ(move.t, 4);
    ASSERT_TRUE(move.snapped.has_value());
    EXPECT_EQ(points[*move.snapped].point.yText, QStringLiteral("5"));
    // The corner's text: exact on a point, decimals elsewhere.
    EXPECT_EQ(view::TraceText({1, -4}, 0.1, &points[*vertex]), QStringLiteral("グラフ1 頂点: (1, −4)"));
    EXPECT_EQ(view::TraceText({1.1, -3.99}, 0.1, nullptr), QStringLiteral("(1.10, −3.99)"));
    EXPECT_EQ(view::TraceText({1.1, -3.99}, 0.01, nullptr), QStringLiteral("(1.100, −3.990)"));
}

TEST(Trace, MovesAlongACircleByItsArcLength)
{
    const graphs::GraphRecord circle = Record(Kind::Circle, {"2", "1", "0"});
    const std::vector<NamedPoint> points = NamedPoints({circle});
    const std::vector<std::size_t> on = view::PointsOnGraph(points, circle, 100);
    EXPECT_FALSE(on.empty());
    // A quarter of the way round from angle 0 is pi/2 * r along the arc; on the way it stops
    // at each named point it passes (the top of the circle is no named point, (1, 2)... is).
    double t = 0.1;
    double travelled = 0;
    std::optional<std::size_t> at;
    for (int i = 0; i < 1000 && t < std::numbers::pi / 2; ++i) {
        const view::TraceMove move = view::MoveTrace(circle, t, 0.01, points, on, at);
        travelled += (move.t - t) * 2;
        t = move.t;
        at = move.snapped;
        const QPointF p = view::TracePoint(circle, t);
        EXPECT_NEAR(std::hypot(p.x() - 1, p.y()), 2, 1e-12);
    }
    EXPECT_NEAR(travelled, (std::numbers::pi / 2 - 0.1) * 2, 0.02);
}

TEST(Trace, APointOutsideOneDomainIsMarkedWhereAnotherGraphHasItSolid)
{
    // y = x^2 - 2x - 3 over -1 <= x < 2, and the circle of radius 2 about (1, 0): both name
    // (3, 0), the parabola outside its domain, the circle as its own point on the x axis.
    graphs::GraphRecords records{
        graphs::testing::WithDomain(Record(Kind::Quadratic, {"1", "-2", "-3"}), "-1",
                                    graphs::Relation::LessOrEqual, graphs::Relation::Less, "2"),
        Record(Kind::Circle, {"2", "1", "0"})};
    records[1].color = 10;
    const std::vector<NamedPoint> named = NamedPoints(records);
    const std::vector<NamedPoint> marked = view::PointsToMark(records, named);
    ASSERT_EQ(marked.size(), named.size());
    int found = 0;
    for (std::size_t i = 0; i < named.size(); ++i) {
        const graphs::FactPoint& p = marked[i].point;
        const bool threeZero = p.xText == QStringLiteral("3") && p.yText == QStringLiteral("0");
        if (threeZero) {
            ++found;
            EXPECT_TRUE(named[i].point.outsideDomain);
            EXPECT_FALSE(p.outsideDomain) << "the circle's own point";
            EXPECT_EQ(marked[i].color, 10);
        } else {
            // An intersection with the parabola's dotted part stays outside: (1 + √3, -1).
            EXPECT_EQ(p.outsideDomain, named[i].point.outsideDomain) << p.xText.toStdString();
        }
    }
    EXPECT_EQ(found, 1);
}

TEST(Trace, ClicksFindTheCurveAndThePointNearThePointer)
{
    const graphs::GraphRecords records = Worksheet();
    const double scale = 50;  // pixels per unit
    // 5 pixels beside the line y = x + 1 is on it; 8 pixels is not.
    const double across = 1 / std::cos(std::numbers::pi / 4) / scale;
    EXPECT_EQ(view::GraphAt(records, {2, 3 + 5 * across}, scale, 6), std::optional<int>(1));
    EXPECT_EQ(view::GraphAt(records, {2, 3 + 8 * across}, scale, 6), std::nullopt);
    EXPECT_EQ(view::GraphAt(records, {1, -4 + 3 / scale}, scale, 6), std::optional<int>(0));
    EXPECT_EQ(view::GraphAt(records, {-3, 3}, scale, 6), std::nullopt);
    // A steep part of the parabola is found where it passes close by.
    EXPECT_EQ(view::GraphAt(records, {5 + 4 / scale, 12}, scale, 6), std::optional<int>(0));
    const std::vector<NamedPoint> points = NamedPoints(records);
    const std::optional<std::size_t> near = view::PointNear(points, {1 + 4 / scale, -4}, scale, 6);
    ASSERT_TRUE(near.has_value());
    EXPECT_EQ(view::PointTip(points[*near]), QStringLiteral("グラフ1 頂点: (1, −4)"));
    EXPECT_FALSE(view::PointNear(points, {1 + 7 / scale, -4}, scale, 6).has_value());
}

}  // namespace
