// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Expressions in one parameter: polynomials with exact rational coefficients (Boost.Math's
// polynomial over the graphs' rationals) and quotients of two of them, with their values at an
// exact value of the parameter and the text a textbook writes for them ("-a^2 + 3", "1/a").
#pragma once

#include "ExactValue.h"
#include "GraphRecord.h"

#include <boost/math/tools/polynomial.hpp>

#include <QChar>
#include <QString>

#include <optional>
#include <vector>

namespace parameters {

using graphs::Rational;
using graphs::Value;

// A polynomial in the parameter, lowest power first.
using Poly = boost::math::tools::polynomial<Rational>;

// The constant polynomial k, and the parameter itself.
Poly Constant(const Rational& k);
Poly TheParameter();

// -1 for the zero polynomial.
int Degree(const Poly& p);

// The value at an exact value of the parameter: exact where the value is rational or a surd.
Value Evaluate(const Poly& p, const Value& at);

// The real values of the parameter where a non-zero polynomial is 0, ascending, without repeats:
// exact where they are rational or a + b√n, decimals otherwise (the graphs' root finder).
std::vector<Value> Zeros(const Poly& p);

// "-a^2 + 3", "-4a + 7", "(1/2)a - 3/2", "0": highest power first, as the answers write numbers.
QString PolyText(const Poly& p, QChar name);

// A quotient of two polynomials, kept in lowest terms with a denominator whose coefficients are
// coprime integers and whose leading one is positive, so that equal quotients are equal.
class Quotient {
public:
    Quotient() = default;
    Quotient(const Poly& p);  // NOLINT: a polynomial is a quotient over 1
    // den must not be zero.
    Quotient(const Poly& num, const Poly& den);

    const Poly& numerator() const { return num_; }
    const Poly& denominator() const { return den_; }
    bool isPolynomial() const { return Degree(den_) == 0; }

    // Nothing where the denominator is 0 at that value.
    std::optional<Value> at(const Value& value) const;

    // "-a^2 + 3", "1/a", "(a - 1)/a", "-1/(2a)".
    QString text(QChar name) const;

    friend Quotient operator+(const Quotient& x, const Quotient& y);
    friend Quotient operator-(const Quotient& x, const Quotient& y);
    friend Quotient operator*(const Quotient& x, const Quotient& y);
    // y must not be zero.
    friend Quotient operator/(const Quotient& x, const Quotient& y);
    friend bool operator==(const Quotient&, const Quotient&) = default;

private:
    void reduce();
    Poly num_;
    Poly den_ = Constant(1);
};

}  // namespace parameters
