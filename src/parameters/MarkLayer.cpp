// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MarkLayer.h"

#include "Canvas.h"
#include "Palette.h"

namespace {

// Every colour bit turned, the alpha kept: a pixel never equals its counterpart.
QImage Turned(const QImage& image)
{
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    out.invertPixels(QImage::InvertRgb);
    return out;
}

std::uint8_t PaletteIndex(QRgb rgb)
{
    for (int i = 0; i < kPaletteSize; ++i) {
        if (PaletteColor(i) == (rgb | 0xff000000u)) {
            return static_cast<std::uint8_t>(i);
        }
    }
    return 0;
}

}  // namespace

std::vector<graphs::MarkPixel> WriteMarks(Canvas& canvas, const AppState& state,
                                          const std::vector<NamedPoint>& points,
                                          graphs::WrittenPoints& written)
{
    // The same marks on a canvas whose every pixel is turned: the places the marks choose depend
    // only on where the drawing differs from the background, which turning both keeps, and a
    // mark's pixel is the same colour on both canvases while every other pixel differs.
    Canvas turned;
    turned.restoreLayers(Turned(canvas.background()), canvas.hasBackground(), Turned(canvas.image()));
    turned.setDrawWidth(canvas.drawWidth());
    written = WritePointMarks(canvas, state, points);
    WritePointMarks(turned, state, points);
    std::vector<graphs::MarkPixel> marks;
    const QImage& image = canvas.image();
    const QImage& other = turned.image();
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const QRgb* otherRow = reinterpret_cast<const QRgb*>(other.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] == otherRow[x]) {
                marks.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                                 PaletteIndex(row[x])});
            }
        }
    }
    return marks;
}

void WriteMarksAgain(Canvas& canvas, const graphs::GraphRecords& records)
{
    bool any = false;
    QImage image = canvas.image();
    for (const graphs::GraphRecord& record : records) {
        for (const graphs::MarkPixel& mark : record.redrawing.marks) {
            if (image.rect().contains(mark.x, mark.y)) {
                image.setPixel(mark.x, mark.y, PaletteColor(mark.color));
                any = true;
            }
        }
    }
    if (any) {
        canvas.restoreLayers(canvas.background(), canvas.hasBackground(), image);
    }
}
