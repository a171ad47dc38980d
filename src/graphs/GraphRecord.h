// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One graph as it was drawn: its kind, its coefficients exactly as typed, its domain, its colour,
// its formula slot, the magnification and whether its marks were drawn; and the points that
// 図に書き込む wrote beside the graphs. The canvas keeps the pixels; the records keep what the
// pixels mean, so that the program can answer questions about them and draw them again.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace graphs {

using Rational = boost::multiprecision::cpp_rational;
using Integer = boost::multiprecision::cpp_int;

enum class Kind { Linear, Quadratic, Cubic, VerticalLine, Circle, Ellipse };

// How a bound of the domain relates to x, as the domain boxes offer it.
enum class Relation { Unselected, Less, LessOrEqual, Blank };

// A polynomial's domain exactly as the draw used it.
struct Domain {
    QString lowText;  // the bound texts as typed
    QString highText;
    std::optional<Rational> low;  // their exact values; empty where that side is unbounded
    std::optional<Rational> high;
    Relation lower = Relation::Unselected;
    Relation upper = Relation::Unselected;
    bool domainFlag = false;  // the domain entry was on when the graph was drawn
    bool dashFlag = false;    // the dotted continuation was on

    friend bool operator==(const Domain&, const Domain&) = default;
};

// The display options a draw command read besides the graph's own inputs, each true where its
// flag was "ON" when the graph was drawn.
struct DrawnOptions {
    bool ticks = false;        // tickFlag
    bool tickNumbers = false;  // tickNumberFlag
    bool unitTicks = false;    // unitTickFlag
    bool formula = false;      // showFormulaFlag
    bool scale = false;        // showScaleFlag
    bool marks = false;        // centerFlag for a circle, focusFlag for an ellipse

    friend bool operator==(const DrawnOptions&, const DrawnOptions&) = default;
};

// One pixel that 図に書き込む wrote on the canvas, in its palette colour.
struct MarkPixel {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::uint8_t color = 0;

    friend bool operator==(const MarkPixel&, const MarkPixel&) = default;
};

// What drawing the graph again from its record takes besides its numbers (the parameters room
// draws the canvas again when a parameter's value changes).
struct Redrawing {
    // The options the draw read; kept only while a parameter is declared, so a graph drawn
    // before (or read from an older recovery copy) is drawn again with the options in force.
    std::optional<DrawnOptions> options;
    // Where the graph uses a parameter: the texts it was drawn from as typed, in the order of
    // the coefficients and then, for a polynomial, the low and the high bound. The numbers of the
    // record are then those texts at the parameters' values. Empty for a graph without one.
    QStringList parametricTexts;
    // The pixels that 図に書き込む wrote while this was the last graph drawn.
    std::vector<MarkPixel> marks;

    friend bool operator==(const Redrawing&, const Redrawing&) = default;
};

struct GraphRecord {
    Kind kind = Kind::Linear;
    // Linear a, b (y = ax + b); quadratic a, b, c; cubic a, b, c, d: highest power first.
    // Vertical line: h (x = h). Circle: r, centre x, centre y.
    // Ellipse: the semi-axis along x, the semi-axis along y, centre x, centre y.
    std::vector<Rational> coefficients;
    std::optional<Domain> domain;  // polynomials only
    int color = 0;                 // palette index the graph was drawn in
    int slot = 0;                  // formula slot 1..4 (the graph count after the draw)
    double magnification = 1;      // the scale factor the graph was drawn at
    // A circle's centre mark, an ellipse's focus marks: drawn with the graph (the mark option
    // was on at its draw). Always false for the other kinds.
    bool marks = false;
    Redrawing redrawing;

    friend bool operator==(const GraphRecord&, const GraphRecord&) = default;
};

// The graphs drawn since the canvas was last cleared, in drawing order.
using GraphRecords = std::vector<GraphRecord>;

// A point that 図に書き込む wrote on the canvas: a dot two pixels wide at the pixel the point
// rounds to, and, where there was room beside it, its coordinates.
struct WrittenPoint {
    double x = 0;  // the point in the plane
    double y = 0;
    int color = 0;  // palette index of the dot and its text
    QString text;   // the coordinates as written, "(1, -4)"; empty where the dot stands alone
    // Where the text stands on the canvas, in canvas pixels: its top left and its size.
    int textLeft = 0;
    int textTop = 0;
    int textWidth = 0;
    int textHeight = 0;

    friend bool operator==(const WrittenPoint&, const WrittenPoint&) = default;
};

// The points written since the canvas was last cleared, in writing order.
using WrittenPoints = std::vector<WrittenPoint>;

}  // namespace graphs
