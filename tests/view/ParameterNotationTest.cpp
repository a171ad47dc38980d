// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The graphs of the 文字定数 lessons as the large view writes them: in a's terms with its value,
// a graph beyond the polynomials and circles at its value followed by a's, a graph without a parameter as it
// always was.
#include "ParameterNotation.h"

#include "../parameters/ParametricFixture.h"

#include <gtest/gtest.h>

namespace {

using graphs::Kind;

struct LabelRow {
    const char* name;
    Kind kind;
    QStringList texts;
    graphs::Rational value;
    const char* written;  // as the plane writes it, in one line
    const char* spoken;   // as the screen reader is told
};

void PrintTo(const LabelRow& row, std::ostream* os) { *os << row.name; }

class TermsLabelTable : public testing::TestWithParam<LabelRow> {};

TEST_P(TermsLabelTable, WritesTheGraphInTheParametersTermsWithItsValue)
{
    const LabelRow& row = GetParam();
    const parameters::Parameters declared = ParameterA(row.value);
    const std::vector<view::TermsLabel> labels =
        view::TermsLabels({ParametricRecord(row.kind, row.texts, declared)}, declared);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(view::PlainText(labels[0].text), QString::fromUtf8(row.written));
    EXPECT_EQ(labels[0].plain, QString::fromUtf8(row.spoken));
}

INSTANTIATE_TEST_SUITE_P(
    Lessons, TermsLabelTable,
    testing::Values(
        LabelRow{"AxisPastAFixedDomain", Kind::Quadratic, {"1", "-2a", "3", "0", "2"}, 1,
                 "y = x² − 2ax + 3 (0 ≦ x ≦ 2) (a = 1)", "y = x^2 - 2ax + 3 (a = 1)"},
        LabelRow{"DomainPastAFixedAxis", Kind::Quadratic, {"1", "-4", "5", "a", "a+1"}, graphs::Rational(-1, 3),
                 "y = x² − 4x + 5 (a ≦ x ≦ a + 1) (a = −1/3)", "y = x^2 - 4x + 5 (a = -1/3)"},
        LabelRow{"SlopeThatChangesSign", Kind::Linear, {"a-1", "2", "", ""}, graphs::Rational(1, 4),
                 "y = (a − 1)x + 2 (a = 0.25)", "y = (a - 1)x + 2 (a = 0.25)"},
        LabelRow{"CircleCentre", Kind::Circle, {"2", "a", "1-a"}, 1, "(x − a)² + (y − (−a + 1))² = 4 (a = 1)",
                 "(x - a)^2 + (y - (-a + 1))^2 = 4 (a = 1)"},
        LabelRow{"CircleRadius", Kind::Circle, {"a", "0", "-2"}, 3, "x² + (y + 2)² = a² (a = 3)",
                 "x^2 + (y + 2)^2 = a^2 (a = 3)"},
        LabelRow{"EllipseAtItsValue", Kind::Ellipse, {"2", "1", "a", "0"}, 1, "(x − 1)² + 4y² = 4 (a = 1)",
                 "(x - 1)^2 + 4y^2 = 4 (a = 1)"}),
    [](const testing::TestParamInfo<LabelRow>& info) { return std::string(info.param.name); });

TEST(TermsLabels, AGraphWithoutAParameterKeepsItsOwnLabel)
{
    const parameters::Parameters declared = ParameterA();
    const graphs::GraphRecords records{ParametricRecord(Kind::Quadratic, {"1", "-2a", "3", "", ""}, declared),
                                       ParametricRecord(Kind::Linear, {"1", "1", "", ""}, {})};
    const std::vector<view::TermsLabel> labels = view::TermsLabels(records, declared);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_FALSE(labels[0].text.empty());
    EXPECT_TRUE(labels[1].text.empty());
    EXPECT_TRUE(labels[1].plain.isEmpty());
    EXPECT_TRUE(view::TermsLabels(records, {}).back().text.empty());
}

}  // namespace
