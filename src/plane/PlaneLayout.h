// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the fixed parts of the plane stand, in canvas units: the axes and their letters, the tick
// marks and tick numbers of each magnification, and the formula slots. The canvas's draw
// commands and the vector renderer both place them from here.
#pragma once

#include <QLineF>

#include <array>
#include <span>
#include <vector>

// A fixed text of the plane at its anchor, in canvas units.
struct AnchoredText {
    const char* text;
    double x;
    double y;
};

// The axes that every draw command draws (x, then y), and their letters "x", "y" and "0" at
// their anchors, in writing order.
std::array<QLineF, 2> AxisLines();
std::span<const AnchoredText> AxisLetters();

// The tick numbers of the magnification s (1, 2 or 0.5) in their writing order; none for any
// other value.
std::span<const AnchoredText> TickNumbers(double s);

enum class TickSize { FiveUnits, Unit };
// The tick marks of one size at magnification s in their drawing order: for each k from -60 to
// 60, the mark at k on the x axis, then the mark at -k on the y axis.
std::vector<QLineF> TickMarks(double s, TickSize size);

// The anchor of the formula slot for a graph count 1..4; false for any other count.
bool FormulaAnchor(int graphCount, double& x, double& y);
