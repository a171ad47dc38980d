// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "IntegerPolynomial.h"

#include <cstdint>

namespace graphs {

namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::numerator;
using Residue = std::uint64_t;

// Arithmetic modulo the prime 2^61 - 1.
constexpr Residue kPrime = (Residue(1) << 61) - 1;

Residue MultiplyMod(Residue a, Residue b)
{
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    Residue r = static_cast<Residue>(product & kPrime) + static_cast<Residue>(product >> 61);
    return r >= kPrime ? r - kPrime : r;
}

Residue SubtractMod(Residue a, Residue b) { return a >= b ? a - b : a + kPrime - b; }

Residue PowerMod(Residue a, Residue e)
{
    Residue out = 1;
    for (; e != 0; e >>= 1) {
        if ((e & 1) != 0) {
            out = MultiplyMod(out, a);
        }
        a = MultiplyMod(a, a);
    }
    return out;
}

Residue Reduce(const Integer& c)
{
    Integer r = c % Integer(kPrime);
    if (r < 0) {
        r += kPrime;
    }
    return r.convert_to<Residue>();
}

using ModularPolynomial = std::vector<Residue>;

void Trim(ModularPolynomial& p)
{
    while (!p.empty() && p.back() == 0) {
        p.pop_back();
    }
}

// The degree of the greatest common divisor of two polynomials modulo the prime.
int ModularGcdDegree(ModularPolynomial a, ModularPolynomial b)
{
    Trim(a);
    Trim(b);
    while (!b.empty()) {
        const Residue inverse = PowerMod(b.back(), kPrime - 2);
        while (a.size() >= b.size()) {
            const Residue factor = MultiplyMod(a.back(), inverse);
            const std::size_t shift = a.size() - b.size();
            for (std::size_t i = 0; i < b.size(); ++i) {
                a[shift + i] = SubtractMod(a[shift + i], MultiplyMod(factor, b[i]));
            }
            Trim(a);
            if (a.empty()) {
                break;
            }
        }
        std::swap(a, b);
    }
    return static_cast<int>(a.size()) - 1;
}

}  // namespace

IntegerPolynomial PrimitiveMultiple(const Polynomial& p)
{
    Integer common = 1;
    for (const Rational& c : p.coefficients()) {
        common = boost::multiprecision::lcm(common, denominator(c));
    }
    IntegerPolynomial out;
    if (p.isZero()) {
        return out;
    }
    Integer content = 0;
    for (const Rational& c : p.coefficients()) {
        out.push_back(numerator(c) * (common / denominator(c)));
        content = boost::multiprecision::gcd(content, out.back());
    }
    if (!out.empty() && out.back() < 0) {
        content = -content;
    }
    for (Integer& c : out) {
        c /= content;
    }
    return out;
}

Polynomial ToPolynomial(const IntegerPolynomial& p)
{
    return Polynomial(std::vector<Rational>(p.begin(), p.end()));
}

IntegerPolynomial Derivative(const IntegerPolynomial& p)
{
    IntegerPolynomial out;
    for (std::size_t i = 1; i < p.size(); ++i) {
        out.push_back(p[i] * static_cast<unsigned>(i));
    }
    return out;
}

int SignAt(const IntegerPolynomial& p, const Rational& x)
{
    if (p.empty()) {
        return 0;
    }
    // The sign of sum p_i n^i d^(deg - i) for x = n/d, d > 0.
    const Integer n = numerator(x);
    const Integer d = denominator(x);
    Integer sum = p.back();
    Integer power = 1;
    for (std::size_t i = p.size() - 1; i-- > 0;) {
        power *= d;
        sum = sum * n + p[i] * power;
    }
    return sum > 0 ? 1 : (sum < 0 ? -1 : 0);
}

bool IsSquareFree(const IntegerPolynomial& p)
{
    if (p.size() <= 2) {
        return true;
    }
    ModularPolynomial reduced;
    for (const Integer& c : p) {
        reduced.push_back(Reduce(c));
    }
    if (reduced.back() != 0) {
        ModularPolynomial derivative;
        for (std::size_t i = 1; i < reduced.size(); ++i) {
            derivative.push_back(MultiplyMod(reduced[i], static_cast<Residue>(i)));
        }
        // A repeated factor of p stays one modulo a prime that does not divide p's leading
        // coefficient: a gcd of degree 0 there proves that p has none.
        if (ModularGcdDegree(reduced, derivative) == 0) {
            return true;
        }
    }
    const Polynomial rational = ToPolynomial(p);
    return Gcd(rational, rational.derivative()).degree() == 0;
}

std::vector<std::pair<IntegerPolynomial, int>> SquareFreeIntegerFactors(const IntegerPolynomial& p)
{
    if (IsSquareFree(p)) {
        return {{p, 1}};
    }
    std::vector<std::pair<IntegerPolynomial, int>> out;
    for (const auto& [factor, multiplicity] : SquareFreeFactors(ToPolynomial(p))) {
        out.emplace_back(PrimitiveMultiple(factor), multiplicity);
    }
    return out;
}

IntegerPolynomial SquareFreePart(const IntegerPolynomial& p)
{
    if (IsSquareFree(p)) {
        return p;
    }
    Polynomial product({1});
    for (const auto& [factor, multiplicity] : SquareFreeFactors(ToPolynomial(p))) {
        product = product * factor;
    }
    return PrimitiveMultiple(product);
}

}  // namespace graphs
