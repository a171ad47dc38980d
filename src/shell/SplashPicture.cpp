// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SplashPicture.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 500;
// The origin and the pixels per unit; the window shows the top left 322 x 387 pixels.
constexpr double kOriginX = 161;
constexpr double kOriginY = 250;
constexpr double kUnit = 16;

QPointF At(double x, double y) { return {kOriginX + kUnit * x, kOriginY - kUnit * y}; }

QPainterPath Curve(const std::function<double(double)>& f, double from, double to)
{
    QPainterPath path(At(from, f(from)));
    for (double x = from; x <= to; x += 0.05) {
        path.lineTo(At(x, f(x)));
    }
    return path;
}

}  // namespace

QImage SplashPicture()
{
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    picture.fill(QColor(255, 252, 232));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(QColor(226, 232, 244), 1));
    for (double x = std::fmod(kOriginX, kUnit); x < kWidth; x += kUnit) {
        painter.drawLine(QPointF(x, 0), QPointF(x, kHeight));
    }
    for (double y = std::fmod(kOriginY, kUnit); y < kHeight; y += kUnit) {
        painter.drawLine(QPointF(0, y), QPointF(kWidth, y));
    }

    const QColor axis(90, 90, 110);
    painter.setPen(QPen(axis, 1.5));
    painter.drawLine(QPointF(8, kOriginY), QPointF(312, kOriginY));
    painter.drawLine(QPointF(kOriginX, 378), QPointF(kOriginX, 122));
    painter.setBrush(axis);
    painter.drawPolygon(QPolygonF({QPointF(314, kOriginY), QPointF(305, kOriginY - 4),
                                   QPointF(305, kOriginY + 4)}));
    painter.drawPolygon(QPolygonF({QPointF(kOriginX, 120), QPointF(kOriginX - 4, 129),
                                   QPointF(kOriginX + 4, 129)}));
    painter.setBrush(Qt::NoBrush);

    painter.save();
    painter.setClipRect(QRectF(8, 124, 300, 254));
    painter.setPen(QPen(QColor(220, 40, 60), 2.2));
    painter.drawPath(Curve([](double x) { return 0.5 * x * x - 3; }, -8, 8));
    painter.setPen(QPen(QColor(30, 90, 210), 2.2));
    painter.drawPath(Curve([](double x) { return 0.75 * x + 2; }, -10, 10));
    painter.setPen(QPen(QColor(20, 150, 80), 2.2));
    painter.drawEllipse(At(-4.5, 3.5), 2.6 * kUnit, 2.6 * kUnit);
    painter.setPen(QPen(QColor(170, 60, 200), 2.2));
    painter.drawPath(Curve([](double x) { return 0.08 * x * x * x - 0.9 * x - 4; }, -9, 9));
    painter.restore();
    return picture;
}
