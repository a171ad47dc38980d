// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RealRoots.h"

#include <algorithm>
#include <cmath>

namespace graphs {

namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::numerator;

// Refinement stops when the interval is this narrow relative to the root, or after this many
// halvings, whichever comes first.
constexpr int kRelativeBits = 56;
constexpr int kMaxHalvings = 4000;

int SignOf(const Rational& r) { return r > 0 ? 1 : (r < 0 ? -1 : 0); }

Rational Abs(const Rational& r) { return r < 0 ? -r : r; }

// The leading coefficient of p's primitive integer multiple: the denominator of every rational
// root divides it.
Integer IntegerLeading(const Polynomial& p)
{
    Integer common = 1;
    for (const Rational& c : p.coefficients()) {
        common = boost::multiprecision::lcm(common, denominator(c));
    }
    Integer content = 0;
    for (const Rational& c : p.coefficients()) {
        content = boost::multiprecision::gcd(content, numerator(c) * (common / denominator(c)));
    }
    return boost::multiprecision::abs(numerator(p.leading()) * (common / denominator(p.leading())) / content);
}

// A Sturm chain of a square-free polynomial.
class SturmChain {
public:
    explicit SturmChain(const Polynomial& g)
    {
        chain_.push_back(g);
        chain_.push_back(g.derivative());
        while (chain_.back().degree() > 0) {
            Polynomial r = DivideWithRemainder(chain_[chain_.size() - 2], chain_.back()).second;
            if (r.isZero()) {
                break;
            }
            chain_.push_back(Rational(-1) * r);
        }
    }

    // Sign changes at x, zeros skipped: the distinct roots in (a, b] are variations(a) -
    // variations(b).
    int variations(const Rational& x) const
    {
        int count = 0;
        int last = 0;
        for (const Polynomial& p : chain_) {
            const int s = SignOf(p(x));
            if (s != 0) {
                if (last != 0 && s != last) {
                    ++count;
                }
                last = s;
            }
        }
        return count;
    }

private:
    std::vector<Polynomial> chain_;
};

struct Bracket {
    Rational low;  // exactly one root in (low, high]
    Rational high;
};

// A power of two above the absolute value of every root (Cauchy's bound).
Rational RootBound(const Polynomial& g)
{
    Rational largest = 0;
    for (int i = 0; i < g.degree(); ++i) {
        largest = std::max(largest, Abs(g[i] / g.leading()));
    }
    Rational bound = 1;
    while (bound < largest + 1) {
        bound *= 2;
    }
    return bound;
}

void Isolate(const SturmChain& sturm, const Rational& a, const Rational& b, int va, int vb,
             std::vector<Bracket>& out)
{
    const int count = va - vb;
    if (count <= 0) {
        return;
    }
    if (count == 1) {
        out.push_back({a, b});
        return;
    }
    const Rational m = (a + b) / 2;
    const int vm = sturm.variations(m);
    Isolate(sturm, a, m, va, vm, out);
    Isolate(sturm, m, b, vm, vb, out);
}

// The one root of the square-free g in (low, high]: exact when it is rational.
Value Refine(const Polynomial& g, Bracket bracket, const Integer& leading)
{
    Rational& a = bracket.low;
    Rational& b = bracket.high;
    const int sb = SignOf(g(b));
    if (sb == 0) {
        return Value(b);
    }
    // Past this size the search for a rational root would cost more halvings than it is worth.
    bool rationalTried = boost::multiprecision::msb(leading) > 200;
    for (int i = 0; i < kMaxHalvings; ++i) {
        const Rational width = b - a;
        if (!rationalTried && width * Rational(leading) < 1) {
            // A rational root p/q has q dividing the leading coefficient: only k/leading with
            // the integer k = floor(b * leading) can still be it.
            rationalTried = true;
            const Rational scaled = b * Rational(leading);
            Integer k = numerator(scaled) / denominator(scaled);
            if (Rational(k) > scaled) {
                --k;
            }
            const Rational candidate(k, leading);
            if (candidate > a && g(candidate) == 0) {
                return Value(candidate);
            }
        }
        const Rational scale = std::max(Abs(a), Abs(b));
        if (rationalTried && width < scale / Rational(Integer(1) << kRelativeBits)) {
            break;
        }
        const Rational m = (a + b) / 2;
        const int sm = SignOf(g(m));
        if (sm == 0) {
            return Value(m);
        }
        (sm == sb ? b : a) = m;
    }
    return Value::Approximate(ToDouble((a + b) / 2));
}

// The roots of a square-free quadratic or linear factor, exactly.
void LowDegreeRoots(const Polynomial& g, std::vector<Value>& out)
{
    if (g.degree() == 1) {
        out.emplace_back(-g[0] / g[1]);
        return;
    }
    const Rational a = g[2];
    const Rational b = g[1];
    const Rational discriminant = b * b - 4 * a * g[0];
    if (discriminant < 0) {
        return;
    }
    const Rational half = Rational(1) / (2 * a);
    const Value first = Value::Surd(-b * half, -half, discriminant);
    const Value second = Value::Surd(-b * half, half, discriminant);
    out.push_back(first);
    if (!(first == second)) {
        out.push_back(second);
    }
}

// A rational quadratic factor whose roots are the two approximate roots x and y, if there is one:
// with L the integer leading coefficient, L(x + y) and L^2 xy are integers.
std::optional<Polynomial> QuadraticFactor(const Polynomial& h, double x, double y,
                                          const Integer& leading)
{
    const long double l = static_cast<long double>(ToDouble(Rational(leading)));
    const long double sum = l * (static_cast<long double>(x) + y);
    const long double product = l * l * static_cast<long double>(x) * y;
    const auto nearInteger = [](long double v) {
        return std::fabs(v) < 1e15L && std::fabs(v - std::roundl(v)) < 1e-6L * (1 + std::fabs(v));
    };
    if (!nearInteger(sum) || !nearInteger(product)) {
        return std::nullopt;
    }
    const Rational s(Integer(static_cast<long long>(std::llround(sum))), leading);
    const Rational p(Integer(static_cast<long long>(std::llround(product))), leading * leading);
    const Polynomial q({p, -s, 1});
    if (DivideWithRemainder(h, q).second.isZero()) {
        return q;
    }
    return std::nullopt;
}

// The real roots of a square-free g, unordered.
std::vector<Value> SquareFreeRoots(Polynomial g)
{
    std::vector<Value> out;
    if (g.degree() <= 2) {
        LowDegreeRoots(g, out);
        return out;
    }
    const Integer leading = IntegerLeading(g);
    const SturmChain sturm(g);
    const Rational bound = RootBound(g);
    std::vector<Bracket> brackets;
    Isolate(sturm, -bound, bound, sturm.variations(-bound), sturm.variations(bound), brackets);

    std::vector<double> approximate;
    for (const Bracket& bracket : brackets) {
        const Value root = Refine(g, bracket, leading);
        if (root.isExact()) {
            out.push_back(root);
            g = DivideWithRemainder(g, Polynomial({-root.rationalPart(), 1})).first;
        } else {
            approximate.push_back(root.toDouble());
        }
    }
    // What remains has no rational root: look for rational quadratic factors among its real
    // roots, and solve a quadratic remainder exactly.
    bool found = true;
    while (found && g.degree() > 2 && approximate.size() >= 2) {
        found = false;
        const Integer remainingLeading = IntegerLeading(g);
        for (std::size_t i = 0; i < approximate.size() && !found; ++i) {
            for (std::size_t j = i + 1; j < approximate.size() && !found; ++j) {
                if (const auto q = QuadraticFactor(g, approximate[i], approximate[j],
                                                   remainingLeading)) {
                    // The factor may be another pair's: its roots replace the nearest decimals.
                    std::vector<Value> exact;
                    LowDegreeRoots(*q, exact);
                    for (const Value& root : exact) {
                        const auto nearest = std::min_element(
                            approximate.begin(), approximate.end(), [&](double u, double v) {
                                return std::fabs(u - root.toDouble()) < std::fabs(v - root.toDouble());
                            });
                        if (nearest != approximate.end()) {
                            approximate.erase(nearest);
                        }
                        out.push_back(root);
                    }
                    g = DivideWithRemainder(g, *q).first;
                    found = true;
                }
            }
        }
    }
    if (g.degree() <= 2 && g.degree() > 0) {
        LowDegreeRoots(g, out);
        approximate.clear();
    }
    for (double x : approximate) {
        out.push_back(Value::Approximate(x));
    }
    return out;
}

}  // namespace

std::vector<Root> RealRoots(const Polynomial& p)
{
    std::vector<Root> out;
    if (p.degree() < 1) {
        return out;
    }
    for (const auto& [factor, multiplicity] : SquareFreeFactors(p)) {
        for (const Value& x : SquareFreeRoots(factor)) {
            out.push_back({x, multiplicity});
        }
    }
    std::sort(out.begin(), out.end(), [](const Root& r, const Root& s) { return r.x < s.x; });
    return out;
}

}  // namespace graphs
