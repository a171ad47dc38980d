// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Intersections.h"

#include "RecordFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace graphs {
namespace {

using testing::Record;
using testing::WithDomain;

struct PairCase {
    const char* name;
    GraphRecord first;
    GraphRecord second;
    const char* points;  // as the report writes them
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

// A second way to the decimal points: walk along the first curve in fine steps of a parameter,
// find where the second curve's equation changes sign, and bisect there in long double.
struct Walk {
    long double start = 0;
    long double end = 0;
    std::function<std::pair<long double, long double>(long double)> at;
};

long double D(const Rational& r) { return static_cast<long double>(r.convert_to<double>()); }
long double C(const GraphRecord& g, std::size_t i)
{
    return i < g.coefficients.size() ? D(g.coefficients[i]) : 0;
}

long double Polynomial(const GraphRecord& g, long double x)
{
    long double y = 0;
    for (const Rational& c : g.coefficients) {
        y = y * x + D(c);
    }
    return y;
}

Walk WalkAlong(const GraphRecord& g)
{
    switch (g.kind) {
    case Kind::VerticalLine:
        return {-100, 100, [h = C(g, 0)](long double t) { return std::pair{h, t}; }};
    case Kind::Circle:
    case Kind::Ellipse: {
        const bool circle = g.kind == Kind::Circle;
        const long double a = C(g, 0);
        const long double b = circle ? a : C(g, 1);
        const long double p = C(g, circle ? 1 : 2);
        const long double q = C(g, circle ? 2 : 3);
        // Started off the axes, so that no point sits on the seam of the walk.
        return {0.1L, 0.1L + 2 * std::numbers::pi_v<long double>, [=](long double t) {
                    return std::pair{p + a * std::cos(t), q + b * std::sin(t)};
                }};
    }
    default:
        return {-100, 100, [&g](long double t) { return std::pair{t, Polynomial(g, t)}; }};
    }
}

long double Equation(const GraphRecord& g, long double x, long double y)
{
    switch (g.kind) {
    case Kind::VerticalLine:
        return x - C(g, 0);
    case Kind::Circle:
    case Kind::Ellipse: {
        const bool circle = g.kind == Kind::Circle;
        const long double a = C(g, 0);
        const long double b = circle ? a : C(g, 1);
        const long double u = (x - C(g, circle ? 1 : 2)) / a;
        const long double v = (y - C(g, circle ? 2 : 3)) / b;
        return u * u + v * v - 1;
    }
    default:
        return y - Polynomial(g, x);
    }
}

std::vector<std::pair<long double, long double>> IndependentPoints(const GraphRecord& first,
                                                                   const GraphRecord& second)
{
    const Walk walk = WalkAlong(first);
    const auto f = [&](long double t) {
        const auto [x, y] = walk.at(t);
        return Equation(second, x, y);
    };
    std::vector<std::pair<long double, long double>> out;
    const int steps = 100000;
    long double previous = f(walk.start);
    for (int i = 1; i <= steps; ++i) {
        long double a = walk.start + (walk.end - walk.start) * (i - 1) / steps;
        long double b = walk.start + (walk.end - walk.start) * i / steps;
        const long double current = f(b);
        if ((previous < 0) != (current < 0)) {
            const bool negativeAtA = previous < 0;
            for (int k = 0; k < 100; ++k) {
                const long double m = (a + b) / 2;
                ((f(m) < 0) == negativeAtA ? a : b) = m;
            }
            out.push_back(walk.at((a + b) / 2));
        }
        previous = current;
    }
    std::sort(out.begin(), out.end());
    return out;
}

class IntersectionsTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(IntersectionsTest, FindsEveryPointExactlyWherePossible)
{
    const PairCase& c = GetParam();
    const Intersection forward = Intersect(c.first, c.second);
    EXPECT_EQ(forward.text().toStdString(), c.points);
    EXPECT_EQ(Intersect(c.second, c.first).text().toStdString(), c.points);

    // Where decimals are given and the curves cross, the second way finds the same points.
    const bool decimals = std::any_of(forward.points.begin(), forward.points.end(), [](const FactPoint& p) {
        return p.xText.startsWith(QStringLiteral("≈")) || p.yText.startsWith(QStringLiteral("≈"));
    });
    if (decimals) {
        auto expected = IndependentPoints(c.first, c.second);
        ASSERT_EQ(forward.points.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(forward.points[i].x, static_cast<double>(expected[i].first), 1e-9) << i;
            EXPECT_NEAR(forward.points[i].y, static_cast<double>(expected[i].second), 1e-9) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntersectionsTest,
    ::testing::Values(
        PairCase{"line_line", Record(Kind::Linear, {"2", "1"}),
                 Record(Kind::Linear, {"-1", "4"}),
                 "(1, 3)"},
        PairCase{"parallel_lines", Record(Kind::Linear, {"2", "1"}),
                 Record(Kind::Linear, {"2", "-1"}),
                 "なし"},
        PairCase{"same_line", Record(Kind::Linear, {"0.5", "1"}),
                 Record(Kind::Linear, {"1/2", "1"}),
                 "一致"},
        PairCase{"line_parabola", Record(Kind::Quadratic, {"1", "-2", "-3"}),
                 Record(Kind::Linear, {"1", "1"}),
                 "(-1, 0), (4, 5)"},
        PairCase{"line_parabola_outside_domain", WithDomain(Record(Kind::Quadratic, {"1", "-2", "-3"}), "-1", Relation::LessOrEqual, Relation::Less, "2"),
                 Record(Kind::Linear, {"1", "1"}),
                 "(-1, 0), (4, 5)（定義域外）"},
        PairCase{"tangent_line_parabola", Record(Kind::Quadratic, {"1", "", ""}),
                 Record(Kind::Linear, {"2", "-1"}),
                 "(1, 1)（接点）"},
        PairCase{"line_misses_parabola", Record(Kind::Quadratic, {"1", "", "1"}),
                 Record(Kind::Linear, {"", ""}),
                 "なし"},
        PairCase{"line_cubic", Record(Kind::Cubic, {"1", "", "-3", ""}),
                 Record(Kind::Linear, {"1", ""}),
                 "(-2, -2), (0, 0), (2, 2)"},
        PairCase{"tangent_line_cubic", Record(Kind::Cubic, {"1", "", "-3", ""}),
                 Record(Kind::Linear, {"", "2"}),
                 "(-1, 2)（接点）, (2, 2)"},
        PairCase{"line_cubic_decimal", Record(Kind::Cubic, {"1", "", "", ""}),
                 Record(Kind::Linear, {"1", "1"}),
                 "(≈1.325, ≈2.325)"},
        PairCase{"line_vertical", Record(Kind::Linear, {"2", "1"}),
                 Record(Kind::VerticalLine, {"3"}),
                 "(3, 7)"},
        PairCase{"line_vertical_outside_domain", WithDomain(Record(Kind::Linear, {"2", "1"}), "0", Relation::LessOrEqual, Relation::Blank, ""),
                 Record(Kind::VerticalLine, {"-1"}),
                 "(-1, -1)（定義域外）"},
        PairCase{"line_circle", Record(Kind::Linear, {"1", ""}),
                 Record(Kind::Circle, {"2", "", ""}),
                 "(-√2, -√2), (√2, √2)"},
        PairCase{"tangent_line_circle", Record(Kind::Linear, {"", "2"}),
                 Record(Kind::Circle, {"2", "", ""}),
                 "(0, 2)（接点）"},
        PairCase{"line_misses_circle", Record(Kind::Linear, {"", "3"}),
                 Record(Kind::Circle, {"2", "", ""}),
                 "なし"},
        PairCase{"line_ellipse", Record(Kind::Linear, {"1", "1"}),
                 Record(Kind::Ellipse, {"2", "1", "", ""}),
                 "(-8/5, -3/5), (0, 1)"},
        PairCase{"parabola_parabola", Record(Kind::Quadratic, {"1", "", ""}),
                 Record(Kind::Quadratic, {"-1", "", "2"}),
                 "(-1, 1), (1, 1)"},
        PairCase{"parabolas_touching", Record(Kind::Quadratic, {"1", "", ""}),
                 Record(Kind::Quadratic, {"2", "-2", "1"}),
                 "(1, 1)（接点）"},
        PairCase{"parabola_cubic", Record(Kind::Quadratic, {"1", "", ""}),
                 Record(Kind::Cubic, {"1", "", "", ""}),
                 "(0, 0)（接点）, (1, 1)"},
        PairCase{"parabola_vertical", Record(Kind::Quadratic, {"1/2", "", "-1"}),
                 Record(Kind::VerticalLine, {"-3"}),
                 "(-3, 7/2)"},
        PairCase{"parabola_circle_four", Record(Kind::Quadratic, {"1", "", "-3"}),
                 Record(Kind::Circle, {"2", "", ""}),
                 "(≈-1.902, (-1 + √5)/2), (≈-1.176, (-1 - √5)/2), (≈1.176, (-1 - √5)/2), (≈1.902, (-1 + √5)/2)"},
        PairCase{"parabola_circle_four_exact", Record(Kind::Quadratic, {"1/2", "", "-5"}),
                 Record(Kind::Circle, {"4", "", ""}),
                 "(-1 - √7, -1 + √7), (1 - √7, -1 - √7), (-1 + √7, -1 - √7), (1 + √7, -1 + √7)"},
        PairCase{"parabola_circle_touching_twice", Record(Kind::Quadratic, {"1", "", "-2"}),
                 Record(Kind::Circle, {"2", "", ""}),
                 "(-√3, 1), (0, -2)（接点）, (√3, 1)"},
        PairCase{"parabola_circle_touching", Record(Kind::Quadratic, {"1", "", ""}),
                 Record(Kind::Circle, {"1", "", "1"}),
                 "(-1, 1), (0, 0)（接点）, (1, 1)"},
        PairCase{"parabola_ellipse_decimal", Record(Kind::Quadratic, {"1", "", ""}),
                 Record(Kind::Ellipse, {"2", "1", "", ""}),
                 "(≈-0.940, (-1 + √65)/8), (≈0.940, (-1 + √65)/8)"},
        PairCase{"cubic_cubic", Record(Kind::Cubic, {"1", "", "", ""}),
                 Record(Kind::Cubic, {"2", "", "-1", ""}),
                 "(-1, -1), (0, 0), (1, 1)"},
        PairCase{"cubic_vertical", Record(Kind::Cubic, {"1", "-1", "", ""}),
                 Record(Kind::VerticalLine, {"1/2"}),
                 "(1/2, -1/8)"},
        PairCase{"cubic_circle_decimal", Record(Kind::Cubic, {"1", "", "-3", ""}),
                 Record(Kind::Circle, {"2", "", ""}),
                 "(≈-1.848, ≈-0.765), (-√2, √2), (≈-0.765, ≈1.848), (≈0.765, ≈-1.848), (√2, -√2), (≈1.848, ≈0.765)"},
        PairCase{"cubic_ellipse_decimal", Record(Kind::Cubic, {"1", "", "-1", ""}),
                 Record(Kind::Ellipse, {"2", "3", "1", ""}),
                 "(-1, 0), (≈1.649, ≈2.837)"},
        PairCase{"vertical_vertical", Record(Kind::VerticalLine, {"1"}),
                 Record(Kind::VerticalLine, {"2"}),
                 "なし"},
        PairCase{"same_vertical", Record(Kind::VerticalLine, {"1"}),
                 Record(Kind::VerticalLine, {"1.0"}),
                 "一致"},
        PairCase{"vertical_circle", Record(Kind::VerticalLine, {"1"}),
                 Record(Kind::Circle, {"2", "", ""}),
                 "(1, -√3), (1, √3)"},
        PairCase{"vertical_tangent_circle", Record(Kind::VerticalLine, {"2"}),
                 Record(Kind::Circle, {"2", "", ""}),
                 "(2, 0)（接点）"},
        PairCase{"vertical_ellipse", Record(Kind::VerticalLine, {"1"}),
                 Record(Kind::Ellipse, {"2", "3", "", ""}),
                 "(1, -3√3/2), (1, 3√3/2)"},
        PairCase{"circle_circle", Record(Kind::Circle, {"2", "", ""}),
                 Record(Kind::Circle, {"2", "2", ""}),
                 "(1, -√3), (1, √3)"},
        PairCase{"circles_touching", Record(Kind::Circle, {"1", "", ""}),
                 Record(Kind::Circle, {"2", "3", ""}),
                 "(1, 0)（接点）"},
        PairCase{"circles_apart", Record(Kind::Circle, {"1", "", ""}),
                 Record(Kind::Circle, {"1", "5", ""}),
                 "なし"},
        PairCase{"concentric_circles", Record(Kind::Circle, {"1", "", ""}),
                 Record(Kind::Circle, {"2", "", ""}),
                 "なし"},
        PairCase{"same_circle", Record(Kind::Circle, {"2", "1", "1"}),
                 Record(Kind::Ellipse, {"2", "2", "1", "1"}),
                 "一致"},
        PairCase{"circle_ellipse", Record(Kind::Circle, {"2", "", ""}),
                 Record(Kind::Ellipse, {"3", "1", "", ""}),
                 "(-3√6/4, -√10/4), (-3√6/4, √10/4), (3√6/4, -√10/4), (3√6/4, √10/4)"},
        PairCase{"ellipses_four_points", Record(Kind::Ellipse, {"2", "1", "", ""}),
                 Record(Kind::Ellipse, {"1", "2", "", ""}),
                 "(-2√5/5, -2√5/5), (-2√5/5, 2√5/5), (2√5/5, -2√5/5), (2√5/5, 2√5/5)"},
        PairCase{"ellipses_off_centre_decimal", Record(Kind::Ellipse, {"3", "2", "", ""}),
                 Record(Kind::Ellipse, {"1", "2", "1", "1"}),
                 "(≈0.133, ≈1.998), (≈1.967, ≈1.510)"},
        PairCase{"ellipses_touching", Record(Kind::Ellipse, {"2", "1", "", ""}),
                 Record(Kind::Ellipse, {"3", "1", "-1", ""}),
                 "(-2/5, -2√6/5), (-2/5, 2√6/5), (2, 0)（接点）"},
        PairCase{"circle_radius_0_on_line", Record(Kind::Circle, {"0", "1", "3"}),
                 Record(Kind::Linear, {"2", "1"}),
                 "(1, 3)"}),
    [](const ::testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

TEST(Intersections, ListsEveryPairInOrder)
{
    const GraphRecords records = {Record(Kind::Linear, {"1", ""}), Record(Kind::VerticalLine, {"2"}),
                                  Record(Kind::Circle, {"1", "", ""})};
    const std::vector<Intersection> pairs = Intersections(records);
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(std::pair(pairs[0].first, pairs[0].second), std::pair(0, 1));
    EXPECT_EQ(std::pair(pairs[1].first, pairs[1].second), std::pair(0, 2));
    EXPECT_EQ(std::pair(pairs[2].first, pairs[2].second), std::pair(1, 2));
    EXPECT_EQ(pairs[0].text().toStdString(), "(2, 2)");
    EXPECT_EQ(pairs[1].text().toStdString(), "(-√2/2, -√2/2), (√2/2, √2/2)");
    EXPECT_EQ(pairs[2].text().toStdString(), "なし");
    EXPECT_NEAR(pairs[1].points[1].x, std::sqrt(0.5), 1e-15);
}

// Typed numbers beyond the range of a real still give finite answers, and soon.
TEST(Intersections, SurviveNumbersBeyondTheRangeOfAReal)
{
    const GraphRecords records = {Record(Kind::Ellipse, {"-1E999", "1E-300", "12345678901234567890", "3.14159"}),
                                  Record(Kind::Ellipse, {"1E999", "0.1", "-2/7", "1E-300"}),
                                  Record(Kind::Ellipse, {"-2/7", "3.14159", "0.1", "1E-300"}),
                                  Record(Kind::Cubic, {"7", "1E300", "1/3", "1E-300"})};
    for (const Intersection& pair : Intersections(records)) {
        for (const FactPoint& point : pair.points) {
            EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
            EXPECT_LE(point.xText.size(), 40);
        }
    }
}

}  // namespace
}  // namespace graphs
