// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextbookPlane.h"

#include "AppState.h"
#include "InkColours.h"
#include "DomainEnds.h"
#include "MathSetter.h"
#include "Notation.h"
#include "Palette.h"
#include "Ticks.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

using view::MathPiece;
using view::MathText;

constexpr int kBlack = 0;
// Sizes as shares of the formulas' text height: tick numbers and point labels are smaller, the
// gaps around labels, the tick marks, the arrows and the dots.
constexpr double kNumberShare = 0.78;
constexpr double kPointShare = 0.82;
constexpr double kGapShare = 0.25;
constexpr double kTickShare = 0.22;
constexpr double kArrowShare = 0.45;
constexpr double kEndShare = 0.15;
constexpr double kPointDotShare = 0.13;
// How far a point's label may stand from its point, in text heights.
constexpr double kReachHeights = 9;
// The most tick steps tried before the numbers fit.
constexpr int kMostStepTries = 40;

}  // namespace

QRgb TextbookInk(Surface surface, int paletteIndex, InkUse use)
{
    const QRgb colour = PaletteColor(paletteIndex);
    if (surface == Surface::Board) {
        return view::OnBoard(colour);
    }
    return view::OnPaper(colour, use == InkUse::Text ? view::kPaperTextContrast
                                                     : view::kPaperLineContrast);
}

QRgb SurfaceColour(Surface surface)
{
    return surface == Surface::Board ? view::BoardBackground() : qRgb(255, 255, 255);
}

QRgb SurfaceInk(Surface surface)
{
    return surface == Surface::Board ? view::BoardInk() : PaletteColor(kBlack);
}

double TextbookTickStep(const QPaintDevice* device, const PlaneFrame& frame, const PlaneStyle& style,
                        const TextbookOptions& options)
{
    const double k = frame.planeScale();
    const double chosen = options.tick.value_or(0);
    if (chosen > 0 && chosen * k >= 4) {
        return chosen;
    }
    // The least step that leaves room for the widest number between two ticks.
    const double h = style.textHeight > 0 ? style.textHeight : frame.device().width() * 13 / 316;
    const MathSetter numbers(device, kNumberShare * h);
    const QRectF shown = frame.planeShown();
    double step = view::TickStep(k, options.tickSpacing);
    for (int tries = 0; tries < kMostStepTries; ++tries) {
        double widest = 0;
        for (const double x : view::TickValues(shown.left(), shown.right(), step)) {
            widest = std::max(widest, numbers.size({MathPiece::Plain(view::TickNumber(x, step))}).width());
        }
        if (step * k >= std::max(widest + 2 * kGapShare * h, 1.6 * numbers.height())) {
            break;
        }
        step = view::NextTickStep(step);
    }
    return step;
}

TextbookLayer::TextbookLayer(QPainter& painter, const PlaneFrame& frame, const PlaneScene& scene,
                             const PlaneStyle& style, const TextbookOptions& options)
    : painter_(painter), frame_(frame), scene_(scene), style_(style), options_(options),
      pen_(style.penWidth > 0 ? style.penWidth : 1),
      space_(frame.planeShown().adjusted(kGapShare * textHeight() / frame.planeScale(),
                                         kGapShare * textHeight() / frame.planeScale(),
                                         -kGapShare * textHeight() / frame.planeScale(),
                                         -kGapShare * textHeight() / frame.planeScale()),
             textHeight() / frame.planeScale()),
      curves_(scene.records.size())
{
}

double TextbookLayer::textHeight() const
{
    return style_.textHeight > 0 ? style_.textHeight : frame_.device().width() * 13 / 316;
}

QColor TextbookLayer::ink(int paletteIndex) const
{
    if (style_.ink == Ink::Monochrome) {
        return foreground();
    }
    return QColor::fromRgb(TextbookInk(style_.surface, paletteIndex, InkUse::Text));
}

QColor TextbookLayer::foreground() const
{
    return QColor::fromRgb(SurfaceInk(style_.surface));
}

QRectF TextbookLayer::toPlane(const QRectF& device) const
{
    const QPointF a = frame_.deviceToPlane(device.topLeft());
    const QPointF b = frame_.deviceToPlane(device.bottomRight());
    return QRectF(QPointF(a.x(), b.y()), QPointF(b.x(), a.y()));
}

QRectF TextbookLayer::toDevice(const QRectF& plane) const
{
    return QRectF(frame_.planeToDevice(QPointF(plane.left(), plane.bottom())),
                  frame_.planeToDevice(QPointF(plane.right(), plane.top())));
}

QPolygonF TextbookLayer::toPlane(const QPolygonF& device) const
{
    QPolygonF out;
    out.reserve(device.size());
    for (const QPointF& p : device) {
        out.append(frame_.deviceToPlane(p));
    }
    return out;
}

void TextbookLayer::write(const QPointF& topLeft, const MathText& text, const MathSetter& setter,
                          const QColor& colour)
{
    setter.paint(painter_, topLeft, text, colour);
    space_.addBox(toPlane(QRectF(topLeft, setter.size(text))));
}

void TextbookLayer::drawFrame()
{
    const QRectF device = frame_.device();
    const QRectF shown = frame_.planeShown();
    const double k = frame_.planeScale();
    const double h = textHeight();
    const double gap = kGapShare * h;
    const MathSetter numbers(painter_.device(), kNumberShare * h);
    const MathSetter letters(painter_.device(), h);
    const QColor fg = foreground();

    const double step = TextbookTickStep(painter_.device(), frame_, style_, options_);
    const std::vector<double> xs = view::TickValues(shown.left(), shown.right(), step);
    const std::vector<double> ys = view::TickValues(shown.top(), shown.bottom(), step);

    if (options_.grid) {
        QColor light = fg;
        light.setAlphaF(style_.surface == Surface::Board ? 0.22 : 0.16);
        painter_.setPen(QPen(light, std::max(0.5, 0.35 * pen_)));
        for (const double x : xs) {
            const double px = frame_.planeToDevice(QPointF(x, 0)).x();
            painter_.drawLine(QPointF(px, device.top()), QPointF(px, device.bottom()));
        }
        for (const double y : ys) {
            const double py = frame_.planeToDevice(QPointF(0, y)).y();
            painter_.drawLine(QPointF(device.left(), py), QPointF(device.right(), py));
        }
    }

    const QPointF origin = frame_.planeToDevice(QPointF(0, 0));
    const bool xAxis = origin.y() >= device.top() && origin.y() <= device.bottom();
    const bool yAxis = origin.x() >= device.left() && origin.x() <= device.right();
    QPen axisPen(fg, std::max(1.0, 0.6 * pen_));
    axisPen.setCapStyle(Qt::FlatCap);
    painter_.setPen(axisPen);
    painter_.setBrush(Qt::NoBrush);
    const double arrow = kArrowShare * h;
    const double tick = kTickShare * h;
    if (xAxis) {
        const QPointF end(device.right(), origin.y());
        painter_.drawLine(QPointF(device.left(), origin.y()), end);
        painter_.drawPolyline(QPolygonF{end + QPointF(-arrow, -arrow / 2), end, end + QPointF(-arrow, arrow / 2)});
        space_.addLine(QPolygonF{QPointF(shown.left(), 0), QPointF(shown.right(), 0)});
        for (const double x : xs) {
            const double px = frame_.planeToDevice(QPointF(x, 0)).x();
            if (x != 0 && px < device.right() - arrow) {
                painter_.drawLine(QPointF(px, origin.y() - tick), QPointF(px, origin.y() + tick));
            }
        }
    }
    if (yAxis) {
        const QPointF end(origin.x(), device.top());
        painter_.drawLine(QPointF(origin.x(), device.bottom()), end);
        painter_.drawPolyline(QPolygonF{end + QPointF(-arrow / 2, arrow), end, end + QPointF(arrow / 2, arrow)});
        space_.addLine(QPolygonF{QPointF(0, shown.top()), QPointF(0, shown.bottom())});
        for (const double y : ys) {
            const double py = frame_.planeToDevice(QPointF(0, y)).y();
            if (y != 0 && py > device.top() + arrow) {
                painter_.drawLine(QPointF(origin.x() - tick, py), QPointF(origin.x() + tick, py));
            }
        }
    }

    // The letters and the origin first: a number that would cover one is left out.
    const auto fits = [&](const QRectF& box) {
        return box.left() >= device.left() && box.right() <= device.right() &&
               box.top() >= device.top() && box.bottom() <= device.bottom() &&
               space_.isFree(toPlane(box));
    };
    const auto put = [&](const QRectF& box, const MathText& text, const MathSetter& setter) {
        if (fits(box)) {
            write(box.topLeft(), text, setter, fg);
        }
    };
    const MathText x{MathPiece::Italic(QStringLiteral("x"))};
    const MathText y{MathPiece::Italic(QStringLiteral("y"))};
    const MathText o{MathPiece::Plain(QStringLiteral("O"))};
    if (xAxis) {
        const QSizeF size = letters.size(x);
        put(QRectF(QPointF(device.right() - gap - size.width(), origin.y() + gap), size), x, letters);
    }
    if (yAxis) {
        const QSizeF size = letters.size(y);
        put(QRectF(QPointF(origin.x() + gap, device.top() + gap), size), y, letters);
    }
    if (xAxis && yAxis) {
        const QSizeF size = letters.size(o);
        put(QRectF(QPointF(origin.x() - gap - size.width(), origin.y() + gap / 2), size), o, letters);
    }

    // The numbers below the x axis and left of the y axis; where an axis is out of sight, along
    // the edge it lies beyond, so that the plane can still be read.
    for (const double value : xs) {
        if (value == 0) {
            continue;
        }
        const MathText text{MathPiece::Plain(view::TickNumber(value, step))};
        const QSizeF size = numbers.size(text);
        const double px = frame_.planeToDevice(QPointF(value, 0)).x();
        double top = origin.y() + tick + gap / 2;
        if (origin.y() < device.top()) {
            top = device.top() + gap;
        } else if (top + size.height() > device.bottom()) {
            top = std::min(origin.y(), device.bottom()) - tick - gap / 2 - size.height();
        }
        put(QRectF(QPointF(px - size.width() / 2, top), size), text, numbers);
    }
    for (const double value : ys) {
        if (value == 0) {
            continue;
        }
        const MathText text{MathPiece::Plain(view::TickNumber(value, step))};
        const QSizeF size = numbers.size(text);
        const double py = frame_.planeToDevice(QPointF(0, value)).y();
        double left = origin.x() - tick - gap / 2 - size.width();
        if (origin.x() > device.right()) {
            left = device.right() - gap - size.width();
        } else if (left < device.left()) {
            left = std::max(origin.x(), device.left()) + tick + gap / 2;
        }
        put(QRectF(QPointF(left, py - size.height() / 2), size), text, numbers);
    }
}

void TextbookLayer::drawEnds(const graphs::GraphRecord& record, int colour)
{
    const double r = std::max(1.6 * pen_, kEndShare * textHeight());
    const QColor c = ink(colour);
    for (const view::DomainEnd& end : view::DomainEnds(record)) {
        const QPointF at = frame_.planeToDevice(QPointF(end.x, end.y));
        if (!frame_.device().adjusted(-r, -r, r, r).contains(at)) {
            continue;
        }
        if (end.mark == view::EndMark::Filled) {
            painter_.setPen(Qt::NoPen);
            painter_.setBrush(c);
        } else {
            painter_.setPen(QPen(c, std::max(1.0, 0.8 * pen_)));
            painter_.setBrush(QColor::fromRgb(SurfaceColour(style_.surface)));
        }
        painter_.drawEllipse(at, r, r);
        painter_.setBrush(Qt::NoBrush);
        space_.addBox(toPlane(QRectF(at - QPointF(r, r), QSizeF(2 * r, 2 * r))));
    }
}

void TextbookLayer::addCurve(std::size_t graph, const std::vector<QPolygonF>& device)
{
    for (const QPolygonF& line : device) {
        const QPolygonF plane = toPlane(line);
        space_.addLine(plane);
        if (graph < curves_.size()) {
            curves_[graph].push_back(plane);
        }
    }
}

void TextbookLayer::drawLabels()
{
    drawPoints();
    drawFormulas();
}

void TextbookLayer::drawPoints()
{
    const double h = textHeight();
    const double k = frame_.planeScale();
    const double r = std::max(1.2 * pen_, kPointDotShare * h);
    const MathSetter setter(painter_.device(), kPointShare * h);
    const QRectF shown = frame_.planeShown();
    struct Shown {
        int color;
        QPointF device;
        MathText text;  // empty for a dot without coordinates
    };
    std::vector<Shown> points;
    // Two points that stand on the same pixel, or read the same, are one label.
    const auto add = [&](double x, double y, int color, MathText text) {
        const QPointF plane(x, y);
        if (!shown.contains(plane)) {
            return;
        }
        const QPointF at = frame_.planeToDevice(plane);
        const bool twice = std::any_of(points.begin(), points.end(), [&](const Shown& other) {
            return QLineF(other.device, at).length() < 1 || (!text.empty() && other.text == text);
        });
        if (!twice) {
            points.push_back({color, at, std::move(text)});
        }
    };
    // What 図に書き込む wrote is part of the drawing; 点を表示 adds every other point.
    for (const graphs::WrittenPoint& written : scene_.state.writtenPoints) {
        add(written.x, written.y, written.color,
            written.text.isEmpty() ? MathText{} : view::CoordinatesNotation(written.text));
    }
    if (options_.points != nullptr) {
        for (const NamedPoint& named : *options_.points) {
            if (!named.point.outsideDomain) {
                add(named.point.x, named.point.y, named.color, view::PointNotation(named.point));
            }
        }
    }
    // The dots first, so that no label covers one.
    std::vector<view::PointLabel> labels;
    std::vector<const Shown*> labelled;
    for (const Shown& p : points) {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(ink(p.color));
        painter_.drawEllipse(p.device, r, r);
        space_.addBox(toPlane(QRectF(p.device - QPointF(r, r), QSizeF(2 * r, 2 * r))));
        if (!p.text.empty()) {
            labels.push_back({frame_.deviceToPlane(p.device), setter.size(p.text) / k});
            labelled.push_back(&p);
        }
    }
    painter_.setBrush(Qt::NoBrush);
    const std::vector<view::PlacedLabel> placed = view::PlacePointLabels(
        space_, labels, (r + kGapShare * h) / k, kReachHeights * h / k);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (!placed[i].placed) {
            continue;
        }
        const QColor colour = ink(labelled[i]->color);
        if (placed[i].moved) {
            painter_.setPen(QPen(colour, std::max(1.0, 0.4 * pen_)));
            painter_.drawLine(frame_.planeToDevice(placed[i].leader.p1()),
                              frame_.planeToDevice(placed[i].leader.p2()));
        }
        setter.paint(painter_, toDevice(placed[i].box).topLeft(), labelled[i]->text, colour);
    }
}

void TextbookLayer::drawFormulas()
{
    if (scene_.state.showFormulaFlag.isNotOn()) {
        return;
    }
    const double k = frame_.planeScale();
    const MathSetter setter(painter_.device(), textHeight());
    const auto colourOf = [this](const graphs::GraphRecord& record) {
        return ink(std::clamp(record.color, 0, kPaletteSize - 1));
    };
    std::vector<MathText> texts;
    for (std::size_t i = 0; i < scene_.records.size(); ++i) {
        const bool own = options_.formulas == nullptr || i >= options_.formulas->size() ||
                         (*options_.formulas)[i].empty();
        texts.push_back(own ? view::LabelNotation(scene_.records[i]) : (*options_.formulas)[i]);
    }
    std::vector<std::size_t> corner;
    if (options_.formulasInCorner) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            corner.push_back(i);
        }
    } else {
        std::vector<view::CurveLabel> labels;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            labels.push_back({curves_[i], setter.size(texts[i]) / k});
        }
        const std::vector<std::optional<QRectF>> placed =
            view::PlaceCurveLabels(space_, labels, kGapShare * textHeight() / k);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            if (placed[i]) {
                setter.paint(painter_, toDevice(*placed[i]).topLeft(), texts[i],
                             colourOf(scene_.records[i]));
            } else {
                corner.push_back(i);
            }
        }
    }
    // The list in the upper left corner: each line below the one before, moved on where
    // something stands in its way.
    const double gap = kGapShare * textHeight();
    QPointF at = frame_.device().topLeft() + QPointF(2 * gap, 2 * gap);
    for (const std::size_t i : corner) {
        const QSizeF size = setter.size(texts[i]);
        const QRectF preferred = toPlane(QRectF(at, size));
        const QRectF box = toDevice(
            view::NearestFreePlace(space_, preferred, gap / k, 4 * textHeight() / k).value_or(preferred));
        setter.paint(painter_, box.topLeft(), texts[i], colourOf(scene_.records[i]));
        space_.addBox(toPlane(box));
        at.setY(box.bottom() + gap);
    }
}
