// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CanvasChange.h"

#include "Canvas.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The bounding box of the pixels where the two layer pairs differ.
QRect ChangedRect(const CanvasLayers& before, const CanvasLayers& after)
{
    int left = Canvas::kPixels;
    int top = Canvas::kPixels;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < Canvas::kPixels; ++y) {
        const auto* b1 = reinterpret_cast<const QRgb*>(before.background.constScanLine(y));
        const auto* b2 = reinterpret_cast<const QRgb*>(after.background.constScanLine(y));
        const auto* i1 = reinterpret_cast<const QRgb*>(before.image.constScanLine(y));
        const auto* i2 = reinterpret_cast<const QRgb*>(after.image.constScanLine(y));
        for (int x = 0; x < Canvas::kPixels; ++x) {
            if (b1[x] != b2[x] || i1[x] != i2[x]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

bool SameBackground(const CanvasLayers& before, const CanvasLayers& after, const QRect& rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* b1 = reinterpret_cast<const QRgb*>(before.background.constScanLine(y));
        const auto* b2 = reinterpret_cast<const QRgb*>(after.background.constScanLine(y));
        if (std::memcmp(b1 + rect.left(), b2 + rect.left(), rect.width() * sizeof(QRgb)) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

CanvasLayers CanvasLayers::Of(const Canvas& canvas)
{
    return {canvas.background(), canvas.hasBackground(), canvas.image()};
}

bool CanvasLayers::operator==(const CanvasLayers& other) const
{
    return hasBackground == other.hasBackground && background == other.background &&
           image == other.image;
}

CanvasChange::CanvasChange(const CanvasLayers& before, const CanvasLayers& after)
    : rect_(ChangedRect(before, after)),
      hasBackgroundBefore_(before.hasBackground),
      hasBackgroundAfter_(after.hasBackground)
{
    if (rect_.isEmpty()) {
        return;
    }
    backgroundChanged_ = !SameBackground(before, after, rect_);
    before_ = Keep(before, rect_, backgroundChanged_);
    after_ = Keep(after, rect_, backgroundChanged_);
}

qsizetype CanvasChange::storedBytes() const
{
    return before_.background.size() + before_.drawing.size() + after_.background.size() +
           after_.drawing.size();
}

CanvasChange::Side CanvasChange::Keep(const CanvasLayers& layers, const QRect& rect,
                                      bool withBackground)
{
    std::vector<QRgb> drawing;
    std::vector<QRgb> background;
    drawing.reserve(static_cast<std::size_t>(rect.width()) * rect.height());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* b = reinterpret_cast<const QRgb*>(layers.background.constScanLine(y));
        const auto* i = reinterpret_cast<const QRgb*>(layers.image.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x) {
            drawing.push_back(i[x] ^ b[x]);
            if (withBackground) {
                background.push_back(b[x]);
            }
        }
    }
    auto pack = [](const std::vector<QRgb>& pixels) {
        if (pixels.empty()) {
            return QByteArray();
        }
        QByteArray packed = qCompress(reinterpret_cast<const uchar*>(pixels.data()),
                                      static_cast<qsizetype>(pixels.size() * sizeof(QRgb)));
        // qCompress leaves the room of the uncompressed size reserved.
        packed.squeeze();
        return packed;
    };
    return {pack(background), pack(drawing)};
}

CanvasLayers CanvasChange::paste(const Side& side, bool hasBackground, CanvasLayers layers) const
{
    layers.hasBackground = hasBackground;
    if (rect_.isEmpty()) {
        return layers;
    }
    // An empty array stands for no pixels (the background unchanged): nothing to uncompress.
    auto unpack = [](const QByteArray& packed) {
        return packed.isEmpty() ? QByteArray() : qUncompress(packed);
    };
    const QByteArray background = unpack(side.background);
    const QByteArray drawing = unpack(side.drawing);
    const auto* bg = background.isEmpty() ? nullptr
                                        : reinterpret_cast<const QRgb*>(background.constData());
    const auto* dr = reinterpret_cast<const QRgb*>(drawing.constData());
    for (int y = rect_.top(); y <= rect_.bottom(); ++y) {
        auto* b = reinterpret_cast<QRgb*>(layers.background.scanLine(y));
        auto* i = reinterpret_cast<QRgb*>(layers.image.scanLine(y));
        for (int x = rect_.left(); x <= rect_.right(); ++x) {
            if (bg != nullptr) {
                b[x] = *bg++;
            }
            i[x] = *dr++ ^ b[x];
        }
    }
    return layers;
}

CanvasLayers CanvasChange::before(const CanvasLayers& after) const
{
    return paste(before_, hasBackgroundBefore_, after);
}

void CanvasChange::restoreBefore(Canvas& canvas) const
{
    const CanvasLayers layers = paste(before_, hasBackgroundBefore_, CanvasLayers::Of(canvas));
    canvas.restoreLayers(layers.background, layers.hasBackground, layers.image);
}

void CanvasChange::restoreAfter(Canvas& canvas) const
{
    const CanvasLayers layers = paste(after_, hasBackgroundAfter_, CanvasLayers::Of(canvas));
    canvas.restoreLayers(layers.background, layers.hasBackground, layers.image);
}
