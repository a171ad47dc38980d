// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointMarks.h"

#include "AppState.h"
#include "Canvas.h"
#include "FormulaText.h"
#include "KeyFacts.h"
#include "PlaneLayout.h"
#include "PlaneMapping.h"
#include "PointsOfInterest.h"

#include <QFontMetrics>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace {

constexpr int kBlack = 0;
// The gap between a dot and its coordinates, in pixels.
constexpr int kGap = 3;
// What a pixel of a label, a dot or coordinates written before counts for against a pixel of the
// drawing, when a place for coordinates is chosen.
constexpr long long kTaken = 1000;

QString GraphName(int index) { return QStringLiteral("グラフ%1").arg(index + 1); }

int ToPixel(double units)
{
    return static_cast<int>(std::floor(units * Canvas::kPixels / Canvas::kUnits + 0.5));
}

// Where a text written at the canvas point (x, y) shows, in pixels.
QRect TextBox(double x, double y, const QString& text)
{
    const QFontMetrics metrics(Canvas::font());
    return QRect(ToPixel(x), ToPixel(y), metrics.horizontalAdvance(text), metrics.height());
}

// The formula labels and the magnification label on the canvas.
std::vector<QRect> Labels(const AppState& state)
{
    std::vector<QRect> labels;
    if (state.showFormulaFlag.isOn()) {
        for (const graphs::GraphRecord& record : state.graphRecords) {
            double x = 0;
            double y = 0;
            if (FormulaAnchor(record.slot, x, y)) {
                labels.push_back(TextBox(x, y, StatementText(FormulaLabel(record))));
            }
        }
    }
    if (state.showScaleFlag.isOn()) {
        labels.push_back(TextBox(3800, 100,
                                 StatementText({StatementItem::Text(QStringLiteral("倍率")),
                                                StatementItem::Number(state.scaleFactor * 100),
                                                StatementItem::Text(QStringLiteral("%"))})));
    }
    return labels;
}

// How much of the box covers what is kept clear (labels and coordinates written before, each
// pixel counting for many) and the drawing (each drawn pixel once); a box leaving the canvas
// counts as covering everything.
long long Cover(const QRect& box, const std::vector<QRect>& taken, const Canvas& canvas)
{
    if (!QRect(0, 0, Canvas::kPixels, Canvas::kPixels).contains(box)) {
        return std::numeric_limits<long long>::max();
    }
    long long cover = 0;
    for (const QRect& other : taken) {
        const QRect common = box.intersected(other);
        cover += kTaken * common.width() * common.height();
    }
    const QImage& image = canvas.image();
    const QImage& background = canvas.background();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            cover += image.pixel(x, y) != background.pixel(x, y) ? 1 : 0;
        }
    }
    return cover;
}

// The box of the coordinates beside the dot at `pixel`: of the places around the dot (upper right,
// lower right, upper left, lower left, right, left, above, below, and the same one and two lines
// further out), the one that covers least of the drawing, the nearest of those that cover nothing;
// none where every place covers a label, a dot or other coordinates.
std::optional<QRect> PlaceText(const QPoint& pixel, const QSize& size, const std::vector<QRect>& taken,
                const Canvas& canvas)
{
    const int w = size.width();
    const int h = size.height();
    const int right = pixel.x() + 2 + kGap;
    const int left = pixel.x() - kGap - w;
    const int centre = pixel.x() + 1 - w / 2;
    const int above = pixel.y() - kGap - h;
    const int below = pixel.y() + 2 + kGap;
    const int middle = pixel.y() + 1 - h / 2;
    QRect best;
    long long bestCover = std::numeric_limits<long long>::max();
    for (int away = 0; away <= 2 * h; away += h) {
        const QPoint places[] = {{right, above - away}, {right, below + away}, {left, above - away},
                                 {left, below + away},  {right + away, middle}, {left - away, middle},
                                 {centre, above - away}, {centre, below + away}};
        for (const QPoint& place : places) {
            const QRect box(place, size);
            const long long cover = Cover(box, taken, canvas);
            if (cover == 0) {
                return box;
            }
            if (cover < bestCover || best.isNull()) {
                best = box;
                bestCover = cover;
            }
        }
    }
    if (bestCover >= kTaken) {
        return std::nullopt;
    }
    return best;
}

}  // namespace

std::vector<NamedPoint> NamedPoints(const graphs::GraphRecords& records)
{
    // The names of the facts of each graph, by kind.
    std::vector<std::map<graphs::FactKind, QString>> factNames(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        for (const graphs::Fact& fact : graphs::KeyFacts(records[i])) {
            factNames[i].emplace(fact.kind, fact.name);
        }
    }
    std::vector<NamedPoint> points;
    for (const graphs::PointOfInterest& found : graphs::PointsOfInterest(records)) {
        const QString graph = GraphName(found.graph);
        if (found.fact) {
            points.push_back({found.point, graph + QLatin1Char(' ') + factNames[found.graph][*found.fact],
                              records[found.graph].color});
        } else {
            points.push_back({found.point,
                              graph + QStringLiteral(" と") + GraphName(found.otherGraph.value_or(0)) +
                                  QStringLiteral(" 交点"),
                              kBlack});
        }
    }
    return points;
}

QString Coordinates(const graphs::FactPoint& point)
{
    return QStringLiteral("(%1, %2)").arg(point.xText, point.yText);
}

bool PixelOf(double x, double y, double scale, QPoint& pixel)
{
    const double cx = plane::CanvasX(scale, x);
    const double cy = plane::CanvasY(scale, y);
    if (!(cx >= 0 && cx < Canvas::kUnits && cy >= 0 && cy < Canvas::kUnits)) {
        return false;
    }
    pixel = QPoint(ToPixel(cx), ToPixel(cy));
    return pixel.x() < Canvas::kPixels && pixel.y() < Canvas::kPixels;
}

graphs::WrittenPoints WritePointMarks(Canvas& canvas, const AppState& state,
                                      const std::vector<NamedPoint>& points)
{
    std::vector<QRect> taken = Labels(state);
    const double unitsPerPixel = Canvas::kUnits / Canvas::kPixels;
    // The dots first, so that no coordinates cover one.
    std::vector<std::pair<const NamedPoint*, QPoint>> shown;
    const int width = canvas.drawWidth();
    canvas.setDrawWidth(2);
    for (const NamedPoint& named : points) {
        QPoint pixel;
        if (named.point.outsideDomain ||
            !PixelOf(named.point.x, named.point.y, state.scaleFactor, pixel)) {
            continue;
        }
        canvas.pset(pixel.x() * unitsPerPixel, pixel.y() * unitsPerPixel, named.color);
        taken.emplace_back(pixel - QPoint(1, 1), QSize(4, 4));
        shown.emplace_back(&named, pixel);
    }
    canvas.setDrawWidth(width);
    const QFontMetrics metrics(Canvas::font());
    graphs::WrittenPoints written;
    for (const auto& [named, pixel] : shown) {
        graphs::WrittenPoint& point = written.emplace_back();
        point.x = named->point.x;
        point.y = named->point.y;
        point.color = named->color;
        const QString text = Coordinates(named->point);
        const std::optional<QRect> box = PlaceText(
            pixel, QSize(metrics.horizontalAdvance(text), metrics.height()), taken, canvas);
        if (!box) {
            continue;
        }
        taken.push_back(*box);
        canvas.setForeColor(named->color);
        canvas.moveTo(box->x() * unitsPerPixel, box->y() * unitsPerPixel);
        canvas.print(text);
        point.text = text;
        point.textLeft = box->x();
        point.textTop = box->y();
        point.textWidth = box->width();
        point.textHeight = box->height();
    }
    return written;
}
