// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A real number as the answers give it: exactly, as a + b√n with rational a and b, where such a
// form is known, otherwise through ever narrower intervals that hold it; and how a textbook
// writes it.
#pragma once

#include "Approximation.h"
#include "GraphRecord.h"

#include <QString>

#include <memory>
#include <optional>

namespace graphs {

class Value {
public:
    Value() = default;
    Value(const Rational& rational);  // NOLINT: a rational is a value
    Value(int integer) : Value(Rational(integer)) {}  // NOLINT

    // a + b√radicand for a radicand >= 0, simplified: √12 becomes 2√3, √(9/4) becomes 3/2.
    static Value Surd(const Rational& a, const Rational& b, const Rational& radicand);
    // √radicand, radicand >= 0, simplified.
    static Value SquareRoot(const Rational& radicand);
    // A value without an exact form, known through its intervals.
    static Value Approximate(std::shared_ptr<const Approximation> approximation);
    // The real `value` as a value without an exact form; beyond the range of a real it is the
    // largest finite one with its sign, as the number-reading rule has it.
    static Value Approximate(double value);

    bool isExact() const { return approximation_ == nullptr; }
    bool isRational() const { return isExact() && b_ == 0; }
    // The rational part a and the surd's coefficient b and square-free radicand n (1 when b is 0).
    const Rational& rationalPart() const { return a_; }
    const Rational& surdCoefficient() const { return b_; }
    const Integer& radicand() const { return n_; }

    // An interval holding the value, its ends with about `bits` significant bits.
    Enclosure enclose(unsigned bits) const;
    // The nearest real, or as near as makes no difference; beyond the range of a real the largest
    // finite one with its sign.
    double toDouble() const;
    // -1, 0 or 1; exact for exact values, and for the others unless they lie within 2^-1024 of 0.
    int sign() const;

    // As a textbook writes it: "3", "-3/2", "2√3", "√2/2", "1 - √2", "(3 + √23)/2". A value
    // without an exact form, or one whose exact text would be longer than 40 characters or hold
    // an integer of more than 15 digits, is written as its decimal after "≈", correct in every
    // digit (see Decimal.h): "≈1.260", "≈-1.000E-12".
    QString text() const;

    // Exact where both operands are rational or share their radicand, otherwise approximate.
    friend Value operator+(const Value& x, const Value& y);
    friend Value operator-(const Value& x, const Value& y);
    friend Value operator*(const Value& x, const Value& y);
    friend Value operator/(const Value& x, const Value& y);  // y must not be zero
    Value operator-() const;

    // Ordering by the sign of the difference.
    friend int Compare(const Value& x, const Value& y);
    // The same, keeping the coarse intervals that first tell x and y apart in *coarseX and
    // *coarseY for the next comparison of the same values (a sort compares each with several
    // others). Asking a value again for them gives the same interval unless the exact difference
    // was asked for, which narrows both: they are dropped then.
    friend int Compare(const Value& x, const Value& y, std::optional<Enclosure>& coarseX,
                       std::optional<Enclosure>& coarseY);
    friend bool operator==(const Value& x, const Value& y) { return Compare(x, y) == 0; }
    friend bool operator<(const Value& x, const Value& y) { return Compare(x, y) < 0; }

private:
    QString exactText() const;
    bool compatible(const Value& other) const;

    Rational a_ = 0;
    Rational b_ = 0;
    Integer n_ = 1;
    std::shared_ptr<const Approximation> approximation_;
};

// √x for x >= 0: exact where x is rational, otherwise approximate.
Value SquareRootOf(const Value& x);

// A rational as a textbook writes it: "3", "-3/2".
QString RationalText(const Rational& value);

// The nearest real of a rational (the largest finite real beyond the range).
double ToDouble(const Rational& value);

}  // namespace graphs
