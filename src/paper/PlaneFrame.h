// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the plane lands on a paint device: the part of it shown, in canvas units at the scene's
// magnification, and the device rectangle that part fills, with the same scale on both axes.
// The canvas's square by default; the large view shows any rectangle of the plane.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <optional>

class PlaneFrame {
public:
    // The plane rectangle `area` (x from left to right, y from top() the least to bottom() the
    // greatest) centred in `device` at the largest scale that shows it wholly; without an area,
    // the canvas's 4800 x 4800 units filling `device`.
    PlaneFrame(const QRectF& device, double magnification, const std::optional<QRectF>& area);

    const QRectF& device() const { return device_; }
    // The canvas units shown: device() is exactly this rectangle.
    const QRectF& units() const { return units_; }
    double magnification() const { return magnification_; }
    // Device units per canvas unit, and per unit of the plane.
    double unit() const { return unit_; }
    double planeScale() const;
    // The device rectangle of the canvas's own square (device() itself without an area).
    QRectF square() const;

    QPointF unitsToDevice(const QPointF& units) const;
    QTransform unitsToDeviceTransform() const;
    QPointF planeToDevice(const QPointF& plane) const;
    QPointF deviceToPlane(const QPointF& device) const;
    // The plane rectangle shown (top() the least y).
    QRectF planeShown() const;

private:
    QRectF device_;
    QRectF units_;
    double magnification_;
    double unit_;
    QRectF square_;
};
