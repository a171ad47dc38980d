// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "InkColours.h"

#include <algorithm>
#include <cmath>

namespace view {

namespace {

double Channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb colour)
{
    return 0.2126 * Channel(qRed(colour)) + 0.7152 * Channel(qGreen(colour)) +
           0.0722 * Channel(qBlue(colour));
}

// The colour moved towards `towards` (0 or 255 in each channel) by the share.
QRgb Mix(QRgb colour, int towards, double share)
{
    const auto mix = [=](int c) { return static_cast<int>(std::lround(c + (towards - c) * share)); };
    return qRgb(mix(qRed(colour)), mix(qGreen(colour)), mix(qBlue(colour)));
}

// The least share, to a 64th, of the mix that reaches the contrast against `against`.
QRgb Reach(QRgb colour, int towards, QRgb against, double contrast)
{
    const QRgb opaque = colour | 0xff000000u;
    for (int step = 0; step <= 64; ++step) {
        const QRgb mixed = Mix(opaque, towards, step / 64.0);
        if (Contrast(mixed, against) >= contrast) {
            return mixed;
        }
    }
    return qRgb(towards, towards, towards);
}

}  // namespace

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb BoardBackground() { return qRgb(0x1f, 0x33, 0x2c); }

QRgb BoardInk() { return qRgb(0xf2, 0xf2, 0xea); }

QRgb OnBoard(QRgb colour)
{
    const QRgb opaque = colour | 0xff000000u;
    if (qRed(opaque) == 0 && qGreen(opaque) == 0 && qBlue(opaque) == 0) {
        return BoardInk();
    }
    return Reach(opaque, 255, BoardBackground(), kBoardContrast);
}

QRgb OnPaper(QRgb colour, double contrast)
{
    return Reach(colour, 0, qRgb(255, 255, 255), contrast);
}

}  // namespace view
