// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Decimal.h"
#include "ExactValue.h"

#include <gtest/gtest.h>

namespace graphs {
namespace {

struct SurdCase {
    Rational a;
    Rational b;
    Rational radicand;
    const char* text;
};

void PrintTo(const SurdCase& c, std::ostream* os) { *os << c.text; }

class SurdTextTest : public ::testing::TestWithParam<SurdCase> {};

TEST_P(SurdTextTest, WritesItAsATextbookDoes)
{
    const SurdCase c = GetParam();
    const Value value = Value::Surd(c.a, c.b, c.radicand);
    EXPECT_EQ(value.text().toStdString(), c.text);
    const double expected = c.a.convert_to<double>() +
                            c.b.convert_to<double>() * std::sqrt(c.radicand.convert_to<double>());
    EXPECT_NEAR(value.toDouble(), expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SurdTextTest,
    ::testing::Values(SurdCase{3, 0, 2, "3"}, SurdCase{Rational(-3, 2), 0, 5, "-3/2"},
                      SurdCase{0, 1, 12, "2√3"}, SurdCase{0, -1, 2, "-√2"},
                      SurdCase{1, -1, 2, "1 - √2"}, SurdCase{-1, 1, 2, "-1 + √2"},
                      SurdCase{Rational(3, 2), Rational(1, 2), 23, "(3 + √23)/2"},
                      SurdCase{Rational(-3, 2), Rational(-1, 2), 5, "(-3 - √5)/2"},
                      SurdCase{0, Rational(1, 2), 2, "√2/2"}, SurdCase{0, Rational(-3, 2), 2, "-3√2/2"},
                      SurdCase{0, 1, Rational(1, 2), "√2/2"}, SurdCase{0, 1, Rational(9, 4), "3/2"},
                      SurdCase{1, 1, 0, "1"}, SurdCase{2, 3, 72, "2 + 18√2"},
                      SurdCase{Rational(1, 2), 1, 3, "(1 + 2√3)/2"},
                      SurdCase{0, 1, 4 * 4001 * 4001, "8002"},
                      SurdCase{0, 1, Rational(20, 9), "2√5/3"}));

TEST(Value, ApproximateValuesHaveThreeDecimalsMarked)
{
    EXPECT_EQ(Value::Approximate(1.25992).text().toStdString(), "≈1.260");
    EXPECT_EQ(Value::Approximate(-2.5).text().toStdString(), "≈-2.500");
    // Below 0.001 three significant digits, below 0.0001 in exponent form: never 0.000.
    EXPECT_EQ(Value::Approximate(-0.0004).text().toStdString(), "≈-0.000400");
    EXPECT_EQ(Value::Approximate(0.00099996).text().toStdString(), "≈0.001");
    EXPECT_EQ(Value::Approximate(0.0000999996).text().toStdString(), "≈1.000E-04");
    EXPECT_EQ(Value::Approximate(999999999999.9996).text().toStdString(), "≈1.000E+12");
    EXPECT_EQ(Value::Approximate(-999999999999.9).text().toStdString(), "≈-999999999999.900");
    EXPECT_EQ(Value::Approximate(1e300).text().toStdString(), "≈1.000E+300");
    EXPECT_EQ(Value::Approximate(-2.5e-7).text().toStdString(), "≈-2.500E-07");
    // An exact value too long to read is written as its decimal.
    const Rational huge(boost::multiprecision::pow(Integer(10), 60));
    EXPECT_EQ(Value(huge).text().toStdString(), "≈1.000E+60");
    EXPECT_TRUE(Value(huge).isExact());
    // So is one with an integer of more digits than a real holds.
    EXPECT_EQ(Value(Rational(Integer("123456789012345"))).text().toStdString(), "123456789012345");
    EXPECT_EQ(Value(Rational(Integer("1234567890123456"))).text().toStdString(), "≈1.235E+15");
    EXPECT_EQ(Value(Rational(1, Integer("3000000000000000"))).text().toStdString(), "≈3.333E-16");
}

// Decimals of exact rationals: halves rounded up at every order, a rounding that carries into
// the next power of ten, and exponents far beyond a real's (numbers of 1500 digits).
TEST(Value, DecimalsRoundExactHalvesUpAtEveryOrder)
{
    const Integer big = boost::multiprecision::pow(Integer(10), 1500);
    const struct {
        Rational value;
        const char* text;
    } cases[] = {
        {Rational(15, 10000), "0.002"},
        {Rational(20005, 10000), "2.001"},
        {Rational(9999995, 10000), "1000.000"},
        {Rational(25, 100000), "0.000250"},
        {Rational(99995, 100000000), "0.001"},
        {Rational(10005, 1000000000), "1.001E-05"},
        {Rational(-3, 2) * Rational(Integer(1000000000000)), "-1.500E+12"},
        {Rational(boost::multiprecision::pow(Integer(10), 1400)), "1.000E+1400"},
        {Rational(big), "1.000E+1500"},
        {Rational(big - 1), "1.000E+1500"},
        {Rational(Integer(1), big), "1.000E-1500"},
        {Rational(Integer(-15), big), "-1.500E-1499"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecimalText(c.value).toStdString(), c.text) << c.text;
    }
}

TEST(Value, ArithmeticStaysExactInOneField)
{
    const Value r = Value::Surd(1, 1, 2);  // 1 + √2
    EXPECT_EQ((r * r).text().toStdString(), "3 + 2√2");
    EXPECT_EQ((Value(1) / r).text().toStdString(), "-1 + √2");
    EXPECT_EQ((r - Value::SquareRoot(2)).text().toStdString(), "1");
    EXPECT_FALSE((r + Value::SquareRoot(3)).isExact());
    EXPECT_NEAR((r + Value::SquareRoot(3)).toDouble(), 1 + std::sqrt(2.0) + std::sqrt(3.0), 1e-12);
}

TEST(Value, ComparesExactly)
{
    EXPECT_LT(Value::Surd(1, -1, 2).sign(), 0);  // 1 - √2
    EXPECT_GT(Value::Surd(-1, 1, 2).sign(), 0);
    // 140/99 < √2 < 99/70
    EXPECT_GT(Value::Surd(Rational(-140, 99), 1, 2).sign(), 0);
    EXPECT_LT(Value::Surd(Rational(-99, 70), 1, 2).sign(), 0);
    EXPECT_TRUE(Value::SquareRoot(8) == Value::Surd(0, 2, 2));
    EXPECT_TRUE(Value::SquareRoot(2) < Value(Rational(141422, 100000)));
}

}  // namespace
}  // namespace graphs
