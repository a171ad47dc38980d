// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The domain of a polynomial graph as the draw drew it: the x over which the curve is solid,
// by the same rule as the plotters' domain, with the bounds' exact values.
#pragma once

#include "ExactValue.h"
#include "GraphRecord.h"

#include <optional>

namespace graphs {

// An interval of x; an absent bound is an unbounded side.
struct Interval {
    bool empty = false;  // nothing was drawn solid
    std::optional<Rational> low;
    std::optional<Rational> high;
    bool lowClosed = false;  // "<=" on the lower side
    bool highClosed = false;

    bool contains(const Value& x) const;
};

// The x that both intervals hold (empty where none).
Interval Common(const Interval& a, const Interval& b);

// The interval as a textbook writes a domain, with the relations as drawn: "-1 ≦ x < 2",
// "x ≧ 1/3", "x < 0.5"; the single point "x = 3"; empty for an empty interval. A bound is
// written as typed where it is a short decimal, otherwise as the answers write a value.
QString IntervalText(const Interval& interval);

// The record's domain as IntervalText writes it, where the draw drew part of the curve solid and
// part not; empty otherwise.
QString SolidDomainText(const GraphRecord& record);

// The domain of the record, read from its bound texts, relations and domainFlag exactly as the
// draw read them; nothing where the whole curve was drawn solid (no domain, the domain entry
// off, or blank relations on both sides).
//  - Two comparisons: equal bounds draw x >= 0 when the low text is "0", x <= 0 when the high
//    text is "0" (whatever the other says), the single point for "<=", "<=" and nothing for a
//    strict pair; an empty bound text leaves that side unbounded; crossed bounds draw nothing.
//  - A comparison on one side and the blank item on the other: bounded on that side only.
//  - Any other pair of relations (an unselected list) draws nothing.
// A strict relation makes its end open: its value is not attained.
std::optional<Interval> SolidDomain(const GraphRecord& record);

// A domain for a record from the inputs as the draw read them: the exact bound values are filled
// in, empty where that side of the solid domain is unbounded.
Domain MakeDomain(const QString& lowText, const QString& highText, Relation lower, Relation upper,
                  bool domainFlag, bool dashFlag);

}  // namespace graphs
