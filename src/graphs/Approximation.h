// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A real number that has no exact form in the answers (a root of an irreducible cubic, a sum of
// roots of different numbers): it is known through intervals that hold it, as narrow as asked.
#pragma once

#include "Enclosure.h"

namespace graphs {

class Approximation {
public:
    virtual ~Approximation() = default;
    // An interval that holds the number, its ends with about `bits` significant bits; narrower
    // for more bits, and as narrow as asked for once the number is told apart from 0.
    virtual Enclosure enclose(unsigned bits) const = 0;
};

}  // namespace graphs
