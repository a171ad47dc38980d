// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RealRoots.h"

#include "IntegerPolynomial.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace graphs {

namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::numerator;

// Past this size of the leading coefficient, in bits, rational roots are not looked for: the
// search would cost more than every other answer together, and only numbers typed far beyond
// anything on the canvas make such coefficients. Their roots are still given, as decimals.
constexpr unsigned kRationalSearchBits = 256;

// About log2 |r| (within one) for r != 0.
long Order(const Rational& r)
{
    return static_cast<long>(boost::multiprecision::msb(boost::multiprecision::abs(numerator(r)))) -
           static_cast<long>(boost::multiprecision::msb(denominator(r)));
}

Rational PowerOfTwo(long e)
{
    return e >= 0 ? Rational(Integer(1) << static_cast<unsigned>(e))
                  : Rational(Integer(1), Integer(1) << static_cast<unsigned>(-e));
}

// 2^e above the absolute value of every root of p (Cauchy's bound).
long UpperExponent(const IntegerPolynomial& p)
{
    const long lead = static_cast<long>(boost::multiprecision::msb(boost::multiprecision::abs(p.back())));
    long e = 1;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        if (p[i] != 0) {
            e = std::max(e, static_cast<long>(boost::multiprecision::msb(boost::multiprecision::abs(p[i]))) - lead + 2);
        }
    }
    return e + 1;
}

// An interval (low, high) that holds exactly one root of a polynomial, its sign at low being
// lowSign; or the root itself, where low == high.
struct Bracket {
    Rational low;
    Rational high;
    int lowSign = 0;
    // The width's order (about log2) when a step in long double last failed: it is tried again
    // only once the bracket is much narrower.
    long failedOrder = std::numeric_limits<long>::max();

    bool exact() const { return low == high; }
    bool narrowerThan(unsigned bits) const
    {
        if (exact()) {
            return true;
        }
        const Rational width = high - low;
        const Rational magnitude = std::max(boost::multiprecision::abs(low), boost::multiprecision::abs(high));
        // The orders (within one of log2) decide at once unless they are close.
        const long margin = Order(magnitude) - Order(width) - static_cast<long>(bits);
        if ((margin >= 3 || margin <= -3) && magnitude != 0) {
            return margin > 0;
        }
        return width * Rational(Integer(1) << bits) <= magnitude;
    }
};

// The work that finding the roots of one polynomial may take, counted in products of machine
// words, so that no input, however contrived, holds up the answers: roots too hard to tell
// apart within it are found in long double instead, and a root narrowed later stops narrowing.
class Effort {
public:
    // Work beyond this while the roots are found gives them up; afterwards it ends a narrowing.
    static constexpr long kWords = 200000;

    // Charges the work of evaluating p at x: about deg products of the numbers' sizes in words,
    // which grow with each step.
    void charge(const IntegerPolynomial& p, const Rational& x)
    {
        const long coefficient = static_cast<long>(boost::multiprecision::msb(boost::multiprecision::abs(p.back())) / 64 + 1);
        const long point = static_cast<long>(Size(x));
        const long degree = static_cast<long>(p.size()) - 1;
        const long partial = coefficient + degree * point;
        left_ -= degree * partial * std::max(point, partial / 8 + 1);
        if (left_ < 0 && finding_) {
            throw Exhausted();
        }
    }
    bool left() const { return left_ >= 0; }
    // The roots are found: what is left serves later narrowing.
    void found()
    {
        finding_ = false;
        left_ = kWords;
    }

    struct Exhausted {};

private:
    static unsigned Size(const Rational& x)
    {
        return (boost::multiprecision::msb(boost::multiprecision::abs(numerator(x)) + 1) +
                boost::multiprecision::msb(denominator(x))) / 64 + 1;
    }

    long left_ = kWords;
    bool finding_ = true;
};

// A square-free polynomial without the root 0, and what narrowing its roots needs.
class Roots {
public:
    Roots(IntegerPolynomial p, std::shared_ptr<Effort> effort)
        : p_(std::move(p)), upper_(PowerOfTwo(UpperExponent(p_))), effort_(std::move(effort))
    {
        IntegerPolynomial reversed(p_.rbegin(), p_.rend());
        lower_ = PowerOfTwo(-UpperExponent(reversed));
        for (const Integer& c : p_) {
            approximate_.push_back(c.convert_to<long double>());
            finite_ = finite_ && std::isfinite(approximate_.back());
        }
    }

    const IntegerPolynomial& polynomial() const { return p_; }
    int signAt(const Rational& x) const
    {
        effort_->charge(p_, x);
        return SignAt(p_, x);
    }
    bool effortLeft() const { return effort_->left(); }

    // One step that at least halves the bracket: a step of Newton's method where it works,
    // which doubles the digits; otherwise a bisection, geometric while the ends are far apart in
    // size, so that a root of 1E-300 takes as few steps as one of 1.
    void shrink(Bracket& b) const
    {
        if (b.exact()) {
            return;
        }
        if (b.low > 0 || b.high < 0) {
            const Rational near = b.low > 0 ? b.low : -b.high;
            const Rational width = b.high - b.low;
            if (width < near / 4 && Order(width) < b.failedOrder - 8) {
                if (quickStep(b)) {
                    return;
                }
                b.failedOrder = Order(width);
            }
            if (width < near / 64 && newton(b)) {
                return;
            }
        }
        bisect(b);
    }

    void narrow(Bracket& b, unsigned bits) const
    {
        while (!b.narrowerThan(bits) && effortLeft()) {
            shrink(b);
        }
    }

    // Every real root, ascending, each in a bracket of its own.
    std::vector<Bracket> isolate() const
    {
        if (p_.size() == 2) {
            const Rational root(-p_[0], p_[1]);
            return {Bracket{root, root, 0}};
        }
        // Between two consecutive roots of p', p is monotone: it has a root there where its
        // signs at them differ. The roots of p' come the same way, from p''.
        IntegerPolynomial derivative = SquareFreePart(Derivative(p_));
        std::vector<Bracket> critical;
        if (derivative.front() == 0) {
            critical.push_back(Bracket{0, 0, 0});
            derivative.erase(derivative.begin());
        }
        std::vector<Bracket> others;
        std::unique_ptr<Roots> criticalRoots;
        if (derivative.size() >= 2) {
            criticalRoots = std::make_unique<Roots>(derivative, effort_);
            others = criticalRoots->isolate();
        }
        for (Bracket& c : others) {
            // A bracket about 0 is moved to one side, clear of the root 0 of p'.
            if (c.low < 0 && c.high > 0) {
                criticalRoots->shrink(c);
            }
            critical.push_back(c);
        }
        std::sort(critical.begin(), critical.end(), [](const Bracket& x, const Bracket& y) {
            return x.high < y.high || (x.high == y.high && x.low < y.low);
        });

        // The sign of p at each critical point, its bracket narrowed until p has no root in it.
        std::vector<std::pair<Bracket, int>> edges;
        edges.push_back({Bracket{-upper_, -upper_, 0}, signAt(-upper_)});
        for (Bracket& c : critical) {
            edges.push_back({c, criticalSign(c, criticalRoots.get())});
        }
        edges.push_back({Bracket{upper_, upper_, 0}, signAt(upper_)});
        std::vector<Bracket> out;
        for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
            const int left = edges[i].second;
            if (left != edges[i + 1].second) {
                out.push_back(Bracket{edges[i].first.high, edges[i + 1].first.low, left});
            }
        }
        return out;
    }

private:
    void bisect(Bracket& b) const
    {
        if (b.low < 0 && b.high > 0) {
            // No root lies within lower_ of 0.
            if (signAt(Rational(0)) == b.lowSign) {
                b.low = lower_;
            } else {
                b.high = -lower_;
            }
            return;
        }
        if (b.low == 0) {
            b.low = lower_;
        } else if (b.high == 0) {
            b.high = -lower_;
        }
        Rational m;
        const bool positive = b.low > 0;
        const Rational near = positive ? b.low : -b.high;
        const Rational far = positive ? b.high : -b.low;
        if (far > 4 * near) {
            m = PowerOfTwo((Order(near) + Order(far)) / 2);
            if (!(m > near && m < far)) {
                m = (near + far) / 2;
            }
            m = positive ? m : -m;
        } else {
            m = ShortMiddle(b);
        }
        cut(b, m);
    }

    // Narrows b to (m, high) or (low, m) by the sign at m inside it.
    void cut(Bracket& b, const Rational& m) const
    {
        const int s = signAt(m);
        if (s == 0) {
            b.low = m;
            b.high = m;
        } else if (s == b.lowSign) {
            b.low = m;
        } else {
            b.high = m;
        }
    }

    // The midpoint, rounded to a short number well inside the bracket.
    static Rational ShortMiddle(const Bracket& b)
    {
        const Rational middle = (b.low + b.high) / 2;
        const long bits = std::max(4L, Order(middle) - Order(b.high - b.low) + 4);
        return RoundDown(middle, static_cast<unsigned>(bits));
    }

    // About 60 bits at once: Newton's method in long double from the middle, its result taken
    // where the exact signs at both sides of it prove it.
    bool quickStep(Bracket& b) const
    {
        if (!finite_) {
            return false;
        }
        const long double low = b.low.convert_to<long double>();
        const long double high = b.high.convert_to<long double>();
        long double x = (low + high) / 2;
        for (int i = 0; i < 12; ++i) {
            long double value = approximate_.back();
            long double slope = 0;
            for (std::size_t k = approximate_.size() - 1; k-- > 0;) {
                slope = slope * x + value;
                value = value * x + approximate_[k];
            }
            if (!std::isfinite(value) || !std::isfinite(slope) || slope == 0) {
                return false;
            }
            const long double next = x - value / slope;
            if (!(next > low && next < high)) {
                return false;
            }
            const bool settled = std::fabs(next - x) <= std::fabs(x) * 1e-18L;
            x = next;
            if (settled) {
                break;
            }
        }
        const long double gap = std::fabs(x) * 0x1p-56L;
        const Rational lowEnd = RoundDown(Rational(x - gap), 64);
        const Rational highEnd = RoundUp(Rational(x + gap), 64);
        if (!(lowEnd > b.low && highEnd < b.high)) {
            return false;
        }
        const int sLow = signAt(lowEnd);
        const int sHigh = signAt(highEnd);
        if (sLow == 0 || sHigh == 0) {
            const Rational root = sLow == 0 ? lowEnd : highEnd;
            b.low = root;
            b.high = root;
            return true;
        }
        if (sLow != b.lowSign || sHigh == b.lowSign) {
            return false;
        }
        b.low = lowEnd;
        b.high = highEnd;
        return true;
    }

    // One step of Newton's method from the middle, taken where the signs at both sides of the
    // new estimate, twice as precise, prove it.
    bool newton(Bracket& b) const
    {
        effort_->charge(p_, b.low);
        effort_->charge(p_, b.low);
        const Rational m = ShortMiddle(b);
        const Integer n = numerator(m);
        const Integer d = denominator(m);
        // p(n/d) = P / d^k and p'(n/d) = Q / d^(k-1): the step is n/d - P / (Q d).
        const std::size_t k = p_.size() - 1;
        Integer value = p_.back();
        Integer slope = p_.back() * static_cast<unsigned>(k);
        Integer power = 1;
        for (std::size_t i = k; i-- > 0;) {
            power *= d;
            value = value * n + p_[i] * power;
            if (i > 0) {
                slope = slope * n + p_[i] * static_cast<unsigned>(i) * power;
            }
        }
        if (slope == 0) {
            return false;
        }
        const Integer divisor = slope * d;
        const Rational estimate = m - Rational(value) / Rational(divisor);
        if (!(estimate > b.low && estimate < b.high) || estimate == 0) {
            return false;
        }
        const long precision = Order(m) - Order(b.high - b.low);
        const long target = std::max(precision + 4, 2 * precision - 4);
        const Rational gap = PowerOfTwo(Order(estimate) - target);
        const Rational low = RoundDown(estimate - gap, static_cast<unsigned>(target + 4));
        const Rational high = RoundUp(estimate + gap, static_cast<unsigned>(target + 4));
        if (!(low > b.low && high < b.high)) {
            return false;
        }
        const int sLow = signAt(low);
        const int sHigh = signAt(high);
        if (sLow == 0 || sHigh == 0) {
            const Rational root = sLow == 0 ? low : high;
            b.low = root;
            b.high = root;
            return true;
        }
        if (sLow != b.lowSign || sHigh == b.lowSign) {
            return false;
        }
        b.low = low;
        b.high = high;
        return true;
    }

    // The sign of p at a root c of p', which p does not share.
    int criticalSign(Bracket& c, const Roots* critical) const
    {
        if (c.exact()) {
            return signAt(c.low);
        }
        for (;;) {
            const int s = signOver(c.low, c.high);
            if (s != 0) {
                return s;
            }
            critical->shrink(c);
            if (c.exact()) {
                return signAt(c.low);
            }
        }
    }

    // The sign of p everywhere on [a, b], or 0 where a Taylor bound cannot tell.
    int signOver(const Rational& a, const Rational& b) const
    {
        // With the middle m = n / 2^k and |s| <= R: 2^(k deg) p((n + s) / 2^k) = sum P_j s^j,
        // the Taylor shift by n of the integers p_i 2^(k (deg - i)). p keeps the sign of P_0 where
        // |P_0| > sum of |P_j| R^j for j >= 1.
        const Rational m = ShortMiddle(Bracket{a, b, 0});
        effort_->charge(p_, m);
        effort_->charge(p_, m);
        const Integer n = numerator(m);
        const unsigned k = boost::multiprecision::msb(denominator(m));
        const std::size_t degree = p_.size() - 1;
        std::vector<Integer> shifted(p_.size());
        for (std::size_t i = 0; i <= degree; ++i) {
            shifted[i] = p_[i] << static_cast<unsigned>(k * (degree - i));
        }
        for (std::size_t i = 0; i < degree; ++i) {
            for (std::size_t j = degree - 1; j + 1 > i; --j) {
                shifted[j] += shifted[j + 1] * n;
            }
        }
        const Rational reach = std::max(b - m, m - a) * Rational(Integer(1) << k);
        const Integer radius = numerator(reach) / denominator(reach) + 1;
        Integer bound = 0;
        Integer power = 1;
        for (std::size_t j = 1; j <= degree; ++j) {
            power *= radius;
            bound += boost::multiprecision::abs(shifted[j]) * power;
        }
        if (boost::multiprecision::abs(shifted[0]) <= bound) {
            return 0;
        }
        return shifted[0] > 0 ? 1 : -1;
    }

    IntegerPolynomial p_;
    Rational upper_;
    Rational lower_;
    std::vector<long double> approximate_;  // p in long double, where it fits
    bool finite_ = true;
    std::shared_ptr<Effort> effort_;
};

// A root known through its bracket, narrowed as far as the answers ask.
class RootApproximation final : public Approximation {
public:
    RootApproximation(std::shared_ptr<const Roots> roots, Bracket bracket)
        : roots_(std::move(roots)), bracket_(std::move(bracket))
    {
    }

    Enclosure enclose(unsigned bits) const override
    {
        roots_->narrow(bracket_, bits + 2);
        return Enclosure::Between(bracket_.low, bracket_.high, bits + 2);
    }

    const Bracket& bracket() const { return bracket_; }

    // Narrowed to an absolute width below `width`.
    const Bracket& within(const Rational& width) const
    {
        while (!bracket_.exact() && bracket_.high - bracket_.low >= width && roots_->effortLeft()) {
            roots_->shrink(bracket_);
        }
        return bracket_;
    }

private:
    std::shared_ptr<const Roots> roots_;
    mutable Bracket bracket_;
};

// The roots of a square-free linear or quadratic factor, exactly.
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

Integer Floor(const Rational& r)
{
    Integer q = numerator(r) / denominator(r);
    if (r < 0 && Rational(q) != r) {
        --q;
    }
    return q;
}

// The one integer in [low, high], if there is exactly one.
std::optional<Integer> OnlyInteger(const Rational& low, const Rational& high)
{
    Integer first = Floor(low);
    if (Rational(first) < low) {
        ++first;
    }
    if (Rational(first) <= high && Rational(first + 1) > high) {
        return first;
    }
    return std::nullopt;
}

// The roots of a square-free factor of degree 3 or more.
std::vector<Value> SquareFreeRoots(const IntegerPolynomial& factor, const std::shared_ptr<Effort>& effort)
{
    std::vector<Value> out;
    auto roots = std::make_shared<const Roots>(factor, effort);
    std::vector<std::shared_ptr<const RootApproximation>> approximate;
    for (const Bracket& bracket : roots->isolate()) {
        if (bracket.exact()) {
            out.emplace_back(bracket.low);
        } else {
            approximate.push_back(std::make_shared<const RootApproximation>(roots, bracket));
        }
    }
    Polynomial rest = ToPolynomial(factor);
    // A rational root p/q has q dividing the leading coefficient L: once the bracket is narrower
    // than 1/L, only one multiple of 1/L can be it.
    const Integer leading = factor.back();
    if (boost::multiprecision::msb(leading) <= kRationalSearchBits && MayHaveLowFactor(factor, false)) {
        for (auto it = approximate.begin(); it != approximate.end();) {
            const Bracket& b = (*it)->within(Rational(1, leading));
            std::optional<Rational> rational;
            if (b.exact()) {
                rational = b.low;
            } else if (const auto j = OnlyInteger(b.low * leading, b.high * leading)) {
                if (SignAt(factor, Rational(*j, leading)) == 0) {
                    rational = Rational(*j, leading);
                }
            }
            if (rational) {
                out.emplace_back(*rational);
                rest = DivideWithRemainder(rest, Polynomial({-*rational, 1})).first;
                it = approximate.erase(it);
            } else {
                ++it;
            }
        }
    }
    // What remains has no rational root: look for rational quadratic factors among its real
    // roots. With L the leading coefficient of its primitive multiple, a factor's two roots x, y
    // have integers L(x + y) and L xy.
    bool found = true;
    while (found && rest.degree() > 2 && approximate.size() >= 2) {
        found = false;
        const IntegerPolynomial restInteger = PrimitiveMultiple(rest);
        const Integer lead = restInteger.back();
        if (boost::multiprecision::msb(lead) > kRationalSearchBits || !MayHaveLowFactor(restInteger, true)) {
            break;
        }
        for (std::size_t i = 0; i < approximate.size() && !found; ++i) {
            for (std::size_t j = i + 1; j < approximate.size() && !found; ++j) {
                const auto bound = [](const Bracket& b) {
                    return std::max(boost::multiprecision::abs(b.low), boost::multiprecision::abs(b.high)) + 1;
                };
                const Rational width = Rational(1, 8 * lead) /
                                       (bound(approximate[i]->bracket()) + bound(approximate[j]->bracket()));
                const Bracket& x = approximate[i]->within(width);
                const Bracket& y = approximate[j]->within(width);
                const Rational l(lead);
                const Rational products[] = {x.low * y.low, x.low * y.high, x.high * y.low, x.high * y.high};
                const auto [least, most] = std::minmax_element(std::begin(products), std::end(products));
                const auto sum = OnlyInteger(l * (x.low + y.low), l * (x.high + y.high));
                const auto product = OnlyInteger(l * *least, l * *most);
                if (!sum || !product) {
                    continue;
                }
                const Polynomial q({Rational(*product), Rational(-*sum), l});
                // The factor's roots must be these two, not another pair's.
                const IntegerPolynomial qi = PrimitiveMultiple(q);
                const auto changes = [&qi](const Bracket& b) {
                    return b.exact() ? SignAt(qi, b.low) == 0 : SignAt(qi, b.low) * SignAt(qi, b.high) < 0;
                };
                if (!changes(x) || !changes(y)) {
                    continue;
                }
                auto [quotient, remainder] = DivideWithRemainder(rest, q);
                if (!remainder.isZero()) {
                    continue;
                }
                LowDegreeRoots(q, out);
                rest = quotient;
                approximate.erase(approximate.begin() + static_cast<long>(j));
                approximate.erase(approximate.begin() + static_cast<long>(i));
                found = true;
            }
        }
    }
    if (rest.degree() <= 2) {
        if (rest.degree() > 0) {
            LowDegreeRoots(rest, out);
        }
        return out;
    }
    // The brackets hold one root of the rest too, which is cheaper to evaluate.
    const auto smaller = std::make_shared<const Roots>(PrimitiveMultiple(rest), effort);
    for (const auto& c : approximate) {
        Bracket b = c->bracket();
        if (b.exact()) {
            out.emplace_back(b.low);
            continue;
        }
        b.lowSign = smaller->signAt(b.low);
        out.push_back(Value::Approximate(std::make_shared<const RootApproximation>(smaller, b)));
    }
    return out;
}

long double Evaluate(const std::vector<long double>& c, long double x)
{
    long double sum = 0;
    for (auto it = c.rbegin(); it != c.rend(); ++it) {
        sum = sum * x + *it;
    }
    return sum;
}

// The real roots of c in long double, where the exact search gave up: between consecutive
// critical points c is monotone and holds at most one root, found by bisection; the critical
// points are the roots of c', found the same way.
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

// c / 2^e for e >= 0 in long double, rounded exactly as Boost converts the rational c / 2^e:
// the quotient and remainder below are the same for any form of the fraction, and bringing it
// to its lowest form first would cost a greatest common divisor of c and 2^e.
long double ScaledDown(const Integer& c, long e)
{
    if (c == 0) {
        return 0;
    }
    constexpr int kDigits = std::numeric_limits<long double>::digits;
    Integer num = boost::multiprecision::abs(c);
    Integer denom = Integer(1) << static_cast<unsigned>(e);
    const long shift = kDigits + e - static_cast<long>(boost::multiprecision::msb(num));
    if (shift > 0) {
        num <<= static_cast<unsigned>(shift);
    } else if (shift < 0) {
        denom <<= static_cast<unsigned>(-shift);
    }
    Integer q;
    Integer r;
    boost::multiprecision::divide_qr(num, denom, q, r);
    if (static_cast<int>(boost::multiprecision::msb(q)) == kDigits - 1) {
        r <<= 1;
        const int order = r.compare(denom);
        if (order > 0 || (order == 0 && (q & 1U) != 0)) {
            ++q;
        }
    } else if ((q & 1U) != 0 && (r != 0 || (q & 2U) != 0)) {
        ++q;
    }
    const long double out = std::ldexp(q.convert_to<long double>(), static_cast<int>(-shift));
    return c < 0 ? -out : out;
}

std::vector<Value> NumericFactorRoots(const IntegerPolynomial& factor)
{
    // Scaled by a power of two so that the largest coefficient is about 1: the roots stay.
    long largest = 0;
    for (const Integer& c : factor) {
        if (c != 0) {
            largest = std::max(largest, static_cast<long>(boost::multiprecision::msb(boost::multiprecision::abs(c))));
        }
    }
    std::vector<long double> c;
    for (const Integer& coefficient : factor) {
        c.push_back(ScaledDown(coefficient, largest));
    }
    long double bound = 0;
    for (std::size_t i = 0; i + 1 < c.size(); ++i) {
        bound = std::max(bound, std::fabs(c[i] / c.back()));
    }
    std::vector<Value> out;
    for (const long double x : NumericRoots(c, 1 + bound)) {
        out.push_back(Value::Approximate(static_cast<double>(x)));
    }
    return out;
}

// Equations with numbers larger than this, in bits, come only from numbers typed far beyond the
// canvas (a semi-axis of 1E999 squared twice): their roots are found in long double at once.
constexpr unsigned kExactBits = 3000;

unsigned SizeOfFactor(const IntegerPolynomial& p)
{
    unsigned bits = 0;
    for (const Integer& c : p) {
        if (c != 0) {
            bits = std::max<unsigned>(bits, boost::multiprecision::msb(boost::multiprecision::abs(c)));
        }
    }
    return bits;
}

}  // namespace

std::vector<Root> RealRoots(const Polynomial& p)
{
    std::vector<Root> out;
    if (p.degree() < 1) {
        return out;
    }
    IntegerPolynomial integer = PrimitiveMultiple(p);
    int zeros = 0;
    while (integer.front() == 0) {
        integer.erase(integer.begin());
        ++zeros;
    }
    if (zeros > 0) {
        out.push_back({Value(0), zeros});
    }
    if (integer.size() >= 2) {
        for (const auto& [factor, multiplicity] : SquareFreeIntegerFactors(integer)) {
            std::vector<Value> roots;
            if (factor.size() <= 3) {
                LowDegreeRoots(ToPolynomial(factor), roots);
            } else if (SizeOfFactor(factor) > kExactBits) {
                roots = NumericFactorRoots(factor);
            } else {
                const auto effort = std::make_shared<Effort>();
                try {
                    roots = SquareFreeRoots(factor, effort);
                } catch (const Effort::Exhausted&) {
                    roots = NumericFactorRoots(factor);
                }
                effort->found();
            }
            for (const Value& x : roots) {
                out.push_back({x, multiplicity});
            }
        }
    }
    // Each root keeps its coarse interval through the sort, which compares it with several others.
    struct Sorted {
        Root root;
        mutable std::optional<Enclosure> coarse;
    };
    std::vector<Sorted> sorted;
    for (Root& root : out) {
        sorted.push_back({std::move(root), std::nullopt});
    }
    std::sort(sorted.begin(), sorted.end(), [](const Sorted& r, const Sorted& s) {
        return Compare(r.root.x, s.root.x, r.coarse, s.coarse) < 0;
    });
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = std::move(sorted[i].root);
    }
    return out;
}


namespace {

// Equations whose numbers are larger than this, in bits, come only from numbers typed far beyond
// the canvas: an exact form found among their roots could never be written short enough to be
// given, so it is not looked for.
constexpr unsigned kIdentifiedBits = 1200;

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

}  // namespace

Value AsRootOf(const Value& target, const Polynomial& polynomial)
{
    if (target.isExact() || SizeInBits(polynomial) > kIdentifiedBits) {
        return target;
    }
    return AsOneOf(target, RealRoots(polynomial));
}

Value AsOneOf(const Value& target, const std::vector<Root>& roots)
{
    if (target.isExact()) {
        return target;
    }
    // The roots are distinct numbers, and target is one of them: narrow enough, its interval
    // meets that one's alone.
    for (unsigned bits = 64; bits <= 1024; bits *= 2) {
        const Enclosure t = target.enclose(bits);
        const Value* match = nullptr;
        int count = 0;
        for (const Root& c : roots) {
            if (Overlap(t, c.x.enclose(bits))) {
                match = &c.x;
                ++count;
            }
        }
        if (count == 1) {
            return *match;
        }
        if (count == 0) {
            break;
        }
    }
    return target;
}

Polynomial ImagePolynomial(const Polynomial& phi, const Polynomial& p)
{
    // The characteristic polynomial of multiplication by phi modulo p, whose roots are the
    // phi(x_i): from the power sums of the phi(x_i), each the trace of phi^k modulo p, and the
    // traces from the power sums of the x_i (Newton's identities both ways).
    const Polynomial m = p.monic();
    const int d = m.degree();
    std::vector<Rational> powerSums(static_cast<std::size_t>(d), 0);
    powerSums[0] = d;
    for (int k = 1; k < d; ++k) {
        Rational sum = k * m[d - k];
        for (int i = 1; i < k; ++i) {
            sum += m[d - i] * powerSums[static_cast<std::size_t>(k - i)];
        }
        powerSums[static_cast<std::size_t>(k)] = -sum;
    }
    const auto trace = [&](const Polynomial& r) {
        Rational sum = 0;
        for (int j = 0; j <= r.degree(); ++j) {
            sum += r[j] * powerSums[static_cast<std::size_t>(j)];
        }
        return sum;
    };
    const Polynomial reduced = DivideWithRemainder(phi, m).second;
    std::vector<Rational> traces(static_cast<std::size_t>(d) + 1, 0);
    Polynomial power({1});
    for (int k = 1; k <= d; ++k) {
        power = DivideWithRemainder(power * reduced, m).second;
        traces[static_cast<std::size_t>(k)] = trace(power);
    }
    std::vector<Rational> c(static_cast<std::size_t>(d) + 1, 0);
    c[static_cast<std::size_t>(d)] = 1;
    for (int k = 1; k <= d; ++k) {
        Rational sum = traces[static_cast<std::size_t>(k)];
        for (int i = 1; i < k; ++i) {
            sum += c[static_cast<std::size_t>(d - i)] * traces[static_cast<std::size_t>(k - i)];
        }
        c[static_cast<std::size_t>(d - k)] = -sum / k;
    }
    return Polynomial(std::move(c));
}

RootImages::RootImages(Polynomial phi, Polynomial p) : phi_(std::move(phi)), p_(std::move(p)) {}

Value RootImages::at(const Value& x)
{
    if (x.isExact() || SizeInBits(p_) > kIdentifiedBits || SizeInBits(phi_) > kIdentifiedBits) {
        return phi_(x);
    }
    if (!known_) {
        // Where the image's equation has no factor of degree 1 or 2, no image has an exact form.
        exact_ = ImageMayHaveLowFactor(phi_, p_);
        if (exact_) {
            const Polynomial image = ImagePolynomial(phi_, p_);
            exact_ = MayHaveLowFactor(PrimitiveMultiple(image), true);
            if (exact_) {
                candidates_ = RealRoots(image);
            }
        }
        known_ = true;
    }
    return exact_ ? AsOneOf(phi_(x), candidates_) : phi_(x);
}

}  // namespace graphs
