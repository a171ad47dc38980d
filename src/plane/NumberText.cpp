// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberText.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool IsSkipped(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

// The text without its skipped characters, as ASCII; the first non-ASCII character ends it,
// since no number can continue past it.
std::string Squeezed(const QString& text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        if (IsSkipped(c)) {
            continue;
        }
        if (c.unicode() > 0x7f) {
            break;
        }
        out.push_back(static_cast<char>(c.unicode()));
    }
    return out;
}

int DigitValue(char c, int base)
{
    int v = -1;
    if (c >= '0' && c <= '9') {
        v = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        v = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        v = c - 'A' + 10;
    }
    return v < base ? v : -1;
}

double ReadRadixInteger(const std::string& s, std::size_t i, int base)
{
    double value = 0;
    for (; i < s.size(); ++i) {
        const int d = DigitValue(s[i], base);
        if (d < 0) {
            break;
        }
        value = value * base + d;
    }
    return std::isfinite(value) ? value : DBL_MAX;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The power of ten of the first significant digit of a clean "digits[.digits][e[sign]digits]"
// text with at least one non-zero digit; used only to tell overflow from underflow.
long DecimalOrder(const std::string& clean)
{
    const auto e = clean.find('e');
    const std::string mantissa = clean.substr(0, e);
    long exponent = 0;
    if (e != std::string::npos) {
        exponent = std::strtol(clean.c_str() + e + 1, nullptr, 10);
    }
    const auto point = mantissa.find('.');
    const std::string whole = mantissa.substr(0, point);
    const auto firstWhole = whole.find_first_not_of('0');
    if (firstWhole != std::string::npos) {
        return static_cast<long>(whole.size() - firstWhole) - 1 + exponent;
    }
    const std::string fraction = point == std::string::npos ? std::string() : mantissa.substr(point + 1);
    const auto firstFraction = fraction.find_first_not_of('0');
    return -static_cast<long>(firstFraction == std::string::npos ? 0 : firstFraction) - 1 + exponent;
}

}  // namespace

double ReadNumber(const QString& text)
{
    const std::string s = Squeezed(text);
    std::size_t i = 0;
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h') {
            return ReadRadixInteger(s, 2, 16);
        }
        if (s[1] == 'O' || s[1] == 'o') {
            return ReadRadixInteger(s, 2, 8);
        }
        return 0;
    }

    // Collect sign, mantissa and exponent into a clean string for from_chars.
    std::string clean;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    bool anyDigit = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            clean.push_back(s[i]);
            anyDigit = true;
        } else if (s[i] == '.' && !point) {
            clean.push_back('.');
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit) {
        return 0;
    }
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string sign;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            sign.push_back(s[j]);
            ++j;
        }
        // Leading zeros carry nothing; beyond seven significant digits the exponent only says
        // "too large" or "too small".
        std::string digits;
        for (; j < s.size() && IsDigit(s[j]); ++j) {
            if ((s[j] != '0' || !digits.empty()) && digits.size() < 7) {
                digits.push_back(s[j]);
            }
        }
        if (!digits.empty()) {
            clean += "e" + sign + digits;
        }
    }

    double value = 0;
    const auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves value untouched: tell overflow from underflow by the decimal order.
        value = DecimalOrder(clean) < 0 ? 0.0 : DBL_MAX;
    } else if (result.ec != std::errc()) {
        value = 0;
    }
    return negative ? -value : value;
}

QString PrintForm(double value)
{
    if (std::isnan(value)) {
        return QStringLiteral(" NaN ");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral(" ∞ ") : QStringLiteral("-∞ ");
    }
    const double magnitude = std::fabs(value);
    char buffer[64];
    if (magnitude != 0 && (magnitude >= 1e15 || magnitude < 1e-4)) {
        std::snprintf(buffer, sizeof buffer, "%.14E", magnitude);
        // Trim the mantissa's trailing zeros: "1.50000000000000E-07" -> "1.5E-07".
        std::string text(buffer);
        const auto e = text.find('E');
        std::string mantissa = text.substr(0, e);
        while (!mantissa.empty() && mantissa.back() == '0') {
            mantissa.pop_back();
        }
        if (!mantissa.empty() && mantissa.back() == '.') {
            mantissa.pop_back();
        }
        text = mantissa + text.substr(e);
        std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
    } else {
        // In this range %.15G writes plain digits with a zero before the point.
        std::snprintf(buffer, sizeof buffer, "%.15G", magnitude);
    }
    QString out = value < 0 ? QStringLiteral("-") : QStringLiteral(" ");
    out += QString::fromLatin1(buffer);
    out += QLatin1Char(' ');
    return out;
}
