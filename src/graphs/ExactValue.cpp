// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExactValue.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace graphs {

namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::numerator;

// Trial divisors up to this bound take the square factors out of a radicand; a larger square
// factor is found only when what remains is a square itself. A radicand left with one is still
// correct, only not written in its simplest form.
constexpr unsigned kTrialBound = 4000;

// m = k^2 * s with s square-free (as far as the trial bound finds): returns k, leaves s in m.
Integer TakeOutSquares(Integer& m)
{
    Integer k = 1;
    if (m == 0) {
        return k;
    }
    for (unsigned p = 2; p <= kTrialBound && Integer(p) * p <= m; p += (p == 2 ? 1 : 2)) {
        const Integer square = Integer(p) * p;
        while (m % square == 0) {
            m /= square;
            k *= p;
        }
    }
    const Integer root = boost::multiprecision::sqrt(m);
    if (root * root == m) {
        k *= root;
        m = 1;
    }
    return k;
}

int SignOf(const Rational& r) { return r > 0 ? 1 : (r < 0 ? -1 : 0); }

// The text of a non-negative integer times √n (n = 1: the integer alone).
QString SurdTerm(const Integer& coefficient, const Integer& n)
{
    QString out;
    if (coefficient != 1 || n == 1) {
        out = QString::fromStdString(coefficient.str());
    }
    if (n != 1) {
        out += QStringLiteral("√") + QString::fromStdString(n.str());
    }
    return out;
}

// Beyond the range of a real, the largest finite one with its sign; no value at all, 0.
double Finite(double value) { return std::isnan(value) ? 0.0 : std::clamp(value, -DBL_MAX, DBL_MAX); }

// An exact text longer than this is written as its decimal: nobody reads a 300-digit numerator.
constexpr qsizetype kLongestExactText = 40;

// Three places after the point; magnitudes from 1E+15 up and below 1E-04 in exponent form, as
// the program prints numbers elsewhere: "≈1.260", "≈1.000E+300".
QString DecimalText(double value)
{
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e15 || (magnitude != 0 && magnitude < 1e-4)) {
        return QStringLiteral("≈") + QString::number(value, 'E', 3);
    }
    QString digits = QString::number(value, 'f', 3);
    if (digits == QLatin1String("-0.000")) {
        digits = QStringLiteral("0.000");
    }
    return QStringLiteral("≈") + digits;
}

}  // namespace

Value::Value(const Rational& rational) : a_(rational) {}

Value Value::Surd(const Rational& a, const Rational& b, const Rational& radicand)
{
    Value out(a);
    if (b == 0 || radicand <= 0) {
        return out;
    }
    // √(p/q) = √(pq)/q
    Integer m = numerator(radicand) * denominator(radicand);
    const Integer k = TakeOutSquares(m);
    const Rational coefficient = b * Rational(k) / Rational(denominator(radicand));
    if (m == 1) {
        out.a_ += coefficient;
    } else {
        out.b_ = coefficient;
        out.n_ = m;
    }
    return out;
}

Value Value::SquareRoot(const Rational& radicand) { return Surd(0, 1, radicand); }

Value Value::Approximate(double value)
{
    Value out;
    out.exact_ = false;
    // As the number-reading rule does, a value beyond the range of a real is the largest finite
    // one; what has no value at all (numbers so far out that the arithmetic lost them) is 0.
    out.approximate_ = Finite(value);
    return out;
}

double Value::toDouble() const
{
    if (!exact_) {
        return approximate_;
    }
    if (b_ == 0) {
        return ToDouble(a_);
    }
    // a + b√n loses nothing worth a decimal to three places in long double.
    const long double root = std::sqrt(static_cast<long double>(ToDouble(Rational(n_))));
    return Finite(static_cast<double>(static_cast<long double>(ToDouble(a_)) +
                                      static_cast<long double>(ToDouble(b_)) * root));
}

int Value::sign() const
{
    if (!exact_) {
        return approximate_ > 0 ? 1 : (approximate_ < 0 ? -1 : 0);
    }
    const int sa = SignOf(a_);
    const int sb = SignOf(b_);
    if (sb == 0 || sa == sb) {
        return sa != 0 ? sa : sb;
    }
    if (sa == 0) {
        return sb;
    }
    // Opposite signs: the larger of a^2 and b^2 n wins (they are never equal, n being no square).
    return a_ * a_ > b_ * b_ * Rational(n_) ? sa : sb;
}

QString Value::text() const
{
    if (!exact_) {
        return DecimalText(approximate_);
    }
    const QString exact = exactText();
    return exact.size() <= kLongestExactText ? exact : DecimalText(toDouble());
}

QString Value::exactText() const
{
    if (b_ == 0) {
        return RationalText(a_);
    }
    // (A ± B√n)/D with integers A, B >= 0 and D >= 1.
    const Integer d = boost::multiprecision::lcm(denominator(a_), denominator(b_));
    const Integer bigA = numerator(a_) * (d / denominator(a_));
    const Integer bigB = numerator(b_) * (d / denominator(b_));
    const QString surd = SurdTerm(boost::multiprecision::abs(bigB), n_);
    QString body;
    if (bigA == 0) {
        body = (bigB < 0 ? QStringLiteral("-") : QString()) + surd;
        return d == 1 ? body : body + QStringLiteral("/") + QString::fromStdString(d.str());
    }
    body = QString::fromStdString(bigA.str()) + (bigB < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + surd;
    return d == 1 ? body : QStringLiteral("(") + body + QStringLiteral(")/") + QString::fromStdString(d.str());
}

Value operator+(const Value& x, const Value& y)
{
    if (x.isExact() && y.isExact() && (x.b_ == 0 || y.b_ == 0 || x.n_ == y.n_)) {
        Value out(x.a_ + y.a_);
        out.b_ = x.b_ + y.b_;
        out.n_ = out.b_ == 0 ? Integer(1) : (x.b_ != 0 ? x.n_ : y.n_);
        return out;
    }
    return Value::Approximate(x.toDouble() + y.toDouble());
}

Value Value::operator-() const
{
    Value out = *this;
    out.a_ = -a_;
    out.b_ = -b_;
    out.approximate_ = -approximate_;
    return out;
}

Value operator-(const Value& x, const Value& y) { return x + (-y); }

Value operator*(const Value& x, const Value& y)
{
    if (x.isExact() && y.isExact() && (x.b_ == 0 || y.b_ == 0 || x.n_ == y.n_)) {
        const Integer n = x.b_ != 0 ? x.n_ : y.n_;
        // (a + b√n)(c + d√n) = ac + bdn + (ad + bc)√n
        Value out(x.a_ * y.a_ + x.b_ * y.b_ * Rational(n));
        out.b_ = x.a_ * y.b_ + x.b_ * y.a_;
        out.n_ = out.b_ == 0 ? Integer(1) : n;
        return out;
    }
    return Value::Approximate(x.toDouble() * y.toDouble());
}

Value operator/(const Value& x, const Value& y)
{
    if (x.isExact() && y.isExact() && (x.b_ == 0 || y.b_ == 0 || x.n_ == y.n_)) {
        // x / (c + d√n) = x (c - d√n) / (c^2 - d^2 n)
        const Integer n = y.n_;
        Value conjugate(y.a_);
        conjugate.b_ = -y.b_;
        conjugate.n_ = y.b_ == 0 ? Integer(1) : n;
        const Rational norm = y.a_ * y.a_ - y.b_ * y.b_ * Rational(n);
        return x * conjugate * Value(1 / norm);
    }
    return Value::Approximate(x.toDouble() / y.toDouble());
}

int Compare(const Value& x, const Value& y)
{
    const Value difference = x - y;
    if (difference.isExact()) {
        return difference.sign();
    }
    const double dx = x.toDouble();
    const double dy = y.toDouble();
    return dx < dy ? -1 : (dx > dy ? 1 : 0);
}

QString RationalText(const Rational& value)
{
    QString out = QString::fromStdString(numerator(value).str());
    if (denominator(value) != 1) {
        out += QStringLiteral("/") + QString::fromStdString(denominator(value).str());
    }
    return out;
}

double ToDouble(const Rational& value)
{
    const double out = value.convert_to<double>();
    if (std::isinf(out)) {
        return out > 0 ? DBL_MAX : -DBL_MAX;
    }
    return out;
}

}  // namespace graphs
