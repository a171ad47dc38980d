// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaperView.h"

namespace {

// The least distance between ticks on paper in the textbook's notation.
constexpr double kTickSpacingMm = 8;

}  // namespace

std::optional<QRectF> PaperArea(const PaperView& paper)
{
    if (paper.range == PaperRange::View && paper.view.area.width() > 0 && paper.view.area.height() > 0) {
        return paper.view.area;
    }
    return std::nullopt;
}

double PaperAspect(const PaperView& paper)
{
    const std::optional<QRectF> area = PaperArea(paper);
    return area ? area->width() / area->height() : 1;
}

PlaneView PaperPlaneView(const PaperView& paper, double devicePerMm)
{
    PlaneView view;
    view.area = PaperArea(paper);
    view.textbook.grid = paper.view.grid;
    view.textbook.formulasInCorner = paper.view.formulasInCorner;
    view.textbook.points = paper.view.points.empty() ? nullptr : &paper.view.points;
    view.textbook.tickSpacing = kTickSpacingMm * devicePerMm;
    return view;
}

PlaneStyle WithNotation(PlaneStyle style, const PaperView& paper)
{
    style.notation = paper.notation;
    return style;
}
