// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExactValue.h"

#include "Decimal.h"
#include "IntegerPolynomial.h"
#include "SquareFactors.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace graphs {

namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::numerator;

// The precision a value is first asked for, and the most it is ever asked for: a decimal still
// undecided there (a value within 2^-1024 of a rounding boundary or of 0) is written from the
// middle of its interval.
constexpr unsigned kFirstBits = 32;
constexpr unsigned kMostBits = 1024;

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

// Nobody reads a 300-digit numerator: an exact text is written only up to this length, and only
// while no integer in it has more digits than a real holds.
constexpr qsizetype kLongestExactText = 40;
constexpr int kMostDigits = 15;

bool Readable(const QString& text)
{
    if (text.size() > kLongestExactText) {
        return false;
    }
    int run = 0;
    for (const QChar c : text) {
        run = c.isDigit() ? run + 1 : 0;
        if (run > kMostDigits) {
            return false;
        }
    }
    return true;
}

// A rational known exactly, as a value without an exact form.
class Constant final : public Approximation {
public:
    explicit Constant(Rational value) : value_(std::move(value)) {}
    Enclosure enclose(unsigned bits) const override { return Enclosure::Of(value_, std::max(bits, 64U)); }

private:
    Rational value_;
};

// The sum, product or quotient of two values, or the negation of one.
class Operation final : public Approximation {
public:
    enum class Kind { Sum, Product, Quotient, Negation, SquareRoot };
    Operation(Kind kind, Value x, Value y) : kind_(kind), x_(std::move(x)), y_(std::move(y)) {}

    Enclosure enclose(unsigned bits) const override
    {
        // An interval found for more bits serves as well.
        if (bits > bits_) {
            enclosure_ = compute(bits);
            bits_ = bits;
        }
        return enclosure_;
    }

private:
    Enclosure compute(unsigned bits) const
    {
        // A few guard bits, so that the rounding of the operands does not decide the result.
        const unsigned inner = bits + 3;
        const Enclosure x = x_.enclose(inner);
        switch (kind_) {
        case Kind::Negation:
            return -x;
        case Kind::SquareRoot:
            return graphs::SquareRoot(x, bits);
        case Kind::Sum:
            return Add(x, y_.enclose(inner), bits);
        case Kind::Product:
            return Multiply(x, y_.enclose(inner), bits);
        case Kind::Quotient:
            return Divide(x, y_.enclose(inner), bits);
        }
        return Enclosure::Everything();
    }

    Kind kind_;
    Value x_;
    Value y_;
    mutable unsigned bits_ = 0;
    mutable Enclosure enclosure_;
};

Value Operate(Operation::Kind kind, const Value& x, const Value& y)
{
    return Value::Approximate(std::make_shared<const Operation>(kind, x, y));
}

// The enclosure of the value at ever more bits until `done` says it is enough, or the most.
template <class Done>
Enclosure Refined(const Value& value, Done done, unsigned first = kFirstBits)
{
    Enclosure enclosure;
    for (unsigned bits = first;; bits *= 2) {
        enclosure = value.enclose(bits);
        if (done(enclosure) || bits >= kMostBits) {
            return enclosure;
        }
    }
}

}  // namespace

Value::Value(const Rational& rational) : a_(rational) {}

Value Value::Surd(const Rational& a, const Rational& b, const Rational& radicand)
{
    Value out(a);
    if (b == 0 || radicand <= 0) {
        return out;
    }
    // √(p/q) = kp√sp / (kq√sq) = kp√(sp sq) / (kq sq), with p = kp^2 sp and q = kq^2 sq; p and q
    // have no common factor, so neither have sp and sq.
    Integer p = numerator(radicand);
    Integer q = denominator(radicand);
    const Integer kp = TakeOutSquares(p);
    const Integer kq = TakeOutSquares(q);
    const Rational coefficient = b * Rational(kp, kq * q);
    const Integer m = p * q;
    if (m == 1) {
        out.a_ += coefficient;
    } else {
        out.b_ = coefficient;
        out.n_ = m;
    }
    return out;
}

Value Value::SquareRoot(const Rational& radicand) { return Surd(0, 1, radicand); }

Value Value::Approximate(std::shared_ptr<const Approximation> approximation)
{
    Value out;
    out.approximation_ = std::move(approximation);
    return out;
}

Value Value::Approximate(double value)
{
    // What has no value at all (numbers so far out that the arithmetic lost them) is 0.
    const double finite = std::isnan(value) ? 0.0 : std::clamp(value, -DBL_MAX, DBL_MAX);
    return Approximate(std::make_shared<const Constant>(Rational(finite)));
}

Enclosure Value::enclose(unsigned bits) const
{
    if (approximation_) {
        return approximation_->enclose(bits);
    }
    if (b_ == 0) {
        return Enclosure::Of(a_, bits);
    }
    const unsigned inner = bits + 8;
    const Enclosure root = graphs::SquareRoot(Enclosure::Of(Rational(n_), inner), inner);
    return Add(Enclosure::Of(a_, inner), Multiply(Enclosure::Of(b_, inner), root, inner), bits);
}

double Value::toDouble() const
{
    if (isRational()) {
        return ToDouble(a_);
    }
    // 60 bits are never reached below 64, where an interval is rounded outward to fewer bits.
    const Enclosure enclosure = Refined(*this, [](const Enclosure& e) { return e.narrowerThan(60); }, 64);
    return enclosure.bounded() ? ToDouble(enclosure.midpoint()) : 0.0;
}

int Value::sign() const
{
    if (approximation_) {
        return Refined(*this, [](const Enclosure& e) { return e.sign() != 0 || e.isPoint(); }).sign();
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
    if (!approximation_) {
        const QString exact = exactText();
        if (Readable(exact)) {
            return exact;
        }
        if (b_ == 0) {
            return QStringLiteral("≈") + DecimalText(a_);
        }
    }
    const Enclosure enclosure = Refined(*this, [](const Enclosure& e) { return DecimalText(e).has_value(); });
    if (const auto decided = DecimalText(enclosure)) {
        return QStringLiteral("≈") + *decided;
    }
    return QStringLiteral("≈") + DecimalText(enclosure.bounded() ? enclosure.midpoint() : Rational(0));
}

QString Value::exactText() const
{
    if (b_ == 0) {
        return RationalText(a_);
    }
    // (A ± B√n)/D with integers A, B >= 0 and D >= 1.
    const Integer d = CommonMultiple(denominator(a_), denominator(b_));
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

bool Value::compatible(const Value& other) const
{
    return isExact() && other.isExact() && (b_ == 0 || other.b_ == 0 || n_ == other.n_);
}

Value operator+(const Value& x, const Value& y)
{
    if (x.compatible(y)) {
        Value out(x.a_ + y.a_);
        out.b_ = x.b_ + y.b_;
        out.n_ = out.b_ == 0 ? Integer(1) : (x.b_ != 0 ? x.n_ : y.n_);
        return out;
    }
    return Operate(Operation::Kind::Sum, x, y);
}

Value Value::operator-() const
{
    if (approximation_) {
        return Operate(Operation::Kind::Negation, *this, Value());
    }
    Value out = *this;
    out.a_ = -a_;
    out.b_ = -b_;
    return out;
}

Value operator-(const Value& x, const Value& y) { return x + (-y); }

Value operator*(const Value& x, const Value& y)
{
    if (x.compatible(y)) {
        const Integer n = x.b_ != 0 ? x.n_ : y.n_;
        // (a + b√n)(c + d√n) = ac + bdn + (ad + bc)√n
        Value out(x.a_ * y.a_ + x.b_ * y.b_ * Rational(n));
        out.b_ = x.a_ * y.b_ + x.b_ * y.a_;
        out.n_ = out.b_ == 0 ? Integer(1) : n;
        return out;
    }
    return Operate(Operation::Kind::Product, x, y);
}

Value operator/(const Value& x, const Value& y)
{
    if (x.compatible(y)) {
        // x / (c + d√n) = x (c - d√n) / (c^2 - d^2 n)
        const Integer n = y.n_;
        Value conjugate(y.a_);
        conjugate.b_ = -y.b_;
        conjugate.n_ = y.b_ == 0 ? Integer(1) : n;
        const Rational norm = y.a_ * y.a_ - y.b_ * y.b_ * Rational(n);
        return x * conjugate * Value(1 / norm);
    }
    return Operate(Operation::Kind::Quotient, x, y);
}

int Compare(const Value& x, const Value& y)
{
    std::optional<Enclosure> coarseX;
    std::optional<Enclosure> coarseY;
    return Compare(x, y, coarseX, coarseY);
}

int Compare(const Value& x, const Value& y, std::optional<Enclosure>& coarseX, std::optional<Enclosure>& coarseY)
{
    if (!x.compatible(y)) {
        // Values far apart are told apart at once.
        if (!coarseX) {
            coarseX = x.enclose(kFirstBits);
        }
        if (!coarseY) {
            coarseY = y.enclose(kFirstBits);
        }
        if (const int order = coarseX->compare(*coarseY); order != 0) {
            return order;
        }
        coarseX.reset();
        coarseY.reset();
    }
    return (x - y).sign();
}

Value SquareRootOf(const Value& x)
{
    if (x.isRational()) {
        return Value::SquareRoot(x.rationalPart());
    }
    return Operate(Operation::Kind::SquareRoot, x, Value());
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
