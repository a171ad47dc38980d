// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tool tip over the canvas while the graph information is open: the plane point under the
// pointer at the current magnification, or, within a few pixels of a key point or an
// intersection, that point exactly with its name.
#pragma once

#include "PointMarks.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QFrame;

// How near, in pixels, the pointer snaps to a named point.
constexpr int kSnapPixels = 4;

// The tip for the canvas pixel at the magnification: "グラフ1 頂点: (1, -4)" for the nearest
// named point within kSnapPixels, else "(x, y)" with two decimals.
QString CanvasTipText(const QPoint& pixel, double scale, const std::vector<NamedPoint>& points);

// Shows the tip while the pointer moves over the canvas, for as long as it lives; the canvas
// shows no tip before and after.
class CanvasTip : public QObject {
public:
    // The named points the tip snaps to, asked for at every move.
    using Points = std::function<const std::vector<NamedPoint>&()>;

    // `scale` is read at every move; it must outlive the tip.
    CanvasTip(QFrame* canvas, const double& scale, Points points, QObject* parent);
    ~CanvasTip() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QFrame> canvas_;
    const double& scale_;
    Points points_;
};
