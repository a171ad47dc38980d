// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunLengthBmp.h"

#include <QIODevice>

#include <algorithm>
#include <cstdint>

namespace {

// The kept corner of the picture, written pixel by pixel in the data's own coordinates.
class Corner {
public:
    Corner(const RunLengthLayout& layout, const QList<QRgb>& colours, QSize shown)
        : layout_(layout),
          colours_(colours),
          image_(int(std::min<qint64>(layout.width, shown.width())),
                 int(std::min<qint64>(layout.height, shown.height())), QImage::Format_RGB32)
    {
        image_.fill(colour(0));
    }

    // The image row of data row y, or -1 where that row is not kept.
    int keptRow(qint64 y) const
    {
        const qint64 row = layout_.topDown ? y : layout_.height - 1 - y;
        return row >= 0 && row < image_.height() ? int(row) : -1;
    }

    // Sets the pixels x .. x + count - 1 of data row y, cut at the row's end, to the indices that
    // index(i) gives for the i-th of them.
    template <typename Index>
    void run(qint64 x, qint64 y, qint64 count, Index index)
    {
        const int row = keptRow(y);
        if (row < 0) {
            return;
        }
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
        const qint64 end = std::min<qint64>(x + count, image_.width());
        for (qint64 at = x; at < end; ++at) {
            line[at] = colour(index(at - x));
        }
    }

    QImage take() { return std::move(image_); }

private:
    QRgb colour(std::uint8_t index) const
    {
        return index < colours_.size() ? colours_[index] : qRgb(0, 0, 0);
    }

    const RunLengthLayout& layout_;
    const QList<QRgb>& colours_;
    QImage image_;
};

// The data's bytes one at a time; false at the end of the device.
class Bytes {
public:
    explicit Bytes(QIODevice& device) : device_(device) {}

    bool next(std::uint8_t& byte)
    {
        char c = 0;
        if (!device_.getChar(&c)) {
            return false;
        }
        byte = static_cast<std::uint8_t>(c);
        return true;
    }

private:
    QIODevice& device_;
};

}  // namespace

QImage DecodeRunLength(QIODevice& device, const RunLengthLayout& layout,
                       const QList<QRgb>& colours, QSize shown)
{
    Corner corner(layout, colours, shown);
    Bytes bytes(device);
    const bool nibbles = layout.bits == 4;
    // Rows past the kept ones hold nothing to keep: the data is read only until the last kept
    // row is done (bottom-up data ends with the top rows, so it is read through).
    const qint64 lastUseful = layout.topDown ? std::min<qint64>(layout.height, shown.height())
                                             : layout.height;
    qint64 x = 0;
    qint64 y = 0;
    std::uint8_t count = 0;
    std::uint8_t code = 0;
    while (y < lastUseful && bytes.next(count) && bytes.next(code)) {
        if (count > 0) {
            // A run of one index, or of two alternating nibbles.
            corner.run(x, y, count, [&](qint64 i) -> std::uint8_t {
                return nibbles ? (i % 2 == 0 ? code >> 4 : code & 0x0f) : code;
            });
            x += count;
        } else if (code == 0) {  // end of line
            x = 0;
            ++y;
        } else if (code == 1) {  // end of the picture
            break;
        } else if (code == 2) {  // a jump right and up
            std::uint8_t dx = 0;
            std::uint8_t dy = 0;
            if (!bytes.next(dx) || !bytes.next(dy)) {
                break;
            }
            x += dx;
            y += dy;
        } else {  // code pixels as they are, in bytes padded to an even count
            const qint64 length = nibbles ? (code + 1) / 2 : code;
            std::uint8_t literal[256];
            for (qint64 i = 0; i < length; ++i) {
                if (!bytes.next(literal[i])) {
                    return corner.take();
                }
            }
            std::uint8_t padding = 0;
            if (length % 2 == 1 && !bytes.next(padding)) {
                return corner.take();
            }
            corner.run(x, y, code, [&](qint64 i) -> std::uint8_t {
                const std::uint8_t byte = literal[nibbles ? i / 2 : i];
                return nibbles ? (i % 2 == 0 ? byte >> 4 : byte & 0x0f) : byte;
            });
            x += code;
        }
    }
    return corner.take();
}
