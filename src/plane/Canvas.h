// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas: a retained bitmap of 316 x 316 pixels addressed in canvas units (4800 x 4800,
// y down), with two layers (the background picture and the drawing), a current position, a
// current palette colour and a drawing width. Every pixel it sets is a palette colour.
//
// Coordinates arrive as 64-bit reals and are narrowed to 32-bit reals as the program hands them
// over; a value that is not finite after narrowing draws nothing. A unit u lands on pixel
// floor(u * 316 / 4800 + 0.5); pixels outside 0..315 are clipped silently. Lines and circles are
// clipped analytically, so far-away or huge shapes cost no more than small ones.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>

class Canvas {
public:
    static constexpr int kPixels = 316;
    static constexpr double kUnits = 4800.0;

    Canvas();

    // Whether a coordinate in canvas units could put a pixel of any drawing width on the canvas;
    // false for every value that draws nothing.
    static constexpr bool MayShow(double units) { return units > -100 && units < kUnits + 100; }

    // Erases the drawing: the background picture, if any, shows again; position (0, 0).
    void clear();
    // Sets the background picture (a null image means none) and erases the drawing. The picture
    // lies at the top left at its own size in pixels, composited over white where it is
    // transparent.
    void setBackground(const QImage& picture);
    bool hasBackground() const { return hasBackground_; }

    // Background and drawing as one picture.
    const QImage& image() const { return image_; }
    // The background layer alone: the picture over white, or all white without one.
    const QImage& background() const { return base_; }

    // Puts both layers back as background() and image() once returned them (316 x 316 each;
    // any other size or a null image leaves the canvas unchanged and returns false). The current
    // position goes to (0, 0); colour and width stay.
    bool restoreLayers(const QImage& background, bool hasBackground, const QImage& image);

    void setForeColor(int paletteIndex);
    int foreColor() const { return foreColor_; }
    void setDrawWidth(int width);
    int drawWidth() const { return drawWidth_; }

    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    // Moves the current position without drawing.
    void moveTo(double x, double y);

    // Sets one pixel (the width x width block whose top left is that pixel) and moves the
    // current position to (x, y), visible or not.
    void pset(double x, double y);
    void pset(double x, double y, int paletteIndex);
    // pset(x, y) for every whole y from firstY up to lastY, in that order: the same pixels and
    // the same position afterwards, with the steps of x taken once.
    void psetColumn(double x, int firstY, int lastY);

    // A line with both ends included, in the current or the given colour.
    void line(double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2, int paletteIndex);

    // A circle of the given radius; with an aspect ratio (vertical radius / horizontal radius) an
    // ellipse whose longer radius is the one given: horizontal when aspect < 1, vertical
    // otherwise. Radius 0 is one pixel. Current colour.
    void circle(double x, double y, double radius, double aspect = 1.0);

    // Writes text with its top left at the current position in the current colour on a
    // transparent background; then the position goes to the left edge one text line lower.
    void print(const QString& text);

    // Height of one text line in canvas units.
    double textLineHeight() const;

    // The font every text on the canvas is written in: the named family first, then the
    // installed stand-ins, 13 pixels high, without antialiasing and fully hinted.
    static QFont font();

    // Called once whenever the canvas changes after the last takeDirty().
    void setChangeNotifier(std::function<void()> notifier) { notifier_ = std::move(notifier); }
    // The pixel rectangle changed since the last call, and resets it.
    QRect takeDirty();

private:
    void plot(int px, int py, QRgb rgb);
    void plotBlock(int px, int py, QRgb rgb);
    void plotWideBlock(int px, int py, QRgb rgb);
    void lineRgb(double x1, double y1, double x2, double y2, QRgb rgb);
    void markDirty(const QRect& rect);
    void markDirty(int left, int top, int right, int bottom);
    void startDirty(int left, int top, int right, int bottom);

    QImage base_;
    QImage image_;
    bool hasBackground_ = false;
    int foreColor_ = 0;
    int drawWidth_ = 1;
    double currentX_ = 0;
    double currentY_ = 0;
    // The changed pixels since takeDirty(); empty while left > right.
    int dirtyLeft_ = 1;
    int dirtyTop_ = 0;
    int dirtyRight_ = 0;
    int dirtyBottom_ = 0;
    std::function<void()> notifier_;
};
