// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Symbolic.h"

#include "Polynomial.h"
#include "RealRoots.h"

#include <QStringList>

#include <numeric>

namespace parameters {

namespace {

using boost::multiprecision::cpp_int;

graphs::Polynomial ToGraphs(const Poly& p)
{
    return graphs::Polynomial(p.data());
}

Poly FromGraphs(const graphs::Polynomial& p)
{
    return Poly(p.coefficients().begin(), p.coefficients().end());
}

// The number of terms with a non-zero coefficient.
int Terms(const Poly& p)
{
    return static_cast<int>(std::count_if(p.data().begin(), p.data().end(),
                                          [](const Rational& c) { return c != 0; }));
}

Poly Scaled(const Poly& p, const Rational& k)
{
    Poly out = p;
    for (Rational& c : out.data()) {
        c *= k;
    }
    out.normalize();
    return out;
}

}  // namespace

Poly Constant(const Rational& k)
{
    Poly p(std::vector<Rational>{k});
    p.normalize();
    return p;
}

Poly TheParameter()
{
    return Poly(std::vector<Rational>{0, 1});
}

int Degree(const Poly& p)
{
    return p.is_zero() ? -1 : static_cast<int>(p.degree());
}

Value Evaluate(const Poly& p, const Value& at)
{
    Value out(0);
    for (auto c = p.data().rbegin(); c != p.data().rend(); ++c) {
        out = out * at + Value(*c);
    }
    return out;
}

std::vector<Value> Zeros(const Poly& p)
{
    std::vector<Value> out;
    if (Degree(p) < 1) {
        return out;
    }
    for (const graphs::Root& root : graphs::RealRoots(ToGraphs(p))) {
        out.push_back(root.x);
    }
    return out;
}

QString PolyText(const Poly& p, QChar name)
{
    if (p.is_zero()) {
        return QStringLiteral("0");
    }
    QString out;
    for (int power = Degree(p); power >= 0; --power) {
        const Rational& c = p[static_cast<std::size_t>(power)];
        if (c == 0) {
            continue;
        }
        if (out.isEmpty()) {
            out += c < 0 ? QStringLiteral("-") : QString();
        } else {
            out += c < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
        }
        const Rational size = boost::multiprecision::abs(c);
        if (power == 0 || size != 1) {
            // A coefficient that is no integer stands in brackets, as the answers write one:
            // "(1/2)a", so that it is not read as dividing what follows.
            const QString number = Value(size).text();
            const bool whole = boost::multiprecision::denominator(size) == 1;
            out += power > 0 && !whole ? QStringLiteral("(") + number + QStringLiteral(")") : number;
        }
        if (power >= 1) {
            out += name;
        }
        if (power >= 2) {
            out += QStringLiteral("^%1").arg(power);
        }
    }
    return out;
}

Quotient::Quotient(const Poly& p) : num_(p) {}

Quotient::Quotient(const Poly& num, const Poly& den) : num_(num), den_(den)
{
    reduce();
}

void Quotient::reduce()
{
    if (num_.is_zero()) {
        den_ = Constant(1);
        return;
    }
    // Found by argument-dependent lookup: the graphs' polynomials declare it as a friend.
    const graphs::Polynomial common = Gcd(ToGraphs(num_), ToGraphs(den_));
    if (common.degree() > 0) {
        const Poly g = FromGraphs(common);
        num_ = boost::math::tools::quotient_remainder(num_, g).first;
        den_ = boost::math::tools::quotient_remainder(den_, g).first;
    }
    // The denominator's coefficients as coprime integers, the leading one positive.
    cpp_int multiple = 1;
    for (const Rational& c : den_.data()) {
        const cpp_int d = boost::multiprecision::denominator(c);
        multiple = multiple / boost::multiprecision::gcd(multiple, d) * d;
    }
    cpp_int content = 0;
    for (const Rational& c : den_.data()) {
        const Rational whole = c * Rational(multiple);
        content = boost::multiprecision::gcd(content, boost::multiprecision::numerator(whole));
    }
    Rational k = Rational(multiple) / Rational(content);
    if (den_.data().back() < 0) {
        k = -k;
    }
    num_ = Scaled(num_, k);
    den_ = Scaled(den_, k);
}

std::optional<Value> Quotient::at(const Value& value) const
{
    const Value d = Evaluate(den_, value);
    if (d.sign() == 0) {
        return std::nullopt;
    }
    return Evaluate(num_, value) / d;
}

QString Quotient::text(QChar name) const
{
    if (isPolynomial()) {
        return PolyText(num_, name);
    }
    QString top;
    if (Terms(num_) > 1) {
        top = QStringLiteral("(") + PolyText(num_, name) + QStringLiteral(")");
    } else {
        top = PolyText(num_, name);
    }
    const QString bottom = PolyText(den_, name);
    const bool bare = Terms(den_) == 1 && den_.data().back() == 1;
    return top + QStringLiteral("/") + (bare ? bottom : QStringLiteral("(") + bottom + QStringLiteral(")"));
}

Quotient operator+(const Quotient& x, const Quotient& y)
{
    return Quotient(x.num_ * y.den_ + y.num_ * x.den_, x.den_ * y.den_);
}

Quotient operator-(const Quotient& x, const Quotient& y)
{
    return Quotient(x.num_ * y.den_ - y.num_ * x.den_, x.den_ * y.den_);
}

Quotient operator*(const Quotient& x, const Quotient& y)
{
    return Quotient(x.num_ * y.num_, x.den_ * y.den_);
}

Quotient operator/(const Quotient& x, const Quotient& y)
{
    return Quotient(x.num_ * y.den_, x.den_ * y.num_);
}

}  // namespace parameters
