// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Canvas.h"

#include "Fonts.h"
#include "Palette.h"
#include "VectorState.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

constexpr double kPixelsPerUnit = Canvas::kPixels / Canvas::kUnits;
constexpr int kLast = Canvas::kPixels - 1;

// A picture's pixel as it looks laid on white: each channel c at alpha a becomes
// c * a / 255 + (255 - a), rounded to the nearest level.
QRgb OverWhite(QRgb pixel)
{
    const int a = qAlpha(pixel);
    const auto over = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
    return qRgb(over(qRed(pixel)), over(qGreen(pixel)), over(qBlue(pixel)));
}
// Beyond this many pixels from the canvas nothing can be visible; it also keeps casts defined.
constexpr double kFar = 1e7;

// The value as the 32-bit real the program hands over, in pixel space; false when it is not finite.
bool ToPixelSpace(double units, double& pixels)
{
    if (!(std::fabs(units) <= FLT_MAX)) {
        return false;
    }
    const float narrowed = static_cast<float>(units);
    pixels = static_cast<double>(narrowed) * Canvas::kPixels / Canvas::kUnits;
    return std::isfinite(pixels);
}

bool ToPixel(double pixelSpace, int& pixel)
{
    const double shifted = pixelSpace + 0.5;
    if (!(std::fabs(shifted) <= kFar)) {
        return false;
    }
    // floor() of a value this small, without the library call: truncate, then step down below 0.
    const int truncated = static_cast<int>(shifted);
    pixel = truncated > shifted ? truncated - 1 : truncated;
    return true;
}

QFont CanvasFont()
{
    QFont font;
    font.setFamilies(forms::JapaneseFamilies());
    font.setPixelSize(13);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The shapes of texts in the canvas font, rendered once without antialiasing and reused: a label
// written by every draw command costs a copy of its set pixels, and only the pen colour lands on
// the canvas.
class TextMasks {
public:
    static TextMasks& instance()
    {
        static TextMasks masks;
        return masks;
    }

    int lineHeight() const { return lineHeight_; }

    const QImage& mask(const QString& text)
    {
        auto found = masks_.constFind(text);
        if (found != masks_.constEnd()) {
            return *found;
        }
        if (masks_.size() >= kMaxTexts) {
            masks_.clear();
        }
        const QFontMetrics metrics(font_);
        QImage mask(std::max(1, metrics.horizontalAdvance(text) + 2), lineHeight_,
                    QImage::Format_ARGB32);
        mask.fill(Qt::transparent);
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font_);
        painter.setPen(Qt::black);
        painter.drawText(0, metrics.ascent(), text);
        painter.end();
        return *masks_.insert(text, mask);
    }

private:
    static constexpr int kMaxTexts = 512;

    TextMasks() : font_(CanvasFont()), lineHeight_(QFontMetrics(font_).height()) {}

    QFont font_;
    int lineHeight_;
    QHash<QString, QImage> masks_;
};

// Liang-Barsky clipping of the segment to the box [lo, hi] on both axes.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double lo, double hi)
{
    double t0 = 0;
    double t1 = 1;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - lo, hi - x1, y1 - lo, hi - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) {
                return false;
            }
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, r);
        } else {
            t1 = std::min(t1, r);
        }
        if (t0 > t1) {
            return false;
        }
    }
    const double nx1 = x1 + t0 * dx;
    const double ny1 = y1 + t0 * dy;
    const double nx2 = x1 + t1 * dx;
    const double ny2 = y1 + t1 * dy;
    x1 = nx1;
    y1 = ny1;
    x2 = nx2;
    y2 = ny2;
    return true;
}

}  // namespace

Canvas::Canvas()
    : base_(kPixels, kPixels, QImage::Format_RGB32)
{
    base_.fill(PaletteColor(15));
    image_ = base_;
}

void Canvas::clear()
{
    image_ = base_;
    currentX_ = 0;
    currentY_ = 0;
    markDirty(image_.rect());
}

void Canvas::setBackground(const QImage& picture)
{
    base_ = QImage(kPixels, kPixels, QImage::Format_RGB32);
    base_.fill(PaletteColor(15));
    hasBackground_ = !picture.isNull();
    if (hasBackground_) {
        // Copied pixel for pixel, so a pixel ratio the picture carries does not scale it.
        const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        const int width = std::min(argb.width(), kPixels);
        for (int y = 0; y < std::min(argb.height(), kPixels); ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            auto* out = reinterpret_cast<QRgb*>(base_.scanLine(y));
            std::transform(in, in + width, out, OverWhite);
        }
    }
    clear();
}

bool Canvas::restoreLayers(const QImage& background, bool hasBackground, const QImage& image)
{
    const QSize size(kPixels, kPixels);
    if (background.size() != size || image.size() != size) {
        return false;
    }
    base_ = background.convertToFormat(QImage::Format_RGB32);
    image_ = image.convertToFormat(QImage::Format_RGB32);
    hasBackground_ = hasBackground;
    currentX_ = 0;
    currentY_ = 0;
    markDirty(image_.rect());
    return true;
}

void Canvas::setForeColor(int paletteIndex)
{
    foreColor_ = std::clamp(paletteIndex, 0, kPaletteSize - 1);
}

void Canvas::setDrawWidth(int width)
{
    drawWidth_ = std::max(1, width);
}

void Canvas::plot(int px, int py, QRgb rgb)
{
    if (px < 0 || py < 0 || px > kLast || py > kLast) {
        return;
    }
    reinterpret_cast<QRgb*>(image_.scanLine(py))[px] = rgb;
}

// The hot path of every loop, kept small enough to be inlined: the first change after
// takeDirty() and wider blocks go out of line.
inline void Canvas::markDirty(int left, int top, int right, int bottom)
{
    if (dirtyLeft_ > dirtyRight_) {
        startDirty(left, top, right, bottom);
        return;
    }
    // Compared before stored: within a run the rectangle seldom grows, and a store on every
    // pixel would chain each pixel to the one before it.
    if (left < dirtyLeft_) {
        dirtyLeft_ = left;
    }
    if (top < dirtyTop_) {
        dirtyTop_ = top;
    }
    if (right > dirtyRight_) {
        dirtyRight_ = right;
    }
    if (bottom > dirtyBottom_) {
        dirtyBottom_ = bottom;
    }
}

inline void Canvas::plotBlock(int px, int py, QRgb rgb)
{
    if (drawWidth_ != 1) {
        plotWideBlock(px, py, rgb);
        return;
    }
    if (px < 0 || py < 0 || px > kLast || py > kLast) {
        return;
    }
    reinterpret_cast<QRgb*>(image_.scanLine(py))[px] = rgb;
    markDirty(px, py, px, py);
}

void Canvas::plotWideBlock(int px, int py, QRgb rgb)
{
    for (int dy = 0; dy < drawWidth_; ++dy) {
        for (int dx = 0; dx < drawWidth_; ++dx) {
            plot(px + dx, py + dy, rgb);
        }
    }
    markDirty(QRect(px, py, drawWidth_, drawWidth_).intersected(image_.rect()));
}

void Canvas::pset(double x, double y)
{
    pset(x, y, foreColor_);
}

void Canvas::pset(double x, double y, int paletteIndex)
{
    // The hot path of every run: values that are not 32-bit reals draw nothing and leave the
    // position; others move it, and most of them lie far off the canvas, which a comparison in
    // canvas units tells before any rounding.
    if (!(std::fabs(x) <= FLT_MAX && std::fabs(y) <= FLT_MAX)) {
        return;
    }
    const double nx = static_cast<double>(static_cast<float>(x));
    const double ny = static_cast<double>(static_cast<float>(y));
    currentX_ = nx;
    currentY_ = ny;
    const double margin = (drawWidth_ + 1) * (kUnits / kPixels);
    if (!(nx > -margin && nx < kUnits + margin && ny > -margin && ny < kUnits + margin)) {
        return;
    }
    int px = 0;
    int py = 0;
    if (ToPixel(nx * kPixels / kUnits, px) && ToPixel(ny * kPixels / kUnits, py)) {
        plotBlock(px, py, PaletteColor(paletteIndex));
    }
}

void Canvas::psetColumn(double x, int firstY, int lastY)
{
    // pset draws nothing for such an x and leaves the position.
    if (firstY > lastY || !(std::fabs(x) <= FLT_MAX)) {
        return;
    }
    pset(x, firstY);
    // Whole values up to this size are 32-bit reals already; beyond it each point goes its own way.
    constexpr int kExact = 1 << 24;
    if (firstY < -kExact || lastY > kExact) {
        for (int y = firstY; y < lastY;) {
            pset(x, ++y);
        }
        return;
    }
    // The rest of the column by pset's own steps, those of x taken once: the position the first
    // point left is x as pset hands it over.
    const double nx = currentX_;
    const double margin = (drawWidth_ + 1) * (kUnits / kPixels);
    int px = 0;
    const bool columnShows =
        nx > -margin && nx < kUnits + margin && ToPixel(nx * kPixels / kUnits, px);
    const QRgb rgb = PaletteColor(foreColor_);
    CleanVectorState();
    for (int y = firstY + 1; y <= lastY; ++y) {
        const double ny = y;
        int py = 0;
        if (columnShows && ny > -margin && ny < kUnits + margin &&
            ToPixel(ny * kPixels / kUnits, py)) {
            plotBlock(px, py, rgb);
        }
    }
    currentY_ = lastY;
}

void Canvas::line(double x1, double y1, double x2, double y2)
{
    lineRgb(x1, y1, x2, y2, PaletteColor(foreColor_));
}

void Canvas::line(double x1, double y1, double x2, double y2, int paletteIndex)
{
    lineRgb(x1, y1, x2, y2, PaletteColor(paletteIndex));
}

void Canvas::lineRgb(double x1, double y1, double x2, double y2, QRgb rgb)
{
    double a = 0, b = 0, c = 0, d = 0;
    if (!ToPixelSpace(x1, a) || !ToPixelSpace(y1, b) || !ToPixelSpace(x2, c) ||
        !ToPixelSpace(y2, d)) {
        return;
    }
    currentX_ = static_cast<double>(static_cast<float>(x2));
    currentY_ = static_cast<double>(static_cast<float>(y2));
    if (!ClipSegment(a, b, c, d, -0.5, kLast + 0.49)) {
        return;
    }
    int px1 = 0, py1 = 0, px2 = 0, py2 = 0;
    if (!ToPixel(a, px1) || !ToPixel(b, py1) || !ToPixel(c, px2) || !ToPixel(d, py2)) {
        return;
    }
    const int dx = std::abs(px2 - px1);
    const int dy = -std::abs(py2 - py1);
    const int sx = px1 < px2 ? 1 : -1;
    const int sy = py1 < py2 ? 1 : -1;
    int err = dx + dy;
    int x = px1;
    int y = py1;
    for (;;) {
        plotBlock(x, y, rgb);
        if (x == px2 && y == py2) {
            break;
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void Canvas::circle(double x, double y, double radius, double aspect)
{
    double cx = 0, cy = 0, r = 0, k = 0;
    if (!ToPixelSpace(x, cx) || !ToPixelSpace(y, cy) || !ToPixelSpace(radius, r)) {
        return;
    }
    if (!(std::fabs(aspect) <= FLT_MAX)) {
        return;
    }
    k = std::fabs(static_cast<double>(static_cast<float>(aspect)));
    r = std::fabs(r);
    currentX_ = static_cast<double>(static_cast<float>(x));
    currentY_ = static_cast<double>(static_cast<float>(y));
    // The radius given is the longer one: horizontal below aspect 1, vertical from 1 up.
    const double rx = k < 1 ? r : (k == 0 ? 0 : r / k);
    const double ry = k < 1 ? r * k : r;
    if (!std::isfinite(rx) || !std::isfinite(ry)) {
        return;
    }
    const QRgb rgb = PaletteColor(foreColor_);
    // Entirely off the canvas: nothing to do, whatever its size.
    if (cx + rx < -0.5 || cx - rx > kLast + 0.5 || cy + ry < -0.5 || cy - ry > kLast + 0.5) {
        return;
    }
    if (rx < 0.5 && ry < 0.5) {
        int px = 0, py = 0;
        if (ToPixel(cx, px) && ToPixel(cy, py)) {
            plotBlock(px, py, rgb);
        }
        return;
    }
    // Sample the outline once per pixel column and once per pixel row of the canvas, so that
    // steep and flat parts are both closed and the work never depends on the radius.
    auto plotRounded = [&](double px, double py) {
        int ix = 0, iy = 0;
        if (ToPixel(px, ix) && ToPixel(py, iy)) {
            plotBlock(ix, iy, rgb);
        }
    };
    CleanVectorState();
    for (int i = 0; i <= kLast; ++i) {
        const double t = (i - cx) / rx;
        if (rx > 0 && std::fabs(t) <= 1) {
            const double h = ry * std::sqrt(1 - t * t);
            plotRounded(i, cy - h);
            plotRounded(i, cy + h);
        }
        const double u = (i - cy) / ry;
        if (ry > 0 && std::fabs(u) <= 1) {
            const double w = rx * std::sqrt(1 - u * u);
            plotRounded(cx - w, i);
            plotRounded(cx + w, i);
        }
    }
}

QFont Canvas::font()
{
    return CanvasFont();
}

double Canvas::textLineHeight() const
{
    return TextMasks::instance().lineHeight() / kPixelsPerUnit;
}

void Canvas::moveTo(double x, double y)
{
    currentX_ = x;
    currentY_ = y;
}

void Canvas::print(const QString& text)
{
    int px = 0;
    int py = 0;
    if (!text.isEmpty() && ToPixel(currentX_ * kPixels / kUnits, px) &&
        ToPixel(currentY_ * kPixels / kUnits, py)) {
        const QImage& mask = TextMasks::instance().mask(text);
        const QRect box = QRect(QPoint(px, py), mask.size()).intersected(image_.rect());
        if (!box.isEmpty()) {
            const QRgb rgb = PaletteColor(foreColor_);
            for (int y = box.top(); y <= box.bottom(); ++y) {
                const auto* source = reinterpret_cast<const QRgb*>(mask.constScanLine(y - py));
                auto* target = reinterpret_cast<QRgb*>(image_.scanLine(y));
                for (int x = box.left(); x <= box.right(); ++x) {
                    if (qAlpha(source[x - px]) >= 128) {
                        target[x] = rgb;
                    }
                }
            }
            markDirty(box);
        }
    }
    currentX_ = 0;
    currentY_ += textLineHeight();
}

void Canvas::markDirty(const QRect& rect)
{
    if (rect.isEmpty()) {
        return;
    }
    markDirty(rect.left(), rect.top(), rect.right(), rect.bottom());
}

void Canvas::startDirty(int left, int top, int right, int bottom)
{
    dirtyLeft_ = left;
    dirtyTop_ = top;
    dirtyRight_ = right;
    dirtyBottom_ = bottom;
    if (notifier_) {
        notifier_();
        // The notifier runs within a draw's loop, and what it calls may leave the state dirty.
        CleanVectorState();
    }
}

QRect Canvas::takeDirty()
{
    if (dirtyLeft_ > dirtyRight_) {
        return QRect();
    }
    const QRect rect(QPoint(dirtyLeft_, dirtyTop_), QPoint(dirtyRight_, dirtyBottom_));
    dirtyLeft_ = 1;
    dirtyRight_ = 0;
    return rect;
}
