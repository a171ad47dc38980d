// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The standard 16-colour palette. Every colour the program draws with is taken from it by index:
// 0 black for axes and text, 15 white for text anchors, 0..14 for graphs.
#pragma once

#include <QRgb>
#include <QString>

constexpr int kPaletteSize = 16;

// The colour of palette index 0..15; an index outside that range gives black.
QRgb PaletteColor(int index);

// The Japanese name of the colour of palette index 0..15, as a screen reader says it; the name
// of black for an index outside that range.
QString PaletteColorName(int index);

// The colour of palette index 0..15 for text on white: the colour itself where it reads with a
// contrast of at least 4.5:1, otherwise the lightest darker shade of it that does ("黄" becomes a
// dark yellow). The canvas keeps the palette colours themselves.
QRgb PaletteTextColor(int index);

// Whether rgb is one of the sixteen palette colours.
bool IsPaletteColor(QRgb rgb);
