// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real roots of a polynomial with rational coefficients, each with its multiplicity: exact
// where the root is rational or a root of a rational quadratic factor, otherwise known through an
// interval that holds it and no other root, narrowed on demand, so that no root is missed or
// counted twice, however close two roots lie or however large the numbers (a double root is
// found exactly, as a root of the square-free factorisation).
#pragma once

#include "Polynomial.h"

#include <vector>

namespace graphs {

struct Root {
    Value x;  // exact, or approximate with every printed digit certain
    int multiplicity = 1;
};

// Ascending; empty for a non-zero constant. p must not be zero.
std::vector<Root> RealRoots(const Polynomial& p);

// The real number `target`, which is a root of the non-zero `polynomial`, as that root: in the
// exact form RealRoots gives it where it has one.
Value AsRootOf(const Value& target, const Polynomial& polynomial);
// The same among the roots of that polynomial, already found.
Value AsOneOf(const Value& target, const std::vector<Root>& roots);

// A non-zero polynomial whose roots include phi(x) for every root x of the non-constant p.
Polynomial ImagePolynomial(const Polynomial& phi, const Polynomial& p);

// phi(x) for the real roots x of the non-constant p: exact wherever it is rational or a root of
// a rational quadratic, even where x is not. What that takes is worked out once for all roots.
class RootImages {
public:
    RootImages(Polynomial phi, Polynomial p);
    Value at(const Value& x);

private:
    Polynomial phi_;
    Polynomial p_;
    bool known_ = false;
    bool exact_ = false;            // some image may have an exact form
    std::vector<Root> candidates_;  // the real roots of ImagePolynomial(phi, p)
};

}  // namespace graphs
