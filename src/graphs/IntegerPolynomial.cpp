// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "IntegerPolynomial.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace graphs {

namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::numerator;
using Residue = std::uint64_t;

// Arithmetic modulo the prime 2^61 - 1.
constexpr Residue kPrime = (Residue(1) << 61) - 1;

Residue MultiplyMod(Residue a, Residue b)
{
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    Residue r = static_cast<Residue>(product & kPrime) + static_cast<Residue>(product >> 61);
    return r >= kPrime ? r - kPrime : r;
}

Residue SubtractMod(Residue a, Residue b) { return a >= b ? a - b : a + kPrime - b; }

Residue PowerMod(Residue a, Residue e)
{
    Residue out = 1;
    for (; e != 0; e >>= 1) {
        if ((e & 1) != 0) {
            out = MultiplyMod(out, a);
        }
        a = MultiplyMod(a, a);
    }
    return out;
}

Residue Reduce(const Integer& c)
{
    Integer r = c % Integer(kPrime);
    if (r < 0) {
        r += kPrime;
    }
    return r.convert_to<Residue>();
}

using ModularPolynomial = std::vector<Residue>;

void Trim(ModularPolynomial& p)
{
    while (!p.empty() && p.back() == 0) {
        p.pop_back();
    }
}

// The degree of the greatest common divisor of two polynomials modulo the prime.
int ModularGcdDegree(ModularPolynomial a, ModularPolynomial b)
{
    Trim(a);
    Trim(b);
    while (!b.empty()) {
        const Residue inverse = PowerMod(b.back(), kPrime - 2);
        while (a.size() >= b.size()) {
            const Residue factor = MultiplyMod(a.back(), inverse);
            const std::size_t shift = a.size() - b.size();
            for (std::size_t i = 0; i < b.size(); ++i) {
                a[shift + i] = SubtractMod(a[shift + i], MultiplyMod(factor, b[i]));
            }
            Trim(a);
            if (a.empty()) {
                break;
            }
        }
        std::swap(a, b);
    }
    return static_cast<int>(a.size()) - 1;
}

// Arithmetic with polynomials modulo a small prime l, lowest power first.
using Small = std::vector<std::uint32_t>;

void TrimSmall(Small& p)
{
    while (!p.empty() && p.back() == 0) {
        p.pop_back();
    }
}

// a b mod m (m monic, of degree >= 1), modulo l.
Small MultiplyModulo(const Small& a, const Small& b, const Small& m, std::uint32_t l)
{
    if (a.empty() || b.empty()) {
        return {};
    }
    // Sums of products of residues below l < 2^16 stay far below 2^64 for any degree the
    // answers meet: each is reduced once, when it is read or at the end.
    std::vector<std::uint64_t> sums(a.size() + b.size() - 1, 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            sums[i + j] += std::uint64_t(a[i]) * b[j];
        }
    }
    const std::size_t d = m.size() - 1;
    for (std::size_t i = sums.size(); i-- > d;) {
        const std::uint64_t factor = sums[i] % l;
        if (factor == 0) {
            continue;
        }
        for (std::size_t j = 0; j <= d; ++j) {
            sums[i - d + j] += (l - factor) * m[j];
        }
    }
    Small product(std::min(sums.size(), d));
    for (std::size_t i = 0; i < product.size(); ++i) {
        product[i] = static_cast<std::uint32_t>(sums[i] % l);
    }
    TrimSmall(product);
    return product;
}

std::uint32_t InverseModulo(std::uint32_t a, std::uint32_t l)
{
    std::uint64_t out = 1;
    std::uint64_t base = a;
    for (std::uint32_t e = l - 2; e != 0; e >>= 1) {
        if ((e & 1) != 0) {
            out = out * base % l;
        }
        base = base * base % l;
    }
    return static_cast<std::uint32_t>(out);
}

// The degree of gcd(a, b) modulo l.
int GcdDegreeModulo(Small a, Small b, std::uint32_t l)
{
    TrimSmall(a);
    TrimSmall(b);
    while (!b.empty()) {
        const std::uint64_t inverse = InverseModulo(b.back(), l);
        while (a.size() >= b.size()) {
            const std::uint64_t factor = a.back() * inverse % l;
            const std::size_t shift = a.size() - b.size();
            for (std::size_t i = 0; i < b.size(); ++i) {
                a[shift + i] = static_cast<std::uint32_t>((a[shift + i] + (l - factor) * b[i]) % l);
            }
            TrimSmall(a);
            if (a.empty()) {
                break;
            }
        }
        std::swap(a, b);
    }
    return static_cast<int>(a.size()) - 1;
}

}  // namespace

namespace {

constexpr std::uint32_t kSmallPrimes[] = {11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53};

// Whether the monic m modulo l has a factor of degree 1 (or 2 where `quadratic`).
bool LowFactorModulo(const Small& m, std::uint32_t l, bool quadratic)
{
    // x^(l^k) mod m, k = 1 or 2: its gcd with m, less x, holds every factor of degree <= k.
    Small power = {0, 1};
    for (int round = 0; round < (quadratic ? 2 : 1); ++round) {
        Small result = {1};
        Small base = power;
        for (std::uint32_t e = l; e != 0; e >>= 1) {
            if ((e & 1) != 0) {
                result = MultiplyModulo(result, base, m, l);
            }
            base = MultiplyModulo(base, base, m, l);
        }
        power = result;
    }
    if (power.size() < 2) {
        power.resize(2, 0);
    }
    power[1] = (power[1] + l - 1) % l;
    return GcdDegreeModulo(m, power, l) > 0;
}

// r modulo l, where l does not divide its denominator.
std::optional<std::uint32_t> ModuloPrime(const Rational& r, std::uint32_t l)
{
    Integer d = boost::multiprecision::denominator(r) % l;
    if (d == 0) {
        return std::nullopt;
    }
    Integer n = boost::multiprecision::numerator(r) % l;
    if (n < 0) {
        n += l;
    }
    return static_cast<std::uint32_t>(n.convert_to<std::uint64_t>() *
                                      InverseModulo(d.convert_to<std::uint32_t>(), l) % l);
}

}  // namespace

bool MayHaveLowFactor(const IntegerPolynomial& p, bool quadratic)
{
    if (p.size() <= 3) {
        return true;
    }
    for (const std::uint32_t l : kSmallPrimes) {
        if (p.back() % l == 0) {
            continue;
        }
        Small m;
        for (const Integer& c : p) {
            Integer r = c % l;
            if (r < 0) {
                r += l;
            }
            m.push_back(r.convert_to<std::uint32_t>());
        }
        const std::uint64_t inverse = InverseModulo(m.back(), l);
        for (std::uint32_t& c : m) {
            c = static_cast<std::uint32_t>(c * inverse % l);
        }
        if (!LowFactorModulo(m, l, quadratic)) {
            return false;
        }
    }
    return true;
}

bool ImageMayHaveLowFactor(const Polynomial& phi, const Polynomial& p)
{
    const int d = p.degree();
    if (d <= 2) {
        return true;
    }
    for (const std::uint32_t l : kSmallPrimes) {
        if (static_cast<std::uint32_t>(d) >= l) {
            continue;
        }
        // p made monic and phi, modulo l, where l divides no denominator.
        const std::optional<std::uint32_t> lead = ModuloPrime(p.leading(), l);
        if (!lead || *lead == 0) {
            continue;
        }
        const std::uint64_t inverse = InverseModulo(*lead, l);
        Small m;
        Small f;
        bool usable = true;
        for (const Rational& c : p.coefficients()) {
            const auto r = ModuloPrime(c, l);
            usable = usable && r.has_value();
            m.push_back(r ? static_cast<std::uint32_t>(*r * inverse % l) : 0);
        }
        for (const Rational& c : phi.coefficients()) {
            const auto r = ModuloPrime(c, l);
            usable = usable && r.has_value();
            f.push_back(r.value_or(0));
        }
        if (!usable) {
            continue;
        }
        TrimSmall(f);
        // The characteristic polynomial of multiplication by phi modulo m, as ImagePolynomial
        // makes it over the rationals, from power sums.
        std::vector<std::uint64_t> sums(static_cast<std::size_t>(d), 0);
        sums[0] = static_cast<std::uint64_t>(d) % l;
        for (int k = 1; k < d; ++k) {
            std::uint64_t sum = std::uint64_t(k) * m[static_cast<std::size_t>(d - k)] % l;
            for (int i = 1; i < k; ++i) {
                sum = (sum + std::uint64_t(m[static_cast<std::size_t>(d - i)]) * sums[static_cast<std::size_t>(k - i)]) % l;
            }
            sums[static_cast<std::size_t>(k)] = (l - sum) % l;
        }
        const Small reduced = MultiplyModulo(f, {1}, m, l);
        std::vector<std::uint64_t> traces(static_cast<std::size_t>(d) + 1, 0);
        Small power = {1};
        for (int k = 1; k <= d; ++k) {
            power = MultiplyModulo(power, reduced, m, l);
            std::uint64_t t = 0;
            for (std::size_t j = 0; j < power.size(); ++j) {
                t = (t + std::uint64_t(power[j]) * sums[j]) % l;
            }
            traces[static_cast<std::size_t>(k)] = t;
        }
        Small c(static_cast<std::size_t>(d) + 1, 0);
        c[static_cast<std::size_t>(d)] = 1;
        for (int k = 1; k <= d; ++k) {
            std::uint64_t sum = traces[static_cast<std::size_t>(k)];
            for (int i = 1; i < k; ++i) {
                sum = (sum + std::uint64_t(c[static_cast<std::size_t>(d - i)]) * traces[static_cast<std::size_t>(k - i)]) % l;
            }
            c[static_cast<std::size_t>(d - k)] =
                static_cast<std::uint32_t>((l - sum) % l * InverseModulo(static_cast<std::uint32_t>(k), l) % l);
        }
        if (!LowFactorModulo(c, l, true)) {
            return false;
        }
    }
    return true;
}

Integer CommonDivisor(const Integer& a, const Integer& b)
{
    Integer x = boost::multiprecision::abs(a);
    Integer y = boost::multiprecision::abs(b);
    if (x < y) {
        x.swap(y);
    }
    // gcd(x, y) = gcd(y, x mod y): one division brings the longer down to the shorter's size.
    if (y != 0 && boost::multiprecision::msb(x) > boost::multiprecision::msb(y) + 64) {
        x %= y;
    }
    return boost::multiprecision::gcd(x, y);
}

Integer CommonMultiple(const Integer& a, const Integer& b)
{
    if (a == 0 || b == 0) {
        return 0;
    }
    return boost::multiprecision::abs(a / CommonDivisor(a, b) * b);
}

IntegerPolynomial PrimitiveMultiple(const Polynomial& p)
{
    Integer common = 1;
    for (const Rational& c : p.coefficients()) {
        // Denominators are mostly one power of ten or two: a divisor of the common one is free.
        const Integer& d = denominator(c);
        if (d != 1 && common % d != 0) {
            common = CommonMultiple(common, d);
        }
    }
    IntegerPolynomial out;
    if (p.isZero()) {
        return out;
    }
    Integer content = 0;
    for (const Rational& c : p.coefficients()) {
        out.push_back(numerator(c) * (common / denominator(c)));
        if (content != 1) {
            content = CommonDivisor(content, out.back());
        }
    }
    if (!out.empty() && out.back() < 0) {
        content = -content;
    }
    if (content != 1) {
        for (Integer& c : out) {
            c /= content;
        }
    }
    return out;
}

Polynomial ToPolynomial(const IntegerPolynomial& p)
{
    return Polynomial(std::vector<Rational>(p.begin(), p.end()));
}

IntegerPolynomial Derivative(const IntegerPolynomial& p)
{
    IntegerPolynomial out;
    for (std::size_t i = 1; i < p.size(); ++i) {
        out.push_back(p[i] * static_cast<unsigned>(i));
    }
    return out;
}

int SignAt(const IntegerPolynomial& p, const Rational& x)
{
    if (p.empty()) {
        return 0;
    }
    // The sign of sum p_i n^i d^(deg - i) for x = n/d, d > 0.
    const Integer n = numerator(x);
    const Integer d = denominator(x);
    Integer sum = p.back();
    Integer power = 1;
    for (std::size_t i = p.size() - 1; i-- > 0;) {
        power *= d;
        sum = sum * n + p[i] * power;
    }
    return sum > 0 ? 1 : (sum < 0 ? -1 : 0);
}

bool IsSquareFree(const IntegerPolynomial& p)
{
    if (p.size() <= 2) {
        return true;
    }
    ModularPolynomial reduced;
    for (const Integer& c : p) {
        reduced.push_back(Reduce(c));
    }
    if (reduced.back() != 0) {
        ModularPolynomial derivative;
        for (std::size_t i = 1; i < reduced.size(); ++i) {
            derivative.push_back(MultiplyMod(reduced[i], static_cast<Residue>(i)));
        }
        // A repeated factor of p stays one modulo a prime that does not divide p's leading
        // coefficient: a gcd of degree 0 there proves that p has none.
        if (ModularGcdDegree(reduced, derivative) == 0) {
            return true;
        }
    }
    const Polynomial rational = ToPolynomial(p);
    return Gcd(rational, rational.derivative()).degree() == 0;
}

std::vector<std::pair<IntegerPolynomial, int>> SquareFreeIntegerFactors(const IntegerPolynomial& p)
{
    if (IsSquareFree(p)) {
        return {{p, 1}};
    }
    std::vector<std::pair<IntegerPolynomial, int>> out;
    for (const auto& [factor, multiplicity] : SquareFreeFactors(ToPolynomial(p))) {
        out.emplace_back(PrimitiveMultiple(factor), multiplicity);
    }
    return out;
}

IntegerPolynomial SquareFreePart(const IntegerPolynomial& p)
{
    if (IsSquareFree(p)) {
        return p;
    }
    Polynomial product({1});
    for (const auto& [factor, multiplicity] : SquareFreeFactors(ToPolynomial(p))) {
        product = product * factor;
    }
    return PrimitiveMultiple(product);
}

}  // namespace graphs
