// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewLook.h"

#include <algorithm>

namespace view {

namespace {

// The shorter side of the view over the text height at 中, and over the line width.
constexpr double kSidePerText = 45;
constexpr double kSidePerLine = 360;
constexpr double kLeastText = 12;
constexpr double kLeastLine = 1.5;
constexpr double kDotMm = 3;

double Share(TextSize size)
{
    switch (size) {
    case TextSize::Small:
        return 0.8;
    case TextSize::Medium:
        break;
    case TextSize::Large:
        return 1.3;
    }
    return 1;
}

double ShorterSide(const QSizeF& size)
{
    return std::max(0.0, std::min(size.width(), size.height()));
}

}  // namespace

double ViewTextHeight(const ViewOptions& options, const QSizeF& size)
{
    return std::max(kLeastText, ShorterSide(size) / kSidePerText) * Share(options.textSize);
}

double ViewLineWidth(const QSizeF& size)
{
    return std::max(kLeastLine, ShorterSide(size) / kSidePerLine);
}

PlaneStyle ViewStyle(const ViewOptions& options, const QSizeF& size, double dotsPerInch)
{
    PlaneStyle style;
    style.ink = Ink::Colour;
    style.edges = Edges::Smooth;
    style.penWidth = ViewLineWidth(size);
    style.textHeight = ViewTextHeight(options, size);
    style.dotSpacing = std::max(kDotMm / 25.4 * dotsPerInch, 4 * style.penWidth);
    style.notation = Notation::Textbook;
    style.surface = options.board ? Surface::Board : Surface::Paper;
    return style;
}

}  // namespace view
