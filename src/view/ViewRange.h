// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The part of the plane that the large view shows, with the same scale on both axes: zoom about
// a point, pan, the range that shows a set of points, the canvas's own range, and the range typed
// into the range dialog with its checks. Plane coordinates have y up; device coordinates are the
// view's pixels, y down, (0, 0) at its top left.
#pragma once

#include "GraphRecord.h"
#include "PointMarks.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace view {

// The scales a view may take, in device pixels per unit, and how far from the origin its centre
// may go.
constexpr double kSmallestScale = 1e-5;
constexpr double kLargestScale = 1e7;
constexpr double kFarthestCentre = 1e7;

struct ViewRange {
    double centreX = 0;
    double centreY = 0;
    double scale = 1;  // device pixels per unit

    // The plane rectangle a view of this size shows: left the least x, top the least y.
    QRectF shown(const QSizeF& size) const;
    QPointF toDevice(const QPointF& plane, const QSizeF& size) const;
    QPointF toPlane(const QPointF& device, const QSizeF& size) const;

    // Zoomed by `factor` (above 1 zooms in) so that the plane point under `device` stays there;
    // the scale stays within its limits.
    ViewRange zoomedAbout(const QPointF& device, const QSizeF& size, double factor) const;
    // Moved so that the plane follows the pointer by `deviceDelta`.
    ViewRange panned(const QPointF& deviceDelta) const;

    friend bool operator==(const ViewRange&, const ViewRange&) = default;
};

// The range that shows the plane rectangle wholly and centred in a view of this size.
ViewRange Showing(const QRectF& area, const QSizeF& size);

// The canvas's range at the magnification: its 4800 canvas units, x and y from -2400 / (90 s) to
// 2400 / (90 s), wholly shown.
ViewRange CanvasRange(double magnification, const QSizeF& size);

// The range that shows every point with a margin of a tenth on each side, at least four units
// wide; none for no points.
std::optional<ViewRange> FittingPoints(const std::vector<QPointF>& points, const QSizeF& size);

// The range that shows everything a textbook figure of the graphs must show: every named point
// (key points and intersections), the ends of the domains, and the whole of every circle and
// ellipse; none where there is nothing to show.
std::optional<ViewRange> RangeShowingAll(const graphs::GraphRecords& records,
                                         const std::vector<NamedPoint>& points, const QSizeF& size);

// A number typed into the range dialog: the program's reading rule where the whole text is a
// number ("-2", "0.5", "1/2", "1E3", full-width digits), else none.
std::optional<double> StrictNumber(const QString& text);

struct RangeInput {
    QString xLow, xHigh, yLow, yHigh;
    QString tick;  // 1目盛; empty for the view's own choice
};

struct RangeChoice {
    QRectF area;                // the x and y ranges, as plane rectangle
    std::optional<double> tick; // the tick step typed, if any
};

// What the range dialog's boxes ask for, or the message that refuses them: a number missing or
// not a number, a range empty or reversed, a range too small or too large to show, a tick step
// that is not positive or puts too many ticks in the range.
std::variant<RangeChoice, QString> ReadRange(const RangeInput& input);

}  // namespace view
