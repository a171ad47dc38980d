// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Mathematics set on a paint device in a textbook's font: upright digits and signs, italic
// variables, raised smaller exponents, stacked fractions with their bar, and square roots drawn
// with their sign and the bar over the radicand. Measures a text and paints it.
#pragma once

#include "MathText.h"

#include <QColor>
#include <QFont>
#include <QSizeF>

class QPaintDevice;
class QPainter;

class MathSetter {
public:
    // Text `height` device units high (the font's pixel size) on the device.
    MathSetter(const QPaintDevice* device, double height);

    // The box the text takes, and its baseline's distance from the box's top.
    QSizeF size(const view::MathText& text) const;
    double ascent(const view::MathText& text) const;

    // Paints the text with its box's top left at `topLeft`.
    void paint(QPainter& painter, const QPointF& topLeft, const view::MathText& text,
               const QColor& colour) const;

    double height() const { return height_; }

private:
    struct Extent {
        double width = 0;
        double ascent = 0;
        double descent = 0;
    };
    Extent measure(const view::MathText& text) const;
    Extent measure(const view::MathPiece& piece) const;
    // Paints the text with its baseline's left end at `origin`; returns the advance.
    double paintLine(QPainter& painter, const QPointF& origin, const view::MathText& text,
                     const QColor& colour) const;
    double paintPiece(QPainter& painter, const QPointF& origin, const view::MathPiece& piece,
                      const QColor& colour) const;
    MathSetter smaller(double share) const;

    const QPaintDevice* device_;
    double height_;
    QFont upright_;
    QFont italic_;
};

// The textbook's font at `height` device units on the device: "Century", or its stand-in, by
// the family really used, so that every writer names a font that is there.
QFont TextbookFont(const QPaintDevice* device, double height);
