// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the canvas the way a person looks at it: pixels by canvas units, colour counts, and
// whether only palette colours appear.
#pragma once

#include <QImage>
#include <QRect>

#include <cmath>

// The pixel a canvas unit falls on (4800 units over 316 pixels, rounded to nearest).
inline int UnitToPixel(double units) { return static_cast<int>(std::floor(units * 316 / 4800 + 0.5)); }

inline QRgb PixelAtUnits(const QImage& image, double x, double y)
{
    return image.pixel(UnitToPixel(x), UnitToPixel(y)) | 0xff000000u;
}

inline int CountColor(const QImage& image, QRgb rgb, QRect area = QRect())
{
    const QRect r = area.isNull() ? image.rect() : area.intersected(image.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            n += (image.pixel(x, y) | 0xff000000u) == (rgb | 0xff000000u) ? 1 : 0;
        }
    }
    return n;
}

// Pixels that are neither the given background colour nor white.
inline int CountInk(const QImage& image, QRect area = QRect(), QRgb background = 0xffffffffu)
{
    const QRect r = area.isNull() ? image.rect() : area.intersected(image.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y) | 0xff000000u;
            n += (p != 0xffffffffu && p != (background | 0xff000000u)) ? 1 : 0;
        }
    }
    return n;
}
