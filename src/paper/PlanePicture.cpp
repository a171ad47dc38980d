// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlanePicture.h"

#include "PngStream.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// The rows of one band: 6299 x 512 pixels are 13 MB.
constexpr int kBandRows = 512;
constexpr QRgb kOpaque = 0xff000000u;

// The colours of a picture in the order first seen, at most 256, each with its palette index;
// a small table by the colour's hash remembers the last colour of each slot.
class SeenColours {
public:
    SeenColours() { slots_.fill({0, 0}); }

    // The colour's index; -1 when it would be the 257th.
    int index(QRgb rgb)
    {
        rgb |= kOpaque;
        Slot& slot = slots_[(rgb * 2654435761u) >> (32 - kBits)];
        if (slot.rgb == rgb) {
            return slot.index;
        }
        int index = static_cast<int>(colours_.indexOf(rgb));
        if (index < 0) {
            if (colours_.size() == 256) {
                return -1;
            }
            index = static_cast<int>(colours_.size());
            colours_.append(rgb);
        }
        slot = {rgb, index};
        return slot.index;
    }

    const QList<QRgb>& colours() const { return colours_; }

private:
    static constexpr int kBits = 12;
    struct Slot {
        QRgb rgb;  // 0 (not opaque) in an empty slot
        int index;
    };
    std::array<Slot, 1 << kBits> slots_;
    QList<QRgb> colours_;
};

// Draws the plane a band at a time and hands each row's pixels to `row`, top to bottom; false
// when it was cancelled or `row` said to stop.
bool DrawInBands(const PlaneScene& scene, const PlaneStyle& style, int side, ExportProgress* progress,
                 const std::function<bool(const QRgb*)>& row)
{
    QImage band(side, std::min(kBandRows, side), QImage::Format_RGB32);
    if (band.isNull()) {
        return false;
    }
    for (int top = 0; top < side; top += band.height()) {
        if (progress != nullptr && progress->cancelled()) {
            return false;
        }
        band.fill(Qt::white);
        {
            // The whole plane, moved up to the band: the band's edges cut the drawing, while texts
            // are kept or left out as the whole plane holds them.
            QPainter painter(&band);
            painter.translate(0, -top);
            RenderPlane(painter, QRectF(0, 0, side, side), scene, style);
        }
        const int rows = std::min(band.height(), side - top);
        for (int y = 0; y < rows; ++y) {
            if (!row(reinterpret_cast<const QRgb*>(band.constScanLine(y)))) {
                return false;
            }
        }
        if (progress != nullptr) {
            progress->advance(static_cast<double>(top + rows) / side);
        }
    }
    return true;
}

// The picture with a palette of its own colours, compressed into memory; false where it has more
// than 256 colours, or was cancelled.
bool WritePalette(QIODevice& device, const PlaneScene& scene, const PlaneStyle& style, int side,
                  int dotsPerMetre, ExportProgress* progress)
{
    QByteArray compressed;
    RowDeflater deflater(side, [&compressed](const unsigned char* bytes, qint64 size) {
        compressed.append(reinterpret_cast<const char*>(bytes), size);
    });
    SeenColours seen;
    std::vector<unsigned char> out(static_cast<std::size_t>(side));
    const bool fits = DrawInBands(scene, style, side, progress, [&](const QRgb* pixels) {
        for (int x = 0; x < side; ++x) {
            const int index = seen.index(pixels[x]);
            if (index < 0) {
                return false;
            }
            out[static_cast<std::size_t>(x)] = static_cast<unsigned char>(index);
        }
        deflater.row(out.data());
        return true;
    });
    if (!fits || !deflater.finish()) {
        return false;
    }
    PngStream png(device, side, side, dotsPerMetre, PngColours::Palette, seen.colours());
    png.data(reinterpret_cast<const unsigned char*>(compressed.constData()), compressed.size());
    return png.finish();
}

// The picture in grey or full colour, written as it is drawn.
bool WriteDirect(QIODevice& device, const PlaneScene& scene, const PlaneStyle& style, int side,
                 int dotsPerMetre, PngColours colours, ExportProgress* progress)
{
    PngStream png(device, side, side, dotsPerMetre, colours);
    RowDeflater deflater(PngRowBytes(colours, side),
                         [&png](const unsigned char* bytes, qint64 size) { png.data(bytes, size); });
    std::vector<unsigned char> out(static_cast<std::size_t>(PngRowBytes(colours, side)));
    const bool drawn = DrawInBands(scene, style, side, progress, [&](const QRgb* pixels) {
        unsigned char* at = out.data();
        if (colours == PngColours::Grey) {
            for (int x = 0; x < side; ++x) {
                at[x] = static_cast<unsigned char>(qGray(pixels[x]));
            }
        } else {
            for (int x = 0; x < side; ++x) {
                at[3 * x] = static_cast<unsigned char>(qRed(pixels[x]));
                at[3 * x + 1] = static_cast<unsigned char>(qGreen(pixels[x]));
                at[3 * x + 2] = static_cast<unsigned char>(qBlue(pixels[x]));
            }
        }
        deflater.row(at);
        return true;
    });
    return drawn && deflater.finish() && png.finish();
}

}  // namespace

bool WritePlanePng(QIODevice& device, const PlaneScene& scene, const PlaneStyle& style, int side,
                   int dpi, ExportProgress* progress)
{
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
    if (style.ink == Ink::Monochrome) {
        return WriteDirect(device, scene, style, side, dotsPerMetre, PngColours::Grey, progress);
    }
    // A background picture brings colours of its own; the plane alone has few unless several
    // inks meet in smooth edges, which the first band shows.
    if (scene.background.isNull() &&
        WritePalette(device, scene, style, side, dotsPerMetre, progress)) {
        return true;
    }
    if (progress != nullptr && progress->cancelled()) {
        return false;
    }
    return WriteDirect(device, scene, style, side, dotsPerMetre, PngColours::Rgb, progress);
}
