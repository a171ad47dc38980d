// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberText.h"

#include "ExactNumber.h"
#include "ExactValue.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

struct ReadCase {
    const char* text;
    double value;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ReadNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsTheNumberAtTheStart)
{
    const ReadCase c = GetParam();
    EXPECT_EQ(ReadNumber(QString::fromUtf8(c.text)), c.value) << "text: \"" << c.text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadNumberTest,
    ::testing::Values(
        ReadCase{"", 0}, ReadCase{"3", 3}, ReadCase{"-4", -4}, ReadCase{"+2.5", 2.5},
        ReadCase{"1.0", 1}, ReadCase{"01", 1}, ReadCase{".5", 0.5}, ReadCase{"5.", 5},
        ReadCase{"-.25", -0.25}, ReadCase{" 1 2 3", 123}, ReadCase{"\t-\n7", -7},
        ReadCase{"3abc", 3}, ReadCase{"abc", 0}, ReadCase{"-", 0}, ReadCase{"+", 0},
        ReadCase{".", 0}, ReadCase{"1.2.3", 1.2}, ReadCase{"1,5", 1}, ReadCase{"1E3", 1000},
        ReadCase{"1e3", 1000}, ReadCase{"2D2", 200}, ReadCase{"2d-2", 0.02},
        ReadCase{"1E", 1}, ReadCase{"1E+", 1}, ReadCase{"1E-", 1}, ReadCase{"9e99", 9e99},
        ReadCase{"1 E 2", 100}, ReadCase{"&H10", 16}, ReadCase{"&hff", 255},
        ReadCase{"&O17", 15}, ReadCase{"&o8", 0}, ReadCase{"&H", 0}, ReadCase{"&", 0},
        ReadCase{"&X1", 0}, ReadCase{"-&H10", 0}, ReadCase{"&HG", 0},
        ReadCase{"1E999", DBL_MAX}, ReadCase{"-1E999", -DBL_MAX}, ReadCase{"1E-999", 0},
        ReadCase{"1E99999999999999999999", DBL_MAX}, ReadCase{"1E308", 1e308},
        ReadCase{"　1", 0}, ReadCase{"1\r2", 1},
        ReadCase{"--1", 0}, ReadCase{"0.1", 0.1}, ReadCase{"-0", 0},
        // Leading zeros of an exponent, however many, leave its value as it is.
        ReadCase{"1E00000005", 1e5}, ReadCase{"2E+0000000000000003", 2000},
        ReadCase{"5D-00000000000000000001", 0.5}, ReadCase{"1E-0000", 1},
        ReadCase{"1E0000000000000000000400", DBL_MAX},
        // As the Japanese input method types them: full-width digits, signs and full stop, and
        // the other minus signs where a sign may stand.
        ReadCase{"３", 3}, ReadCase{"1２", 12}, ReadCase{"－２", -2}, ReadCase{"ー２", -2},
        ReadCase{"＋２", 2}, ReadCase{"０．５", 0.5}, ReadCase{"−1.5", -1.5}, ReadCase{"‐3", -3},
        ReadCase{"―3", -3}, ReadCase{"１Ｅー２", 0.01}, ReadCase{"２ｅ３", 2000},
        ReadCase{"＆Ｈ１Ｆ", 31}, ReadCase{"1ー2", 1}, ReadCase{"ーー1", 0}, ReadCase{"ー", 0},
        ReadCase{"−&H10", 0}, ReadCase{"５ｘ", 5},
        // A text that is exactly a fraction reads as the quotient; any other keeps the rule.
        ReadCase{"1/2", 0.5}, ReadCase{"-2/3", -2.0 / 3}, ReadCase{" 1 / 4 ", 0.25},
        ReadCase{"１／２", 0.5}, ReadCase{"ー１／４", -0.25}, ReadCase{"3/-4", -0.75},
        ReadCase{"0.5/0.25", 2}, ReadCase{"1E2/4", 25}, ReadCase{"&H10/4", 4},
        ReadCase{"1/0", 1}, ReadCase{"1/0.0", 1}, ReadCase{"1/", 1}, ReadCase{"/2", 0},
        ReadCase{"1/2x", 1}, ReadCase{"1/2/3", 1}, ReadCase{"1/2　", 1}, ReadCase{"1//2", 1},
        ReadCase{"1/x", 1}, ReadCase{"1E/2", 1}, ReadCase{"1/1E-999", 1},
        ReadCase{"1E300/1E-300", DBL_MAX}, ReadCase{"-1E300/1E-300", -DBL_MAX},
        ReadCase{"1E-300/1E300", 0}, ReadCase{"0/5", 0}));

// The rule's real and its exact rational are one reading: the real is the nearest to the exact
// value, on every text of the table above.
TEST_P(ReadNumberTest, AgreesWithTheExactReading)
{
    const QString text = QString::fromUtf8(GetParam().text);
    EXPECT_EQ(ReadNumber(text), graphs::ToDouble(graphs::ReadExact(text)))
        << "text: \"" << GetParam().text << "\"";
}

TEST(ReadNumber, HandlesAnyBytesAndLongTexts)
{
    QString digits(100000, QLatin1Char('9'));
    EXPECT_EQ(ReadNumber(digits), DBL_MAX);
    EXPECT_EQ(ReadNumber(QStringLiteral("0.") + QString(5000, QLatin1Char('0')) + "1"), 0.0);
    QString garbage;
    for (int i = 0; i < 0x800; ++i) {
        garbage += QChar(static_cast<char16_t>(i * 37 % 0xD7FF));
    }
    EXPECT_TRUE(std::isfinite(ReadNumber(garbage)));
    EXPECT_TRUE(std::isfinite(ReadNumber(QString::fromUtf8("\xff\xfe\x00", 3))));
}

struct PrintCase {
    double value;
    const char* text;
};

void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.value; }

class PrintFormTest : public ::testing::TestWithParam<PrintCase> {};

TEST_P(PrintFormTest, WritesSignDigitsAndOneBlank)
{
    const PrintCase c = GetParam();
    EXPECT_EQ(PrintForm(c.value), QString::fromUtf8(c.text)) << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintFormTest,
    ::testing::Values(PrintCase{3, " 3 "}, PrintCase{-2, "-2 "}, PrintCase{0, " 0 "},
                      PrintCase{-0.0, " 0 "}, PrintCase{0.5, " 0.5 "}, PrintCase{-0.5, "-0.5 "},
                      PrintCase{-0.25, "-0.25 "}, PrintCase{100, " 100 "}, PrintCase{16, " 16 "},
                      PrintCase{2.5, " 2.5 "}, PrintCase{0.1 + 0.2, " 0.3 "},
                      PrintCase{1.0 / 3, " 0.333333333333333 "},
                      PrintCase{123456789012345, " 123456789012345 "},
                      PrintCase{1e15, " 1E+15 "}, PrintCase{1e20, " 1E+20 "},
                      PrintCase{-1.5e300, "-1.5E+300 "}, PrintCase{0.0001, " 0.0001 "},
                      PrintCase{1.5e-7, " 1.5E-07 "}, PrintCase{DBL_MAX, " 1.79769313486232E+308 "},
                      PrintCase{INFINITY, " ∞ "}, PrintCase{-INFINITY, "-∞ "},
                      PrintCase{NAN, " NaN "}));

}  // namespace
