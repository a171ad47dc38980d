// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlaneRenderer.h"

#include "AppState.h"
#include "Canvas.h"
#include "CurvePaths.h"
#include "DomainPlan.h"
#include "FormulaText.h"
#include "LabelPlacement.h"
#include "Palette.h"
#include "PlaneFrame.h"
#include "PlaneLayout.h"
#include "PlaneMapping.h"
#include "SolidDomain.h"
#include "Statement.h"
#include "TextbookPlane.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>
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

// Paints in canvas units on the device: the part of the plane its frame shows, filling the
// frame's device rectangle.
class PlanePainter {
public:
    PlanePainter(QPainter& painter, const PlaneFrame& frame, const PlaneStyle& style)
        : painter_(painter), plane_(frame.device()), shown_(frame.units()), style_(style),
          unit_(frame.unit()), pixel_(frame.square().width() / kCanvasPixels),
          offset_(style.edges == Edges::Sharp ? pixel_ / 2 : 0),
          pen_(style.penWidth > 0 ? style.penWidth : pixel_),
          textPixel_(style.textHeight > 0 ? style.textHeight / Canvas::font().pixelSize() : pixel_),
          margin_(kOutlineMargin * shown_.width() / kCanvasSquare.width()), font_(DeviceFont()),
          visible_(painter.hasClipping() ? painter.clipBoundingRect() & frame.device() : frame.device())
    {
    }

    double pixel() const { return pixel_; }
    bool sharp() const { return style_.edges == Edges::Sharp; }
    // The canvas units shown, and how far beyond them a shape may still show a part.
    const QRectF& shown() const { return shown_; }
    double margin() const { return margin_; }
    // How closely an ellipse's arcs follow the true curve: on the canvas's square as its units
    // say, elsewhere to a quarter of a device unit.
    double arcTolerance() const { return shown_ == kCanvasSquare ? kArcTolerance : 0.25 / unit_; }
    double dotSpacing() const { return style_.dotSpacing; }
    double lineHeight() const { return QFontMetricsF(font_, painter_.device()).height(); }

    // The graph drawn next is drawn thicker.
    void setEmphasis(bool emphasised) { widthFactor_ = emphasised ? 2 : 1; }
    // From now on the outlines drawn are also kept, as device polylines, in `lines`; null stops.
    void collectInto(std::vector<QPolygonF>* lines) { collected_ = lines; }

    QPointF map(double x, double y) const
    {
        return plane_.topLeft() +
               QPointF((x - shown_.left()) * unit_ + offset_, (y - shown_.top()) * unit_ + offset_);
    }
    QTransform toDevice() const
    {
        return QTransform(unit_, 0, 0, unit_, plane_.left() - shown_.left() * unit_ + offset_,
                          plane_.top() - shown_.top() * unit_ + offset_);
    }

    // The colour of a palette index as drawn: the palette's own on the canvas's terms.
    QRgb rgb(int color) const
    {
        return style_.notation == Notation::Textbook
                   ? TextbookInk(style_.surface, color, InkUse::Line)
                   : PaletteColor(color);
    }

    QPen pen(int color, LineStyle line = LineStyle::Solid) const
    {
        const double width = pen_ * widthFactor_;
        QPen pen(QColor::fromRgb(rgb(color)), width);
        pen.setCapStyle(sharp() ? Qt::SquareCap : Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        QList<qreal> dashes = DashPattern(line);
        if (!dashes.isEmpty()) {
            // The pattern counts in pen widths; ours in pixels of the text, so it grows with it.
            for (qreal& d : dashes) {
                d *= textPixel_ / width;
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
        if (collected_ != nullptr) {
            for (const QPolygonF& part : onDevice.toSubpathPolygons()) {
                collected_->push_back(part);
            }
        }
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

    // Round dots evenly spaced along the outline, dotSpacing() device units apart, counted from
    // its end (fromEnd) or its start, where it meets the solid part of its curve.
    void dots(const QPainterPath& units, int color, bool fromEnd)
    {
        std::vector<QPolygonF> parts;
        for (const QPolygonF& part : units.toSubpathPolygons(toDevice())) {
            parts.push_back(part);
        }
        if (fromEnd) {
            std::reverse(parts.begin(), parts.end());
            for (QPolygonF& part : parts) {
                std::reverse(part.begin(), part.end());
            }
        }
        const double spacing = style_.dotSpacing;
        const double radius = std::min(pen_ * widthFactor_, spacing / 4);
        const QRectF visible = plane_.adjusted(-radius, -radius, radius, radius);
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(QColor::fromRgb(rgb(color)));
        double next = spacing;
        for (const QPolygonF& part : parts) {
            for (qsizetype i = 1; i < part.size(); ++i) {
                const QLineF piece(part[i - 1], part[i]);
                const double length = piece.length();
                for (; next <= length; next += spacing) {
                    const QPointF at = piece.pointAt(next / length);
                    if (visible.contains(at)) {
                        painter_.drawEllipse(at, radius, radius);
                    }
                }
                next -= length;
            }
            if (collected_ != nullptr) {
                collected_->push_back(part);
            }
        }
        painter_.setBrush(Qt::NoBrush);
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
        QPointF topLeft((x - shown_.left()) * unit_, (y - shown_.top()) * unit_);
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
        const double dx = shown_.left();
        const double dy = shown_.top();
        QPointF topLeft(along((box.left() - dx) * unit_, (box.right() - dx) * unit_,
                              (toward.x() - dx) * unit_, here.width()),
                        along((box.top() - dy) * unit_, (box.bottom() - dy) * unit_,
                              (toward.y() - dy) * unit_, here.height()));
        if (sharp()) {
            topLeft = QPointF(std::floor(topLeft.x() + 0.5), std::floor(topLeft.y() + 0.5));
        }
        write(plane_.topLeft() + topLeft, text, color);
    }

    // Text in the canvas font with its top left at a device point, left out on paper where the
    // visible part does not hold it whole; returns its right end.
    std::optional<double> textAt(const QPointF& topLeft, const QString& text, int color)
    {
        return write(topLeft, text, color);
    }

    // The device box of a text written at the anchor with its top left there, a monochrome
    // label's line sample included.
    QRectF textBox(double x, double y, const QString& text, bool withSample = false) const
    {
        const QFontMetricsF metrics(font_, painter_.device());
        const double sampleWidth = withSample ? 33 * textPixel_ : 0;
        return QRectF(map(x, y) - QPointF(offset_, offset_),
                      QSizeF(metrics.horizontalAdvance(text) + sampleWidth, metrics.height()));
    }

    // A short piece of a monochrome line after a label whose right end is at `right`.
    void sample(double right, double y, LineStyle line)
    {
        sampleAt(right, plane_.top() + (y - shown_.top()) * unit_, line);
    }
    // The same after a label whose top is at the device height `top`.
    void sampleAt(double right, double top, LineStyle line)
    {
        const double middle = top + lineHeight() / 2;
        const double start = right + 3 * textPixel_;
        painter_.setPen(pen(kBlack, line));
        painter_.drawLine(QPointF(start, middle), QPointF(start + 30 * textPixel_, middle));
    }

private:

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
        painter_.setPen(QColor::fromRgb(rgb(color)));
        painter_.drawText(baseline, text);
        return topLeft.x() + metrics.horizontalAdvance(text);
    }

    void block(double x, double y, int canvasPixels, double smoothSize, int color)
    {
        if (!(std::fabs(x - shown_.center().x()) < shown_.width() / 2 + margin_ &&
              std::fabs(y - shown_.center().y()) < shown_.height() / 2 + margin_)) {
            return;  // off the part shown, or no number at all
        }
        const QColor rgb = QColor::fromRgb(this->rgb(color));
        if (sharp()) {
            // The pixel the point rounds to, and the ones right of and below it for a wider block.
            const QPointF at(std::floor((x - shown_.left()) * unit_ / pixel_ + 0.5) * pixel_,
                             std::floor((y - shown_.top()) * unit_ / pixel_ + 0.5) * pixel_);
            painter_.fillRect(QRectF(plane_.topLeft() + at,
                                     QSizeF(canvasPixels * pixel_, canvasPixels * pixel_)),
                              rgb);
            return;
        }
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(rgb);
        painter_.drawEllipse(map(x, y), smoothSize * widthFactor_ / 2, smoothSize * widthFactor_ / 2);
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
    const QRectF shown_;
    const PlaneStyle style_;
    const double unit_;
    const double pixel_;
    const double offset_;
    const double pen_;
    const double textPixel_;
    const double margin_;
    const QFont font_;
    // The part of the plane that shows on the device, in device units.
    const QRectF visible_;
    double widthFactor_ = 1;
    std::vector<QPolygonF>* collected_ = nullptr;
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

// The runs of a polynomial as a textbook draws them: solid over its domain, dotted beyond it
// where the dotted continuation was on, and without the canvas's bounds of x.
std::vector<DomainRun> TextbookRuns(const GraphRecord& record)
{
    constexpr double kEndless = std::numeric_limits<double>::infinity();
    const std::optional<graphs::Interval> solid = graphs::SolidDomain(record);
    if (!solid) {
        return {{DomainRun::Kind::Solid, -kEndless, kEndless, SolidStep}};
    }
    if (solid->empty) {
        return {};
    }
    const double low = solid->low ? graphs::ToDouble(*solid->low) : -kEndless;
    const double high = solid->high ? graphs::ToDouble(*solid->high) : kEndless;
    std::vector<DomainRun> runs{{DomainRun::Kind::Solid, low, high, SolidStep}};
    if (record.domain && record.domain->dashFlag) {
        if (solid->low) {
            runs.push_back({DomainRun::Kind::Dotted, -kEndless, low, DottedStep});
        }
        if (solid->high) {
            runs.push_back({DomainRun::Kind::Dotted, high, kEndless, DottedStep});
        }
    }
    return runs;
}

// Whether a dotted run ends where a solid one starts, so that its dots count from that end.
bool EndsAtSolid(const DomainRun& dotted, const std::vector<DomainRun>& runs)
{
    return std::any_of(runs.begin(), runs.end(), [&dotted](const DomainRun& run) {
        return run.kind == DomainRun::Kind::Solid && run.start == dotted.end;
    });
}

// The polynomial's solid runs as paths and its dotted runs as the points the canvas sets, or as
// round dots along the curve.
void DrawPolynomial(PlanePainter& out, const GraphRecord& record, int color, LineStyle line,
                    double s, Notation notation)
{
    const std::vector<double> coefficients = Coefficients(record);
    const double fullStep = record.kind == Kind::Cubic ? 0.001 : SolidStep;
    const bool textbook = notation == Notation::Textbook;
    const std::vector<DomainRun> runs =
        textbook ? TextbookRuns(record) : PlanDomain(DomainOf(record), fullStep).runs;
    for (const DomainRun& run : runs) {
        const double start = textbook ? run.start : std::max(run.start, -kFarthestX);
        const double end = textbook ? run.end : std::min(run.end, kFarthestX);
        if (run.kind == DomainRun::Kind::Solid) {
            out.path(PolynomialPath(coefficients, s, start, end, out.shown()), color, line);
            continue;
        }
        if (out.dotSpacing() > 0) {
            out.dots(PolynomialPath(coefficients, s, start, end, out.shown()), color,
                     EndsAtSolid(run, runs));
            continue;
        }
        const QRectF shown = out.shown();
        const double margin = out.margin();
        for (double x = start; !(x > end); x += run.step) {
            const double cx = plane::CanvasX(s, x);
            const double cy = PolynomialCanvasY(coefficients, s, x);
            if (cx > shown.left() - margin && cx < shown.right() + margin &&
                cy > shown.top() - margin && cy < shown.bottom() + margin) {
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
    out.path(EllipsePath(cx, cy, rx, ry, out.arcTolerance(), out.shown()), color, line);
}

// The graph at magnification s: the record's own on the canvas's terms, the plane's in a
// textbook's.
void DrawGraph(PlanePainter& out, const GraphRecord& record, int color, LineStyle line, double s,
               Notation notation)
{
    switch (record.kind) {
    case Kind::Linear:
    case Kind::Quadratic:
    case Kind::Cubic:
        DrawPolynomial(out, record, color, line, s, notation);
        return;
    case Kind::VerticalLine: {
        const double x = plane::CanvasX(s, Coefficient(record, 0));
        if (x > out.shown().left() - out.margin() && x < out.shown().right() + out.margin()) {
            QPainterPath column;
            column.moveTo(x, out.shown().top());
            column.lineTo(x, out.shown().bottom());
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

// The faint copies of graphs at earlier values, each at its opacity, in the textbook's terms.
void DrawAfterimages(QPainter& painter, PlanePainter& out, const std::vector<Afterimage>& afterimages,
                     double s, bool mono)
{
    for (const Afterimage& copy : afterimages) {
        painter.setOpacity(std::clamp(copy.opacity, 0.0, 1.0));
        const int color = mono ? kBlack : std::clamp(copy.record.color, 0, kPaletteSize - 1);
        DrawGraph(out, copy.record, color, mono ? MonochromeLine(copy.record.slot) : LineStyle::Solid, s,
                  Notation::Textbook);
    }
    painter.setOpacity(1);
}

// The paths of points, dashed, and each point where it stands now as a ring.
void DrawPaths(QPainter& painter, PlanePainter& out, const PlaneFrame& frame, const std::vector<PlanePath>& paths,
               bool mono)
{
    for (const PlanePath& path : paths) {
        const int color = mono ? kBlack : std::clamp(path.color, 0, kPaletteSize - 1);
        painter.setPen(out.pen(color, LineStyle::Dashed));
        painter.setBrush(Qt::NoBrush);
        for (const std::vector<QPointF>& line : path.lines) {
            QPolygonF device;
            for (const QPointF& p : line) {
                device << frame.planeToDevice(p);
            }
            if (device.size() == 1) {
                painter.drawPoint(device.front());
            }
            painter.drawPolyline(device);
        }
        if (path.now) {
            const double r = 2.5 * out.pen(color).widthF() + 2;
            painter.setPen(out.pen(color));
            painter.drawEllipse(frame.planeToDevice(*path.now), r, r);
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

// The magnification label's text: "倍率100%".
QString MagnificationText(double s)
{
    return StatementText({StatementItem::Text(QStringLiteral("倍率")), StatementItem::Number(s * 100),
                          StatementItem::Text(QStringLiteral("%"))});
}

// The formula labels, each where no curve crosses it: in its slot's corner if that is free,
// otherwise at the nearest free place, clear of the axes, their letters and numbers, the points
// 図に書き込む wrote, the magnification label (where it is shown) and the labels placed before it;
// a label too wide to stand clear of the axes too stands clear of the curves at least.
void DrawLabelsClearOfCurves(PlanePainter& out, const PlaneScene& scene, const QRectF& device,
                             const std::vector<QPolygonF>& curves, bool mono, bool scaleLabel)
{
    const AppState& state = scene.state;
    const double s = PlaneScale(scene);
    const double line = out.lineHeight();
    // Clear of everything, and clear of all but the axes.
    view::LabelSpace strict(device, line);
    view::LabelSpace loose(device, line);
    const auto box = [&](const QRectF& taken) {
        strict.addBox(taken);
        loose.addBox(taken);
    };
    for (const QPolygonF& curve : curves) {
        strict.addLine(curve);
        loose.addLine(curve);
    }
    for (const QLineF& axis : AxisLines()) {
        strict.addLine(QPolygonF{out.map(axis.x1(), axis.y1()), out.map(axis.x2(), axis.y2())});
    }
    for (const AnchoredText& letter : AxisLetters()) {
        box(out.textBox(letter.x, letter.y, QString::fromLatin1(letter.text)));
    }
    if (state.tickFlag.isOn() && state.tickNumberFlag.isOn()) {
        for (const AnchoredText& number : TickNumbers(s)) {
            box(out.textBox(number.x, number.y, QString::fromLatin1(number.text)));
        }
    }
    constexpr double kUnitsPerPixel = Canvas::kUnits / kCanvasPixels;
    for (const graphs::WrittenPoint& point : state.writtenPoints) {
        const double x = plane::CanvasX(s, point.x);
        const double y = plane::CanvasY(s, point.y);
        box(QRectF(out.map(x - 2 * kUnitsPerPixel, y - 2 * kUnitsPerPixel),
                   out.map(x + 2 * kUnitsPerPixel, y + 2 * kUnitsPerPixel)));
        if (!point.text.isEmpty()) {
            box(QRectF(out.map(point.textLeft * kUnitsPerPixel, point.textTop * kUnitsPerPixel),
                       out.map((point.textLeft + point.textWidth) * kUnitsPerPixel,
                               (point.textTop + point.textHeight) * kUnitsPerPixel)));
        }
    }
    if (scaleLabel) {
        box(out.textBox(3800, 100, MagnificationText(s)));
    }
    for (const GraphRecord& record : scene.records) {
        double x = 0;
        double y = 0;
        if (!FormulaAnchor(record.slot, x, y)) {
            continue;
        }
        const QString text = StatementText(FormulaLabel(record));
        const int color = mono ? kBlack : std::clamp(record.color, 0, kPaletteSize - 1);
        const QRectF slot = out.textBox(x, y, text, mono);
        const double reach = device.width() / 2;
        std::optional<QRectF> found = view::NearestFreePlace(strict, slot, line / 4, reach);
        if (!found) {
            found = view::NearestFreePlace(loose, slot, line / 4, reach);
        }
        const QRectF place = found.value_or(slot);
        const std::optional<double> right = out.textAt(place.topLeft(), text, color);
        if (mono && right) {
            out.sampleAt(*right, place.top(), MonochromeLine(record.slot));
        }
        box(place);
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

double TextbookTick(const QPaintDevice* device, const QRectF& rect, const PlaneScene& scene,
                    const PlaneStyle& style, const PlaneView& view)
{
    return TextbookTickStep(device, PlaneFrame(rect, PlaneScale(scene), view.area), style,
                            view.textbook);
}

void RenderPlane(QPainter& painter, const QRectF& plane, const PlaneScene& scene,
                 const PlaneStyle& style)
{
    RenderPlane(painter, plane, scene, style, PlaneView{});
}

void RenderPlane(QPainter& painter, const QRectF& device, const PlaneScene& scene,
                 const PlaneStyle& style, const PlaneView& view)
{
    painter.save();
    const bool smooth = style.edges == Edges::Smooth;
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    painter.setRenderHint(QPainter::TextAntialiasing, smooth);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    // Within any clip the caller set (a page's printable part).
    painter.setClipRect(device, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    const PlaneFrame frame(device, PlaneScale(scene), view.area);
    if (!scene.background.isNull()) {
        painter.drawImage(frame.square(), scene.background);
    }
    PlanePainter out(painter, frame, style);
    const AppState& state = scene.state;
    const bool mono = style.ink == Ink::Monochrome;
    const bool textbook = style.notation == Notation::Textbook;
    // Labels placed clear of the curves wait until every curve is drawn.
    const bool clearLabels = !textbook && style.labels == LabelPlace::ClearOfCurves;
    std::optional<TextbookLayer> layer;
    if (textbook) {
        layer.emplace(painter, frame, scene, style, view.textbook);
        layer->drawFrame();
    } else if (!scene.records.empty()) {
        DrawAxesAndTicks(out, state, PlaneScale(scene));
    }
    if (textbook && view.textbook.afterimages != nullptr) {
        DrawAfterimages(painter, out, *view.textbook.afterimages, frame.magnification(), mono);
    }
    std::vector<QPolygonF> curves;
    for (std::size_t i = 0; i < scene.records.size(); ++i) {
        const GraphRecord& record = scene.records[i];
        const int color = mono ? kBlack : std::clamp(record.color, 0, kPaletteSize - 1);
        const LineStyle line = mono ? MonochromeLine(record.slot) : LineStyle::Solid;
        std::vector<QPolygonF> drawn;
        out.collectInto(textbook || clearLabels ? &drawn : nullptr);
        out.setEmphasis(textbook && view.textbook.emphasised == static_cast<int>(i));
        DrawGraph(out, record, color, line,
                  textbook ? frame.magnification() : record.magnification, style.notation);
        out.setEmphasis(false);
        out.collectInto(nullptr);
        if (textbook) {
            layer->addCurve(i, drawn);
            layer->drawEnds(record, color);
            continue;
        }
        curves.insert(curves.end(), drawn.begin(), drawn.end());
        double x = 0;
        double y = 0;
        if (!clearLabels && state.showFormulaFlag.isOn() && FormulaAnchor(record.slot, x, y)) {
            const std::optional<double> right =
                out.text(x, y, StatementText(FormulaLabel(record)), color);
            if (mono && right) {
                out.sample(*right, y, line);
            }
        }
    }
    if (textbook) {
        if (view.textbook.paths != nullptr) {
            DrawPaths(painter, out, frame, *view.textbook.paths, mono);
        }
        layer->drawLabels();
    } else {
        DrawWrittenPoints(out, state.writtenPoints, PlaneScale(scene), mono);
        const bool scaleLabel = style.scaleLabel == ScaleLabel::AsOnCanvas
                                    ? state.showScaleFlag.isOn()
                                    : style.scaleLabel == ScaleLabel::Shown;
        if (!scene.records.empty() && scaleLabel) {
            out.text(3800, 100, MagnificationText(PlaneScale(scene)), kBlack);
        }
        if (clearLabels && state.showFormulaFlag.isOn()) {
            DrawLabelsClearOfCurves(out, scene, device, curves, mono, scaleLabel);
        }
    }
    painter.restore();
}
