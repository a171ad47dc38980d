// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Palette.h"

#include <array>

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

bool IsPaletteColor(QRgb rgb)
{
    for (QRgb c : kTable) {
        if (qRed(c) == qRed(rgb) && qGreen(c) == qGreen(rgb) && qBlue(c) == qBlue(rgb)) {
            return true;
        }
    }
    return false;
}
