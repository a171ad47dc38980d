// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the canvas changed between two moments, kept small: the pixel rectangle where either layer
// differs, and the pixels of both layers inside it before and after, compressed. The drawing is
// kept as its difference from the background under it, so an untouched opened picture costs
// next to nothing, and the background only where it changed.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>

class Canvas;

// Both layers of the canvas at one moment (implicitly shared copies, cheap to take).
struct CanvasLayers {
    QImage background;
    bool hasBackground = false;
    QImage image;

    static CanvasLayers Of(const Canvas& canvas);
    bool operator==(const CanvasLayers& other) const;
};

class CanvasChange {
public:
    CanvasChange(const CanvasLayers& before, const CanvasLayers& after);

    // Bytes held for both moments.
    qsizetype storedBytes() const;

    // Puts the canvas's pixels inside the rectangle back as they were before or after; the
    // pixels outside it stay as they are.
    void restoreBefore(Canvas& canvas) const;
    void restoreAfter(Canvas& canvas) const;

    // The layers before, given the layers after (the pixels outside the rectangle are taken
    // from them).
    CanvasLayers before(const CanvasLayers& after) const;

private:
    struct Side {
        QByteArray background;  // empty when the background did not change
        QByteArray drawing;     // the image XOR the background, inside the rectangle
    };
    static Side Keep(const CanvasLayers& layers, const QRect& rect, bool withBackground);
    CanvasLayers paste(const Side& side, bool hasBackground, CanvasLayers layers) const;

    QRect rect_;
    bool backgroundChanged_ = false;
    bool hasBackgroundBefore_ = false;
    bool hasBackgroundAfter_ = false;
    Side before_;
    Side after_;
};
