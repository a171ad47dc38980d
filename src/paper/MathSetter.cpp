// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MathSetter.h"

#include "Canvas.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

using view::MathPiece;
using view::MathText;

// Shares of the text's height: exponents and the parts of a fraction are smaller; an exponent is
// raised, a fraction's bar stands at the height of the minus sign.
constexpr double kExponentShare = 0.62;
constexpr double kRaise = 0.42;
constexpr double kFractionShare = 0.8;
constexpr double kBarHeight = 0.3;
constexpr double kBarGap = 0.1;
constexpr double kRule = 0.06;
// A root's sign and the room after an italic letter.
constexpr double kRootSign = 0.55;
constexpr double kItalicRoom = 0.06;

}  // namespace

QFont TextbookFont(const QPaintDevice* device, double height)
{
    // The family is found once: every size of every text uses it.
    static const QString kFamily = [] {
        QFont font;
        font.setFamilies({QStringLiteral("Century"), QStringLiteral("C059"),
                          QFontInfo(Canvas::font()).family()});
        return QFontInfo(font).family();
    }();
    QFont font;
    font.setFamilies({kFamily});
    const int dpi = device != nullptr ? device->logicalDpiY() : 96;
    font.setPointSizeF(std::max(1.0, height) * 72.0 / dpi);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

MathSetter::MathSetter(const QPaintDevice* device, double height)
    : device_(device), height_(height), upright_(TextbookFont(device, height)), italic_(upright_)
{
    italic_.setItalic(true);
}

MathSetter MathSetter::smaller(double share) const
{
    return MathSetter(device_, height_ * share);
}

MathSetter::Extent MathSetter::measure(const MathPiece& piece) const
{
    const QFontMetricsF upright(upright_, device_);
    switch (piece.kind) {
    case MathPiece::Kind::Text:
        return {upright.horizontalAdvance(piece.text), upright.ascent(), upright.descent()};
    case MathPiece::Kind::Variable: {
        const QFontMetricsF italic(italic_, device_);
        return {italic.horizontalAdvance(piece.text) + kItalicRoom * height_, italic.ascent(),
                italic.descent()};
    }
    case MathPiece::Kind::Superscript: {
        const Extent raised = smaller(kExponentShare).measure(MathText{MathPiece::Plain(piece.text)});
        const double lift = kRaise * height_;
        return {raised.width, std::max(upright.ascent(), raised.ascent + lift),
                std::max(0.0, raised.descent - lift)};
    }
    case MathPiece::Kind::Fraction: {
        const MathSetter part = smaller(kFractionShare);
        const Extent over = part.measure(piece.over);
        const Extent under = part.measure(piece.under);
        const double bar = kBarHeight * height_;
        const double gap = kBarGap * height_;
        return {std::max(over.width, under.width) + 2 * gap,
                bar + gap + over.ascent + over.descent,
                std::max(0.0, gap + under.ascent + under.descent - bar)};
    }
    case MathPiece::Kind::Root: {
        const double digits = upright.capHeight();
        return {kRootSign * height_ + upright.horizontalAdvance(piece.text) + kBarGap * height_,
                std::max(upright.ascent(), digits + (kBarGap + kRule) * height_), upright.descent()};
    }
    }
    return {};
}

MathSetter::Extent MathSetter::measure(const MathText& text) const
{
    const QFontMetricsF upright(upright_, device_);
    Extent out{0, upright.ascent(), upright.descent()};
    for (const MathPiece& piece : text) {
        const Extent e = measure(piece);
        out.width += e.width;
        out.ascent = std::max(out.ascent, e.ascent);
        out.descent = std::max(out.descent, e.descent);
    }
    return out;
}

QSizeF MathSetter::size(const MathText& text) const
{
    const Extent e = measure(text);
    return {e.width, e.ascent + e.descent};
}

double MathSetter::ascent(const MathText& text) const
{
    return measure(text).ascent;
}

void MathSetter::paint(QPainter& painter, const QPointF& topLeft, const MathText& text,
                       const QColor& colour) const
{
    paintLine(painter, topLeft + QPointF(0, ascent(text)), text, colour);
}

double MathSetter::paintLine(QPainter& painter, const QPointF& origin, const MathText& text,
                             const QColor& colour) const
{
    double x = 0;
    for (const MathPiece& piece : text) {
        x += paintPiece(painter, origin + QPointF(x, 0), piece, colour);
    }
    return x;
}

double MathSetter::paintPiece(QPainter& painter, const QPointF& origin, const MathPiece& piece,
                              const QColor& colour) const
{
    const Extent e = measure(piece);
    painter.setPen(colour);
    switch (piece.kind) {
    case MathPiece::Kind::Text:
        painter.setFont(upright_);
        painter.drawText(origin, piece.text);
        break;
    case MathPiece::Kind::Variable:
        painter.setFont(italic_);
        painter.drawText(origin, piece.text);
        break;
    case MathPiece::Kind::Superscript:
        smaller(kExponentShare)
            .paintLine(painter, origin - QPointF(0, kRaise * height_),
                       MathText{MathPiece::Plain(piece.text)}, colour);
        break;
    case MathPiece::Kind::Fraction: {
        const MathSetter part = smaller(kFractionShare);
        const Extent over = part.measure(piece.over);
        const Extent under = part.measure(piece.under);
        const double bar = origin.y() - kBarHeight * height_;
        const double gap = kBarGap * height_;
        painter.fillRect(QRectF(origin.x() + gap / 2, bar - kRule * height_ / 2, e.width - gap,
                                kRule * height_),
                         colour);
        part.paintLine(painter, QPointF(origin.x() + (e.width - over.width) / 2, bar - gap - over.descent),
                       piece.over, colour);
        part.paintLine(painter,
                       QPointF(origin.x() + (e.width - under.width) / 2, bar + gap + under.ascent),
                       piece.under, colour);
        break;
    }
    case MathPiece::Kind::Root: {
        const QFontMetricsF upright(upright_, device_);
        const double h = height_;
        const double top = origin.y() - upright.capHeight() - kBarGap * h;
        const double x = origin.x();
        QPainterPath sign;
        sign.moveTo(x + 0.04 * h, origin.y() - 0.32 * h);
        sign.lineTo(x + 0.14 * h, origin.y() - 0.38 * h);
        sign.lineTo(x + 0.28 * h, origin.y() + 0.02 * h);
        sign.lineTo(x + 0.5 * h, top);
        sign.lineTo(x + e.width, top);
        QPen pen(colour, kRule * h);
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(sign);
        painter.setPen(colour);
        painter.setFont(upright_);
        painter.drawText(QPointF(x + kRootSign * h, origin.y()), piece.text);
        break;
    }
    }
    return e.width;
}
