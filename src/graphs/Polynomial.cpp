// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Polynomial.h"

#include <algorithm>

namespace graphs {

Polynomial::Polynomial(std::vector<Rational> lowestFirst) : c_(std::move(lowestFirst)) { trim(); }

Polynomial Polynomial::FromHighestFirst(const std::vector<Rational>& highestFirst)
{
    return Polynomial(std::vector<Rational>(highestFirst.rbegin(), highestFirst.rend()));
}

void Polynomial::trim()
{
    while (!c_.empty() && c_.back() == 0) {
        c_.pop_back();
    }
}

Rational Polynomial::operator[](int power) const
{
    return power >= 0 && power < static_cast<int>(c_.size()) ? c_[power] : Rational(0);
}

Rational Polynomial::operator()(const Rational& x) const
{
    Rational sum = 0;
    for (auto it = c_.rbegin(); it != c_.rend(); ++it) {
        sum = sum * x + *it;
    }
    return sum;
}

Value Polynomial::operator()(const Value& x) const
{
    // Horner from the leading coefficient, so that a constant stays exact at any x.
    if (c_.empty()) {
        return Value(0);
    }
    Value sum(c_.back());
    for (auto it = c_.rbegin() + 1; it != c_.rend(); ++it) {
        sum = sum * x + Value(*it);
    }
    return sum;
}

Polynomial Polynomial::derivative() const
{
    std::vector<Rational> d;
    for (std::size_t i = 1; i < c_.size(); ++i) {
        d.push_back(c_[i] * static_cast<int>(i));
    }
    return Polynomial(std::move(d));
}

Polynomial Polynomial::monic() const
{
    if (c_.empty()) {
        return *this;
    }
    return Rational(1) / leading() * *this;
}

Polynomial operator+(const Polynomial& p, const Polynomial& q)
{
    std::vector<Rational> sum(std::max(p.c_.size(), q.c_.size()));
    for (std::size_t i = 0; i < sum.size(); ++i) {
        sum[i] = p[static_cast<int>(i)] + q[static_cast<int>(i)];
    }
    return Polynomial(std::move(sum));
}

Polynomial operator-(const Polynomial& p, const Polynomial& q) { return p + Rational(-1) * q; }

Polynomial operator*(const Polynomial& p, const Polynomial& q)
{
    if (p.isZero() || q.isZero()) {
        return {};
    }
    std::vector<Rational> product(p.c_.size() + q.c_.size() - 1);
    for (std::size_t i = 0; i < p.c_.size(); ++i) {
        for (std::size_t j = 0; j < q.c_.size(); ++j) {
            product[i + j] += p.c_[i] * q.c_[j];
        }
    }
    return Polynomial(std::move(product));
}

Polynomial operator*(const Rational& k, const Polynomial& p)
{
    std::vector<Rational> scaled = p.c_;
    for (Rational& c : scaled) {
        c *= k;
    }
    return Polynomial(std::move(scaled));
}

std::pair<Polynomial, Polynomial> DivideWithRemainder(const Polynomial& p, const Polynomial& q)
{
    std::vector<Rational> remainder = p.c_;
    const int dq = q.degree();
    std::vector<Rational> quotient(std::max(0, p.degree() - dq + 1));
    for (int i = p.degree(); i >= dq; --i) {
        const Rational factor = remainder[i] / q.leading();
        quotient[i - dq] = factor;
        if (factor != 0) {
            for (int j = 0; j <= dq; ++j) {
                remainder[i - dq + j] -= factor * q.c_[j];
            }
        }
    }
    remainder.resize(static_cast<std::size_t>(std::max(dq, 0)));
    return {Polynomial(std::move(quotient)), Polynomial(std::move(remainder))};
}

Polynomial Gcd(Polynomial p, Polynomial q)
{
    while (!q.isZero()) {
        Polynomial r = DivideWithRemainder(p, q).second;
        p = std::move(q);
        q = std::move(r).monic();
    }
    return p.monic();
}

Polynomial X() { return Polynomial({0, 1}); }

std::vector<std::pair<Polynomial, int>> SquareFreeFactors(const Polynomial& p)
{
    // Yun's algorithm on the monic p.
    std::vector<std::pair<Polynomial, int>> out;
    const Polynomial f = p.monic();
    const Polynomial a = Gcd(f, f.derivative());
    Polynomial b = DivideWithRemainder(f, a).first;
    Polynomial d = DivideWithRemainder(f.derivative(), a).first - b.derivative();
    for (int k = 1; b.degree() > 0; ++k) {
        const Polynomial g = Gcd(b, d);
        if (g.degree() > 0) {
            out.emplace_back(g, k);
        }
        b = DivideWithRemainder(b, g).first;
        d = DivideWithRemainder(d, g).first - b.derivative();
    }
    return out;
}

}  // namespace graphs
