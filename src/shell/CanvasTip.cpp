// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CanvasTip.h"

#include "Canvas.h"
#include "FactPoint.h"
#include "PlaneMapping.h"

#include <QEvent>
#include <QFrame>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace {

QString Decimal(double value)
{
    const QString text = QString::number(value, 'f', 2);
    return text == QLatin1String("-0.00") ? QStringLiteral("0.00") : text;
}

}  // namespace

QString CanvasTipText(const QPoint& pixel, double scale, const std::vector<NamedPoint>& points)
{
    const NamedPoint* nearest = nullptr;
    int nearestDistance = kSnapPixels * kSnapPixels;
    for (const NamedPoint& named : points) {
        QPoint at;
        if (!PixelOf(named.point.x, named.point.y, scale, at)) {
            continue;
        }
        const QPoint d = at - pixel;
        const int distance = d.x() * d.x() + d.y() * d.y();
        if (distance <= nearestDistance) {
            if (nearest == nullptr || distance < nearestDistance) {
                nearest = &named;
            }
            nearestDistance = distance;
        }
    }
    if (nearest != nullptr) {
        return nearest->name + QStringLiteral(": ") + graphs::PointText(nearest->point);
    }
    const double units = Canvas::kUnits / Canvas::kPixels;
    const double x = (pixel.x() * units - plane::kOrigin) / (plane::kUnit * scale);
    const double y = (plane::kOrigin - pixel.y() * units) / (plane::kUnit * scale);
    return QStringLiteral("(%1, %2)").arg(Decimal(x), Decimal(y));
}

CanvasTip::CanvasTip(QFrame* canvas, const double& scale, Points points, QObject* parent)
    : QObject(parent), canvas_(canvas), scale_(scale), points_(std::move(points))
{
    canvas_->setMouseTracking(true);
    canvas_->installEventFilter(this);
}

CanvasTip::~CanvasTip()
{
    if (canvas_ != nullptr) {
        canvas_->removeEventFilter(this);
        canvas_->setMouseTracking(false);
        QToolTip::hideText();
    }
}

bool CanvasTip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != canvas_ || (event->type() != QEvent::MouseMove && event->type() != QEvent::ToolTip)) {
        return QObject::eventFilter(watched, event);
    }
    const QPoint pos = event->type() == QEvent::ToolTip ? static_cast<QHelpEvent*>(event)->pos()
                                                         : static_cast<QMouseEvent*>(event)->position().toPoint();
    const QPoint pixel = pos - canvas_->contentsRect().topLeft();
    if (!QRect(0, 0, Canvas::kPixels, Canvas::kPixels).contains(pixel)) {
        QToolTip::hideText();
        return event->type() == QEvent::ToolTip;
    }
    QToolTip::showText(canvas_->mapToGlobal(pos), CanvasTipText(pixel, scale_, points_()), canvas_);
    return event->type() == QEvent::ToolTip;
}
