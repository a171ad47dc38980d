// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the large view looks: the choices of its window (方眼, 式を左上に並べる, 点を表示, 黒板 and
// 文字の大きさ) and the plane style they make at the view's size: text and lines follow the
// window's size, so that at 1920 x 1080 text is 24 px high and lines 3 px wide at 中.
#pragma once

#include "PlaneRenderer.h"

#include <QSizeF>

namespace view {

enum class TextSize { Small, Medium, Large };

struct ViewOptions {
    bool grid = false;
    bool formulasInCorner = false;
    bool points = false;
    bool board = false;
    TextSize textSize = TextSize::Medium;

    friend bool operator==(const ViewOptions&, const ViewOptions&) = default;
};

// The least distance between ticks, in pixels.
constexpr double kTickSpacing = 40;

// The height of the formulas' text and the width of the curves in a view of this size.
double ViewTextHeight(const ViewOptions& options, const QSizeF& size);
double ViewLineWidth(const QSizeF& size);

// The plane style of the view: smooth, in colour, in the textbook notation, on paper or the
// board, with its text and lines at the view's size, the dotted continuation's dots about 3 mm
// apart on a screen of `dotsPerInch`.
PlaneStyle ViewStyle(const ViewOptions& options, const QSizeF& size, double dotsPerInch);

}  // namespace view
