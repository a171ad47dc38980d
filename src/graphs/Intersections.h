// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where two graphs meet: every real intersection point of every pair of graphs, exactly where an
// exact form exists, touching points and points outside a domain marked.
#pragma once

#include "FactPoint.h"
#include "GraphRecord.h"
#include "SolidDomain.h"

#include <QString>

#include <vector>

namespace graphs {

struct Intersection {
    int first = 0;   // indices into the records, first < second
    int second = 0;
    // The two graphs are one curve (the same line twice, the same circle twice) where both are
    // drawn solid: "一致".
    bool coincide = false;
    // Where two graphs of one function coincide over domains: the piece both draw solid,
    // "一致 (0 ≦ x ≦ 1)". Domains that share no x leave no point in common (なし); domains that
    // share one give that point.
    std::optional<Interval> piece;
    // The points, ordered by x, then by y; empty (and not coincide) where they do not meet.
    // A point where they touch carries Touch::Graph (接点), one outside either graph's domain
    // is outsideDomain (（定義域外）).
    std::vector<FactPoint> points;

    // As the report writes it after "グラフMとグラフN: ": "(-1, 0), (4, 5)（定義域外）", "なし",
    // "一致", "一致 (0 ≦ x ≦ 1)".
    QString text() const;
};

// The intersections of the graph records, one entry per pair, in the order (0, 1), (0, 2), ...,
// (1, 2), ...
std::vector<Intersection> Intersections(const GraphRecords& records);

// The intersections of two graphs.
Intersection Intersect(const GraphRecord& first, const GraphRecord& second);

}  // namespace graphs
