// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Palette.h"

#include <array>
#include <cmath>

namespace {
constexpr std::array<QRgb, kPaletteSize> kTable = {
    qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),     qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0),   qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),     qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0),   qRgb(255, 255, 255),
};

// Names that tell the light and the dark shade of a hue apart, in the table's order.
constexpr std::array<const char*, kPaletteSize> kNames = {
    "黒", "紺", "緑", "青緑", "暗い赤", "紫", "オリーブ", "薄い灰色",
    "灰色", "青", "黄緑", "水色", "赤", "赤紫", "黄", "白",
};
}  // namespace

QString PaletteColorName(int index)
{
    if (index < 0 || index >= kPaletteSize) {
        index = 0;
    }
    return QString::fromUtf8(kNames[static_cast<std::size_t>(index)]);
}

QRgb PaletteColor(int index)
{
    if (index < 0 || index >= kPaletteSize) {
        return kTable[0];
    }
    return kTable[static_cast<std::size_t>(index)];
}

namespace {

// The relative luminance of a colour, as contrast ratios are measured.
double Luminance(double r, double g, double b)
{
    const auto linear = [](double c) {
        c /= 255;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

// The contrast ratio against white.
double ContrastOnWhite(double r, double g, double b) { return 1.05 / (Luminance(r, g, b) + 0.05); }

}  // namespace

QRgb PaletteTextColor(int index)
{
    const QRgb color = PaletteColor(index);
    constexpr double kLeast = 4.5;
    const double r = qRed(color);
    const double g = qGreen(color);
    const double b = qBlue(color);
    // The shades k (r, g, b) for k from 1 down to 0 darken steadily: the largest k that reads.
    double k = 1;
    for (int step = 0; step < 256 && ContrastOnWhite(k * r, k * g, k * b) < kLeast; ++step) {
        k -= 1.0 / 256;
    }
    return qRgb(static_cast<int>(k * r), static_cast<int>(k * g), static_cast<int>(k * b));
}

bool IsPaletteColor(QRgb rgb)
{
    for (QRgb c : kTable) {
        if (qRed(c) == qRed(rgb) && qGreen(c) == qGreen(rgb) && qBlue(c) == qBlue(rgb)) {
            return true;
        }
    }
    return false;
}
