// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A parameter's value as a text the number rule reads back exactly, and its slider's grid.
#include "ExactNumber.h"
#include "Parameter.h"

#include <gtest/gtest.h>

namespace {

using graphs::Rational;
using parameters::Parameter;

TEST(ExactText, WritesDecimalsWhereTheyEndAndFractionsElseAndReadsBackExactly)
{
    const struct {
        Rational value;
        const char* text;
    } rows[] = {
        {Rational(3), "3"},          {Rational(-1, 4), "-0.25"}, {Rational(1, 10), "0.1"},
        {Rational(-3, 2), "-1.5"},   {Rational(1, 3), "1/3"},    {Rational(-2, 7), "-2/7"},
        {Rational(0), "0"},          {Rational(1, 1024), "0.0009765625"},
        {Rational(123456789, 1000), "123456.789"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(parameters::ExactText(row.value).toStdString(), row.text);
        EXPECT_EQ(graphs::ReadExact(parameters::ExactText(row.value)), row.value) << row.text;
    }
    // The value of a real read from a long mantissa comes back as that real.
    const Rational real = graphs::ReadExact(QStringLiteral("0.1234567890123456789012345678901234567890"
                                                           "1234567890123456789012345678901234567890"
                                                           "12345678901234567890123"));
    EXPECT_EQ(graphs::ReadDouble(parameters::ExactText(real)), real.convert_to<double>());
}

TEST(SliderGrid, RunsFromTheMinimumByStepsAndFindsTheNearestPosition)
{
    const Parameter a{QLatin1Char('a'), 1};  // -5 .. 5 by 0.1
    EXPECT_EQ(parameters::LastPosition(a), 100);
    EXPECT_EQ(parameters::ValueAt(a, 0), -5);
    EXPECT_EQ(parameters::ValueAt(a, 60), 1);
    EXPECT_EQ(parameters::ValueAt(a, 500), 5);
    EXPECT_EQ(parameters::PositionOf(a, Rational(1)), 60);
    EXPECT_EQ(parameters::PositionOf(a, Rational(1, 4)), 53);  // 5.25 steps from -5: nearest 53
    EXPECT_EQ(parameters::PositionOf(a, Rational(-9)), 0);
    EXPECT_EQ(parameters::PositionOf(a, Rational(9)), 100);
    // A step that does not divide the range stops below the maximum.
    const Parameter k{QLatin1Char('k'), 0, 0, 1, Rational(3, 10)};
    EXPECT_EQ(parameters::LastPosition(k), 3);
    EXPECT_EQ(parameters::ValueAt(k, 3), Rational(9, 10));
    EXPECT_FALSE(parameters::RangeIsUsable(1, 1, Rational(1, 10)));
    EXPECT_FALSE(parameters::RangeIsUsable(0, 1, 0));
    EXPECT_FALSE(parameters::RangeIsUsable(0, 100000, Rational(1, 10)));
}

TEST(ParameterNames, ANewParameterTakesTheFirstFreeLetterOfAKMT)
{
    parameters::Parameters declared;
    EXPECT_EQ(parameters::FirstFreeName(declared), QLatin1Char('a'));
    declared.push_back({QLatin1Char('a')});
    declared.push_back({QLatin1Char('m')});
    EXPECT_EQ(parameters::FirstFreeName(declared), QLatin1Char('k'));
    declared.push_back({QLatin1Char('k')});
    declared.push_back({QLatin1Char('t')});
    EXPECT_FALSE(parameters::FirstFreeName(declared).has_value());
}

}  // namespace
