// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plane drawn again from the graph records, in vector, onto any paint device (an SVG or PDF
// writer, a printer, an image at any resolution): the axes and their letters, the ticks and tick
// numbers, every graph with its solid and dotted parts, the centre and focus marks as they were
// drawn, the formula and magnification labels where the canvas writes them, with the display
// options in force, and the points that 図に書き込む wrote. An opened background picture is the
// only raster part. On paper a text that does not fit whole on the visible part is left out.
#pragma once

#include "GraphRecord.h"

#include <QImage>
#include <QRectF>

class QPainter;
struct AppState;

// What is drawn: the display options and the written points of the state, the records, and the
// background picture (null for none), which covers the plane as the canvas's background layer
// does.
struct PlaneScene {
    const AppState& state;
    const graphs::GraphRecords& records;
    QImage background;
};

// The magnification the plane is drawn at: the graphs', or the one in force without graphs.
double PlaneScale(const PlaneScene& scene);

// Colour: every graph in its palette colour. Monochrome: every graph in black, told apart by
// its line (solid, dashed, dash-dot, long dash for the formula slots 1 to 4), and each formula
// label followed by a short sample of its graph's line.
enum class Ink { Colour, Monochrome };

// Sharp: the canvas's own look, without antialiasing, so nothing but palette colours; every
// point lands on the canvas pixel it rounds to, half a canvas pixel right of and below its exact
// place, as on the canvas. Smooth: antialiased and exact, for paper and large pictures.
enum class Edges { Sharp, Smooth };

// The magnification label: as the canvas shows it (the option in force), or shown or left out
// whatever the option says, as the paper outputs choose.
enum class ScaleLabel { AsOnCanvas, Shown, LeftOut };

struct PlaneStyle {
    Ink ink = Ink::Colour;
    Edges edges = Edges::Smooth;
    // The width of every line, in device units; 0 means one canvas pixel.
    double penWidth = 0;
    // The height of the canvas font, in device units; 0 means as on the canvas, 13 of its 316
    // pixels. Dash patterns, line samples and marks follow it.
    double textHeight = 0;
    ScaleLabel scaleLabel = ScaleLabel::AsOnCanvas;
};

// The line style of the graph in formula slot 1..4 in monochrome (slot 1 solid).
enum class LineStyle { Solid, Dashed, DashDot, LongDash };
LineStyle MonochromeLine(int slot);

// Draws the scene into `plane`, the device rectangle that the canvas's 4800 x 4800 units fill,
// clipped to it.
void RenderPlane(QPainter& painter, const QRectF& plane, const PlaneScene& scene,
                 const PlaneStyle& style);
