// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyFacts.h"

#include "RecordFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace graphs {
namespace {

using testing::Record;
using testing::WithDomain;

struct FactsCase {
    const char* name;
    GraphRecord record;
    const char* facts;  // "name: value" lines, as the report writes them
};

void PrintTo(const FactsCase& c, std::ostream* os) { *os << c.name; }

class KeyFactsTest : public ::testing::TestWithParam<FactsCase> {};

TEST_P(KeyFactsTest, GivesEveryFactExactly)
{
    const FactsCase& c = GetParam();
    QString written;
    for (const Fact& fact : KeyFacts(c.record)) {
        written += fact.name + QStringLiteral(": ") + fact.value + QLatin1Char('\n');
    }
    EXPECT_EQ(written.toStdString(), c.facts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyFactsTest,
    ::testing::Values(
        FactsCase{"quadratic", Record(Kind::Quadratic, {"1", "-2", "-3"}),
                "頂点: (1, -4)\n"
                "軸: x = 1\n"
                "標準形: y = (x - 1)^2 - 4\n"
                "凸の向き: 下に凸\n"
                "y切片: (0, -3)\n"
                "x切片: (-1, 0), (3, 0)\n"},
        FactsCase{"no_x_intercept", Record(Kind::Quadratic, {"2", "-4", "3"}),
                "頂点: (1, 1)\n"
                "軸: x = 1\n"
                "標準形: y = 2(x - 1)^2 + 1\n"
                "凸の向き: 下に凸\n"
                "y切片: (0, 3)\n"
                "x切片: なし\n"},
        FactsCase{"decimal_coefficients", Record(Kind::Quadratic, {"0.1", "-0.3", ""}),
                "頂点: (3/2, -9/40)\n"
                "軸: x = 3/2\n"
                "標準形: y = (1/10)(x - 3/2)^2 - 9/40\n"
                "凸の向き: 下に凸\n"
                "y切片: (0, 0)\n"
                "x切片: (0, 0), (3, 0)\n"},
        FactsCase{"double_root", Record(Kind::Quadratic, {"1", "-2", "1"}),
                "頂点: (1, 0)\n"
                "軸: x = 1\n"
                "標準形: y = (x - 1)^2\n"
                "凸の向き: 下に凸\n"
                "y切片: (0, 1)\n"
                "x切片: (1, 0)（接する）\n"},
        FactsCase{"fraction_before_x", Record(Kind::Quadratic, {"1/2", "", "-5"}),
                "頂点: (0, -5)\n"
                "軸: x = 0\n"
                "標準形: y = (1/2)x^2 - 5\n"
                "凸の向き: 下に凸\n"
                "y切片: (0, -5)\n"
                "x切片: (-√10, 0), (√10, 0)\n"},
        FactsCase{"opening_down", Record(Kind::Quadratic, {"-1", "2", "3"}),
                "頂点: (1, 4)\n"
                "軸: x = 1\n"
                "標準形: y = -(x - 1)^2 + 4\n"
                "凸の向き: 上に凸\n"
                "y切片: (0, 3)\n"
                "x切片: (-1, 0), (3, 0)\n"},
        FactsCase{"surd_intercepts", Record(Kind::Quadratic, {"1", "-3", "-5/4"}),
                "頂点: (3/2, -7/2)\n"
                "軸: x = 3/2\n"
                "標準形: y = (x - 3/2)^2 - 7/2\n"
                "凸の向き: 下に凸\n"
                "y切片: (0, -5/4)\n"
                "x切片: ((3 - √14)/2, 0), ((3 + √14)/2, 0)\n"},
        FactsCase{"cubic_extrema", Record(Kind::Cubic, {"1", "0", "-3", "0"}),
                "y切片: (0, 0)\n"
                "x切片: (-√3, 0), (0, 0), (√3, 0)\n"
                "極大: (-1, 2)\n"
                "極小: (1, -2)\n"
                "変曲点: (0, 0)\n"},
        FactsCase{"cubic_no_extrema", Record(Kind::Cubic, {"1", "0", "1", "0"}),
                "y切片: (0, 0)\n"
                "x切片: (0, 0)\n"
                "極大: なし\n"
                "極小: なし\n"
                "変曲点: (0, 0)\n"},
        FactsCase{"cubic_surd_extrema", Record(Kind::Cubic, {"1", "0", "-2", "1"}),
                "y切片: (0, 1)\n"
                "x切片: ((-1 - √5)/2, 0), ((-1 + √5)/2, 0), (1, 0)\n"
                "極大: (-√6/3, (9 + 4√6)/9)\n"
                "極小: (√6/3, (9 - 4√6)/9)\n"
                "変曲点: (0, 1)\n"},
        FactsCase{"cubic_double_root", Record(Kind::Cubic, {"1", "-3", "0", "4"}),
                "y切片: (0, 4)\n"
                "x切片: (-1, 0), (2, 0)（接する）\n"
                "極大: (0, 4)\n"
                "極小: (2, 0)\n"
                "変曲点: (1, 2)\n"},
        FactsCase{"cubic_falling", Record(Kind::Cubic, {"-2", "3", "", ""}),
                "y切片: (0, 0)\n"
                "x切片: (0, 0)（接する）, (3/2, 0)\n"
                "極大: (1, 1)\n"
                "極小: (0, 0)\n"
                "変曲点: (1/2, 1/2)\n"},
        FactsCase{"cubic_decimal_root", Record(Kind::Cubic, {"1", "", "", "-2"}),
                "y切片: (0, -2)\n"
                "x切片: (≈1.260, 0)\n"
                "極大: なし\n"
                "極小: なし\n"
                "変曲点: (0, -2)\n"},
        FactsCase{"line", Record(Kind::Linear, {"-2/3", "1"}),
                "傾き: -2/3\n"
                "y切片: (0, 1)\n"
                "x切片: (3/2, 0)\n"},
        FactsCase{"constant", Record(Kind::Linear, {"0", "2"}),
                "傾き: 0\n"
                "y切片: (0, 2)\n"
                "x切片: なし\n"},
        FactsCase{"x_axis", Record(Kind::Linear, {"", ""}),
                "傾き: 0\n"
                "y切片: (0, 0)\n"
                "x切片: x軸と一致\n"},
        FactsCase{"quadratic_with_a_0", Record(Kind::Quadratic, {"0", "2", "1"}),
                "傾き: 2\n"
                "y切片: (0, 1)\n"
                "x切片: (-1/2, 0)\n"},
        FactsCase{"cubic_with_a_0", Record(Kind::Cubic, {"0", "1", "0", "-2"}),
                "頂点: (0, -2)\n"
                "軸: x = 0\n"
                "標準形: y = x^2 - 2\n"
                "凸の向き: 下に凸\n"
                "y切片: (0, -2)\n"
                "x切片: (-√2, 0), (√2, 0)\n"},
        FactsCase{"le_lt", WithDomain(Record(Kind::Quadratic, {"1", "-2", "-3"}), "-1", Relation::LessOrEqual, Relation::Less, "2"),
                "頂点: (1, -4)\n"
                "軸: x = 1\n"
                "標準形: y = (x - 1)^2 - 4\n"
                "凸の向き: 下に凸\n"
                "y切片: (0, -3)\n"
                "x切片: (-1, 0), (3, 0)（定義域外）\n"
                "最大値: 0 (x = -1)\n"
                "最小値: -4 (x = 1)\n"},
        FactsCase{"lt_lt", WithDomain(Record(Kind::Quadratic, {"1", "-2", "-3"}), "-1", Relation::Less, Relation::Less, "2"),
                "頂点: (1, -4)\n"
                "軸: x = 1\n"
                "標準形: y = (x - 1)^2 - 4\n"
                "凸の向き: 下に凸\n"
                "y切片: (0, -3)\n"
                "x切片: (-1, 0)（定義域外）, (3, 0)（定義域外）\n"
                "最大値: なし\n"
                "最小値: -4 (x = 1)\n"},
        FactsCase{"le_le", WithDomain(Record(Kind::Quadratic, {"1", "-2", "-3"}), "-1", Relation::LessOrEqual, Relation::LessOrEqual, "4"),
                "頂点: (1, -4)\n"
                "軸: x = 1\n"
                "標準形: y = (x - 1)^2 - 4\n"
                "凸の向き: 下に凸\n"
                "y切片: (0, -3)\n"
                "x切片: (-1, 0), (3, 0)\n"
                "最大値: 5 (x = 4)\n"
                "最小値: -4 (x = 1)\n"},
        FactsCase{"lt_le", WithDomain(Record(Kind::Quadratic, {"1", "-2", "-3"}), "-2", Relation::Less, Relation::LessOrEqual, "0"),
                "頂点: (1, -4)（定義域外）\n"
                "軸: x = 1\n"
                "標準形: y = (x - 1)^2 - 4\n"
                "凸の向き: 下に凸\n"
                "y切片: (0, -3)\n"
                "x切片: (-1, 0), (3, 0)（定義域外）\n"
                "最大値: なし\n"
                "最小値: -3 (x = 0)\n"},
        FactsCase{"unbounded_above", WithDomain(Record(Kind::Quadratic, {"1", "-2", "-3"}), "2", Relation::LessOrEqual, Relation::Blank, ""),
                "頂点: (1, -4)（定義域外）\n"
                "軸: x = 1\n"
                "標準形: y = (x - 1)^2 - 4\n"
                "凸の向き: 下に凸\n"
                "y切片: (0, -3)（定義域外）\n"
                "x切片: (-1, 0)（定義域外）, (3, 0)\n"
                "最大値: なし\n"
                "最小値: -3 (x = 2)\n"},
        FactsCase{"unbounded_below_open", WithDomain(Record(Kind::Quadratic, {"1", "-2", "-3"}), "", Relation::Blank, Relation::Less, "0"),
                "頂点: (1, -4)（定義域外）\n"
                "軸: x = 1\n"
                "標準形: y = (x - 1)^2 - 4\n"
                "凸の向き: 下に凸\n"
                "y切片: (0, -3)（定義域外）\n"
                "x切片: (-1, 0), (3, 0)（定義域外）\n"
                "最大値: なし\n"
                "最小値: なし\n"},
        FactsCase{"empty_low_text", WithDomain(Record(Kind::Quadratic, {"1", "-2", "-3"}), "", Relation::Less, Relation::Less, "3"),
                "頂点: (1, -4)\n"
                "軸: x = 1\n"
                "標準形: y = (x - 1)^2 - 4\n"
                "凸の向き: 下に凸\n"
                "y切片: (0, -3)\n"
                "x切片: (-1, 0), (3, 0)（定義域外）\n"
                "最大値: なし\n"
                "最小値: -4 (x = 1)\n"},
        FactsCase{"both_zero_texts", WithDomain(Record(Kind::Quadratic, {"1", "-2", "-3"}), "0", Relation::Less, Relation::LessOrEqual, "0"),
                "頂点: (1, -4)\n"
                "軸: x = 1\n"
                "標準形: y = (x - 1)^2 - 4\n"
                "凸の向き: 下に凸\n"
                "y切片: (0, -3)（定義域外）\n"
                "x切片: (-1, 0)（定義域外）, (3, 0)\n"
                "最大値: なし\n"
                "最小値: -4 (x = 1)\n"},
        FactsCase{"blank_blank_is_no_domain", WithDomain(Record(Kind::Quadratic, {"1", "-2", "-3"}), "-1", Relation::Blank, Relation::Blank, "2"),
                "頂点: (1, -4)\n"
                "軸: x = 1\n"
                "標準形: y = (x - 1)^2 - 4\n"
                "凸の向き: 下に凸\n"
                "y切片: (0, -3)\n"
                "x切片: (-1, 0), (3, 0)\n"},
        FactsCase{"opening_down_domain", WithDomain(Record(Kind::Quadratic, {"-1", "", "4"}), "-1", Relation::LessOrEqual, Relation::LessOrEqual, "3"),
                "頂点: (0, 4)\n"
                "軸: x = 0\n"
                "標準形: y = -x^2 + 4\n"
                "凸の向き: 上に凸\n"
                "y切片: (0, 4)\n"
                "x切片: (-2, 0)（定義域外）, (2, 0)\n"
                "最大値: 4 (x = 0)\n"
                "最小値: -5 (x = 3)\n"},
        FactsCase{"cubic_domain", WithDomain(Record(Kind::Cubic, {"1", "0", "-3", "0"}), "-2", Relation::Less, Relation::LessOrEqual, "3"),
                "y切片: (0, 0)\n"
                "x切片: (-√3, 0), (0, 0), (√3, 0)\n"
                "極大: (-1, 2)\n"
                "極小: (1, -2)\n"
                "変曲点: (0, 0)\n"
                "最大値: 18 (x = 3)\n"
                "最小値: -2 (x = 1)\n"},
        FactsCase{"cubic_unbounded", WithDomain(Record(Kind::Cubic, {"-1", "0", "3", "0"}), "0", Relation::LessOrEqual, Relation::Blank, ""),
                "y切片: (0, 0)\n"
                "x切片: (-√3, 0)（定義域外）, (0, 0), (√3, 0)\n"
                "極大: (1, 2)\n"
                "極小: (-1, -2)（定義域外）\n"
                "変曲点: (0, 0)\n"
                "最大値: 2 (x = 1)\n"
                "最小値: なし\n"},
        FactsCase{"line_domain", WithDomain(Record(Kind::Linear, {"-2", "1"}), "-1", Relation::LessOrEqual, Relation::Less, "1"),
                "傾き: -2\n"
                "y切片: (0, 1)\n"
                "x切片: (1/2, 0)\n"
                "最大値: 3 (x = -1)\n"
                "最小値: なし\n"},
        FactsCase{"constant_domain", WithDomain(Record(Kind::Linear, {"0", "3"}), "-1", Relation::LessOrEqual, Relation::Less, "1"),
                "傾き: 0\n"
                "y切片: (0, 3)\n"
                "x切片: なし\n"
                "最大値: 3 (すべてのx)\n"
                "最小値: 3 (すべてのx)\n"},
        FactsCase{"vertical_line", Record(Kind::VerticalLine, {"-3/2"}),
                "x切片: (-3/2, 0)\n"},
        FactsCase{"circle_off_centre", Record(Kind::Circle, {"2", "1", "-1"}),
                "中心: (1, -1)\n"
                "半径: 2\n"
                "x軸との交点: (1 - √3, 0), (1 + √3, 0)\n"
                "y軸との交点: (0, -1 - √3), (0, -1 + √3)\n"},
        FactsCase{"circle_touching_x_axis", Record(Kind::Circle, {"2", "3", "2"}),
                "中心: (3, 2)\n"
                "半径: 2\n"
                "x軸との交点: (3, 0)（接する）\n"
                "y軸との交点: なし\n"},
        FactsCase{"circle_radius_0", Record(Kind::Circle, {"0", "1", "0"}),
                "中心: (1, 0)\n"
                "半径: 0\n"
                "x軸との交点: (1, 0)（接する）\n"
                "y軸との交点: なし\n"},
        FactsCase{"ellipse_major_vertical", Record(Kind::Ellipse, {"2", "3", "1", "-2"}),
                "中心: (1, -2)\n"
                "頂点: (-1, -2), (1, -5), (1, 1), (3, -2)\n"
                "焦点: (1, -2 - √5), (1, -2 + √5)\n"
                "x軸との交点: ((3 - 2√5)/3, 0), ((3 + 2√5)/3, 0)\n"
                "y軸との交点: (0, (-4 - 3√3)/2), (0, (-4 + 3√3)/2)\n"},
        FactsCase{"ellipse_major_horizontal", Record(Kind::Ellipse, {"3", "2", "", ""}),
                "中心: (0, 0)\n"
                "頂点: (-3, 0), (0, -2), (0, 2), (3, 0)\n"
                "焦点: (-√5, 0), (√5, 0)\n"
                "x軸との交点: (-3, 0), (3, 0)\n"
                "y軸との交点: (0, -2), (0, 2)\n"},
        FactsCase{"ellipse_as_circle", Record(Kind::Ellipse, {"2", "2", "1", "1"}),
                "中心: (1, 1)\n"
                "頂点: (-1, 1), (1, -1), (1, 3), (3, 1)\n"
                "焦点: (1, 1)\n"
                "x軸との交点: (1 - √3, 0), (1 + √3, 0)\n"
                "y軸との交点: (0, 1 - √3), (0, 1 + √3)\n"}),
    [](const ::testing::TestParamInfo<FactsCase>& info) { return std::string(info.param.name); });

// A graph drawn with the domain entry off was drawn whole, whatever its domain boxes held; a list
// with no item chosen drew nothing solid.
TEST(KeyFacts, FollowWhatTheDrawDrewSolid)
{
    GraphRecord off = Record(Kind::Quadratic, {"1", "-2", "-3"});
    off.domain = MakeDomain(QStringLiteral("-1"), QStringLiteral("2"), Relation::LessOrEqual,
                            Relation::Less, false, true);
    EXPECT_EQ(KeyFacts(off).size(), 6u);
    EXPECT_EQ(KeyFacts(off)[5].value.toStdString(), "(-1, 0), (3, 0)");

    const GraphRecord unselected = WithDomain(Record(Kind::Linear, {"1", "1"}), "-1",
                                              Relation::Unselected, Relation::Less, "2");
    std::vector<std::string> values;
    for (const Fact& fact : KeyFacts(unselected)) {
        values.push_back(fact.value.toStdString());
    }
    EXPECT_EQ(values, (std::vector<std::string>{"1", "(0, 1)（定義域外）", "(-1, 0)（定義域外）", "なし", "なし"}));
}

// The points behind the texts, for marking them on the canvas and snapping to them.
TEST(KeyFacts, GivesThePointsAsData)
{
    const std::vector<Fact> facts =
        KeyFacts(WithDomain(Record(Kind::Quadratic, {"1", "-2", "-3"}), "-1",
                            Relation::LessOrEqual, Relation::Less, "2"));
    const auto find = [&](FactKind kind) {
        return *std::find_if(facts.begin(), facts.end(), [&](const Fact& f) { return f.kind == kind; });
    };
    const Fact intercepts = find(FactKind::XIntercept);
    ASSERT_EQ(intercepts.points.size(), 2u);
    EXPECT_EQ(intercepts.points[1].xText.toStdString(), "3");
    EXPECT_EQ(intercepts.points[1].x, 3);
    EXPECT_EQ(intercepts.points[1].y, 0);
    EXPECT_FALSE(intercepts.points[0].outsideDomain);
    EXPECT_TRUE(intercepts.points[1].outsideDomain);
    const Fact maximum = find(FactKind::Maximum);
    ASSERT_EQ(maximum.points.size(), 1u);
    EXPECT_EQ(maximum.points[0].x, -1);
    EXPECT_TRUE(find(FactKind::Axis).points.empty());

    const Fact roots = KeyFacts(Record(Kind::Quadratic, {"1", "-3", "-5/4"}))[5];
    ASSERT_EQ(roots.kind, FactKind::XIntercept);
    ASSERT_EQ(roots.points.size(), 2u);
    EXPECT_EQ(roots.points[0].xText.toStdString(), "(3 - √14)/2");
    EXPECT_NEAR(roots.points[0].x, (3 - std::sqrt(14.0)) / 2, 1e-15);
}

}  // namespace
}  // namespace graphs
