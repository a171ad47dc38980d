// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a graph through its real plotter while keeping the record that describes it, and
// comparing a rendering of the records with the canvas the plotters drew.
#pragma once

#include "AppState.h"
#include "Canvas.h"
#include "CanvasProbe.h"
#include "Domain.h"
#include "DrawCommand.h"
#include "GraphRecord.h"
#include "SolidDomain.h"
#include "Palette.h"
#include "PlaneRenderer.h"
#include "frmCircle.h"
#include "frmDiFunction.h"
#include "frmMonoFunction.h"
#include "frmSphere.h"
#include "frmTriFunction.h"
#include "frmX.h"

#include <QPainter>
#include <QStringList>

#include <memory>

// One draw: the shape, the texts of its boxes in the dialog's order, and its domain inputs.
struct Draw {
    graphs::Kind kind;
    QStringList texts;
    DomainInput domain;
};

// The exact value of a plain decimal text ("-2", "0.25", "" for 0).
inline graphs::Rational Exact(const QString& text)
{
    if (text.isEmpty()) {
        return 0;
    }
    const bool negative = text.startsWith(u'-');
    const QString digits = negative ? text.mid(1) : text;
    const qsizetype point = digits.indexOf(u'.');
    graphs::Rational value(digits.left(point < 0 ? digits.size() : point).toLongLong());
    if (point >= 0) {
        const QString fraction = digits.mid(point + 1);
        long long scale = 1;
        for (qsizetype i = 0; i < fraction.size(); ++i) {
            scale *= 10;
        }
        value += graphs::Rational(fraction.toLongLong(), scale);
    }
    return negative ? graphs::Rational(-value) : value;
}

// Runs the draw command of the shape on the context, as its dialog's draw button does, and when
// the graph was counted adds the record the draw describes. False when it was not counted.
inline bool DrawAndRecord(DrawContext& context, const Draw& draw, graphs::GraphRecords& records)
{
    using graphs::Kind;
    const QStringList& t = draw.texts;
    const int colour = GraphColor(context.state);
    std::unique_ptr<Plotter> plotter;
    graphs::GraphRecord record;
    record.kind = draw.kind;
    for (const QString& text : t) {
        record.coefficients.push_back(Exact(text));
    }
    switch (draw.kind) {
    case Kind::Linear:
        plotter = std::make_unique<MonoFunctionPlotter>(context, PolynomialInput{t, draw.domain}, nullptr);
        break;
    case Kind::Quadratic:
        plotter = std::make_unique<DiFunctionPlotter>(context, PolynomialInput{t, draw.domain}, nullptr);
        break;
    case Kind::Cubic:
        plotter = std::make_unique<TriFunctionPlotter>(context, PolynomialInput{t, draw.domain}, nullptr);
        break;
    case Kind::VerticalLine:
        plotter = std::make_unique<XPlotter>(context, t.value(0));
        break;
    case Kind::Circle:
        plotter = std::make_unique<CirclePlotter>(context, CircleInput{t.value(0), t.value(1), t.value(2)},
                                                  nullptr);
        break;
    case Kind::Ellipse:
        plotter = std::make_unique<EllipsePlotter>(
            context, EllipseInput{t.value(0), t.value(1), t.value(2), t.value(3)}, nullptr);
        // The dialog's order is yoko (up), tate (across); the record's across, then up.
        std::swap(record.coefficients[0], record.coefficients[1]);
        break;
    }
    if (draw.kind == Kind::Linear || draw.kind == Kind::Quadratic || draw.kind == Kind::Cubic) {
        const DomainInput& d = draw.domain;
        record.domain = graphs::MakeDomain(d.low, d.high, d.lower, d.upper, d.domainFlag.isOn(),
                                           d.dashFlag.isOn());
    }
    if (!RunDrawCommand(context, false, *plotter)) {
        return false;
    }
    record.color = colour;
    // The marks as the draw put them on the canvas: with the mark option then in force.
    record.marks = (draw.kind == Kind::Circle && context.state.centerFlag.isOn()) ||
                   (draw.kind == Kind::Ellipse && context.state.focusFlag.isOn());
    record.slot = context.state.graphCount;
    record.magnification = context.state.scaleFactor;
    records.push_back(record);
    return true;
}

// A picture with every kind of pixel: a gradient, a dark block, and a part of the canvas it
// does not cover.
inline QImage TestPicture()
{
    QImage picture(260, 300, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgb(200 + x % 56, 230 - y % 60, 180 + (x + y) % 70));
        }
    }
    for (int y = 40; y < 90; ++y) {
        for (int x = 30; x < 110; ++x) {
            picture.setPixel(x, y, qRgb(40, 60, 90));
        }
    }
    return picture;
}

// The records rendered as the canvas would show them, over the canvas's background layer.
inline QImage RenderAtCanvasSize(const AppState& state, const graphs::GraphRecords& records,
                                 const Canvas& canvas)
{
    QImage out(316, 316, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    RenderPlane(painter, QRectF(0, 0, 316, 316),
                {state, records, canvas.hasBackground() ? canvas.background() : QImage()},
                {Ink::Colour, Edges::Sharp, 0});
    painter.end();
    return out;
}

struct MatchFigure {
    int matched = 0;
    int total = 0;
    double share() const { return total == 0 ? 0 : static_cast<double>(matched) / total; }
};

// The pixels of `image` drawn over `base` (white text anchors aside) that have a pixel of the
// same colour within one pixel in `other`.
inline MatchFigure NearShare(const QImage& image, const QImage& base, const QImage& other)
{
    MatchFigure figure;
    const QImage& rendered = other;
    for (int y = 0; y < 316; ++y) {
        for (int x = 0; x < 316; ++x) {
            const QRgb p = image.pixel(x, y) | 0xff000000u;
            if (p == (base.pixel(x, y) | 0xff000000u) || p == PaletteColor(15)) {
                continue;
            }
            ++figure.total;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const QPoint q(x + dx, y + dy);
                    near = rendered.rect().contains(q) && (rendered.pixel(q) | 0xff000000u) == p;
                }
            }
            figure.matched += near ? 1 : 0;
        }
    }
    return figure;
}

// The canvas's graph pixels that the rendering matches.
inline MatchFigure CompareWithCanvas(const Canvas& canvas, const QImage& rendered)
{
    return NearShare(canvas.image(), canvas.background(), rendered);
}

// The record's formula label stands where the canvas wrote it: in the band of its slot, the
// pixels of its colour begin at the same place and end within a few pixels of the same place.
inline bool LabelStandsAt(const QImage& canvas, const QImage& rendered,
                          const graphs::GraphRecord& record)
{
    double x = 0;
    double y = 0;
    if (!FormulaAnchor(record.slot, x, y)) {
        return false;
    }
    const QRect band(0, UnitToPixel(y), 150, 12);
    QRect drawn;
    QRect shown;
    const QRgb colour = PaletteColor(record.color);
    for (int py = band.top(); py <= band.bottom(); ++py) {
        for (int px = band.left(); px <= band.right(); ++px) {
            if ((canvas.pixel(px, py) | 0xff000000u) == colour) {
                drawn |= QRect(px, py, 1, 1);
            }
            if ((rendered.pixel(px, py) | 0xff000000u) == colour) {
                shown |= QRect(px, py, 1, 1);
            }
        }
    }
    return !drawn.isEmpty() && std::abs(drawn.left() - shown.left()) <= 1 &&
           std::abs(drawn.top() - shown.top()) <= 1 && std::abs(drawn.right() - shown.right()) <= 3;
}
