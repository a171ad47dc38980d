// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One graph as it was drawn: its kind, its coefficients exactly as typed, its domain, its colour,
// its formula slot, the magnification and whether its marks were drawn; and the points that
// 図に書き込む wrote beside the graphs. The canvas keeps the pixels; the records keep what the
// pixels mean, so that the program can answer questions about them and draw them again.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include <QString>

#include <optional>
#include <vector>

namespace graphs {

using Rational = boost::multiprecision::cpp_rational;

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
