// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A real number as the answers give it: exactly, as a + b√n with rational a and b, where such a
// form is known, otherwise as a decimal approximation; and how a textbook writes it.
#pragma once

#include "GraphRecord.h"

#include <QString>

namespace graphs {

using Integer = boost::multiprecision::cpp_int;

class Value {
public:
    Value() = default;
    Value(const Rational& rational);  // NOLINT: a rational is a value
    Value(int integer) : Value(Rational(integer)) {}  // NOLINT

    // a + b√radicand for a radicand >= 0, simplified: √12 becomes 2√3, √(9/4) becomes 3/2.
    static Value Surd(const Rational& a, const Rational& b, const Rational& radicand);
    // √radicand, radicand >= 0, simplified.
    static Value SquareRoot(const Rational& radicand);
    // A value known only approximately; beyond the range of a real it is the largest finite one
    // with its sign, as the number-reading rule has it.
    static Value Approximate(double value);

    bool isExact() const { return exact_; }
    bool isRational() const { return exact_ && b_ == 0; }
    // The rational part a and the surd's coefficient b and square-free radicand n (1 when b is 0).
    const Rational& rationalPart() const { return a_; }
    const Rational& surdCoefficient() const { return b_; }
    const Integer& radicand() const { return n_; }

    double toDouble() const;
    // -1, 0 or 1; exact for exact values.
    int sign() const;

    // As a textbook writes it: "3", "-3/2", "2√3", "√2/2", "1 - √2", "(3 + √23)/2"; an
    // approximate value with three decimals after "≈": "≈1.260", in exponent form from 1E+15
    // up and below 1E-04 ("≈1.000E+300"). An exact value whose text would be longer than 40
    // characters is written as its decimal too.
    QString text() const;

    // Exact where both operands are rational or share their radicand, otherwise approximate.
    friend Value operator+(const Value& x, const Value& y);
    friend Value operator-(const Value& x, const Value& y);
    friend Value operator*(const Value& x, const Value& y);
    friend Value operator/(const Value& x, const Value& y);  // y must not be zero
    Value operator-() const;

    // Ordering by the sign of the difference: exact where the difference is exact.
    friend int Compare(const Value& x, const Value& y);
    friend bool operator==(const Value& x, const Value& y) { return Compare(x, y) == 0; }
    friend bool operator<(const Value& x, const Value& y) { return Compare(x, y) < 0; }

private:
    QString exactText() const;

    bool exact_ = true;
    Rational a_ = 0;
    Rational b_ = 0;
    Integer n_ = 1;
    double approximate_ = 0;
};

// A rational as a textbook writes it: "3", "-3/2".
QString RationalText(const Rational& value);

// The nearest real of a rational (the largest finite real beyond the range).
double ToDouble(const Rational& value);

}  // namespace graphs
