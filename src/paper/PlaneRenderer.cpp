// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlaneRenderer.h"

#include "AppState.h"
#include "Canvas.h"
#include "CurvePaths.h"
#include "DomainPlan.h"
#include "FormulaText.h"
#include "Palette.h"
#include "PlaneLayout.h"
#include "PlaneMapping.h"
#include "Statement.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using graphs::GraphRecord;
using graphs::Kind;

constexpr double kCanvasPixels = Canvas::kPixels;
constexpr int kBlack = 0;
// How closely an ellipse's arcs follow the true curve, in canvas units (a 600-dpi dot of a
// plane 27 cm wide is 0.8 units).
constexpr double kArcTolerance = 0.02;

double ToDouble(const graphs::Rational& value)
{
    return value.convert_to<double>();
}

double Coefficient(const GraphRecord& record, std::size_t i)
{
    return i < record.coefficients.size() ? ToDouble(record.coefficients[i]) : 0.0;
}

std::vector<double> Coefficients(const GraphRecord& record)
{
    std::vector<double> out;
    for (const graphs::Rational& c : record.coefficients) {
        out.push_back(ToDouble(c));
    }
    return out;
}

// The record's domain as the dialog handed it to the domain rule.
DomainInput DomainOf(const GraphRecord& record)
{
    DomainInput input;
    input.domainFlag = Flag::off();
    if (record.domain) {
        const graphs::Domain& d = *record.domain;
        input.low = d.lowText;
        input.high = d.highText;
        input.lower = d.lower;
        input.upper = d.upper;
        input.domainFlag = Flag::fromTicked(d.domainFlag);
        input.dashFlag = Flag::fromTicked(d.dashFlag);
    }
    return input;
}

// The pen's dash pattern for a monochrome line, in canvas pixels.
QList<qreal> DashPattern(LineStyle style)
{
    switch (style) {
    case LineStyle::Dashed:
        return {6, 3};
    case LineStyle::DashDot:
        return {7, 3, 1.5, 3};
    case LineStyle::LongDash:
        return {14, 4};
    case LineStyle::Solid:
        break;
    }
    return {};
}

// Paints in canvas units on the device.
class PlanePainter {
public:
    PlanePainter(QPainter& painter, const QRectF& plane, const PlaneStyle& style)
        : painter_(painter), plane_(plane), style_(style),
          unit_(plane.width() / Canvas::kUnits), pixel_(plane.width() / kCanvasPixels),
          offset_(style.edges == Edges::Sharp ? pixel_ / 2 : 0),
          pen_(style.penWidth > 0 ? style.penWidth : pixel_),
          textPixel_(style.textHeight > 0 ? style.textHeight / Canvas::font().pixelSize() : pixel_),
          font_(DeviceFont()),
          visible_(painter.hasClipping() ? painter.clipBoundingRect() & plane : plane)
    {
    }

    double pixel() const { return pixel_; }
    bool sharp() const { return style_.edges == Edges::Sharp; }

    QPointF map(double x, double y) const
    {
        return plane_.topLeft() + QPointF(x * unit_ + offset_, y * unit_ + offset_);
    }
    QTransform toDevice() const
    {
        return QTransform(unit_, 0, 0, unit_, plane_.left() + offset_, plane_.top() + offset_);
    }

    QPen pen(int color, LineStyle line = LineStyle::Solid) const
    {
        QPen pen(QColor::fromRgb(PaletteColor(color)), pen_);
        pen.setCapStyle(sharp() ? Qt::SquareCap : Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        QList<qreal> dashes = DashPattern(line);
        if (!dashes.isEmpty()) {
            // The pattern counts in pen widths; ours in pixels of the text, so it grows with it.
            for (qreal& d : dashes) {
                d *= textPixel_ / pen_;
            }
            pen.setCapStyle(Qt::FlatCap);
            pen.setDashPattern(dashes);
        }
        return pen;
    }

    void line(const QLineF& units, int color)
    {
        painter_.setPen(pen(color));
        painter_.drawLine(map(units.x1(), units.y1()), map(units.x2(), units.y2()));
    }

    void path(const QPainterPath& units, int color, LineStyle line)
    {
        if (units.isEmpty()) {
            return;
        }
        const QPen stroke = pen(color, line);
        const QPainterPath onDevice = toDevice().map(units);
        if (line != LineStyle::Solid && !sharp() && painter_.device() != nullptr &&
            painter_.device()->devType() == QInternal::Image) {
            // On a picture, the dashes laid out along the whole path, whatever part of it the
            // picture holds (Qt's dasher lays them out by the device's size): a picture drawn a
            // band at a time gets the dashes of the picture drawn whole. Vector devices keep
            // their own dashed lines.
            QPainterPathStroker stroker(stroke);
            painter_.fillPath(stroker.createStroke(onDevice), stroke.color());
            return;
        }
        painter_.setPen(stroke);
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPath(onDevice);
    }

    // One point of a dotted run, or a radius-0 circle: the canvas sets one pixel.
    void dot(double x, double y, int color) { block(x, y, 1, std::min(pixel_, 2.5 * pen_), color); }
    // A centre or focus mark: the canvas sets a block two pixels wide.
    void mark(double x, double y, int color)
    {
        block(x, y, 2, std::max(2 * textPixel_, 3 * pen_), color);
    }

    // Text in the canvas font with its top left at the anchor, or, for a text smaller than the
    // canvas's (on paper), with its middle where the canvas text's middle would be: tick numbers
    // stay beside their ticks. Returns the text's right end in device units; nothing where the
    // text was left out.
    enum class Place { TopLeft, Middle };
    std::optional<double> text(double x, double y, const QString& text, int color,
                               Place place = Place::TopLeft)
    {
        QPointF topLeft(x * unit_, y * unit_);
        if (sharp()) {
            // The canvas puts a text's top left on the pixel its anchor rounds to.
            topLeft = QPointF(std::floor(topLeft.x() + 0.5), std::floor(topLeft.y() + 0.5));
        }
        if (place == Place::Middle) {
            const QFontMetricsF canvas(Canvas::font());
            const QSizeF onCanvas(canvas.horizontalAdvance(text) * pixel_, canvas.height() * pixel_);
            const QSizeF here = textSize(text);
            topLeft += QPointF(onCanvas.width() - here.width(), onCanvas.height() - here.height()) / 2;
        }
        return write(plane_.topLeft() + topLeft, text, color);
    }

    // Text in the canvas font within `box`, the canvas units where the canvas wrote it, on the
    // box's side that faces the canvas point `toward`: a text smaller than the canvas's (on
    // paper) stays beside the point it names.
    void textBeside(const QRectF& box, const QPointF& toward, const QString& text, int color)
    {
        const QSizeF here = textSize(text);
        const auto along = [](double low, double high, double at, double size) {
            if (at <= low) {
                return low;
            }
            return at >= high ? high - size : (low + high - size) / 2;
        };
        QPointF topLeft(along(box.left() * unit_, box.right() * unit_, toward.x() * unit_, here.width()),
                        along(box.top() * unit_, box.bottom() * unit_, toward.y() * unit_, here.height()));
        if (sharp()) {
            topLeft = QPointF(std::floor(topLeft.x() + 0.5), std::floor(topLeft.y() + 0.5));
        }
        write(plane_.topLeft() + topLeft, text, color);
    }

    // A short piece of a monochrome line after a label whose right end is at `right`.
    void sample(double right, double y, LineStyle line)
    {
        const double middle = plane_.top() + y * unit_ + lineHeight() / 2;
        const double start = right + 3 * textPixel_;
        painter_.setPen(pen(kBlack, line));
        painter_.drawLine(QPointF(start, middle), QPointF(start + 30 * textPixel_, middle));
    }

private:
    double lineHeight() const { return QFontMetricsF(font_, painter_.device()).height(); }

    QSizeF textSize(const QString& text) const
    {
        const QFontMetricsF metrics(font_, painter_.device());
        return {metrics.horizontalAdvance(text), metrics.height()};
    }

    // Writes the text with its top left at the device point. On paper a text that the visible
    // part of the plane (the page's printable part) does not hold whole is left out, never cut;
    // the canvas's own look cuts it at the edge as the canvas does. Returns the right end.
    std::optional<double> write(const QPointF& topLeft, const QString& text, int color)
    {
        const QFontMetricsF metrics(font_, painter_.device());
        const QPointF baseline = topLeft + QPointF(0, metrics.ascent());
        const QRectF extent = QRectF(topLeft, textSize(text)) |
                              metrics.tightBoundingRect(text).translated(baseline);
        if (!sharp() && !visible_.contains(extent)) {
            return std::nullopt;
        }
        painter_.setFont(font_);
        painter_.setPen(QColor::fromRgb(PaletteColor(color)));
        painter_.drawText(baseline, text);
        return topLeft.x() + metrics.horizontalAdvance(text);
    }

    void block(double x, double y, int canvasPixels, double smoothSize, int color)
    {
        if (!(std::fabs(x - 2400) < 2400 + kOutlineMargin && std::fabs(y - 2400) < 2400 + kOutlineMargin)) {
            return;  // off the canvas, or no number at all
        }
        const QColor rgb = QColor::fromRgb(PaletteColor(color));
        if (sharp()) {
            // The pixel the point rounds to, and the ones right of and below it for a wider block.
            const QPointF at(std::floor(x * unit_ / pixel_ + 0.5) * pixel_,
                             std::floor(y * unit_ / pixel_ + 0.5) * pixel_);
            painter_.fillRect(QRectF(plane_.topLeft() + at,
                                     QSizeF(canvasPixels * pixel_, canvasPixels * pixel_)),
                              rgb);
            return;
        }
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(rgb);
        painter_.drawEllipse(map(x, y), smoothSize / 2, smoothSize / 2);
        painter_.setBrush(Qt::NoBrush);
    }

    // The canvas font at the plane's size on this device, by the family the canvas really uses,
    // so that every writer names a font that is there.
    QFont DeviceFont() const
    {
        QFont font = Canvas::font();
        font.setFamilies({QFontInfo(font).family()});
        const double pixels = Canvas::font().pixelSize() * textPixel_;
        if (sharp() && std::fabs(pixels - std::round(pixels)) < 1e-9) {
            font.setPixelSize(static_cast<int>(std::round(pixels)));
        } else {
            const int dpi = painter_.device() != nullptr ? painter_.device()->logicalDpiY() : 96;
            font.setPointSizeF(pixels * 72.0 / dpi);
        }
        if (!sharp()) {
            font.setStyleStrategy(QFont::PreferAntialias);
            font.setHintingPreference(QFont::PreferNoHinting);
        }
        return font;
    }

    QPainter& painter_;
    const QRectF plane_;
    const PlaneStyle style_;
    const double unit_;
    const double pixel_;
    const double offset_;
    const double pen_;
    const double textPixel_;
    const QFont font_;
    // The part of the plane that shows on the device, in device units.
    const QRectF visible_;
};

void DrawAxesAndTicks(PlanePainter& out, const AppState& state, double s)
{
    for (const QLineF& axis : AxisLines()) {
        out.line(axis, kBlack);
    }
    for (const AnchoredText& letter : AxisLetters()) {
        out.text(letter.x, letter.y, QString::fromLatin1(letter.text), kBlack,
                 PlanePainter::Place::Middle);
    }
    if (state.tickFlag.isNotOn()) {
        return;
    }
    for (const QLineF& mark : TickMarks(s, TickSize::FiveUnits)) {
        out.line(mark, kBlack);
    }
    if (state.tickNumberFlag.isOn()) {
        for (const AnchoredText& number : TickNumbers(s)) {
            out.text(number.x, number.y, QString::fromLatin1(number.text), kBlack,
                     PlanePainter::Place::Middle);
        }
    }
    if (state.unitTickFlag.isOn()) {
        for (const QLineF& mark : TickMarks(s, TickSize::Unit)) {
            out.line(mark, kBlack);
        }
    }
}

// The polynomial's solid runs as paths and its dotted runs as the points the canvas sets.
void DrawPolynomial(PlanePainter& out, const GraphRecord& record, int color, LineStyle line)
{
    const std::vector<double> coefficients = Coefficients(record);
    const double s = record.magnification;
    const double fullStep = record.kind == Kind::Cubic ? 0.001 : SolidStep;
    const DomainPlan plan = PlanDomain(DomainOf(record), fullStep);
    for (const DomainRun& run : plan.runs) {
        const double start = std::max(run.start, -kFarthestX);
        const double end = std::min(run.end, kFarthestX);
        if (run.kind == DomainRun::Kind::Solid) {
            out.path(PolynomialPath(coefficients, s, start, end), color, line);
            continue;
        }
        for (double x = start; !(x > end); x += run.step) {
            const double cx = plane::CanvasX(s, x);
            const double cy = PolynomialCanvasY(coefficients, s, x);
            if (cx > -kOutlineMargin && cx < 4800 + kOutlineMargin && cy > -kOutlineMargin &&
                cy < 4800 + kOutlineMargin) {
                out.dot(cx, cy, color);
            }
        }
    }
}

void DrawEllipse(PlanePainter& out, double cx, double cy, double rx, double ry, int color,
                 LineStyle line)
{
    if (rx == 0 && ry == 0) {
        out.dot(cx, cy, color);
        return;
    }
    out.path(EllipsePath(cx, cy, rx, ry, kArcTolerance), color, line);
}

void DrawGraph(PlanePainter& out, const GraphRecord& record, int color, LineStyle line)
{
    const double s = record.magnification;
    switch (record.kind) {
    case Kind::Linear:
    case Kind::Quadratic:
    case Kind::Cubic:
        DrawPolynomial(out, record, color, line);
        return;
    case Kind::VerticalLine: {
        const double x = plane::CanvasX(s, Coefficient(record, 0));
        if (x > -kOutlineMargin && x < 4800 + kOutlineMargin) {
            QPainterPath column;
            column.moveTo(x, 0);
            column.lineTo(x, 4800);
            out.path(column, color, line);
        }
        return;
    }
    case Kind::Circle: {
        const double cx = plane::CanvasX(s, Coefficient(record, 1));
        const double cy = plane::CanvasY(s, Coefficient(record, 2));
        const double r = plane::CanvasLength(s, Coefficient(record, 0));
        DrawEllipse(out, cx, cy, r, r, color, line);
        if (record.marks) {
            out.mark(cx, cy, color);
        }
        return;
    }
    case Kind::Ellipse: {
        const double across = std::fabs(Coefficient(record, 0));
        const double up = std::fabs(Coefficient(record, 1));
        const double centreX = Coefficient(record, 2);
        const double centreY = Coefficient(record, 3);
        DrawEllipse(out, plane::CanvasX(s, centreX), plane::CanvasY(s, centreY),
                    plane::CanvasLength(s, across), plane::CanvasLength(s, up), color, line);
        if (!record.marks) {
            return;
        }
        const double longer = std::max(across, up);
        const double shorter = std::min(across, up);
        const double ratio = longer > 0 ? shorter / longer : 1;
        const double c = longer * std::sqrt((1 - ratio) * (1 + ratio));
        if (across > up) {
            out.mark(plane::CanvasX(s, centreX + c), plane::CanvasY(s, centreY), color);
            out.mark(plane::CanvasX(s, centreX - c), plane::CanvasY(s, centreY), color);
        } else if (across < up) {
            out.mark(plane::CanvasX(s, centreX), plane::CanvasY(s, centreY + c), color);
            out.mark(plane::CanvasX(s, centreX), plane::CanvasY(s, centreY - c), color);
        } else {
            out.mark(plane::CanvasX(s, centreX), plane::CanvasY(s, centreY), color);
        }
        return;
    }
    }
}

// The points 図に書き込む wrote: each dot as the canvas's two-pixel block, its coordinates where
// the canvas wrote them.
void DrawWrittenPoints(PlanePainter& out, const graphs::WrittenPoints& points, double s, bool mono)
{
    constexpr double kUnitsPerPixel = Canvas::kUnits / kCanvasPixels;
    for (const graphs::WrittenPoint& point : points) {
        const int color = mono ? kBlack : std::clamp(point.color, 0, kPaletteSize - 1);
        const double x = plane::CanvasX(s, point.x);
        const double y = plane::CanvasY(s, point.y);
        out.mark(x, y, color);
        if (!point.text.isEmpty()) {
            const QRectF box(point.textLeft * kUnitsPerPixel, point.textTop * kUnitsPerPixel,
                             point.textWidth * kUnitsPerPixel, point.textHeight * kUnitsPerPixel);
            out.textBeside(box, QPointF(x, y), point.text, color);
        }
    }
}

}  // namespace

double PlaneScale(const PlaneScene& scene)
{
    if (!scene.records.empty()) {
        return scene.records.back().magnification;
    }
    return scene.state.scaleFactor > 0 ? scene.state.scaleFactor : 1;
}

LineStyle MonochromeLine(int slot)
{
    constexpr LineStyle kStyles[] = {LineStyle::Solid, LineStyle::Dashed, LineStyle::DashDot,
                                     LineStyle::LongDash};
    return kStyles[static_cast<std::size_t>(std::clamp(slot, 1, 4) - 1)];
}

void RenderPlane(QPainter& painter, const QRectF& plane, const PlaneScene& scene,
                 const PlaneStyle& style)
{
    painter.save();
    const bool smooth = style.edges == Edges::Smooth;
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    painter.setRenderHint(QPainter::TextAntialiasing, smooth);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    // Within any clip the caller set (a page's printable part).
    painter.setClipRect(plane, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    if (!scene.background.isNull()) {
        painter.drawImage(plane, scene.background);
    }
    PlanePainter out(painter, plane, style);
    const AppState& state = scene.state;
    const bool mono = style.ink == Ink::Monochrome;
    if (!scene.records.empty()) {
        DrawAxesAndTicks(out, state, PlaneScale(scene));
    }
    for (const GraphRecord& record : scene.records) {
        const int color = mono ? kBlack : std::clamp(record.color, 0, kPaletteSize - 1);
        const LineStyle line = mono ? MonochromeLine(record.slot) : LineStyle::Solid;
        DrawGraph(out, record, color, line);
        double x = 0;
        double y = 0;
        if (state.showFormulaFlag.isOn() && FormulaAnchor(record.slot, x, y)) {
            const std::optional<double> right =
                out.text(x, y, StatementText(FormulaLabel(record)), color);
            if (mono && right) {
                out.sample(*right, y, line);
            }
        }
    }
    DrawWrittenPoints(out, state.writtenPoints, PlaneScale(scene), mono);
    const bool scaleLabel = style.scaleLabel == ScaleLabel::AsOnCanvas ? state.showScaleFlag.isOn()
                                                                        : style.scaleLabel == ScaleLabel::Shown;
    if (!scene.records.empty() && scaleLabel) {
        const double s = PlaneScale(scene);
        out.text(3800, 100,
                 StatementText({StatementItem::Text(QStringLiteral("倍率")),
                                StatementItem::Number(s * 100),
                                StatementItem::Text(QStringLiteral("%"))}),
                 kBlack);
    }
    painter.restore();
}
