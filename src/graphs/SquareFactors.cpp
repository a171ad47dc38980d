// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SquareFactors.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

namespace graphs {

namespace {

// The trial loop is plain arithmetic on machine words, a million times over: the fuzzing build's
// checks would make it many times slower and find nothing in it (its coverage counters are left
// out by the build).
#if defined(__clang__)
#define KURVIO_PLAIN_ARITHMETIC __attribute__((no_sanitize("address", "undefined")))
#else
#define KURVIO_PLAIN_ARITHMETIC
#endif

constexpr std::uint32_t kTrialBound = 1000000;
constexpr std::uint32_t kLargeTrialBound = 4096;
constexpr unsigned kLargeBits = 320;

// An odd prime up to kTrialBound with floor(2^64 / p), which turns the remainder by p into two
// multiplications.
struct Prime {
    std::uint64_t p;
    std::uint64_t inverse;

    // x mod p for x < 2^64.
    KURVIO_PLAIN_ARITHMETIC
    std::uint64_t remainder(std::uint64_t x) const
    {
        const auto q = static_cast<std::uint64_t>((static_cast<unsigned __int128>(x) * inverse) >> 64);
        std::uint64_t r = x - q * p;
        // q falls short of the quotient by at most 2.
        while (r >= p) {
            r -= p;
        }
        return r;
    }
};

// The odd primes up to kTrialBound, found once.
const std::vector<Prime>& OddPrimes()
{
    static const std::vector<Prime> primes = [] {
        std::vector<bool> composite(kTrialBound + 1, false);
        std::vector<Prime> out;
        for (std::uint32_t i = 3; i <= kTrialBound; i += 2) {
            if (!composite[i]) {
                out.push_back({i, ~std::uint64_t(0) / i});
                for (std::uint64_t j = std::uint64_t(i) * i; j <= kTrialBound; j += 2 * i) {
                    composite[j] = true;
                }
            }
        }
        return out;
    }();
    return primes;
}

// m in 44-bit pieces, the most significant first: a remainder below 2^20 followed by a piece
// stays below 2^64.
constexpr unsigned kPieceBits = 44;

std::vector<std::uint64_t> Pieces(const Integer& m)
{
    std::vector<std::uint64_t> out;
    boost::multiprecision::export_bits(m, std::back_inserter(out), kPieceBits);
    return out;
}

// No prime above the bound is tried: the larger of the trial bound and, since a number without
// a prime factor up to its cube root is a prime, a product of two primes or a square, that root.
std::uint32_t Bound(const Integer& m)
{
    const std::uint32_t trial = boost::multiprecision::msb(m) > kLargeBits ? kLargeTrialBound : kTrialBound;
    if (boost::multiprecision::msb(m) > 80) {
        return trial;
    }
    const double root = std::cbrt(m.convert_to<double>()) + 2;
    return root < trial ? static_cast<std::uint32_t>(root) : trial;
}

}  // namespace

namespace {

// The index of the first prime from `first` up to the bound that divides the number in pieces,
// or the end.
KURVIO_PLAIN_ARITHMETIC
std::size_t FirstDivisor(const std::vector<std::uint64_t>& pieces, std::size_t first, std::uint32_t bound)
{
    const std::vector<Prime>& primes = OddPrimes();
    const std::uint64_t* words = pieces.data();
    const std::size_t count = pieces.size();
    for (std::size_t i = first; i < primes.size(); ++i) {
        const Prime& prime = primes[i];
        if (prime.p > bound) {
            return primes.size();
        }
        std::uint64_t r = 0;
        for (std::size_t k = 0; k < count; ++k) {
            r = prime.remainder((r << kPieceBits) | words[k]);
        }
        if (r == 0) {
            return i;
        }
    }
    return primes.size();
}

Integer Split(Integer& m)
{
    Integer k = 1;
    if (m == 0) {
        return k;
    }
    // m = k^2 * odd * rest: odd holds the primes found an odd number of times, rest has no
    // prime factor up to the bound tried so far.
    Integer odd = 1;
    Integer rest = m;
    const unsigned twos = boost::multiprecision::lsb(rest);
    rest >>= twos;
    k <<= twos / 2;
    if (twos % 2 == 1) {
        odd = 2;
    }
    std::vector<std::uint64_t> pieces = Pieces(rest);
    std::uint32_t bound = Bound(rest);
    const std::vector<Prime>& primes = OddPrimes();
    for (std::size_t i = FirstDivisor(pieces, 0, bound); i < primes.size();
         i = FirstDivisor(pieces, i + 1, bound)) {
        const std::uint64_t p = primes[i].p;
        int times = 0;
        while (rest % p == 0) {
            rest /= p;
            ++times;
        }
        for (int j = 0; j < times / 2; ++j) {
            k *= p;
        }
        if (times % 2 == 1) {
            odd *= p;
        }
        pieces = Pieces(rest);
        bound = Bound(rest);
    }
    const Integer root = boost::multiprecision::sqrt(rest);
    if (root * root == rest) {
        k *= root;
        rest = 1;
    }
    m = odd * rest;
    return k;
}

// The numbers taken apart lately: the same discriminant comes back for both roots of an
// equation, for the facts and for the intersections, and after every draw.
struct Taken {
    Integer m;
    Integer k;
    Integer squareFree;
};
constexpr std::size_t kRemembered = 64;

}  // namespace

Integer TakeOutSquares(Integer& m)
{
    thread_local std::vector<Taken> remembered;
    for (const Taken& taken : remembered) {
        if (taken.m == m) {
            m = taken.squareFree;
            return taken.k;
        }
    }
    Taken taken{m, 0, m};
    taken.k = Split(taken.squareFree);
    if (remembered.size() == kRemembered) {
        remembered.erase(remembered.begin());
    }
    remembered.push_back(taken);
    m = taken.squareFree;
    return taken.k;
}

}  // namespace graphs
