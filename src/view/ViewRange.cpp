// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewRange.h"

#include "DomainEnds.h"
#include "ExactNumber.h"
#include "ExactValue.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace view {

namespace {

// The canvas: 4800 units, 90 of them a unit of the plane at 100 %.
constexpr double kCanvasHalf = 2400;
constexpr double kCanvasUnit = 90;
// The least width of the range that shows a set of points, and the margin around them.
constexpr double kLeastFitWidth = 4;
constexpr double kFitMargin = 0.1;
// The most ticks a typed step may put across the range.
constexpr double kMostTicks = 200;

double ClampScale(double scale)
{
    if (!std::isfinite(scale)) {
        return kLargestScale;
    }
    return std::clamp(scale, kSmallestScale, kLargestScale);
}

double ClampCentre(double c)
{
    return std::isfinite(c) ? std::clamp(c, -kFarthestCentre, kFarthestCentre) : 0.0;
}

}  // namespace

QRectF ViewRange::shown(const QSizeF& size) const
{
    const double w = size.width() / scale;
    const double h = size.height() / scale;
    return QRectF(centreX - w / 2, centreY - h / 2, w, h);
}

QPointF ViewRange::toDevice(const QPointF& plane, const QSizeF& size) const
{
    return {size.width() / 2 + (plane.x() - centreX) * scale,
            size.height() / 2 - (plane.y() - centreY) * scale};
}

QPointF ViewRange::toPlane(const QPointF& device, const QSizeF& size) const
{
    return {centreX + (device.x() - size.width() / 2) / scale,
            centreY - (device.y() - size.height() / 2) / scale};
}

ViewRange ViewRange::zoomedAbout(const QPointF& device, const QSizeF& size, double factor) const
{
    const QPointF fixed = toPlane(device, size);
    ViewRange out = *this;
    out.scale = ClampScale(scale * factor);
    // The fixed point stays under the pointer at the new scale.
    out.centreX = ClampCentre(fixed.x() - (device.x() - size.width() / 2) / out.scale);
    out.centreY = ClampCentre(fixed.y() + (device.y() - size.height() / 2) / out.scale);
    return out;
}

ViewRange ViewRange::panned(const QPointF& deviceDelta) const
{
    ViewRange out = *this;
    out.centreX = ClampCentre(centreX - deviceDelta.x() / scale);
    out.centreY = ClampCentre(centreY + deviceDelta.y() / scale);
    return out;
}

ViewRange Showing(const QRectF& area, const QSizeF& size)
{
    const QRectF a = area.normalized();
    ViewRange out;
    out.centreX = ClampCentre(a.center().x());
    out.centreY = ClampCentre(a.center().y());
    const double sx = a.width() > 0 ? size.width() / a.width() : kLargestScale;
    const double sy = a.height() > 0 ? size.height() / a.height() : kLargestScale;
    out.scale = ClampScale(std::min(sx, sy));
    return out;
}

ViewRange CanvasRange(double magnification, const QSizeF& size)
{
    const double s = magnification > 0 ? magnification : 1;
    const double half = kCanvasHalf / (kCanvasUnit * s);
    return Showing(QRectF(-half, -half, 2 * half, 2 * half), size);
}

std::optional<ViewRange> FittingPoints(const std::vector<QPointF>& points, const QSizeF& size)
{
    bool any = false;
    double left = 0, right = 0, bottom = 0, top = 0;
    for (const QPointF& p : points) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || std::fabs(p.x()) > kFarthestCentre ||
            std::fabs(p.y()) > kFarthestCentre) {
            continue;
        }
        if (!any) {
            left = right = p.x();
            bottom = top = p.y();
            any = true;
        }
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        bottom = std::min(bottom, p.y());
        top = std::max(top, p.y());
    }
    if (!any) {
        return std::nullopt;
    }
    QRectF area(QPointF(left, bottom), QPointF(right, top));
    const QPointF centre = area.center();
    const double w = std::max(area.width(), kLeastFitWidth) * (1 + 2 * kFitMargin);
    const double h = std::max(area.height(), kLeastFitWidth) * (1 + 2 * kFitMargin);
    area = QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h);
    return Showing(area, size);
}

std::optional<ViewRange> RangeShowingAll(const graphs::GraphRecords& records,
                                         const std::vector<NamedPoint>& points, const QSizeF& size)
{
    std::vector<QPointF> places;
    for (const NamedPoint& named : points) {
        places.emplace_back(named.point.x, named.point.y);
    }
    for (const graphs::GraphRecord& record : records) {
        for (const DomainEnd& end : DomainEnds(record)) {
            places.emplace_back(end.x, end.y);
        }
        const auto c = [&record](std::size_t i) {
            return i < record.coefficients.size() ? graphs::ToDouble(record.coefficients[i]) : 0.0;
        };
        if (record.kind == graphs::Kind::Circle) {
            const double r = std::fabs(c(0));
            places.emplace_back(c(1) - r, c(2) - r);
            places.emplace_back(c(1) + r, c(2) + r);
        } else if (record.kind == graphs::Kind::Ellipse) {
            places.emplace_back(c(2) - std::fabs(c(0)), c(3) - std::fabs(c(1)));
            places.emplace_back(c(2) + std::fabs(c(0)), c(3) + std::fabs(c(1)));
        }
    }
    return FittingPoints(places, size);
}

std::optional<double> StrictNumber(const QString& text)
{
    QString plain = text.normalized(QString::NormalizationForm_KC).trimmed();
    plain.replace(QChar(0x2212), u'-');
    static const QRegularExpression kNumber(QStringLiteral(
        R"(^[+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?(\s*/\s*[+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?)?$)"));
    if (!kNumber.match(plain).hasMatch()) {
        return std::nullopt;
    }
    const double value = graphs::ReadDouble(plain);
    if (!std::isfinite(value) || std::fabs(value) >= 1.7e308) {
        return std::nullopt;
    }
    // "1/0" is no number here.
    if (plain.contains(u'/') && graphs::ReadDouble(plain.section(u'/', 1)) == 0) {
        return std::nullopt;
    }
    return value;
}

std::variant<RangeChoice, QString> ReadRange(const RangeInput& input)
{
    const QString notNumber = QStringLiteral("範囲は数字で入力して下さい");
    const std::optional<double> xLow = StrictNumber(input.xLow);
    const std::optional<double> xHigh = StrictNumber(input.xHigh);
    const std::optional<double> yLow = StrictNumber(input.yLow);
    const std::optional<double> yHigh = StrictNumber(input.yHigh);
    if (!xLow || !xHigh || !yLow || !yHigh) {
        return notNumber;
    }
    if (!(*xLow < *xHigh) || !(*yLow < *yHigh)) {
        return QStringLiteral("範囲は左の数字を右の数字より小さくして下さい");
    }
    for (const double v : {*xLow, *xHigh, *yLow, *yHigh}) {
        if (std::fabs(v) > kFarthestCentre) {
            return QStringLiteral("範囲は-10000000以上10000000以下の数字で入力して下さい");
        }
    }
    const double xWidth = *xHigh - *xLow;
    const double yWidth = *yHigh - *yLow;
    if (std::min(xWidth, yWidth) < 1e-4) {
        return QStringLiteral("範囲の幅は0.0001以上にして下さい");
    }
    RangeChoice choice;
    choice.area = QRectF(*xLow, *yLow, xWidth, yWidth);
    if (!input.tick.trimmed().isEmpty()) {
        const std::optional<double> tick = StrictNumber(input.tick);
        if (!tick || !(*tick > 0)) {
            return QStringLiteral("1目盛は正の数字で入力して下さい");
        }
        if (std::max(xWidth, yWidth) / *tick > kMostTicks) {
            return QStringLiteral("1目盛が小さすぎます。目盛が200を超えないようにして下さい");
        }
        choice.tick = *tick;
    }
    return choice;
}

}  // namespace view
