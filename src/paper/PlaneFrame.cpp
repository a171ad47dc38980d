// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlaneFrame.h"

#include "Canvas.h"
#include "PlaneMapping.h"

#include <algorithm>

PlaneFrame::PlaneFrame(const QRectF& device, double magnification, const std::optional<QRectF>& area)
    : device_(device), units_(0, 0, Canvas::kUnits, Canvas::kUnits),
      magnification_(magnification > 0 ? magnification : 1), unit_(device.width() / Canvas::kUnits),
      square_(device)
{
    if (!area || !(area->width() > 0) || !(area->height() > 0) || device.isEmpty()) {
        return;
    }
    const QRectF a = area->normalized();
    // Device units per plane unit, then the plane shown around the area's centre.
    const double k = std::min(device.width() / a.width(), device.height() / a.height());
    const double w = device.width() / k;
    const double h = device.height() / k;
    const double perUnit = plane::kUnit * magnification_;
    units_ = QRectF(plane::CanvasX(magnification_, a.center().x() - w / 2),
                    plane::CanvasY(magnification_, a.center().y() + h / 2), w * perUnit, h * perUnit);
    unit_ = k / perUnit;
    square_ = QRectF(unitsToDevice(QPointF(0, 0)),
                     unitsToDevice(QPointF(Canvas::kUnits, Canvas::kUnits)));
}

double PlaneFrame::planeScale() const
{
    return unit_ * plane::kUnit * magnification_;
}

QRectF PlaneFrame::square() const
{
    return square_;
}

QPointF PlaneFrame::unitsToDevice(const QPointF& units) const
{
    return device_.topLeft() + (units - units_.topLeft()) * unit_;
}

QTransform PlaneFrame::unitsToDeviceTransform() const
{
    return QTransform(unit_, 0, 0, unit_, device_.left() - units_.left() * unit_,
                      device_.top() - units_.top() * unit_);
}

QPointF PlaneFrame::planeToDevice(const QPointF& plane) const
{
    return unitsToDevice(QPointF(plane::CanvasX(magnification_, plane.x()),
                                 plane::CanvasY(magnification_, plane.y())));
}

QPointF PlaneFrame::deviceToPlane(const QPointF& device) const
{
    const QPointF units = units_.topLeft() + (device - device_.topLeft()) / unit_;
    const double perUnit = plane::kUnit * magnification_;
    return {(units.x() - plane::kOrigin) / perUnit, (plane::kOrigin - units.y()) / perUnit};
}

QRectF PlaneFrame::planeShown() const
{
    const QPointF topLeft = deviceToPlane(device_.topLeft());
    const QPointF bottomRight = deviceToPlane(device_.bottomRight());
    return QRectF(QPointF(topLeft.x(), bottomRight.y()), QPointF(bottomRight.x(), topLeft.y()));
}
