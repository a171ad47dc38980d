// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The answers checked against an exact solver: large coefficients that nearly cancel, coordinates
// that are exact though the other is not, surds with large square factors, one line drawn over
// two domains, numbers too long to read. Each case is a few graphs as typed and the lines of the
// copied text they must give.
#include "FactsReport.h"

#include "RecordFixture.h"

#include <gtest/gtest.h>

namespace graphs {
namespace {

using testing::Record;
using testing::WithDomain;

struct AnswerCase {
    const char* name;
    GraphRecords records;
    std::vector<const char*> lines;  // each a whole line of the report
    QStringList formulas = {};       // as the labels write them
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class AnswersTable : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AnswersTable, GivesEveryDigitRight)
{
    const AnswerCase& c = GetParam();
    const QStringList lines = FactsReport(c.records, c.formulas).split(QLatin1Char('\n'));
    for (const char* line : c.lines) {
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line)))
            << "missing: " << line << "\nin:\n" << lines.join(QLatin1Char('\n')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnswersTable,
    ::testing::Values(
        // Decimals of exact values whose two terms nearly cancel, signs included.
        AnswerCase{"intercepts_cancelling", {Record(Kind::Quadratic, {"1", "1000000000000", "1"})},
                   {"x切片: (≈-1.000E+12, 0), (≈-1.000E-12, 0)"}},
        AnswerCase{"cubic_minimum_cancelling", {Record(Kind::Cubic, {"1", "1E12", "1", ""})},
                   {"極小: (≈-5.000E-13, ≈-2.500E-13)"}},
        AnswerCase{"cubic_minimum_value_cancelling", {Record(Kind::Cubic, {"1", "1000000", "1", ""})},
                   {"極小: ((-1000000 + √999999999997)/3, ≈-2.500E-07)"}},
        AnswerCase{"circle_far_from_the_axis", {Record(Kind::Circle, {"1000000", "-1E-6", "-1e6"})},
                   {"y軸との交点: (0, ≈-2000000.000), (0, ≈-5.000E-19)"}},
        // One coordinate exact where the other has no exact form.
        AnswerCase{"parabola_circle_on_its_axis",
                   {Record(Kind::Quadratic, {"1", "-2", "-2"}), Record(Kind::Circle, {"2", "1", "0"})},
                   {"グラフ1とグラフ2: (≈-0.902, (-1 + √5)/2), (≈-0.176, (-1 - √5)/2), "
                    "(≈2.176, (-1 - √5)/2), (≈2.902, (-1 + √5)/2)"}},
        AnswerCase{"conics_with_one_centre_y",
                   {Record(Kind::Circle, {"2", "", ""}), Record(Kind::Ellipse, {"3", "1", "2", ""})},
                   {"グラフ1とグラフ2: ((-1 + 3√7)/4, ≈-0.996), ((-1 + 3√7)/4, ≈0.996)"}},
        // Every square factor out of the root.
        AnswerCase{"large_square_factor", {Record(Kind::Quadratic, {"1", "", "-200280098"})},
                   {"x切片: (-10007√2, 0), (10007√2, 0)"}},
        AnswerCase{"line_ellipse_simplified",
                   {Record(Kind::Linear, {"7", "-2"}), Record(Kind::Ellipse, {"4", "3/4", "-1", "-3"})},
                   {"グラフ1とグラフ2: ((-1801 - 12√11977)/12553, (-37713 - 84√11977)/12553), "
                    "((-1801 + 12√11977)/12553, (-37713 + 84√11977)/12553)"}},
        AnswerCase{"two_circles_exact",
                   {Record(Kind::Circle, {"7", "0.25", "6"}), Record(Kind::Circle, {"3/2", "5", "0.2"})},
                   {"グラフ1とグラフ2: ((4137005 - 812√1359911)/899240, (618444 - 665√1359911)/899240), "
                    "((4137005 + 812√1359911)/899240, (618444 + 665√1359911)/899240)"}},
        // One line over two domains.
        AnswerCase{"same_line_apart",
                   {WithDomain(Record(Kind::Linear, {"2", "1"}), "0", Relation::LessOrEqual, Relation::LessOrEqual, "1"),
                    WithDomain(Record(Kind::Linear, {"2", "1"}), "2", Relation::LessOrEqual, Relation::LessOrEqual, "3")},
                   {"グラフ1: y = 2x + 1 (0 ≦ x ≦ 1)", "グラフ1とグラフ2: なし"},
                   {QStringLiteral("y = 2x + 1"), QStringLiteral("y = 2x + 1")}},
        AnswerCase{"same_line_overlapping",
                   {WithDomain(Record(Kind::Linear, {"2", "1"}), "0", Relation::LessOrEqual, Relation::Less, "2"),
                    WithDomain(Record(Kind::Linear, {"2", "1"}), "-1", Relation::Less, Relation::LessOrEqual, "1")},
                   {"グラフ1とグラフ2: 一致 (0 ≦ x ≦ 1)"}},
        AnswerCase{"same_line_once_restricted",
                   {Record(Kind::Linear, {"2", "1"}),
                    WithDomain(Record(Kind::Linear, {"2", "1"}), "0.5", Relation::Less, Relation::Blank, "")},
                   {"グラフ2: y = 2x + 1 (x > 0.5)", "グラフ1とグラフ2: 一致 (x > 0.5)"},
                   {QStringLiteral("y = 2x + 1"), QStringLiteral("y = 2x + 1")}},
        AnswerCase{"same_line_meeting_at_an_end",
                   {WithDomain(Record(Kind::Linear, {"2", "1"}), "0", Relation::LessOrEqual, Relation::LessOrEqual, "1"),
                    WithDomain(Record(Kind::Linear, {"2", "1"}), "1", Relation::LessOrEqual, Relation::Less, "3")},
                   {"グラフ1とグラフ2: (1, 3)"}},
        // Numbers too long to read, and small ones that round to nothing.
        AnswerCase{"huge_axis", {Record(Kind::Quadratic, {"1E300", "1", "1"})},
                   {"軸: x = ≈-5.000E-301", "標準形: y = (≈1.000E+300)(x + ≈5.000E-301)^2 + ≈1.000"}},
        AnswerCase{"small_root", {Record(Kind::Cubic, {"1", "", "", "-1E-11"})},
                   {"x切片: (≈0.000215, 0)"}},
        AnswerCase{"fraction_before_bracket", {Record(Kind::Quadratic, {"0.1", "-0.3", ""})},
                   {"標準形: y = (1/10)(x - 3/2)^2 - 9/40"}},
        // Marks on their own points, pair lines without a blank.
        AnswerCase{"marks_on_their_points",
                   {WithDomain(Record(Kind::Quadratic, {"1", "-2", "-3"}), "-1", Relation::LessOrEqual, Relation::Less, "2"),
                    Record(Kind::Linear, {"1", "1"})},
                   {"グラフ1: y = x^2 - 2x - 3 (-1 ≦ x < 2)", "x切片: (-1, 0), (3, 0)（定義域外）",
                    "グラフ1とグラフ2: (-1, 0), (4, 5)（定義域外）"},
                   {QStringLiteral("y = x^2 - 2x - 3"), QStringLiteral("y = x + 1")}}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace graphs
