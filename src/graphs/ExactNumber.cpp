// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExactNumber.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace graphs {

namespace {

// Reads decimal text of digits, one point and an exponent ("12.5e-3") as the nearest double into
// value; false when it lies beyond a double's range. Where the standard library has no
// from_chars for floating point (libc++ 14, the browser build's), strtod reads it, whose C
// library (musl) reads the point as a point in every locale.
bool ReadDecimal(const std::string& text, double& value)
{
#if defined(__cpp_lib_to_chars)
    return std::from_chars(text.data(), text.data() + text.size(), value).ec !=
           std::errc::result_out_of_range;
#else
    errno = 0;
    const double read = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE) {
        return false;
    }
    value = read;
    return true;
#endif
}

// In the prepared text a character that reads as a minus sign where a sign may stand.
constexpr char kMinusLike = '\x01';
// Beyond this many significant digits a mantissa is taken as the real it reads as.
constexpr std::size_t kMaxExactDigits = 100;

// The text as the reader sees it: skipped characters gone, full-width forms as ASCII, the other
// minus signs as kMinusLike. The first character that no number can hold ends it; `whole` tells
// whether the text ended there by itself.
struct Prepared {
    std::string chars;
    bool whole = true;
};

Prepared Prepare(const QString& text)
{
    Prepared out;
    out.chars.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar qc : text) {
        const RuleCharacter read = AsTheRuleReadsIt(qc);
        const char16_t c = read.c;
        if (read.kind == RuleCharacter::Kind::Skipped) {
            continue;
        }
        if (read.kind == RuleCharacter::Kind::Minus) {
            out.chars.push_back(kMinusLike);
        } else if (c > 0x7f || c == static_cast<char16_t>(kMinusLike)) {
            out.whole = false;
            break;
        } else {
            out.chars.push_back(static_cast<char>(c));
        }
    }
    return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '+' || c == '-' || c == kMinusLike; }
bool IsNegative(char c) { return c == '-' || c == kMinusLike; }

int DigitValue(char c, int base)
{
    int v = -1;
    if (IsDigit(c)) {
        v = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        v = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        v = c - 'A' + 10;
    }
    return v < base ? v : -1;
}

// What a reading is for: the real alone, or its exact value as well.
enum class Want { Real, Exact };

// One number of the rule read from a position of the prepared text.
struct Scanned {
    bool isNumber = false;  // it had digits (a sign or "&H" alone reads 0 but is no number)
    std::size_t end = 0;    // where the number stops
    double value = 0;
    Rational exact = 0;
};

// The exact value of a real the rule gives instead of the written number.
Rational OfReal(double value) { return Rational(value); }

// The value is beyond the range of a real: it reads as the largest finite one, or as 0.
void SetOutOfRange(Scanned& out, bool large, bool negative)
{
    out.value = large ? (negative ? -DBL_MAX : DBL_MAX) : 0.0;
    out.exact = OfReal(out.value);
}

// The real of an exact value, with the rule's treatment of values beyond the range of a real.
void SetFromExact(Scanned& out, const Rational& exact)
{
    const double value = exact.convert_to<double>();
    if (!std::isfinite(value)) {
        SetOutOfRange(out, true, exact < 0);
    } else if (value == 0 && exact != 0) {
        SetOutOfRange(out, false, exact < 0);
    } else {
        out.value = value;
        out.exact = exact;
    }
}

Scanned ScanRadix(const std::string& s, std::size_t i, int base)
{
    Scanned out;
    boost::multiprecision::cpp_int value = 0;
    // Past this many bits the value is beyond every real; the digits still belong to the number.
    const unsigned limitBits = 1100;
    bool tooLarge = false;
    for (; i < s.size(); ++i) {
        const int d = DigitValue(s[i], base);
        if (d < 0) {
            break;
        }
        out.isNumber = true;
        if (!tooLarge) {
            value = value * base + d;
            tooLarge = value != 0 && boost::multiprecision::msb(value) > limitBits;
        }
    }
    out.end = i;
    if (tooLarge) {
        SetOutOfRange(out, true, false);
    } else {
        SetFromExact(out, Rational(value));
    }
    return out;
}

// The exact value of significant digits times a power of ten.
Rational DecimalExact(const std::string& digits, long power)
{
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return 0;
    }
    auto last = digits.find_last_not_of('0');
    power += static_cast<long>(digits.size() - 1 - last);
    const std::string significant = digits.substr(first, last - first + 1);
    const boost::multiprecision::cpp_int mantissa(significant);
    const boost::multiprecision::cpp_int scale =
        boost::multiprecision::pow(boost::multiprecision::cpp_int(10),
                                   static_cast<unsigned>(std::labs(power)));
    return power >= 0 ? Rational(mantissa * scale) : Rational(mantissa, scale);
}

std::size_t SignificantDigits(const std::string& digits)
{
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return 0;
    }
    return digits.find_last_not_of('0') - first + 1;
}

Scanned ScanDecimal(const std::string& s, std::size_t i, Want want)
{
    Scanned out;
    bool negative = false;
    if (i < s.size() && IsSign(s[i])) {
        negative = IsNegative(s[i]);
        ++i;
    }
    std::string whole;
    std::string fraction;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            (point ? fraction : whole).push_back(s[i]);
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    out.end = i;
    if (whole.empty() && fraction.empty()) {
        return out;
    }
    out.isNumber = true;

    long exponent = 0;
    std::string exponentText;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < s.size() && IsSign(s[j])) {
            negativeExponent = IsNegative(s[j]);
            ++j;
        }
        // Leading zeros carry nothing; beyond seven significant digits the exponent only says
        // "too large" or "too small".
        std::string digits;
        const std::size_t firstDigit = j;
        for (; j < s.size() && IsDigit(s[j]); ++j) {
            if ((s[j] != '0' || !digits.empty()) && digits.size() < 7) {
                digits.push_back(s[j]);
            }
        }
        if (j > firstDigit) {
            out.end = j;
        }
        if (!digits.empty()) {
            exponent = std::strtol(digits.c_str(), nullptr, 10) * (negativeExponent ? -1 : 1);
            exponentText = "e" + std::string(negativeExponent ? "-" : "") + digits;
        }
    }

    const std::string clean = whole + "." + fraction + exponentText;
    double value = 0;
    const bool inRange = ReadDecimal(clean, value);
    const std::string digits = whole + fraction;
    const long power = exponent - static_cast<long>(fraction.size());
    if (!inRange) {
        // The order of the first significant digit tells overflow from underflow.
        const auto first = digits.find_first_not_of('0');
        const long order = static_cast<long>(digits.size() - 1 - first) + power;
        SetOutOfRange(out, order >= 0, negative);
        return out;
    }
    out.value = negative ? -value : value;
    if (want == Want::Real) {
        return out;
    }
    if (SignificantDigits(digits) > kMaxExactDigits) {
        out.exact = OfReal(out.value);
    } else {
        out.exact = DecimalExact(digits, power);
        if (negative) {
            out.exact = -out.exact;
        }
    }
    return out;
}

Scanned ScanNumber(const std::string& s, std::size_t i, Want want)
{
    if (i + 1 < s.size() && s[i] == '&') {
        if (s[i + 1] == 'H' || s[i + 1] == 'h') {
            return ScanRadix(s, i + 2, 16);
        }
        if (s[i + 1] == 'O' || s[i + 1] == 'o') {
            return ScanRadix(s, i + 2, 8);
        }
        return {};
    }
    return ScanDecimal(s, i, want);
}

Scanned Read(const QString& text, Want want)
{
    const Prepared prepared = Prepare(text);
    const std::string& s = prepared.chars;
    // The real of a quotient comes from the exact values of its two numbers.
    if (s.find('/') != std::string::npos) {
        want = Want::Exact;
    }
    const Scanned first = ScanNumber(s, 0, want);
    if (!first.isNumber || first.end >= s.size() || s[first.end] != '/') {
        return first;
    }
    const Scanned second = ScanNumber(s, first.end + 1, want);
    if (!second.isNumber || second.end != s.size() || !prepared.whole || second.exact == 0) {
        return first;
    }
    Scanned quotient = first;
    SetFromExact(quotient, first.exact / second.exact);
    return quotient;
}

}  // namespace

RuleCharacter AsTheRuleReadsIt(QChar character)
{
    char16_t c = character.unicode();
    if (c >= 0xFF01 && c <= 0xFF5E) {
        c = QString(character).normalized(QString::NormalizationForm_KC).front().unicode();
    }
    if (c == u' ' || c == u'\t' || c == u'\n') {
        return {RuleCharacter::Kind::Skipped, c};
    }
    if (c == 0x2212 || (c >= 0x2010 && c <= 0x2015) || c == 0x30FC) {
        return {RuleCharacter::Kind::Minus, c};
    }
    return {RuleCharacter::Kind::Plain, c};
}

double ReadDouble(const QString& text) { return Read(text, Want::Real).value; }

Rational ReadExact(const QString& text) { return Read(text, Want::Exact).exact; }

}  // namespace graphs
