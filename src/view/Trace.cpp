// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Trace.h"

#include "ExactValue.h"
#include "KeyFacts.h"
#include "MathText.h"
#include "Notation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace view {

namespace {

using graphs::Kind;

constexpr double kTwoPi = 2 * std::numbers::pi;

double C(const graphs::GraphRecord& record, std::size_t i)
{
    return i < record.coefficients.size() ? graphs::ToDouble(record.coefficients[i]) : 0.0;
}

bool IsPolynomial(const graphs::GraphRecord& record)
{
    return record.kind == Kind::Linear || record.kind == Kind::Quadratic || record.kind == Kind::Cubic;
}

double Evaluate(const graphs::GraphRecord& record, double x)
{
    double y = 0;
    for (std::size_t i = 0; i < record.coefficients.size(); ++i) {
        y = y * x + C(record, i);
    }
    return y;
}

// A circle's or an ellipse's centre and its semi-axes across and up.
struct Conic {
    double cx, cy, a, b;
};

Conic ConicOf(const graphs::GraphRecord& record)
{
    if (record.kind == Kind::Circle) {
        const double r = std::fabs(C(record, 0));
        return {C(record, 1), C(record, 2), r, r};
    }
    return {C(record, 2), C(record, 3), std::fabs(C(record, 0)), std::fabs(C(record, 1))};
}

// The angle in [t0, t0 + 2 pi).
double Unwrap(double angle, double t0)
{
    double out = std::fmod(angle - t0, kTwoPi);
    if (out < 0) {
        out += kTwoPi;
    }
    return t0 + out;
}

QString Decimal(double value, int decimals)
{
    QString text = QString::number(std::fabs(value), 'f', decimals);
    if (text.toDouble() == 0) {
        return QString::number(0.0, 'f', decimals);
    }
    return value < 0 ? QChar(kMinus) + text : text;
}

}  // namespace

QPointF TracePoint(const graphs::GraphRecord& record, double t)
{
    if (IsPolynomial(record)) {
        return {t, Evaluate(record, t)};
    }
    if (record.kind == Kind::VerticalLine) {
        return {C(record, 0), t};
    }
    const Conic c = ConicOf(record);
    return {c.cx + c.a * std::cos(t), c.cy + c.b * std::sin(t)};
}

double TraceParameter(const graphs::GraphRecord& record, const QPointF& plane)
{
    if (IsPolynomial(record)) {
        return plane.x();
    }
    if (record.kind == Kind::VerticalLine) {
        return plane.y();
    }
    const Conic c = ConicOf(record);
    const double u = c.a > 0 ? (plane.x() - c.cx) / c.a : 0;
    const double v = c.b > 0 ? (plane.y() - c.cy) / c.b : 0;
    return u == 0 && v == 0 ? 0 : std::atan2(v, u);
}

double DistanceToGraph(const graphs::GraphRecord& record, const QPointF& plane, double scale)
{
    const auto pixels = [&](const QPointF& on) {
        return std::hypot(on.x() - plane.x(), on.y() - plane.y()) * scale;
    };
    if (record.kind == Kind::VerticalLine) {
        return std::fabs(plane.x() - C(record, 0)) * scale;
    }
    // Samples around the nearest parameter, a pixel's width apart on a polynomial and a small
    // angle apart on a conic, so that a steep curve is found where it passes close by.
    const double t0 = TraceParameter(record, plane);
    const bool polynomial = IsPolynomial(record);
    const double spread = polynomial ? 12 / scale : 0.4;
    double best = pixels(TracePoint(record, t0));
    constexpr int kSamples = 48;
    for (int i = -kSamples; i <= kSamples; ++i) {
        best = std::min(best, pixels(TracePoint(record, t0 + spread * i / kSamples)));
    }
    return std::isfinite(best) ? best : std::numeric_limits<double>::infinity();
}

std::optional<int> GraphAt(const graphs::GraphRecords& records, const QPointF& plane, double scale,
                           double pixels)
{
    std::optional<int> found;
    double best = pixels;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const double d = DistanceToGraph(records[i], plane, scale);
        if (d <= best) {
            best = d;
            found = static_cast<int>(i);
        }
    }
    return found;
}

std::optional<std::size_t> PointNear(const std::vector<NamedPoint>& points, const QPointF& plane,
                                     double scale, double pixels)
{
    std::optional<std::size_t> found;
    double best = pixels;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double d =
            std::hypot(points[i].point.x - plane.x(), points[i].point.y - plane.y()) * scale;
        if (d <= best) {
            best = d;
            found = i;
        }
    }
    return found;
}

std::vector<NamedPoint> PointsToMark(const graphs::GraphRecords& records,
                                     std::vector<NamedPoint> points)
{
    const auto outside = [](const NamedPoint& p) { return p.point.outsideDomain; };
    if (std::none_of(points.begin(), points.end(), outside)) {
        return points;
    }
    for (const graphs::GraphRecord& record : records) {
        for (const graphs::Fact& fact : graphs::KeyFacts(record)) {
            for (const graphs::FactPoint& own : fact.points) {
                if (own.outsideDomain) {
                    continue;
                }
                for (NamedPoint& named : points) {
                    if (named.point.outsideDomain && named.point.xText == own.xText &&
                        named.point.yText == own.yText) {
                        named.point.outsideDomain = false;
                        named.color = record.color;
                    }
                }
            }
        }
    }
    return points;
}

std::vector<std::size_t> PointsOnGraph(const std::vector<NamedPoint>& points,
                                       const graphs::GraphRecord& record, double scale)
{
    std::vector<std::size_t> on;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPointF p(points[i].point.x, points[i].point.y);
        // Within half a pixel, or a millionth of the point's size for points far out.
        const double size = std::max({1.0, std::fabs(p.x()), std::fabs(p.y())});
        if (DistanceToGraph(record, p, 1) <= std::max(0.5 / scale, 1e-9 * size)) {
            on.push_back(i);
        }
    }
    return on;
}

TraceMove MoveTrace(const graphs::GraphRecord& record, double t, double length,
                    const std::vector<NamedPoint>& points, const std::vector<std::size_t>& onGraph,
                    std::optional<std::size_t> standingOn)
{
    TraceMove out;
    const bool conic = record.kind == Kind::Circle || record.kind == Kind::Ellipse;
    double target = t + length;
    if (conic) {
        const Conic c = ConicOf(record);
        const double speed = std::hypot(c.a * std::sin(t), c.b * std::cos(t));
        target = speed > 0 ? t + length / speed : t;
    }
    out.t = target;
    if (target == t) {
        return out;
    }
    const bool forward = target > t;
    double nearest = std::fabs(target - t);
    for (const std::size_t i : onGraph) {
        if (standingOn && *standingOn == i) {
            continue;
        }
        double tp = TraceParameter(record, QPointF(points[i].point.x, points[i].point.y));
        if (conic) {
            tp = forward ? Unwrap(tp, t) : Unwrap(tp, t - kTwoPi);
            if (tp == t) {
                continue;
            }
        }
        const double along = forward ? tp - t : t - tp;
        if (along > 0 && along <= nearest) {
            nearest = along;
            out.t = tp;
            out.snapped = i;
        }
    }
    return out;
}

QString TraceText(const QPointF& point, double step, const NamedPoint* named)
{
    if (named != nullptr) {
        return PointTip(*named);
    }
    const int decimals =
        step > 0 ? std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)) + 1, 1, 12) : 3;
    return QStringLiteral("(%1, %2)").arg(Decimal(point.x(), decimals), Decimal(point.y(), decimals));
}

QString PointTip(const NamedPoint& point)
{
    return point.name + QStringLiteral(": ") + PlainText(PointNotation(point.point));
}

}  // namespace view
