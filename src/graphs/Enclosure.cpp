// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Enclosure.h"

#include <algorithm>

namespace graphs {

namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::numerator;

enum class Direction { Down, Up };

long Order(const Rational& value)
{
    return static_cast<long>(boost::multiprecision::msb(boost::multiprecision::abs(numerator(value)))) -
           static_cast<long>(boost::multiprecision::msb(denominator(value)));
}

// floor(n / d) or ceil(n / d) for d > 0.
Integer Divided(const Integer& n, const Integer& d, Direction direction)
{
    Integer q;
    Integer r;
    boost::multiprecision::divide_qr(n, d, q, r);
    if (r != 0) {
        if (direction == Direction::Down && n < 0) {
            --q;
        } else if (direction == Direction::Up && n > 0) {
            ++q;
        }
    }
    return q;
}

// m 2^-shift rounded, for shift >= 0.
Integer ShiftedDown(const Integer& m, unsigned shift, Direction direction)
{
    if (shift == 0) {
        return m;
    }
    if (m < 0) {
        return -ShiftedDown(-m, shift, direction == Direction::Down ? Direction::Up : Direction::Down);
    }
    Integer q = m >> shift;
    if (direction == Direction::Up && (q << shift) != m) {
        ++q;
    }
    return q;
}

Dyadic Rounded(const Dyadic& x, unsigned bits, Direction direction)
{
    if (x.m == 0) {
        return {0, 0};
    }
    const unsigned size = boost::multiprecision::msb(boost::multiprecision::abs(x.m)) + 1;
    if (size <= bits) {
        return x;
    }
    const unsigned shift = size - bits;
    return {ShiftedDown(x.m, shift, direction), x.e + static_cast<long>(shift)};
}

Dyadic FromRational(const Rational& value, unsigned bits, Direction direction)
{
    const Integer n = numerator(value);
    const Integer d = denominator(value);
    if (n == 0) {
        return {0, 0};
    }
    // A binary fraction is taken as it is, rounded only to the bits.
    if ((d & (d - 1)) == 0) {
        return Rounded({n, -static_cast<long>(boost::multiprecision::msb(d))}, bits, direction);
    }
    const long shift = static_cast<long>(bits) - Order(value) + 1;
    const Integer scaled = shift >= 0 ? Integer(n << static_cast<unsigned>(shift)) : n;
    const Integer divisor = shift >= 0 ? d : Integer(d << static_cast<unsigned>(-shift));
    return Rounded({Divided(scaled, divisor, direction), -shift}, bits, direction);
}

Rational ToRational(const Dyadic& x)
{
    if (x.e >= 0) {
        return Rational(x.m << static_cast<unsigned>(x.e));
    }
    return Rational(x.m) / Rational(Integer(1) << static_cast<unsigned>(-x.e));
}

// x and y on the smaller of their exponents.
std::pair<Integer, Integer> Aligned(const Dyadic& x, const Dyadic& y, long& e)
{
    e = std::min(x.e, y.e);
    return {x.m << static_cast<unsigned>(x.e - e), y.m << static_cast<unsigned>(y.e - e)};
}

int CompareDyadic(const Dyadic& x, const Dyadic& y)
{
    if (x.m == 0 || y.m == 0 || (x.m > 0) != (y.m > 0)) {
        const int sx = x.m > 0 ? 1 : (x.m < 0 ? -1 : 0);
        const int sy = y.m > 0 ? 1 : (y.m < 0 ? -1 : 0);
        return sx < sy ? -1 : (sx > sy ? 1 : 0);
    }
    long e = 0;
    const auto [a, b] = Aligned(x, y, e);
    return a < b ? -1 : (a > b ? 1 : 0);
}

Dyadic Sum(const Dyadic& x, const Dyadic& y, unsigned bits, Direction direction)
{
    if (x.m == 0) {
        return Rounded(y, bits, direction);
    }
    if (y.m == 0) {
        return Rounded(x, bits, direction);
    }
    long e = 0;
    const auto [a, b] = Aligned(x, y, e);
    return Rounded({a + b, e}, bits, direction);
}

Dyadic Product(const Dyadic& x, const Dyadic& y, unsigned bits, Direction direction)
{
    return Rounded({x.m * y.m, x.e + y.e}, bits, direction);
}

Dyadic Quotient(const Dyadic& x, const Dyadic& y, unsigned bits, Direction direction)
{
    if (x.m == 0) {
        return {0, 0};
    }
    // (x.m 2^s / y.m) with s giving bits + 1 bits.
    const long size = static_cast<long>(boost::multiprecision::msb(boost::multiprecision::abs(x.m))) -
                      static_cast<long>(boost::multiprecision::msb(boost::multiprecision::abs(y.m)));
    const long shift = std::max(0L, static_cast<long>(bits) + 2 - size);
    Integer n = x.m << static_cast<unsigned>(shift);
    Integer d = y.m;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return Rounded({Divided(n, d, direction), x.e - y.e - shift}, bits, direction);
}

Dyadic Root(const Dyadic& x, unsigned bits, Direction direction)
{
    if (x.m <= 0) {
        return {0, 0};
    }
    // √(m 2^e) = √(m 2^(e - 2k)) 2^k ... with m shifted to an even exponent and 2 bits + 4 bits.
    long e = x.e;
    Integer m = x.m;
    const long size = static_cast<long>(boost::multiprecision::msb(m)) + 1;
    long shift = std::max(0L, 2 * static_cast<long>(bits) + 4 - size);
    if ((e - shift) % 2 != 0) {
        ++shift;
    }
    m <<= static_cast<unsigned>(shift);
    e -= shift;
    Integer s = boost::multiprecision::sqrt(m);
    if (direction == Direction::Up && s * s != m) {
        ++s;
    }
    return Rounded({s, e / 2}, bits, direction);
}

Dyadic Negated(const Dyadic& x) { return {-x.m, x.e}; }

}  // namespace

Rational RoundDown(const Rational& value, unsigned bits) { return ToRational(FromRational(value, bits, Direction::Down)); }

Rational RoundUp(const Rational& value, unsigned bits) { return ToRational(FromRational(value, bits, Direction::Up)); }

Enclosure Enclosure::Of(const Rational& value, unsigned bits) { return Between(value, value, bits); }

Enclosure Enclosure::Between(const Rational& low, const Rational& high, unsigned bits)
{
    Enclosure out;
    out.low_ = FromRational(low, bits, Direction::Down);
    out.high_ = FromRational(high, bits, Direction::Up);
    return out;
}

Enclosure Enclosure::Everything()
{
    Enclosure out;
    out.bounded_ = false;
    return out;
}

bool Enclosure::isPoint() const { return bounded_ && CompareDyadic(low_, high_) == 0; }

Rational Enclosure::low() const { return ToRational(low_); }

Rational Enclosure::high() const { return ToRational(high_); }

int Enclosure::sign() const
{
    if (!bounded_) {
        return 0;
    }
    return low_.m > 0 ? 1 : (high_.m < 0 ? -1 : 0);
}

bool Enclosure::narrowerThan(unsigned bits) const
{
    if (!bounded_) {
        return false;
    }
    if (isPoint()) {
        return true;
    }
    long e = 0;
    const auto [a, b] = Aligned(low_, high_, e);
    const Integer width = b - a;
    const Integer magnitude = std::max(boost::multiprecision::abs(a), boost::multiprecision::abs(b));
    return (width << bits) <= magnitude;
}

int Enclosure::compare(const Enclosure& other) const
{
    if (!bounded_ || !other.bounded_) {
        return 0;
    }
    if (CompareDyadic(high_, other.low_) < 0) {
        return -1;
    }
    if (CompareDyadic(other.high_, low_) < 0) {
        return 1;
    }
    return 0;
}

Enclosure Enclosure::operator-() const
{
    Enclosure out = *this;
    out.low_ = Negated(high_);
    out.high_ = Negated(low_);
    return out;
}

Enclosure Add(const Enclosure& x, const Enclosure& y, unsigned bits)
{
    if (!x.bounded_ || !y.bounded_) {
        return Enclosure::Everything();
    }
    Enclosure out;
    out.low_ = Sum(x.low_, y.low_, bits, Direction::Down);
    out.high_ = Sum(x.high_, y.high_, bits, Direction::Up);
    return out;
}

Enclosure Multiply(const Enclosure& x, const Enclosure& y, unsigned bits)
{
    if (!x.bounded_ || !y.bounded_) {
        return Enclosure::Everything();
    }
    Enclosure out;
    if (x.low_.m >= 0 && y.low_.m >= 0) {
        out.low_ = Product(x.low_, y.low_, bits, Direction::Down);
        out.high_ = Product(x.high_, y.high_, bits, Direction::Up);
        return out;
    }
    const Dyadic* ends[][2] = {{&x.low_, &y.low_}, {&x.low_, &y.high_}, {&x.high_, &y.low_}, {&x.high_, &y.high_}};
    bool first = true;
    for (const auto& pair : ends) {
        const Dyadic low = Product(*pair[0], *pair[1], bits, Direction::Down);
        const Dyadic high = Product(*pair[0], *pair[1], bits, Direction::Up);
        if (first || CompareDyadic(low, out.low_) < 0) {
            out.low_ = low;
        }
        if (first || CompareDyadic(high, out.high_) > 0) {
            out.high_ = high;
        }
        first = false;
    }
    return out;
}

Enclosure Divide(const Enclosure& x, const Enclosure& y, unsigned bits)
{
    if (!x.bounded_ || !y.bounded_ || y.sign() == 0) {
        return Enclosure::Everything();
    }
    const unsigned inner = bits + 4;
    Enclosure inverse;
    const Dyadic one{1, 0};
    inverse.low_ = Quotient(one, y.high_, inner, Direction::Down);
    inverse.high_ = Quotient(one, y.low_, inner, Direction::Up);
    return Multiply(x, inverse, bits);
}

Enclosure SquareRoot(const Enclosure& x, unsigned bits)
{
    if (!x.bounded_) {
        return Enclosure::Everything();
    }
    Enclosure out;
    out.low_ = Root(x.low_, bits, Direction::Down);
    out.high_ = Root(x.high_, bits, Direction::Up);
    return out;
}

}  // namespace graphs
