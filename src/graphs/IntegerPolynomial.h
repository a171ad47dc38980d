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

// The greatest common divisor (non-negative) and the least common multiple of two integers, as
// Boost gives them, only first reduced by a remainder where one is much longer than the other:
// Boost's binary algorithm takes a step for every few bits of the longer one.
Integer CommonDivisor(const Integer& a, const Integer& b);
Integer CommonMultiple(const Integer& a, const Integer& b);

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

// Whether p may have a factor of degree 1 or 2 over the rationals (degree 1 only where
// `quadratic` is false). False is a proof that it has none: modulo some small prime that does not
// divide its leading coefficient, p has no factor of that degree either. It spares the search for
// rational roots and quadratic factors where there are none, which is most often.
bool MayHaveLowFactor(const IntegerPolynomial& p, bool quadratic);

// The same for ImagePolynomial(phi, p), whose roots are phi(x) at the roots x of p, without
// working it out over the rationals: its reduction modulo a small prime is worked out instead.
bool ImageMayHaveLowFactor(const Polynomial& phi, const Polynomial& p);

// p without its repeated factors (the product of the g above).
IntegerPolynomial SquareFreePart(const IntegerPolynomial& p);

}  // namespace graphs
