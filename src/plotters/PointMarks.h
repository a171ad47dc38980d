// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The named points of the graphs on the canvas: every key point of every graph and every
// intersection, each with the name a reader is told and the colour it is marked in; and the
// marks themselves, a small dot and the coordinates beside it, written onto the canvas.
#pragma once

#include "FactPoint.h"
#include "GraphRecord.h"

#include <QRect>
#include <QString>

#include <vector>

class Canvas;
struct AppState;

struct NamedPoint {
    graphs::FactPoint point;
    QString name;    // "グラフ1 頂点", "グラフ1 とグラフ2 交点"
    int color = 0;   // the graph's palette colour; black for an intersection
};

// The key points of each graph in drawing order, then the intersections; a point named twice
// (an intercept that is also a vertex, a maximum taken at the vertex) is kept once, first named.
std::vector<NamedPoint> NamedPoints(const graphs::GraphRecords& records);

// "(x, y)" as the facts write the point, without its marks.
QString Coordinates(const graphs::FactPoint& point);

// The pixel of a plane point at the magnification, as the canvas rounds it; false when the
// point lies off the canvas.
bool PixelOf(double x, double y, double scale, QPoint& pixel);

// Writes every point that lies on the canvas and inside its graphs' domains as a dot two pixels
// wide and its coordinates, in the point's colour. The coordinates go beside the dot, on the
// canvas, where they cover no formula label, no magnification label, no dot and no coordinates
// written before, and as little of the drawing as can be; where there is no such place near the
// dot (points crowded together), the dot stands alone: the window lists its coordinates.
// Returns what it wrote, in writing order.
graphs::WrittenPoints WritePointMarks(Canvas& canvas, const AppState& state,
                                      const std::vector<NamedPoint>& points);
