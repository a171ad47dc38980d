// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SolidDomain.h"

#include "ExactNumber.h"

namespace graphs {

namespace {

bool IsComparison(Relation relation)
{
    return relation == Relation::Less || relation == Relation::LessOrEqual;
}

Interval Empty()
{
    Interval out;
    out.empty = true;
    return out;
}

Interval From(const Rational& low, Relation lower)
{
    Interval out;
    out.low = low;
    out.lowClosed = lower == Relation::LessOrEqual;
    return out;
}

Interval UpTo(const Rational& high, Relation upper)
{
    Interval out;
    out.high = high;
    out.highClosed = upper == Relation::LessOrEqual;
    return out;
}

// Both sides compare: the draw's two-sided procedure. Its case is chosen on the reals the draw
// compared; the bounds keep their exact values.
std::optional<Interval> TwoSided(const Domain& domain)
{
    const double low = ReadDouble(domain.lowText);
    const double high = ReadDouble(domain.highText);
    const Rational exactLow = ReadExact(domain.lowText);
    const Rational exactHigh = ReadExact(domain.highText);
    const bool lowEmpty = domain.lowText.isEmpty();
    const bool highEmpty = domain.highText.isEmpty();
    if (low == high) {
        if (lowEmpty && highEmpty) {
            return std::nullopt;
        }
        if (domain.lowText == QLatin1String("0")) {
            return From(0, domain.lower);
        }
        if (domain.highText == QLatin1String("0")) {
            return UpTo(0, domain.upper);
        }
        if (domain.lower == Relation::LessOrEqual && domain.upper == Relation::LessOrEqual) {
            Interval point = From(exactLow, domain.lower);
            point.high = exactLow;
            point.highClosed = true;
            return point;
        }
        return Empty();
    }
    if (low < high) {
        if (lowEmpty) {
            return UpTo(exactHigh, domain.upper);
        }
        if (highEmpty) {
            return From(exactLow, domain.lower);
        }
        Interval out = From(exactLow, domain.lower);
        out.high = exactHigh;
        out.highClosed = domain.upper == Relation::LessOrEqual;
        return out;
    }
    if (highEmpty) {
        return From(exactLow, domain.lower);
    }
    if (lowEmpty) {
        return UpTo(exactHigh, domain.upper);
    }
    return Empty();
}

std::optional<Interval> DomainOf(const Domain& domain)
{
    if (!domain.domainFlag) {
        return std::nullopt;
    }
    if (IsComparison(domain.lower) && IsComparison(domain.upper)) {
        return TwoSided(domain);
    }
    if (IsComparison(domain.lower) && domain.upper == Relation::Blank) {
        return From(ReadExact(domain.lowText), domain.lower);
    }
    if (domain.lower == Relation::Blank && IsComparison(domain.upper)) {
        return UpTo(ReadExact(domain.highText), domain.upper);
    }
    if (domain.lower == Relation::Blank && domain.upper == Relation::Blank) {
        return std::nullopt;
    }
    return Empty();
}

}  // namespace

bool Interval::contains(const Value& x) const
{
    if (empty) {
        return false;
    }
    if (low) {
        const int c = Compare(x, Value(*low));
        if (c < 0 || (c == 0 && !lowClosed)) {
            return false;
        }
    }
    if (high) {
        const int c = Compare(x, Value(*high));
        if (c > 0 || (c == 0 && !highClosed)) {
            return false;
        }
    }
    return true;
}

Interval Common(const Interval& a, const Interval& b)
{
    if (a.empty || b.empty) {
        return Empty();
    }
    Interval out = a;
    if (b.low && (!out.low || *b.low > *out.low || (*b.low == *out.low && !b.lowClosed))) {
        out.low = b.low;
        out.lowClosed = b.lowClosed;
    }
    if (b.high && (!out.high || *b.high < *out.high || (*b.high == *out.high && !b.highClosed))) {
        out.high = b.high;
        out.highClosed = b.highClosed;
    }
    if (out.low && out.high &&
        (*out.low > *out.high || (*out.low == *out.high && !(out.lowClosed && out.highClosed)))) {
        return Empty();
    }
    return out;
}

namespace {

// A bound as typed where it is a short decimal ("0.5", "-2"), else "1/3" or its decimal.
QString BoundText(const Rational& bound)
{
    const Integer n = boost::multiprecision::numerator(bound);
    const Integer d = boost::multiprecision::denominator(bound);
    Integer scale = 10;
    for (int places = 1; places <= 15 && d != 1; ++places, scale *= 10) {
        if ((n * scale) % d != 0) {
            continue;
        }
        const Integer scaled = boost::multiprecision::abs(n) * scale / d;
        QString digits = QString::fromStdString(scaled.str());
        if (digits.size() <= places) {
            digits = QString(places + 1 - digits.size(), QLatin1Char('0')) + digits;
        }
        if (digits.size() > 16) {
            break;
        }
        return (n < 0 ? QStringLiteral("-") : QString()) + digits.left(digits.size() - places) +
               QLatin1Char('.') + digits.right(places);
    }
    return Value(bound).text();
}

QString RelationText(bool closed) { return closed ? QStringLiteral(" ≦ ") : QStringLiteral(" < "); }

}  // namespace

QString IntervalText(const Interval& interval)
{
    if (interval.empty) {
        return {};
    }
    if (interval.low && interval.high) {
        if (*interval.low == *interval.high) {
            return QStringLiteral("x = ") + BoundText(*interval.low);
        }
        return BoundText(*interval.low) + RelationText(interval.lowClosed) + QStringLiteral("x") +
               RelationText(interval.highClosed) + BoundText(*interval.high);
    }
    if (interval.low) {
        return QStringLiteral("x ") + (interval.lowClosed ? QStringLiteral("≧ ") : QStringLiteral("> ")) +
               BoundText(*interval.low);
    }
    if (interval.high) {
        return QStringLiteral("x") + RelationText(interval.highClosed) + BoundText(*interval.high);
    }
    return {};
}

QString SolidDomainText(const GraphRecord& record)
{
    const std::optional<Interval> domain = SolidDomain(record);
    return domain ? IntervalText(*domain) : QString();
}

std::optional<Interval> SolidDomain(const GraphRecord& record)
{
    if (!record.domain) {
        return std::nullopt;
    }
    return DomainOf(*record.domain);
}

Domain MakeDomain(const QString& lowText, const QString& highText, Relation lower, Relation upper,
                  bool domainFlag, bool dashFlag)
{
    Domain out;
    out.lowText = lowText;
    out.highText = highText;
    out.lower = lower;
    out.upper = upper;
    out.domainFlag = domainFlag;
    out.dashFlag = dashFlag;
    if (const auto solid = DomainOf(out); solid && !solid->empty) {
        out.low = solid->low;
        out.high = solid->high;
    }
    return out;
}

}  // namespace graphs
