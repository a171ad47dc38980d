// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// 軌跡: the path a key point of a graph runs along as its parameter runs over the slider's range,
// the point in the parameter's terms, and the path's equation where it is a polynomial curve: the
// vertex (a, -a^2 + 3) of y = x^2 - 2ax + 3 runs along y = -x^2 + 3. The parameter is eliminated
// only where the point's x is linear in it (x = a + 1) or does not move (x = 2, a vertical path).
#pragma once

#include "Parameter.h"
#include "ParametricRecord.h"
#include "Symbolic.h"

#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

namespace parameters {

// The points whose path can be followed.
enum class KeyPoint { Vertex, YIntercept, XIntercept, Centre, LowEnd, HighEnd };

// "頂点", "y切片", "x切片", "中心", "定義域の左端", "定義域の右端".
QString KeyPointName(KeyPoint point);

// A point whose coordinates are expressions in the parameter.
struct MovingPoint {
    Quotient x;
    Quotient y;
};

// The point of the graph in its parameter's terms; nothing where the graph has no such point
// (no vertex on a line, no end on an unbounded side, no x切片 of a line whose slope holds the
// parameter or is 0).
std::optional<MovingPoint> PointInTerms(const graphs::GraphRecord& record, const SymbolicGraph& graph,
                                        KeyPoint point);

// The points of the graph that move with its parameter, the usual choice first: the vertex of a
// parabola, the centre of a circle or an ellipse, else the y切片, then the others.
std::vector<KeyPoint> MovingKeyPoints(const graphs::GraphRecord& record, const SymbolicGraph& graph);

// The path's equation, in the plane's x and y: "y = -x^2 + 3", "x = 2", "y = 2x - 1"; nothing
// where the point's x is not linear in the parameter nor constant, or its y no polynomial, or
// the point does not move.
std::optional<QString> LocusEquation(const MovingPoint& point);

// The path as the value runs from the slider's minimum to its maximum: polylines in the plane,
// broken where the point does not exist; at most kLocusSamples + 1 values, each exactly one the
// slider can take where it has that few positions.
constexpr int kLocusSamples = 600;
std::vector<std::vector<QPointF>> LocusPath(const MovingPoint& point, const Parameter& parameter);

}  // namespace parameters
