// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What グラフの情報 says of the graphs with a parameter: the lesson's parabola in a's terms with its
// cases, the case of the current value marked; a graph beyond the class at the current value after
// 「a = 1 のとき」; the intersections in the same way; and with no parameter the report as always.
#include "ParametricAnswers.h"
#include "ParametricFixture.h"
#include "WorksheetExample.h"

#include "FactsReport.h"

#include <gtest/gtest.h>

namespace {

using graphs::Kind;
using graphs::Rational;
using graphs::Relation;

QString Report(const graphs::GraphRecords& records, const parameters::Parameters& declared,
               const QStringList& formulas)
{
    return parameters::ParametricReport(records, declared, graphs::AnswersOf(records), formulas);
}

const QStringList kLesson{"1", "-2a", "3", "0", "2"};

TEST(ParametricAnswers, TheLessonsParabolaInTheParametersTermsWithItsCases)
{
    const auto declared = ParameterA(1);
    const graphs::GraphRecord record = ParametricRecord(Kind::Quadratic, kLesson, declared);
    EXPECT_EQ(Report({record}, declared, {"y = x^2 - 2x + 3"}).toStdString(),
              "グラフ1: y = x^2 - 2ax + 3 (0 ≦ x ≦ 2)\n"
              "頂点: (a, -a^2 + 3)\n"
              "軸: x = a\n"
              "標準形: y = (x - a)^2 - a^2 + 3\n"
              "凸の向き: 下に凸\n"
              "y切片: (0, 3)\n"
              "x切片: なし (a = 1 のとき)\n"
              "最大値:\n"
              "  a < 1 のとき -4a + 7 (x = 2)\n"
              "  a = 1 のとき 3 (x = 0, 2)\n"
              "  1 < a のとき 3 (x = 0)\n"
              "最小値:\n"
              "  a < 0 のとき 3 (x = 0)\n"
              "  0 ≦ a ≦ 2 のとき -a^2 + 3 (x = a)\n"
              "  2 < a のとき -4a + 7 (x = 2)\n");

    // The window marks the case of the current value.
    const auto answers = parameters::ParametricAnswers({record}, declared, graphs::AnswersOf({record}),
                                                       {"y = x^2 - 2x + 3"});
    ASSERT_TRUE(answers[0]);
    std::vector<QString> current;
    for (const parameters::FactLine& fact : answers[0]->facts) {
        for (const parameters::CaseLine& c : fact.cases) {
            if (c.current) {
                current.push_back(c.text);
            }
        }
    }
    EXPECT_EQ(current, (std::vector<QString>{"a = 1 のとき 3 (x = 0, 2)", "0 ≦ a ≦ 2 のとき -a^2 + 3 (x = a)"}));
}

TEST(ParametricAnswers, ALineAndAMovingDomain)
{
    const auto declared = ParameterA(Rational(1, 2));
    const graphs::GraphRecord line = ParametricRecord(Kind::Linear, {"a", "1", "-1", "2"}, declared);
    const graphs::GraphRecord shifted = ParametricRecord(Kind::Linear, {"2", "a", "", ""}, declared,
                                                         Relation::Blank, Relation::Blank);
    const graphs::GraphRecord moving =
        ParametricRecord(Kind::Quadratic, {"1", "-4", "5", "a", "a+1"}, declared, Relation::LessOrEqual,
                         Relation::Less);
    const QString report = Report({line, shifted, moving}, declared, {"y = 0.5x + 1", "y = 2x + 0.5", "y = x^2 - 4x + 5"});
    for (const char* expected :
         {"グラフ1: y = ax + 1 (-1 ≦ x ≦ 2)", "傾き: a", "y切片: (0, 1)", "x切片: (-2, 0)（定義域外） (a = 0.5 のとき)",
          "最大値:", "  0 < a のとき 2a + 1 (x = 2)",
          "グラフ2: y = 2x + a", "傾き: 2", "y切片: (0, a)", "x切片: (-(1/2)a, 0)",
          "グラフ3: y = x^2 - 4x + 5 (a ≦ x < a + 1)", "頂点: (2, 1)", "標準形: y = (x - 2)^2 + 1",
          // The domain's open end: the vertex at it is not attained, nor the value there.
          "最小値:", "  a ≦ 1 のとき なし", "  1 < a ≦ 2 のとき 1 (x = 2)", "  3/2 < a のとき なし",
          "交点", "a = 0.5 のとき"}) {
        EXPECT_TRUE(report.split(QLatin1Char('\n')).contains(QString::fromUtf8(expected)))
            << expected << "\n" << report.toStdString();
    }
}

TEST(ParametricAnswers, AGraphBeyondTheClassGivesItsFactsAtTheCurrentValue)
{
    const auto declared = ParameterA(1);
    const graphs::GraphRecord cubic = ParametricRecord(Kind::Cubic, {"1", "", "-3a", "", "", ""}, declared,
                                                       Relation::Blank, Relation::Blank);
    const QString report = Report({cubic}, declared, {"y = x^3 - 3x"});
    const QString atValue = graphs::FactsReport({cubic}, {"y = x^3 - 3x"});
    // The formula in a's terms, then the line of the value, then the facts as they are at a = 1.
    EXPECT_EQ(report, QStringLiteral("グラフ1: y = x^3 - 3ax\na = 1 のとき\n") +
                          atValue.section(QLatin1Char('\n'), 1));
}

TEST(ParametricAnswers, WithoutAParameterTheReportIsAsAlways)
{
    graphs::GraphRecord parabola;
    parabola.kind = Kind::Quadratic;
    parabola.coefficients = {1, -2, -3};
    parabola.domain = graphs::MakeDomain("-1", "2", Relation::LessOrEqual, Relation::Less, true, false);
    graphs::GraphRecord line;
    line.kind = Kind::Linear;
    line.coefficients = {1, 1};
    line.domain = graphs::MakeDomain("", "", Relation::Blank, Relation::Blank, true, false);
    const graphs::GraphRecords records{parabola, line};
    const QStringList formulas{"y = x^2 - 2x - 3", "y = x + 1"};
    EXPECT_EQ(Report(records, {}, formulas).toStdString(), kWorksheetReport);
    // A declared parameter that no graph uses changes nothing either.
    EXPECT_EQ(Report(records, ParameterA(2), formulas).toStdString(), kWorksheetReport);
}

}  // namespace
