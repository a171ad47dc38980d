// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Polynomials in one variable with exact rational coefficients: the arithmetic the answers need.
#pragma once

#include "ExactValue.h"

#include <utility>
#include <vector>

namespace graphs {

class Polynomial {
public:
    Polynomial() = default;
    // Coefficients lowest power first; trailing zeros are dropped.
    explicit Polynomial(std::vector<Rational> lowestFirst);
    // Coefficients highest power first, as a graph record holds them.
    static Polynomial FromHighestFirst(const std::vector<Rational>& highestFirst);

    bool isZero() const { return c_.empty(); }
    int degree() const { return static_cast<int>(c_.size()) - 1; }  // -1 for zero
    // The coefficient of x^power (0 beyond the degree).
    Rational operator[](int power) const;
    const Rational& leading() const { return c_.back(); }
    const std::vector<Rational>& coefficients() const { return c_; }

    Rational operator()(const Rational& x) const;
    Value operator()(const Value& x) const;

    Polynomial derivative() const;
    Polynomial monic() const;

    friend Polynomial operator+(const Polynomial& p, const Polynomial& q);
    friend Polynomial operator-(const Polynomial& p, const Polynomial& q);
    friend Polynomial operator*(const Polynomial& p, const Polynomial& q);
    friend Polynomial operator*(const Rational& k, const Polynomial& p);
    friend bool operator==(const Polynomial&, const Polynomial&) = default;

    // Quotient and remainder of p by a non-zero q.
    friend std::pair<Polynomial, Polynomial> DivideWithRemainder(const Polynomial& p,
                                                                 const Polynomial& q);
    // The monic greatest common divisor (zero for two zeros).
    friend Polynomial Gcd(Polynomial p, Polynomial q);

private:
    void trim();
    std::vector<Rational> c_;
};

// x, as a polynomial.
Polynomial X();

// The square-free factorisation of a non-constant p: pairs (g, k) of monic square-free,
// pairwise coprime g with p = lead * product of g^k.
std::vector<std::pair<Polynomial, int>> SquareFreeFactors(const Polynomial& p);

}  // namespace graphs
