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
// Numbers larger than this, in bits, only come from typing numbers far beyond what any graph on
// the canvas shows; exact arithmetic on them would take seconds, so their roots are found in
// long double.
constexpr unsigned kExactBits = 1200;

int SignOf(const Integer& r) { return r > 0 ? 1 : (r < 0 ? -1 : 0); }

// A polynomial with integer coefficients, lowest power first: a positive multiple of a rational
// one, which has the same signs everywhere and is evaluated without any fraction.
using IntegerPolynomial = std::vector<Integer>;

IntegerPolynomial PrimitiveMultiple(const Polynomial& p)
{
    Integer common = 1;
    for (const Rational& c : p.coefficients()) {
        common = boost::multiprecision::lcm(common, denominator(c));
    }
    IntegerPolynomial out;
    Integer content = 0;
    for (const Rational& c : p.coefficients()) {
        out.push_back(numerator(c) * (common / denominator(c)));
        content = boost::multiprecision::gcd(content, out.back());
    }
    for (Integer& c : out) {
        c /= content;
    }
    return out;
}

// The sign of p at n / 2^k: the sign of the sum of c_i n^i 2^(k(d - i)).
int SignAt(const IntegerPolynomial& p, const Integer& n, unsigned k)
{
    Integer sum = p.back();
    for (std::size_t i = p.size() - 1; i-- > 0;) {
        sum = sum * n + (p[i] << static_cast<unsigned>(k * (p.size() - 1 - i)));
    }
    return SignOf(sum);
}

// A Sturm chain of a square-free polynomial, each member scaled to integers.
class SturmChain {
public:
    explicit SturmChain(const Polynomial& g)
    {
        std::vector<Polynomial> chain = {g, g.derivative()};
        while (chain.back().degree() > 0) {
            Polynomial r = DivideWithRemainder(chain[chain.size() - 2], chain.back()).second;
            if (r.isZero()) {
                break;
            }
            chain.push_back(Rational(-1) * r);
        }
        for (const Polynomial& p : chain) {
            chain_.push_back(PrimitiveMultiple(p));
        }
    }

    // Sign changes at n / 2^k, zeros skipped: the distinct roots in (a, b] are variations(a) -
    // variations(b).
    int variations(const Integer& n, unsigned k) const
    {
        int count = 0;
        int last = 0;
        for (const IntegerPolynomial& p : chain_) {
            const int s = SignAt(p, n, k);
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
    std::vector<IntegerPolynomial> chain_;
};

// The interval (low / 2^k, high / 2^k] holding exactly one root.
struct Bracket {
    Integer low;
    Integer high;
    unsigned k = 0;
};

// A power of two 2^e above the absolute value of every root (Cauchy's bound).
unsigned RootBoundExponent(const Polynomial& g)
{
    Rational largest = 0;
    for (int i = 0; i < g.degree(); ++i) {
        largest = std::max(largest, Rational(boost::multiprecision::abs(g[i] / g.leading())));
    }
    unsigned e = 0;
    while (Rational(Integer(1) << e) < largest + 1) {
        ++e;
    }
    return e;
}

void Isolate(const SturmChain& sturm, const Bracket& bracket, int va, int vb,
             std::vector<Bracket>& out)
{
    const int count = va - vb;
    if (count <= 0) {
        return;
    }
    if (count == 1) {
        out.push_back(bracket);
        return;
    }
    const unsigned k = bracket.k + 1;
    const Integer m = bracket.low + bracket.high;
    const int vm = sturm.variations(m, k);
    Isolate(sturm, {bracket.low * 2, m, k}, va, vm, out);
    Isolate(sturm, {m, bracket.high * 2, k}, vm, vb, out);
}

// The one root of the square-free g in (low, high]: exact when it is rational.
Value Refine(const Polynomial& g, const IntegerPolynomial& integer, Bracket bracket)
{
    Integer& a = bracket.low;
    Integer& b = bracket.high;
    unsigned& k = bracket.k;
    const int sb = SignAt(integer, b, k);
    if (sb == 0) {
        return Value(Rational(b, Integer(1) << k));
    }
    const Integer leading = boost::multiprecision::abs(integer.back());
    // Past this size the search for a rational root would cost more halvings than it is worth.
    bool rationalTried = boost::multiprecision::msb(leading) > 200;
    for (int i = 0; i < kMaxHalvings; ++i) {
        const Integer width = b - a;
        const Integer scale = (Integer(1) << k);
        if (!rationalTried && width * leading < scale) {
            // A rational root p/q has q dividing the leading coefficient: only j/leading with
            // the integer j = floor(b * leading) can still be it.
            rationalTried = true;
            const Rational high(b, scale);
            const Rational scaled = high * Rational(leading);
            Integer j = numerator(scaled) / denominator(scaled);
            if (Rational(j) > scaled) {
                --j;
            }
            const Rational candidate(j, leading);
            if (candidate > Rational(a, scale) && g(candidate) == 0) {
                return Value(candidate);
            }
        }
        const Integer magnitude = std::max(boost::multiprecision::abs(a), boost::multiprecision::abs(b));
        if (rationalTried && (width << kRelativeBits) < magnitude) {
            break;
        }
        const Integer m = a + b;
        a *= 2;
        b *= 2;
        ++k;
        const int sm = SignAt(integer, m, k);
        if (sm == 0) {
            return Value(Rational(m, Integer(1) << k));
        }
        (sm == sb ? b : a) = m;
    }
    return Value::Approximate(ToDouble(Rational(a + b, Integer(1) << (k + 1))));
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
    const IntegerPolynomial integer = PrimitiveMultiple(g);
    const SturmChain sturm(g);
    const unsigned e = RootBoundExponent(g);
    const Integer bound = Integer(1) << e;
    std::vector<Bracket> brackets;
    Isolate(sturm, {-bound, bound, 0}, sturm.variations(-bound, 0), sturm.variations(bound, 0),
            brackets);

    std::vector<double> approximate;
    for (const Bracket& bracket : brackets) {
        const Value root = Refine(g, integer, bracket);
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
        const Integer remainingLeading = boost::multiprecision::abs(PrimitiveMultiple(g).back());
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

// The size of a polynomial's numbers: the most bits of any numerator or denominator.
unsigned SizeInBits(const Polynomial& p)
{
    unsigned bits = 0;
    for (const Rational& c : p.coefficients()) {
        if (c != 0) {
            bits = std::max<unsigned>(bits, boost::multiprecision::msb(boost::multiprecision::abs(numerator(c))) +
                                                boost::multiprecision::msb(denominator(c)));
        }
    }
    return bits;
}

long double Evaluate(const std::vector<long double>& c, long double x)
{
    long double sum = 0;
    for (auto it = c.rbegin(); it != c.rend(); ++it) {
        sum = sum * x + *it;
    }
    return sum;
}

// The real roots of p in long double, for numbers too large to compute with exactly: between
// consecutive critical points p is monotone and holds at most one root, found by bisection; the
// critical points are the roots of p', found the same way.
std::vector<long double> NumericRoots(const std::vector<long double>& c, long double bound)
{
    if (c.size() <= 1) {
        return {};
    }
    std::vector<long double> derivative;
    for (std::size_t i = 1; i < c.size(); ++i) {
        derivative.push_back(c[i] * static_cast<long double>(i));
    }
    std::vector<long double> edges = {-bound};
    for (const long double x : NumericRoots(derivative, bound)) {
        edges.push_back(x);
    }
    edges.push_back(bound);
    std::vector<long double> roots;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        long double a = edges[i];
        long double b = edges[i + 1];
        const long double fa = Evaluate(c, a);
        const long double fb = Evaluate(c, b);
        if (fa == 0 && (roots.empty() || roots.back() != a)) {
            roots.push_back(a);
        }
        if (fa == 0 || fb == 0 || (fa < 0) == (fb < 0)) {
            continue;
        }
        for (int k = 0; k < 20000 && a < b; ++k) {
            const long double m = a + (b - a) / 2;
            if (m <= a || m >= b) {
                break;
            }
            ((Evaluate(c, m) < 0) == (fa < 0) ? a : b) = m;
        }
        roots.push_back(a + (b - a) / 2);
    }
    return roots;
}

std::vector<Root> ApproximateRoots(const Polynomial& p)
{
    // Scaled by a power of two so that the largest coefficient is about 1: the roots stay.
    long largestOrder = 0;
    for (const Rational& r : p.coefficients()) {
        if (r != 0) {
            largestOrder = std::max(largestOrder, static_cast<long>(boost::multiprecision::msb(boost::multiprecision::abs(numerator(r)))) -
                                                      static_cast<long>(boost::multiprecision::msb(denominator(r))));
        }
    }
    std::vector<long double> c;
    for (const Rational& r : p.coefficients()) {
        const Rational scaled = largestOrder >= 0
                                    ? r / Rational(Integer(1) << static_cast<unsigned>(largestOrder))
                                    : r * Rational(Integer(1) << static_cast<unsigned>(-largestOrder));
        c.push_back(scaled.convert_to<long double>());
    }
    long double largest = 0;
    for (std::size_t i = 0; i + 1 < c.size(); ++i) {
        largest = std::max(largest, std::fabs(c[i] / c.back()));
    }
    std::vector<Root> out;
    for (const long double x : NumericRoots(c, 1 + largest)) {
        out.push_back({Value::Approximate(static_cast<double>(x)), 1});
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
    if (SizeInBits(p) > kExactBits) {
        return ApproximateRoots(p);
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
