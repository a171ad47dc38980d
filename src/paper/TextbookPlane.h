// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the plane that the textbook notation writes its own way, for the plane renderer:
// the grid, the axes with their arrows and letters x, y and the origin O, ticks 1, 2 or 5 x 10^k
// apart with their numbers (never overlapping, never cut at the edge), the domain's ends as ●
// and ○, and the labels: each formula beside its own curve (or listed in the upper left corner),
// each point's exact coordinates (the points 図に書き込む wrote, and every key point and
// intersection where asked for) beside it or further off with a leader line, all clear of the
// curves, the axes, the numbers and each other.
#pragma once

#include "LabelPlacement.h"
#include "MathSetter.h"
#include "PlaneFrame.h"
#include "PlaneRenderer.h"

#include <QColor>
#include <QPolygonF>
#include <QRgb>

#include <vector>

class QPaintDevice;
class QPainter;

// The colour of a palette index in the textbook notation, on the surface: on the board light
// enough to stand out, on paper dark enough to be read (lines and text each to their contrast).
enum class InkUse { Line, Text };
QRgb TextbookInk(Surface surface, int paletteIndex, InkUse use);
// The surface's own colour, and that of its axes and text.
QRgb SurfaceColour(Surface surface);
QRgb SurfaceInk(Surface surface);

// The step between the ticks drawn: the one chosen, where it leaves ticks at least 4 device
// units apart, else the least 1, 2 or 5 x 10^k at least options.tickSpacing apart that leaves
// room for the widest number between two ticks.
double TextbookTickStep(const QPaintDevice* device, const PlaneFrame& frame, const PlaneStyle& style,
                        const TextbookOptions& options);

class TextbookLayer {
public:
    TextbookLayer(QPainter& painter, const PlaneFrame& frame, const PlaneScene& scene,
                  const PlaneStyle& style, const TextbookOptions& options);

    // The grid, the axes, their letters, the origin, the ticks and their numbers.
    void drawFrame();
    // The ends of the graph's domain, in the palette colour given.
    void drawEnds(const graphs::GraphRecord& record, int colour);
    // The device outline of a graph as drawn, which every label keeps clear of.
    void addCurve(std::size_t graph, const std::vector<QPolygonF>& device);
    // The formula labels and the points with their coordinates: those 図に書き込む wrote, and
    // every other where asked for.
    void drawLabels();

private:
    double textHeight() const;
    QColor ink(int paletteIndex) const;
    QColor foreground() const;
    QRectF toPlane(const QRectF& device) const;
    QRectF toDevice(const QRectF& plane) const;
    QPolygonF toPlane(const QPolygonF& device) const;
    // Paints the text with its box's top left at the device point and keeps its box clear.
    void write(const QPointF& topLeft, const view::MathText& text, const MathSetter& setter,
               const QColor& colour);
    void drawPoints();
    void drawFormulas();

    QPainter& painter_;
    const PlaneFrame& frame_;
    const PlaneScene& scene_;
    const PlaneStyle& style_;
    const TextbookOptions& options_;
    double pen_;
    view::LabelSpace space_;
    std::vector<std::vector<QPolygonF>> curves_;  // in plane coordinates, by graph
};
