// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Decimal.h"

#include <cmath>

namespace graphs {

namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::numerator;

Rational PowerOfTen(long k)
{
    const Integer p = boost::multiprecision::pow(Integer(10), static_cast<unsigned>(std::labs(k)));
    return k >= 0 ? Rational(p) : Rational(Integer(1), p);
}

// The nearest integer to a non-negative r, halves rounded up.
Integer Rounded(const Rational& r)
{
    const Rational shifted = r + Rational(1, 2);
    return numerator(shifted) / denominator(shifted);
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
    while (magnitude < PowerOfTen(e)) {
        --e;
    }
    while (magnitude >= PowerOfTen(e + 1)) {
        ++e;
    }
    return e;
}

QString ExponentText(const Rational& magnitude)
{
    long e = DecimalOrder(magnitude);
    Integer t = Rounded(magnitude / PowerOfTen(e - 3));
    if (t >= 10000) {
        t /= 10;
        ++e;
    }
    const QString exponent = QString::number(std::labs(e)).rightJustified(2, QLatin1Char('0'));
    return WithPoint(t, 3) + (e < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) + exponent;
}

QString MagnitudeText(const Rational& magnitude)
{
    if (magnitude >= PowerOfTen(12) || magnitude < PowerOfTen(-4)) {
        return ExponentText(magnitude);
    }
    if (magnitude < PowerOfTen(-3)) {
        const Integer t = Rounded(magnitude * PowerOfTen(6));
        if (t < 1000) {
            return WithPoint(t, 6);
        }
    }
    const Integer t = Rounded(magnitude * PowerOfTen(3));
    if (t >= boost::multiprecision::pow(Integer(10), 15)) {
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
