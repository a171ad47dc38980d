// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the canvas shows, told in one line of Japanese for screen readers: how many graphs, each
// one's formula and colour, an opened picture behind them, and the magnification, for example
// "グラフ2個: y = x^2 - 4(黒)、x = 3(紺)、倍率200%". A pure function of the graph records.
#pragma once

#include "GraphRecord.h"

#include <QString>

#include <functional>
#include <optional>

// The formula of one graph as a line of text.
using FormulaOf = std::function<QString(const graphs::GraphRecord&)>;

struct CanvasScene {
    const graphs::GraphRecords& records;  // the graphs drawn, in drawing order
    bool picture = false;                 // an opened picture lies behind the drawing
    // The magnification in force once it is fixed; told for a canvas without graphs, whose
    // records cannot tell it.
    std::optional<double> fixedMagnification;
};

// "グラフなし" for no graphs; "グラフN個: " and the graphs, each as its formula and, in brackets,
// its colour name and the domain it was drawn solid over ("-1 <= x < 2、変域外は破線"), separated
// by "、"; then "背景に開いた画像" for a picture, then "倍率M%". Graphs drawn at different
// magnifications each carry their own in their brackets.
QString DescribeCanvas(const CanvasScene& scene, const FormulaOf& formula);
