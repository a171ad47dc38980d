// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the labels of a plane stand: boxes in plane coordinates, each placed clear of the curves
// and axes (broken lines), of the boxes taken before it (tick numbers, the axes' letters, dots,
// other labels) and inside the part of the plane that is shown. A point's label stands beside
// its point where there is room; otherwise further off, with a leader line to its point. A
// formula's label stands beside its own curve. Pure geometry: the caller measures the texts.
#pragma once

#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

namespace view {

// What labels keep clear of. Lines and boxes are found through a grid of cells over the
// bounds, so that a test costs what lies near the box, not what the plane holds.
class LabelSpace {
public:
    // bounds: the part of the plane every box must stand wholly inside; cell: the side of the
    // grid's cells (about a label's height).
    LabelSpace(const QRectF& bounds, double cell);

    const QRectF& bounds() const { return bounds_; }

    // A broken line that no box may cross: a curve's shown part, an axis, a leader line.
    void addLine(const QPolygonF& line);
    // A box that no other box may overlap.
    void addBox(const QRectF& box);

    // Whether the box stands inside the bounds, overlaps no box and is crossed by no line.
    bool isFree(const QRectF& box) const;
    // Whether the segment runs through a box other than one holding its start.
    bool crossesBox(const QLineF& segment) const;

private:
    struct Cell {
        std::vector<int> lines;
        std::vector<int> boxes;
    };
    // The cells a rectangle touches, clamped to the grid.
    void cellsOf(const QRectF& area, int& left, int& top, int& right, int& bottom) const;
    void insertSegment(int index);

    QRectF bounds_;
    double cell_;
    int columns_ = 1;
    int rows_ = 1;
    std::vector<Cell> cells_;
    std::vector<QLineF> segments_;
    std::vector<QRectF> boxes_;
    mutable std::vector<unsigned> seen_;
    mutable unsigned stamp_ = 0;
};

struct PointLabel {
    QPointF point;
    QSizeF size;
};

struct PlacedLabel {
    bool placed = false;  // false where no free place was within reach: the label is left out
    QRectF box;
    // Moved away from its point: the label stands further off, and the leader line runs from
    // the point to the nearest point of the box.
    bool moved = false;
    QLineF leader;
};

// Places the labels in order, each in the first free place of: the eight places beside its
// point at `gap` (upper right, upper left, lower right, lower left, right, left, above, below),
// then rings further out in sixteen directions, up to `reach`, with a leader line that crosses
// no box. Every box placed, and every leader line, is added to the space.
std::vector<PlacedLabel> PlacePointLabels(LabelSpace& space, const std::vector<PointLabel>& labels,
                                          double gap, double reach);

struct CurveLabel {
    std::vector<QPolygonF> curve;  // the curve's shown parts, in order
    QSizeF size;
};

// Places each label beside its own curve: at points along the curve `gap` apart, from its end
// back to its start, the first of the four places diagonal to the point (above first) that is
// free. None where no such place is free. Every box placed is added to the space.
std::vector<std::optional<QRectF>> PlaceCurveLabels(LabelSpace& space,
                                                    const std::vector<CurveLabel>& labels,
                                                    double gap);

// The free box of the preferred box's size nearest to it: the preferred box itself when it is
// free, else the nearest of the boxes moved by whole steps in x and y up to `reach` away; none
// where none of them is free. Nothing is added to the space.
std::optional<QRectF> NearestFreePlace(const LabelSpace& space, const QRectF& preferred,
                                       double step, double reach);

}  // namespace view
