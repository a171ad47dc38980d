// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Deflate.h"

// next_in points at const bytes.
#define ZLIB_CONST
#include <zlib.h>

#include <limits>

namespace {

// zlib counts in 32 bits; the files it serves here are far smaller.
constexpr qsizetype kLargest = std::numeric_limits<uInt>::max() / 2;

}  // namespace

QByteArray Deflate(QByteArrayView bytes)
{
    if (bytes.size() > kLargest) {
        return QByteArray();
    }
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()),
                  Z_BEST_SPEED) != Z_OK) {
        return QByteArray();
    }
    out.truncate(static_cast<qsizetype>(size));
    return out;
}

std::optional<QByteArray> Inflate(QByteArrayView stream, qsizetype size)
{
    if (size < 0 || size > kLargest || stream.size() > kLargest) {
        return std::nullopt;
    }
    // One byte more than expected, so that a stream that holds more is seen to, and is cut there.
    QByteArray out(size + 1, Qt::Uninitialized);
    z_stream z{};
    if (inflateInit(&z) != Z_OK) {
        return std::nullopt;
    }
    z.next_in = reinterpret_cast<const Bytef*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&z, Z_FINISH);
    const bool whole = result == Z_STREAM_END && z.avail_in == 0 && z.total_out == uLong(size);
    inflateEnd(&z);
    if (!whole) {
        return std::nullopt;
    }
    out.truncate(size);
    return out;
}
