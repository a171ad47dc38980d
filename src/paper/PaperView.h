// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// 範囲 and 表記 of the paper outputs: the canvas's square (キャンバスと同じ) or the range the large
// view shows now (大きく表示の範囲), written as the canvas writes it (画面と同じ) or as a textbook
// does (教科書), with the view's own choices (方眼, 式を左上に並べる, the points of 点を表示). No
// widgets: the window that has the view fills it in.
#pragma once

#include "PlaneRenderer.h"
#include "PointMarks.h"

#include <QRectF>
#include <QSizeF>

#include <vector>

enum class PaperRange { Canvas, View };

// The large view as the paper outputs take it, copied, so that an export on a thread of its own
// holds its own.
struct LargeView {
    QRectF area;  // the plane rectangle it shows (top() the least y)
    bool grid = false;
    bool formulasInCorner = false;
    std::vector<NamedPoint> points;  // the points of 点を表示; none with it off
};

struct PaperView {
    PaperRange range = PaperRange::Canvas;
    Notation notation = Notation::Canvas;
    LargeView view;  // meaningful where the view was opened
};

// The plane rectangle shown: the view's for its range, none (the canvas's square) otherwise.
std::optional<QRectF> PaperArea(const PaperView& paper);

// Its width over its height: 1 for the canvas's square.
double PaperAspect(const PaperView& paper);

// What the renderer is told for a device of devicePerMm units per mm: the area, and in the
// textbook's notation the view's choices with ticks at least 8 mm apart.
PlaneView PaperPlaneView(const PaperView& paper, double devicePerMm);

// The style on paper in the notation chosen.
PlaneStyle WithNotation(PlaneStyle style, const PaperView& paper);
