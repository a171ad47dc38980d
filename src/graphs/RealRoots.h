// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real roots of a polynomial with rational coefficients, each with its multiplicity:
// exact where the root is rational or a root of a rational quadratic factor, otherwise a decimal
// from a solver that isolates every root exactly before it refines it, so that no root is missed
// or counted twice, however close two roots lie (a double root is found exactly, as a root of the
// square-free factorisation).
#pragma once

#include "Polynomial.h"

#include <vector>

namespace graphs {

struct Root {
    Value x;            // exact, or approximate to better than 1e-12 relative
    int multiplicity = 1;
};

// Ascending; empty for a non-zero constant. p must not be zero.
std::vector<Root> RealRoots(const Polynomial& p);

}  // namespace graphs
