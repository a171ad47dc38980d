// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExactNumber.h"
#include "ExactValue.h"
#include "RecordRules.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace graphs {
namespace {

struct ExactCase {
    const char* text;
    const char* exact;  // as RationalText writes it
};

void PrintTo(const ExactCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ReadExactTest : public ::testing::TestWithParam<ExactCase> {};

TEST_P(ReadExactTest, KeepsTheTypedNumberExactly)
{
    const ExactCase c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    const Rational exact = ReadExact(text);
    EXPECT_EQ(RationalText(exact).toStdString(), c.exact);
    EXPECT_EQ(ReadDouble(text), ToDouble(exact));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadExactTest,
    ::testing::Values(
        ExactCase{"0.1", "1/10"}, ExactCase{"-0.3", "-3/10"}, ExactCase{"1/3", "1/3"},
        ExactCase{"-2/3", "-2/3"}, ExactCase{"０．１", "1/10"}, ExactCase{"ー１／３", "-1/3"},
        ExactCase{"0.1/0.3", "1/3"}, ExactCase{"2.50", "5/2"}, ExactCase{"1E-3", "1/1000"},
        ExactCase{"1.5D2", "150"}, ExactCase{"&H10", "16"}, ExactCase{"&O17", "15"},
        ExactCase{"007", "7"}, ExactCase{"0.0000", "0"}, ExactCase{"", "0"}, ExactCase{"abc", "0"},
        ExactCase{"1/0", "1"}, ExactCase{"3abc", "3"}, ExactCase{"1.2.3", "6/5"},
        ExactCase{"12345678901234567890", "12345678901234567890"},
        ExactCase{"0.12345678901234567890123", "12345678901234567890123/100000000000000000000000"},
        ExactCase{"&HFFFFFFFFFFFFFFFFF", "295147905179352825855"},
        // Beyond the range of a real the exact value is the real the rule reads.
        ExactCase{"1E999", "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368"},
        ExactCase{"1E-999", "0"}, ExactCase{"1E300/1E-300", "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368"}));

TEST(ReadExact, TakesAMantissaOfMoreThanAHundredDigitsAsItsReal)
{
    const QString digits = QStringLiteral("0.") + QString(150, QLatin1Char('3'));
    EXPECT_EQ(ReadExact(digits), Rational(ReadDouble(digits)));
    const QString hundred = QStringLiteral("0.") + QString(100, QLatin1Char('3'));
    EXPECT_NE(ReadExact(hundred), Rational(ReadDouble(hundred)));
    EXPECT_EQ(ReadExact(QString(100000, QLatin1Char('9'))), Rational(DBL_MAX));
    EXPECT_EQ(ReadExact(QStringLiteral("&H") + QString(5000, QLatin1Char('F'))), Rational(DBL_MAX));
}

// Every value a typed text reads as passes for a reading; values no text reads as do not.
TEST(ReadExact, ItsValuesAndNoOthersAreReadings)
{
    const QString longMantissa = QStringLiteral("0.") + QString(150, QLatin1Char('3'));
    for (const QString& text :
         {QStringLiteral("0.1"), QStringLiteral("-2/7"), QStringLiteral("1E999"), QStringLiteral("1E-999"),
          QStringLiteral("1/1E999"), QStringLiteral("1E300/1E-300"), QStringLiteral("&HFFFFFFFFFFFFFFFFF"),
          QStringLiteral("1.234567890123456789012345678901234567890123456789E-300/3.3333333333333333E+7"),
          longMantissa, QStringLiteral("1/") + longMantissa, QString(100, QLatin1Char('9')) + QStringLiteral("/7"),
          QStringLiteral("4.9E-324")}) {
        EXPECT_TRUE(IsReading(ReadExact(text))) << text.toStdString();
    }
    const Integer thousand(std::string(1000, '7'));
    EXPECT_FALSE(IsReading(Rational(thousand, Integer(std::string(999, '3') + "1"))));
    EXPECT_FALSE(IsReading(Rational(Integer(std::string(101, '7')), 3)));
    EXPECT_FALSE(IsReading(Rational(DBL_MAX) * 2));
    EXPECT_FALSE(IsReading(Rational(1, Integer(1) << 1100)));
}

}  // namespace
}  // namespace graphs
