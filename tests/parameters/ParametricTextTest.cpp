// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reading rule of texts with a parameter: what reads as a polynomial in it and what the
// plotters then read; every other text, and every text while no parameter is declared, reads by
// the program's number rule as it always did.
#include "ExactNumber.h"
#include "ParametricFixture.h"
#include "ParametricText.h"

#include <gtest/gtest.h>

namespace {

using graphs::Rational;
using parameters::Parameters;

struct ReadingRow {
    const char* text;
    // What the plotters read at a = 3/2 and at a = 1/3; for a text that is no parametric text,
    // the text itself.
    const char* atThreeHalves;
    const char* atOneThird;
};

void PrintTo(const ReadingRow& row, std::ostream* os) { *os << row.text; }

class ParametricReading : public ::testing::TestWithParam<ReadingRow> {};

TEST_P(ParametricReading, ReadsAtTheParametersValueOrLeavesTheText)
{
    const ReadingRow& row = GetParam();
    const QString text = QString::fromUtf8(row.text);
    EXPECT_EQ(parameters::ReadableText(text, ParameterA(Rational(3, 2))).toStdString(), row.atThreeHalves);
    EXPECT_EQ(parameters::ReadableText(text, ParameterA(Rational(1, 3))).toStdString(), row.atOneThird);
    // With no parameter declared the text goes to the number rule untouched.
    EXPECT_EQ(parameters::ReadableText(text, {}), text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParametricReading,
    ::testing::Values(
        // The forms a teacher types.
        ReadingRow{"a", "1.5", "1/3"}, ReadingRow{"-2a", "-3", "-2/3"},
        ReadingRow{"a+1", "2.5", "4/3"}, ReadingRow{"-a/2", "-0.75", "-1/6"},
        ReadingRow{"(a-1)/2", "0.25", "-1/3"}, ReadingRow{"2-a", "0.5", "5/3"},
        ReadingRow{"a^2", "2.25", "1/9"}, ReadingRow{"a²", "2.25", "1/9"},
        ReadingRow{"-a^2+1", "-1.25", "8/9"},
        // The number rule's blanks, full-width forms and minus signs.
        ReadingRow{" - 2 a ", "-3", "-2/3"}, ReadingRow{"ー２ａ", "-3", "-2/3"},
        ReadingRow{"ａ＋１", "2.5", "4/3"}, ReadingRow{"−a^２", "-2.25", "-1/9"},
        ReadingRow{"0.5a+1E1", "10.75", "61/6"}, ReadingRow{"3(a-1)", "1.5", "-2"},
        ReadingRow{"a*a", "2.25", "1/9"}, ReadingRow{"1/3a", "0.5", "1/9"},
        ReadingRow{"a-a", "0", "0"}, ReadingRow{"(a+1)^2", "6.25", "16/9"},
        // Texts that are no parametric texts read by the number rule.
        ReadingRow{"3abc", "3abc", "3abc"}, ReadingRow{"k", "k", "k"},
        ReadingRow{"A", "A", "A"}, ReadingRow{"a^3", "a^3", "a^3"},
        ReadingRow{"a*a*a", "a*a*a", "a*a*a"}, ReadingRow{"a(a+1)a", "a(a+1)a", "a(a+1)a"},
        ReadingRow{"2+3", "2+3", "2+3"}, ReadingRow{"-2/3", "-2/3", "-2/3"},
        ReadingRow{"&Ha", "&Ha", "&Ha"}, ReadingRow{"a/0", "a/0", "a/0"},
        ReadingRow{"a/a", "a/a", "a/a"}, ReadingRow{"a2", "a2", "a2"},
        ReadingRow{"a+", "a+", "a+"}, ReadingRow{"(a", "(a", "(a"},
        ReadingRow{"a=1", "a=1", "a=1"}, ReadingRow{"", "", ""},
        ReadingRow{"a^-1", "a^-1", "a^-1"}, ReadingRow{"√a", "√a", "√a"}));

TEST(ParametricReading, ATextWithTwoParametersOrAnUndeclaredOneReadsByTheNumberRule)
{
    Parameters declared = ParameterA(2);
    declared.push_back({QLatin1Char('k'), 3});
    EXPECT_EQ(parameters::ReadableText(QStringLiteral("2k"), declared), QStringLiteral("6"));
    EXPECT_EQ(parameters::ReadableText(QStringLiteral("a+k"), declared), QStringLiteral("a+k"));
    EXPECT_EQ(parameters::ReadableText(QStringLiteral("m"), declared), QStringLiteral("m"));
    // What the number rule then makes of them.
    EXPECT_EQ(graphs::ReadExact(QStringLiteral("a+k")), 0);
    EXPECT_EQ(graphs::ReadExact(QStringLiteral("2-a")), 2);
    EXPECT_EQ(graphs::ReadExact(QStringLiteral("&Ha")), 10);
}

TEST(ParametricReading, BracketsTooDeepOrTextsAsLongAsABoxHoldsReadByTheNumberRule)
{
    const auto declared = ParameterA(2);
    const QString deep = QString(32, QLatin1Char('(')) + QLatin1Char('a') + QString(32, QLatin1Char(')'));
    EXPECT_EQ(parameters::ReadableText(deep, declared), QStringLiteral("2"));
    const QString deeper = QLatin1Char('(') + deep + QLatin1Char(')');
    EXPECT_EQ(parameters::ReadableText(deeper, declared), deeper);
    const QString full = QString(32767, QLatin1Char('('));
    EXPECT_EQ(parameters::ReadableText(full, declared), full);
    QString sum = QStringLiteral("a");
    while (sum.size() < 32760) {
        sum += QStringLiteral("+a-a");
    }
    EXPECT_EQ(parameters::ReadableText(sum, declared), QStringLiteral("2"));
}

TEST(ParametricReading, ADialogsTextsAreReadTogether)
{
    const parameters::DialogTexts texts = parameters::ReadDialogTexts(
        {QStringLiteral("1"), QStringLiteral("-2a"), QStringLiteral("3")}, ParameterA(2));
    EXPECT_TRUE(texts.parametric);
    EXPECT_EQ(texts.read, (QStringList{QStringLiteral("1"), QStringLiteral("-4"), QStringLiteral("3")}));
    EXPECT_FALSE(parameters::ReadDialogTexts({QStringLiteral("1"), QStringLiteral("2b")}, ParameterA(2))
                     .parametric);
}

}  // namespace
