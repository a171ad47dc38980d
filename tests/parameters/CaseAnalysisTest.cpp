// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// 最大値 and 最小値 case by case, against the textbook answers of the classic problems of 文字定数:
// each case's range with its exact boundaries, its value and where it is taken.
#include "CaseAnalysis.h"
#include "ParametricFixture.h"

#include <gtest/gtest.h>

namespace {

using graphs::Kind;
using graphs::Rational;
using graphs::Relation;
using parameters::Extreme;

struct Problem {
    const char* name;
    Kind kind;
    QStringList texts;  // the coefficients, then the low and the high bound
    Relation lower;
    Relation upper;
    QStringList minimum;  // the lines of the answer
    QStringList maximum;
};

void PrintTo(const Problem& problem, std::ostream* os) { *os << problem.name; }

QStringList Lines(const Problem& problem, Extreme which)
{
    const graphs::GraphRecord record =
        ParametricRecord(problem.kind, problem.texts, ParameterA(), problem.lower, problem.upper);
    const auto cases = parameters::ExtremeCases(record, ParameterA(), which);
    if (!cases) {
        return {QStringLiteral("(no cases)")};
    }
    QStringList lines;
    for (const parameters::ExtremeCase& c : *cases) {
        lines << parameters::CaseText(c, QLatin1Char('a'));
    }
    return lines;
}

class ClassicProblem : public ::testing::TestWithParam<Problem> {};

TEST_P(ClassicProblem, GivesTheTextbookAnswer)
{
    EXPECT_EQ(Lines(GetParam(), Extreme::Minimum), GetParam().minimum);
    EXPECT_EQ(Lines(GetParam(), Extreme::Maximum), GetParam().maximum);
}

const Relation kLe = Relation::LessOrEqual;
const Relation kLt = Relation::Less;

INSTANTIATE_TEST_SUITE_P(
    Table, ClassicProblem,
    ::testing::Values(
        Problem{"an axis that moves past a fixed domain",
                Kind::Quadratic, {"1", "-2a", "3", "0", "2"}, kLe, kLe,
                {"a < 0 のとき 3 (x = 0)", "0 ≦ a ≦ 2 のとき -a^2 + 3 (x = a)",
                 "2 < a のとき -4a + 7 (x = 2)"},
                {"a < 1 のとき -4a + 7 (x = 2)", "a = 1 のとき 3 (x = 0, 2)",
                 "1 < a のとき 3 (x = 0)"}},
        Problem{"a domain of width 1 that moves past a fixed axis",
                Kind::Quadratic, {"1", "-4", "5", "a", "a+1"}, kLe, kLe,
                {"a < 1 のとき a^2 - 2a + 2 (x = a + 1)", "1 ≦ a ≦ 2 のとき 1 (x = 2)",
                 "2 < a のとき a^2 - 4a + 5 (x = a)"},
                {"a < 3/2 のとき a^2 - 4a + 5 (x = a)", "a = 3/2 のとき 5/4 (x = 3/2, 5/2)",
                 "3/2 < a のとき a^2 - 2a + 2 (x = a + 1)"}},
        Problem{"a domain of width 2 that moves past a fixed axis",
                Kind::Quadratic, {"1", "-4", "5", "a", "a+2"}, kLe, kLe,
                {"a < 0 のとき a^2 + 1 (x = a + 2)", "0 ≦ a ≦ 2 のとき 1 (x = 2)",
                 "2 < a のとき a^2 - 4a + 5 (x = a)"},
                {"a < 1 のとき a^2 - 4a + 5 (x = a)", "a = 1 のとき 2 (x = 1, 3)",
                 "1 < a のとき a^2 + 1 (x = a + 2)"}},
        Problem{"a downward parabola",
                Kind::Quadratic, {"-1", "2a", "", "0", "2"}, kLe, kLe,
                {"a < 1 のとき 4a - 4 (x = 2)", "a = 1 のとき 0 (x = 0, 2)",
                 "1 < a のとき 0 (x = 0)"},
                {"a < 0 のとき 0 (x = 0)", "0 ≦ a ≦ 2 のとき a^2 (x = a)",
                 "2 < a のとき 4a - 4 (x = 2)"}},
        Problem{"a linear function whose slope changes sign",
                Kind::Linear, {"a", "1", "-1", "2"}, kLe, kLe,
                {"a < 0 のとき 2a + 1 (x = 2)", "a = 0 のとき 1 (すべてのx)",
                 "0 < a のとき -a + 1 (x = -1)"},
                {"a < 0 のとき -a + 1 (x = -1)", "a = 0 のとき 1 (すべてのx)",
                 "0 < a のとき 2a + 1 (x = 2)"}},
        Problem{"a leading coefficient that changes sign",
                Kind::Quadratic, {"a", "", "", "-1", "2"}, kLe, kLe,
                {"a < 0 のとき 4a (x = 2)", "a = 0 のとき 0 (すべてのx)", "0 < a のとき 0 (x = 0)"},
                {"a < 0 のとき 0 (x = 0)", "a = 0 のとき 0 (すべてのx)", "0 < a のとき 4a (x = 2)"}},
        Problem{"a parameter in the constant alone",
                Kind::Quadratic, {"1", "-2", "a", "0", "3"}, kLe, kLe,
                {"a - 1 (x = 1)"}, {"a + 3 (x = 3)"}},
        Problem{"an open end",
                Kind::Quadratic, {"1", "-2a", "", "0", "2"}, kLe, kLt,
                {"a < 0 のとき 0 (x = 0)", "0 ≦ a < 2 のとき -a^2 (x = a)", "2 ≦ a のとき なし"},
                {"a < 1 のとき なし", "1 ≦ a のとき 0 (x = 0)"}},
        Problem{"boundaries that are surds",
                Kind::Quadratic, {"1", "-2a^2+4a", "", "0", "1"}, kLe, kLe,
                {"a < 1 - √2 のとき -2a^2 + 4a + 1 (x = 1)",
                 "1 - √2 ≦ a ≦ 0 のとき -a^4 + 4a^3 - 4a^2 (x = a^2 - 2a)",
                 "0 < a < 2 のとき 0 (x = 0)",
                 "2 ≦ a ≦ 1 + √2 のとき -a^4 + 4a^3 - 4a^2 (x = a^2 - 2a)",
                 "1 + √2 < a のとき -2a^2 + 4a + 1 (x = 1)"},
                {"a < (2 - √6)/2 のとき 0 (x = 0)", "a = (2 - √6)/2 のとき 0 (x = 0, 1)",
                 "(2 - √6)/2 < a < (2 + √6)/2 のとき -2a^2 + 4a + 1 (x = 1)",
                 "a = (2 + √6)/2 のとき 0 (x = 0, 1)", "(2 + √6)/2 < a のとき 0 (x = 0)"}},
        Problem{"surds on both sides of the vertex",
                Kind::Quadratic, {"1", "-2a^2", "", "0", "2"}, kLe, kLe,
                {"a < -√2 のとき -4a^2 + 4 (x = 2)", "-√2 ≦ a ≦ √2 のとき -a^4 (x = a^2)",
                 "√2 < a のとき -4a^2 + 4 (x = 2)"},
                {"a < -1 のとき 0 (x = 0)", "a = -1 のとき 0 (x = 0, 2)",
                 "-1 < a < 1 のとき -4a^2 + 4 (x = 2)", "a = 1 のとき 0 (x = 0, 2)",
                 "1 < a のとき 0 (x = 0)"}},
        Problem{"a bound that crosses the other",
                Kind::Quadratic, {"1", "", "", "a", "2"}, kLe, kLe,
                {"a ≦ 0 のとき 0 (x = 0)", "0 < a ≦ 2 のとき a^2 (x = a)", "2 < a のとき なし"},
                {"a < -2 のとき a^2 (x = a)", "a = -2 のとき 4 (x = -2, 2)",
                 "-2 < a ≦ 2 のとき 4 (x = 2)", "2 < a のとき なし"}},
        Problem{"an unbounded side",
                Kind::Quadratic, {"1", "-2a", "", "0", ""}, kLe, Relation::Blank,
                {"a < 0 のとき 0 (x = 0)", "0 ≦ a のとき -a^2 (x = a)"}, {"なし"}}));

TEST(CaseAnalysis, TellsTheGraphsItCannotSplit)
{
    using parameters::ExtremeCases;
    // A cubic, a bound of degree 2, a graph without a parameter, one without a domain.
    EXPECT_FALSE(ExtremeCases(ParametricRecord(Kind::Cubic, {"1", "a", "", "", "0", "1"}, ParameterA()),
                              ParameterA(), Extreme::Minimum));
    EXPECT_FALSE(ExtremeCases(ParametricRecord(Kind::Quadratic, {"1", "", "", "0", "a^2"}, ParameterA()),
                              ParameterA(), Extreme::Minimum));
    EXPECT_FALSE(ExtremeCases(ParametricRecord(Kind::Quadratic, {"1", "", "", "0", "1"}, ParameterA()),
                              ParameterA(), Extreme::Minimum));
    EXPECT_FALSE(ExtremeCases(ParametricRecord(Kind::Quadratic, {"1", "a", "", "0", "1"}, ParameterA(),
                                               Relation::Blank, Relation::Blank),
                              ParameterA(), Extreme::Minimum));
}

TEST(CaseAnalysis, FindsTheCaseOfAValue)
{
    const graphs::GraphRecord record =
        ParametricRecord(Kind::Quadratic, {"1", "-2a", "3", "0", "2"}, ParameterA());
    const auto cases = parameters::ExtremeCases(record, ParameterA(), Extreme::Maximum);
    ASSERT_TRUE(cases);
    ASSERT_EQ(cases->size(), 3u);
    EXPECT_TRUE((*cases)[0].range.contains(graphs::Value(Rational(1, 2))));
    EXPECT_FALSE((*cases)[0].range.contains(graphs::Value(1)));
    EXPECT_TRUE((*cases)[1].range.contains(graphs::Value(1)));
    EXPECT_TRUE((*cases)[2].range.contains(graphs::Value(100)));
}

}  // namespace
