// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordRules.h"

#include <cfloat>
#include <optional>

namespace graphs {

namespace {

// A reading's significant digits, and the powers of 2 and 5 that its decimal exponents and the
// exact values of reals bring (10^±408 and 2^-1074, a quotient doubling them), with room to spare.
constexpr unsigned kMostDigits = 100;
constexpr unsigned kMostPower = 2500;

// n without its factors 2 and 5: the part of a decimal's mantissa, or of a real's, that no
// exponent makes. Empty where a power is beyond what a reading can hold.
std::optional<Integer> WithoutTwosAndFives(Integer n)
{
    const unsigned twos = boost::multiprecision::lsb(n);
    if (twos > kMostPower) {
        return std::nullopt;
    }
    n >>= twos;
    for (unsigned fives = 0; n % 5 == 0; ++fives) {
        if (fives == kMostPower) {
            return std::nullopt;
        }
        n /= 5;
    }
    return n;
}

bool FewDigits(const Integer& n)
{
    static const Integer limit = boost::multiprecision::pow(Integer(10), kMostDigits);
    return n < limit;
}

}  // namespace

bool IsReading(const Rational& value)
{
    if (value == 0) {
        return true;
    }
    const Rational magnitude = boost::multiprecision::abs(value);
    // Beyond these a text reads as the largest real or as 0: what rounds to a real stays.
    static const Rational largest = Rational(DBL_MAX) + Rational(Integer(1) << 970);
    static const Rational smallest = Rational(DBL_TRUE_MIN) / 2;
    if (magnitude > largest || magnitude < smallest) {
        return false;
    }
    if (Rational(value.convert_to<double>()) == value) {
        return true;
    }
    const auto p = WithoutTwosAndFives(boost::multiprecision::numerator(magnitude));
    const auto q = WithoutTwosAndFives(boost::multiprecision::denominator(magnitude));
    return p && q && FewDigits(*p) && FewDigits(*q);
}

bool IsDrawable(const GraphRecord& record)
{
    for (const Rational& c : record.coefficients) {
        if (!IsReading(c)) {
            return false;
        }
    }
    const auto at = [&record](std::size_t i) { return i < record.coefficients.size() ? record.coefficients[i] : Rational(0); };
    if (record.kind == Kind::Circle && at(0) < 0) {
        return false;
    }
    if (record.kind == Kind::Ellipse && (at(0) <= 0 || at(1) <= 0)) {
        return false;
    }
    if (record.domain &&
        (record.domain->lowText.size() > kLongestBoxText || record.domain->highText.size() > kLongestBoxText)) {
        return false;
    }
    return true;
}

}  // namespace graphs
