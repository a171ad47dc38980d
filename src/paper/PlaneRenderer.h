// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plane drawn again from the graph records, in vector, onto any paint device (an SVG or PDF
// writer, a printer, an image at any resolution): the axes and their letters, the ticks and tick
// numbers, every graph with its solid and dotted parts, the centre and focus marks as they were
// drawn, the formula and magnification labels where the canvas writes them, with the display
// options in force, and the points that 図に書き込む wrote. An opened background picture is the
// only raster part. On paper a text that does not fit whole on the visible part is left out.
//
// The same renderer draws the large view: any rectangle of the plane at any size, and the
// plane written as a textbook writes it (PlaneView).
#pragma once

#include "GraphRecord.h"
#include "MathText.h"
#include "PointMarks.h"

#include <QImage>
#include <QRectF>

#include <optional>
#include <vector>

class QPaintDevice;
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

// Where the formula labels stand: in their slots, as the canvas writes them; or each where no
// curve crosses it, in its slot's corner if that is free, otherwise the nearest free place.
enum class LabelPlace { Slot, ClearOfCurves };

// How the plane is written. Canvas: as the canvas writes it. Textbook: ticks 1, 2 or 5 x 10^k
// apart with their numbers, the origin O, each formula set as a textbook sets it beside its own
// curve, the domain's ends as ● and ○, the dotted continuation as round dots.
enum class Notation { Canvas, Textbook };

// The surface drawn on: white paper, or a dark board with light lines and text, each graph
// colour made light enough to stand out on it (the large view's 黒板).
enum class Surface { Paper, Board };

struct PlaneStyle {
    Ink ink = Ink::Colour;
    Edges edges = Edges::Smooth;
    // The width of every line, in device units; 0 means one canvas pixel.
    double penWidth = 0;
    // The height of the canvas font, in device units; 0 means as on the canvas, 13 of its 316
    // pixels. Dash patterns, line samples and marks follow it.
    double textHeight = 0;
    ScaleLabel scaleLabel = ScaleLabel::AsOnCanvas;
    // The dotted continuation: 0 sets the canvas's points every 0.3 in x; a length draws round
    // dots evenly spaced along the curve, that many device units apart.
    double dotSpacing = 0;
    LabelPlace labels = LabelPlace::Slot;
    Notation notation = Notation::Canvas;
    Surface surface = Surface::Paper;
};

// A faint copy of a graph at an earlier value of its parameter (残像): drawn under the graphs,
// at this opacity (0 to 1), without labels.
struct Afterimage {
    graphs::GraphRecord record;
    double opacity = 0.25;
};

// The path a point runs along (軌跡): polylines in the plane, drawn dashed in the palette
// colour over the graphs, and the point where it stands now as a ring.
struct PlanePath {
    std::vector<std::vector<QPointF>> lines;
    std::optional<QPointF> now;
    int color = 0;
};

// What the textbook notation adds to the plane, as the large view chooses it.
struct TextbookOptions {
    bool grid = false;              // light lines at the ticks (方眼)
    bool formulasInCorner = false;  // the formulas as a list in the upper left corner
    // Every key point and intersection to mark with a dot and its exact coordinates, each label
    // clear of the curves, axes, tick numbers and other labels (点を表示); null for none.
    const std::vector<NamedPoint>* points = nullptr;
    int emphasised = -1;            // the index of the graph drawn thicker (a trace), or -1
    double tickSpacing = 40;        // the least distance between ticks, in device units
    std::optional<double> tick;     // a tick step chosen instead, if any
    // Formula labels written instead of the records' own, by graph; an empty one, or a graph
    // beyond the list, keeps its own. Null for none.
    const std::vector<view::MathText>* formulas = nullptr;
    const std::vector<Afterimage>* afterimages = nullptr;  // null for none
    const std::vector<PlanePath>* paths = nullptr;         // null for none
};

// The part of the plane shown, and the textbook notation's choices. Without an area, the
// canvas's square fills the device rectangle; with one, that plane rectangle (x from left() to
// right(), y from top(), the least, to bottom()) is shown wholly and centred at the same scale on
// both axes, and the rest of the device rectangle shows the plane around it.
struct PlaneView {
    std::optional<QRectF> area;
    TextbookOptions textbook;
};

// The line style of the graph in formula slot 1..4 in monochrome (slot 1 solid).
enum class LineStyle { Solid, Dashed, DashDot, LongDash };
LineStyle MonochromeLine(int slot);

// Draws the scene into `plane`, the device rectangle that the canvas's 4800 x 4800 units fill,
// clipped to it.
void RenderPlane(QPainter& painter, const QRectF& plane, const PlaneScene& scene,
                 const PlaneStyle& style);

// The step between the ticks that the textbook notation draws for the view on the device.
double TextbookTick(const QPaintDevice* device, const QRectF& rect, const PlaneScene& scene,
                    const PlaneStyle& style, const PlaneView& view);

// Draws the part of the scene that the view shows into the device rectangle, clipped to it.
void RenderPlane(QPainter& painter, const QRectF& device, const PlaneScene& scene,
                 const PlaneStyle& style, const PlaneView& view);
