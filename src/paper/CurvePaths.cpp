// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurvePaths.h"

#include "PlaneMapping.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Beyond this many halvings a piece is too steep to show anything: it is left out.
constexpr int kDeepest = 60;
// Pieces of a polynomial start at most one unit long, or a 128th of the x shown where more is
// shown than that.
constexpr double kPiecesShown = 128;

// The part shown with its margin, and the widest piece handed over: a piece whose control points
// spread wider than four times the part shown is split before it is drawn, so that no coordinate
// handed to a paint engine is far from what shows.
struct View {
    explicit View(const QRectF& shown)
        : margin(kOutlineMargin * shown.width() / kCanvasSquare.width()),
          area(shown.adjusted(-margin, -margin, margin, margin)),
          largestPiece(4 * std::max(shown.width(), shown.height()))
    {
    }
    double margin;
    QRectF area;
    double largestPiece;
};

struct Bezier {
    QPointF p0, p1, p2, p3;
};

QRectF Bounds(const Bezier& b)
{
    const double left = std::min({b.p0.x(), b.p1.x(), b.p2.x(), b.p3.x()});
    const double right = std::max({b.p0.x(), b.p1.x(), b.p2.x(), b.p3.x()});
    const double top = std::min({b.p0.y(), b.p1.y(), b.p2.y(), b.p3.y()});
    const double bottom = std::max({b.p0.y(), b.p1.y(), b.p2.y(), b.p3.y()});
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// Whether the piece (which lies inside its control points' bounds) can touch the view.
bool MayShow(const QRectF& bounds, const View& view)
{
    return bounds.right() >= view.area.left() && bounds.left() <= view.area.right() &&
           bounds.bottom() >= view.area.top() && bounds.top() <= view.area.bottom();
}

bool Finite(const Bezier& b)
{
    for (const QPointF& p : {b.p0, b.p1, b.p2, b.p3}) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y())) {
            return false;
        }
    }
    return true;
}

// Appends pieces to a path, joining a piece to the one before when it starts where that ended.
class PieceWriter {
public:
    void add(const Bezier& b, double from)
    {
        if (!open_ || from != lastEnd_) {
            path_.moveTo(b.p0);
        }
        path_.cubicTo(b.p1, b.p2, b.p3);
        open_ = true;
    }
    void ended(double to) { lastEnd_ = to; }
    void gap() { open_ = false; }
    QPainterPath take() { return std::move(path_); }

private:
    QPainterPath path_;
    bool open_ = false;
    double lastEnd_ = 0;
};

// Writes the curve c over [t0, t1], halving where a piece is too large to hand over or (for a
// curve that is not exact as one piece) too far from the true curve.
template <class PieceOf, class Error>
void WritePieces(PieceWriter& out, const View& view, const PieceOf& pieceOf, const Error& error,
                 double t0, double t1, int depth)
{
    const Bezier piece = pieceOf(t0, t1);
    if (!Finite(piece)) {
        out.gap();
        return;
    }
    const QRectF bounds = Bounds(piece);
    if (!MayShow(bounds, view)) {
        out.gap();
        return;
    }
    const bool tooLarge = bounds.width() > view.largestPiece || bounds.height() > view.largestPiece;
    if (tooLarge || error(t0, t1)) {
        if (depth >= kDeepest) {
            out.gap();
            return;
        }
        const double mid = t0 + (t1 - t0) / 2;
        WritePieces(out, view, pieceOf, error, t0, mid, depth + 1);
        WritePieces(out, view, pieceOf, error, mid, t1, depth + 1);
        return;
    }
    out.add(piece, t0);
    out.ended(t1);
}

double Evaluate(const std::vector<double>& coefficients, double x)
{
    double value = 0;
    for (const double c : coefficients) {
        value = value * x + c;
    }
    return value;
}

double Derivative(const std::vector<double>& coefficients, double x)
{
    double value = 0;
    const auto degree = static_cast<int>(coefficients.size()) - 1;
    for (int i = 0; i < degree; ++i) {
        value = value * x + coefficients[static_cast<std::size_t>(i)] * (degree - i);
    }
    return value;
}

}  // namespace

double PolynomialCanvasY(const std::vector<double>& coefficients, double s, double x)
{
    return plane::CanvasY(s, Evaluate(coefficients, x));
}

QPainterPath PolynomialPath(const std::vector<double>& coefficients, double s, double start,
                            double end, const QRectF& shown)
{
    // Only the x that can show: the columns of the part shown, with its margin.
    const View view(shown);
    const double unit = plane::kUnit * s;
    if (!(unit > 0) || coefficients.empty()) {
        return {};
    }
    const double first = std::max(start, (view.area.left() - plane::kOrigin) / unit);
    const double last = std::min(end, (view.area.right() - plane::kOrigin) / unit);
    if (!(first <= last)) {
        return {};
    }
    // A polynomial of degree 3 or less is exactly one cubic Bezier over any interval.
    const auto pieceOf = [&](double a, double b) {
        const double h = (b - a) / 3;
        const double ya = PolynomialCanvasY(coefficients, s, a);
        const double yb = PolynomialCanvasY(coefficients, s, b);
        const double slopeA = -unit * Derivative(coefficients, a);
        const double slopeB = -unit * Derivative(coefficients, b);
        return Bezier{{plane::CanvasX(s, a), ya},
                      {plane::CanvasX(s, a + h), ya + slopeA * h},
                      {plane::CanvasX(s, b - h), yb - slopeB * h},
                      {plane::CanvasX(s, b), yb}};
    };
    const auto exact = [](double, double) { return false; };
    PieceWriter out;
    if (first == last) {
        QPainterPath point;
        point.moveTo(plane::CanvasX(s, first), PolynomialCanvasY(coefficients, s, first));
        return point;
    }
    // Pieces of at most one unit to start with, so that every piece is well conditioned.
    const double longest = std::max(1.0, shown.width() / unit / kPiecesShown);
    const int count = static_cast<int>(std::ceil((last - first) / longest));
    for (int i = 0; i < count; ++i) {
        const double a = first + (last - first) * i / count;
        const double b = i + 1 == count ? last : first + (last - first) * (i + 1) / count;
        WritePieces(out, view, pieceOf, exact, a, b, 0);
    }
    return out.take();
}

QPainterPath EllipsePath(double cx, double cy, double rx, double ry, double tolerance,
                         const QRectF& shown)
{
    const View view(shown);
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(rx) || !std::isfinite(ry)) {
        return {};
    }
    if (rx == 0 && ry == 0) {
        QPainterPath point;
        point.moveTo(cx, cy);
        return point;
    }
    // The arc from angle a to b, counter-clockwise on the screen's plane (y up).
    const auto at = [&](double t) { return QPointF(cx + rx * std::cos(t), cy - ry * std::sin(t)); };
    const auto tangent = [&](double t) { return QPointF(-rx * std::sin(t), -ry * std::cos(t)); };
    const auto pieceOf = [&](double a, double b) {
        const double k = 4.0 / 3.0 * std::tan((b - a) / 4);
        const QPointF p0 = at(a);
        const QPointF p3 = at(b);
        return Bezier{p0, p0 + k * tangent(a), p3 - k * tangent(b), p3};
    };
    // A Bezier quarter circle strays 2.7e-4 of its radius; the error falls with the sixth power
    // of the angle.
    const double radius = std::max(rx, ry);
    const auto error = [&](double a, double b) {
        const double share = (b - a) / (std::numbers::pi / 2);
        return radius * 2.73e-4 * std::pow(share, 6) > tolerance;
    };
    PieceWriter out;
    constexpr int kArcs = 16;
    for (int i = 0; i < kArcs; ++i) {
        WritePieces(out, view, pieceOf, error, 2 * std::numbers::pi * i / kArcs,
                    2 * std::numbers::pi * (i + 1) / kArcs, 0);
    }
    return out.take();
}
