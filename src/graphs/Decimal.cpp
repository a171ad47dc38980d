// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Decimal.h"

#include <cmath>
#include <utility>
#include <vector>

namespace graphs {

namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::numerator;

// 10^k for k >= 0; the powers a decimal of a real's range needs are worked out once.
const Integer& TenTo(unsigned k)
{
    static const std::vector<Integer> powers = [] {
        std::vector<Integer> out(1400);
        out[0] = 1;
        for (std::size_t i = 1; i < out.size(); ++i) {
            out[i] = out[i - 1] * 10;
        }
        return out;
    }();
    if (k < powers.size()) {
        return powers[k];
    }
    thread_local Integer beyond;
    beyond = boost::multiprecision::pow(Integer(10), k);
    return beyond;
}

// n/d as the integers n 10^k and d (k >= 0) or n and d 10^-k (k < 0): r 10^k without a quotient
// to reduce.
std::pair<Integer, Integer> Scaled(const Rational& r, long k)
{
    if (k >= 0) {
        return {numerator(r) * TenTo(static_cast<unsigned>(k)), denominator(r)};
    }
    return {numerator(r), denominator(r) * TenTo(static_cast<unsigned>(-k))};
}

// Whether a non-negative r is below 10^k.
bool Below(const Rational& r, long k)
{
    const auto [n, d] = Scaled(r, -k);
    return n < d;
}

// The nearest integer to r 10^k for a non-negative r, halves rounded up.
Integer Rounded(const Rational& r, long k)
{
    const auto [n, d] = Scaled(r, k);
    return (2 * n + d) / (2 * d);
}

// The integer t written with `places` digits after the point: 1260, 3 gives "1.260".
QString WithPoint(const Integer& t, int places)
{
    QString digits = QString::fromStdString(t.str());
    if (digits.size() <= places) {
        digits = QString(places + 1 - digits.size(), QLatin1Char('0')) + digits;
    }
    return digits.left(digits.size() - places) + QLatin1Char('.') + digits.right(places);
}

// 10^e <= magnitude < 10^(e+1).
long DecimalOrder(const Rational& magnitude)
{
    const long bits = static_cast<long>(boost::multiprecision::msb(numerator(magnitude))) -
                      static_cast<long>(boost::multiprecision::msb(denominator(magnitude)));
    long e = static_cast<long>(std::floor(static_cast<double>(bits) * 0.30102999566398120));
    while (Below(magnitude, e)) {
        --e;
    }
    while (!Below(magnitude, e + 1)) {
        ++e;
    }
    return e;
}

QString ExponentText(const Rational& magnitude)
{
    long e = DecimalOrder(magnitude);
    Integer t = Rounded(magnitude, 3 - e);
    if (t >= 10000) {
        t /= 10;
        ++e;
    }
    const QString exponent = QString::number(std::labs(e)).rightJustified(2, QLatin1Char('0'));
    return WithPoint(t, 3) + (e < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) + exponent;
}

QString MagnitudeText(const Rational& magnitude)
{
    if (!Below(magnitude, 12) || Below(magnitude, -4)) {
        return ExponentText(magnitude);
    }
    if (Below(magnitude, -3)) {
        const Integer t = Rounded(magnitude, 6);
        if (t < 1000) {
            return WithPoint(t, 6);
        }
    }
    const Integer t = Rounded(magnitude, 3);
    if (t >= TenTo(15)) {
        return ExponentText(magnitude);
    }
    return WithPoint(t, 3);
}

}  // namespace

QString DecimalText(const Rational& value)
{
    if (value == 0) {
        return QStringLiteral("0");
    }
    const QString magnitude = MagnitudeText(boost::multiprecision::abs(value));
    return value < 0 ? QLatin1Char('-') + magnitude : magnitude;
}

std::optional<QString> DecimalText(const Enclosure& enclosure)
{
    if (enclosure.isPoint()) {
        return DecimalText(enclosure.low());
    }
    if (enclosure.sign() == 0) {
        return std::nullopt;
    }
    QString low = DecimalText(enclosure.low());
    if (low != DecimalText(enclosure.high())) {
        return std::nullopt;
    }
    return low;
}

}  // namespace graphs
