// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pointing at the graphs of the large view: the graph a click lands on, the named point the
// pointer is near, and the trace point that moves along a graph by steps and snaps onto the key
// points and intersections it passes. A trace point is a parameter of its graph: x along a
// polynomial, y along x = h, the angle along a circle or an ellipse.
#pragma once

#include "GraphRecord.h"
#include "PointMarks.h"

#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

namespace view {

// The plane point of the graph at parameter t.
QPointF TracePoint(const graphs::GraphRecord& record, double t);

// The parameter of the graph's point nearest to the plane point (for a polynomial, its x).
double TraceParameter(const graphs::GraphRecord& record, const QPointF& plane);

// How far, in device pixels, the plane point is from the graph drawn at `scale` pixels per unit.
double DistanceToGraph(const graphs::GraphRecord& record, const QPointF& plane, double scale);

// The index of the graph nearest to the plane point within `pixels`, if any.
std::optional<int> GraphAt(const graphs::GraphRecords& records, const QPointF& plane, double scale,
                           double pixels);

// The index of the named point nearest to the plane point within `pixels`, if any.
std::optional<std::size_t> PointNear(const std::vector<NamedPoint>& points, const QPointF& plane,
                                     double scale, double pixels);

// The named points as 点を表示 marks them: a point that one graph names outside its domain, but
// another names as a key point of its own drawn solid (the x-axis point of a circle where a
// parabola's dotted continuation crosses it), is no longer outside, in that graph's colour.
std::vector<NamedPoint> PointsToMark(const graphs::GraphRecords& records,
                                     std::vector<NamedPoint> points);

// The named points that lie on the graph: its key points and its intersections with others.
std::vector<std::size_t> PointsOnGraph(const std::vector<NamedPoint>& points,
                                       const graphs::GraphRecord& record, double scale);

struct TraceMove {
    double t = 0;
    std::optional<std::size_t> snapped;  // the named point it stopped on
};

// Moves the trace point along the graph by `length` units of the plane (negative: backwards; by
// arc length on a circle or an ellipse). It stops on the first of `onGraph` (indices into
// `points`) that it passes or reaches, other than the one it stands on.
TraceMove MoveTrace(const graphs::GraphRecord& record, double t, double length,
                    const std::vector<NamedPoint>& points, const std::vector<std::size_t>& onGraph,
                    std::optional<std::size_t> standingOn);

// The trace point's coordinates: the named point's name and exact coordinates where it stands on
// one ("グラフ1 頂点: (1, −4)"), else "(x, y)" in decimals, as many as a step of `step` needs
// and one more, with the minus sign U+2212.
QString TraceText(const QPointF& point, double step, const NamedPoint* named);

// The tool tip of a named point: "グラフ1 頂点: (1, −4)".
QString PointTip(const NamedPoint& point);

}  // namespace view
