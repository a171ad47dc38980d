// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Interval arithmetic: a real number known to lie between two binary fractions m 2^e, each
// operation rounding its ends outward to a given number of significant bits. It makes the
// decimals of the answers certain: a value is refined until both ends of its interval print the
// same digits.
#pragma once

#include "GraphRecord.h"

namespace graphs {

// m 2^e.
struct Dyadic {
    Integer m = 0;
    long e = 0;
};

class Enclosure {
public:
    // [0, 0].
    Enclosure() = default;
    // The single point `value` where it is a binary fraction, otherwise the value with its ends
    // rounded outward to `bits` significant bits.
    static Enclosure Of(const Rational& value, unsigned bits);
    // [low, high], low <= high, rounded outward the same way.
    static Enclosure Between(const Rational& low, const Rational& high, unsigned bits);
    // What is known of a quotient by an interval holding 0: nothing.
    static Enclosure Everything();

    bool bounded() const { return bounded_; }
    bool isPoint() const;
    Rational low() const;
    Rational high() const;
    Rational midpoint() const { return (low() + high()) / 2; }
    // 1 or -1 where every point has that sign, 0 where the interval holds 0 (or is unbounded).
    int sign() const;
    // Whether high - low is at most 2^-bits of the larger magnitude of the ends.
    bool narrowerThan(unsigned bits) const;
    // -1 where every point lies below every point of other, 1 where above, else 0.
    int compare(const Enclosure& other) const;

    Enclosure operator-() const;
    friend Enclosure Add(const Enclosure& x, const Enclosure& y, unsigned bits);
    friend Enclosure Multiply(const Enclosure& x, const Enclosure& y, unsigned bits);
    friend Enclosure Divide(const Enclosure& x, const Enclosure& y, unsigned bits);
    // The square root of the non-negative part of x.
    friend Enclosure SquareRoot(const Enclosure& x, unsigned bits);

private:
    Dyadic low_;
    Dyadic high_;
    bool bounded_ = true;
};

Enclosure Add(const Enclosure& x, const Enclosure& y, unsigned bits);
Enclosure Multiply(const Enclosure& x, const Enclosure& y, unsigned bits);
Enclosure Divide(const Enclosure& x, const Enclosure& y, unsigned bits);
Enclosure SquareRoot(const Enclosure& x, unsigned bits);

// Whether the two intervals have a point in common.
inline bool Overlap(const Enclosure& x, const Enclosure& y) { return x.compare(y) == 0; }

// The largest rational with `bits` significant bits that is not above value, and the smallest
// that is not below it.
Rational RoundDown(const Rational& value, unsigned bits);
Rational RoundUp(const Rational& value, unsigned bits);

}  // namespace graphs
