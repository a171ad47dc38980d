// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Polynomials with integer coefficients, for finding real roots: a positive multiple of a
// rational polynomial has the same signs everywhere and is evaluated without any fraction.
#pragma once

#include "Polynomial.h"

#include <utility>
#include <vector>

namespace graphs {

// Lowest power first, the last coefficient non-zero (empty for zero).
using IntegerPolynomial = std::vector<Integer>;

// The primitive positive multiple of p: integer coefficients without a common factor, the
// leading one positive.
IntegerPolynomial PrimitiveMultiple(const Polynomial& p);
Polynomial ToPolynomial(const IntegerPolynomial& p);

IntegerPolynomial Derivative(const IntegerPolynomial& p);

// -1, 0 or 1: the sign of p at x, exactly.
int SignAt(const IntegerPolynomial& p, const Rational& x);

// Whether p has no repeated factor; a quick test modulo a prime, exact where it says yes, and
// answered by the exact greatest common divisor of p and p' where it does not.
bool IsSquareFree(const IntegerPolynomial& p);

// The square-free factorisation: pairs (g, k) of primitive square-free, pairwise coprime g with
// p a multiple of the product of g^k. p must be of degree 1 or more.
std::vector<std::pair<IntegerPolynomial, int>> SquareFreeIntegerFactors(const IntegerPolynomial& p);

// p without its repeated factors (the product of the g above).
IntegerPolynomial SquareFreePart(const IntegerPolynomial& p);

}  // namespace graphs
