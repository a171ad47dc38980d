// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DomainEnds.h"

#include "SolidDomain.h"

namespace view {

namespace {

// The polynomial's value at x, exactly, then as the nearest real.
double ValueAt(const graphs::GraphRecord& record, const graphs::Rational& x)
{
    graphs::Rational value = 0;
    for (const graphs::Rational& c : record.coefficients) {
        value = value * x + c;
    }
    return graphs::ToDouble(value);
}

DomainEnd EndAt(const graphs::GraphRecord& record, const graphs::Rational& x, bool closed)
{
    return {graphs::ToDouble(x), ValueAt(record, x), closed ? EndMark::Filled : EndMark::Empty};
}

}  // namespace

std::vector<DomainEnd> DomainEnds(const graphs::GraphRecord& record)
{
    const std::optional<graphs::Interval> solid = graphs::SolidDomain(record);
    if (!solid || solid->empty) {
        return {};
    }
    std::vector<DomainEnd> ends;
    if (solid->low && solid->high && *solid->low == *solid->high) {
        ends.push_back(EndAt(record, *solid->low, true));
        return ends;
    }
    if (solid->low) {
        ends.push_back(EndAt(record, *solid->low, solid->lowClosed));
    }
    if (solid->high) {
        ends.push_back(EndAt(record, *solid->high, solid->highClosed));
    }
    return ends;
}

}  // namespace view
