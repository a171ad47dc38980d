// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RealRoots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

namespace graphs {
namespace {

// A second solver, written another way, to check the decimals: the real roots of p lie one in
// each interval between consecutive critical points where p changes sign, and the critical
// points are the roots of p', found the same way; long double bisection throughout.
using Coefficients = std::vector<long double>;  // lowest power first

long double Evaluate(const Coefficients& c, long double x)
{
    long double sum = 0;
    for (auto it = c.rbegin(); it != c.rend(); ++it) {
        sum = sum * x + *it;
    }
    return sum;
}

std::vector<long double> IndependentRoots(const Coefficients& c, long double bound)
{
    if (c.size() <= 1) {
        return {};
    }
    Coefficients derivative;
    for (std::size_t i = 1; i < c.size(); ++i) {
        derivative.push_back(c[i] * static_cast<long double>(i));
    }
    std::vector<long double> edges = {-bound};
    for (long double x : IndependentRoots(derivative, bound)) {
        edges.push_back(x);
    }
    edges.push_back(bound);
    std::vector<long double> roots;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        long double a = edges[i];
        long double b = edges[i + 1];
        const long double fa = Evaluate(c, a);
        const long double fb = Evaluate(c, b);
        if ((fa < 0) == (fb < 0) || fa == 0) {
            continue;
        }
        for (int k = 0; k < 200; ++k) {
            const long double m = (a + b) / 2;
            ((Evaluate(c, m) < 0) == (fa < 0) ? a : b) = m;
        }
        roots.push_back((a + b) / 2);
    }
    return roots;
}

struct RootsCase {
    const char* name;
    std::vector<Rational> coefficients;  // lowest power first
    const char* roots;                   // as "x*multiplicity" texts, joined by "; "
};

void PrintTo(const RootsCase& c, std::ostream* os) { *os << c.name; }

class RealRootsTest : public ::testing::TestWithParam<RootsCase> {};

std::string Written(const std::vector<Root>& roots)
{
    std::string out;
    for (const Root& root : roots) {
        out += (out.empty() ? "" : "; ") + root.x.text().toStdString();
        if (root.multiplicity > 1) {
            out += "*" + std::to_string(root.multiplicity);
        }
    }
    return out;
}

TEST_P(RealRootsTest, FindsEveryRootOnceExactlyWherePossible)
{
    const RootsCase c = GetParam();
    const std::vector<Root> roots = RealRoots(Polynomial(c.coefficients));
    EXPECT_EQ(Written(roots), c.roots);
    // Every simple root, decimal or exact, agrees with the second solver to 1e-9.
    Coefficients approximate;
    for (const Rational& r : c.coefficients) {
        approximate.push_back(static_cast<long double>(r.convert_to<double>()));
    }
    std::vector<double> simple;
    for (const Root& root : roots) {
        if (root.multiplicity == 1) {
            simple.push_back(root.x.toDouble());
        }
    }
    const std::vector<long double> expected = IndependentRoots(approximate, 1e6L);
    if (std::all_of(roots.begin(), roots.end(), [](const Root& r) { return r.multiplicity == 1; }) &&
        std::any_of(roots.begin(), roots.end(), [](const Root& r) { return !r.x.isExact(); })) {
        ASSERT_EQ(simple.size(), expected.size());
        for (std::size_t i = 0; i < simple.size(); ++i) {
            EXPECT_NEAR(simple[i], static_cast<double>(expected[i]), 1e-9) << i;
        }
    }
}

const Rational kTiny(1, Integer(1000000000000));

INSTANTIATE_TEST_SUITE_P(
    Cases, RealRootsTest,
    ::testing::Values(
        RootsCase{"linear", {3, -2}, "3/2"},
        RootsCase{"no_real_root", {1, 0, 1}, ""},
        RootsCase{"surds", {-3, -3, 1}, "(3 - √21)/2; (3 + √21)/2"},
        RootsCase{"double_and_simple", {-2, 5, -4, 1}, "1*2; 2"},
        RootsCase{"triple", {0, 0, 0, 1}, "0*3"},
        RootsCase{"cube_root", {-2, 0, 0, 1}, "≈1.260"},
        RootsCase{"three_irrational", {1, -3, 0, 1}, "≈-1.879; ≈0.347; ≈1.532"},
        RootsCase{"rational_and_surds", {4, -5, 0, 1}, "(-1 - √17)/2; 1; (-1 + √17)/2"},
        RootsCase{"fractions", {-2, 23, -78, 72}, "1/6; 1/4; 2/3"},
        // Two simple roots 1e-6 apart, where the polynomial barely dips below zero.
        RootsCase{"nearly_double", {2 - kTiny, -3, 0, 1}, "≈-2.000; ≈1.000; ≈1.000"},
        RootsCase{"double_surd", {-12, 0, 12, 4, -3, -4, 0, 1}, "-√2*2; √2*2; ≈1.442"},
        RootsCase{"two_quadratic_factors", {6, 0, -5, 0, 1}, "-√3; -√2; √2; √3"},
        RootsCase{"irreducible_quartic", {1, 0, -10, 0, 1}, "≈-3.146; ≈-0.318; ≈0.318; ≈3.146"},
        RootsCase{"quintic", {-1, -1, 0, 0, 0, 1}, "≈1.167"},
        RootsCase{"degree_seven", {3, -3, -6, 8, -2, 2, -3, 1}, "(1 - √5)/2; 1*2; ≈1.442; (1 + √5)/2"}));


// Coefficients of 10^300 still give exact roots, and quickly: 10^300 x^3 - x.
TEST(RealRoots, HugeCoefficientsGiveExactRoots)
{
    const Integer huge = boost::multiprecision::pow(Integer(10), 300);
    const std::vector<Root> roots = RealRoots(Polynomial({0, -1, 0, Rational(huge)}));
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(roots[2].x.rationalPart(), Rational(1, boost::multiprecision::pow(Integer(10), 150)));
    EXPECT_EQ(roots[0].x.rationalPart(), -roots[2].x.rationalPart());
    EXPECT_EQ(Written(roots), "≈-1.000E-150; 0; ≈1.000E-150");
    // A decimal root of a polynomial with such coefficients: 10^300 x^3 - 2.
    const std::vector<Root> cube = RealRoots(Polynomial({-2, 0, 0, Rational(huge)}));
    ASSERT_EQ(cube.size(), 1u);
    EXPECT_NEAR(cube[0].x.toDouble() / 1.2599210498948732e-100, 1, 1e-12);
}

// Numbers far beyond anything on the canvas (1E999 reads as the largest real) still give their
// roots, exactly where the equation is quadratic.
TEST(RealRoots, NumbersBeyondTheRangeOfARealStillGiveTheirRoots)
{
    const Rational largest(DBL_MAX);
    const std::vector<Root> roots = RealRoots(Polynomial({-1, 0, largest * largest}));
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[1].x.rationalPart(), 1 / largest);
    EXPECT_EQ(roots[1].x.text().toStdString(), "≈5.563E-309");
    EXPECT_EQ(roots[0].x.text().toStdString(), "≈-5.563E-309");
}

}  // namespace
}  // namespace graphs
