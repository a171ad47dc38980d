// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PngStream.h"

#include "VectorState.h"

#include <QIODevice>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The compressed bytes handed out at a time, and the most that one IDAT chunk holds.
constexpr int kBlockBytes = 256 * 1024;

void Put32(unsigned char* at, quint32 value)
{
    qToBigEndian(value, at);
}

}  // namespace

int PngRowBytes(PngColours colours, int width)
{
    return colours == PngColours::Rgb ? 3 * width : width;
}

PngStream::PngStream(QIODevice& device, int width, int height, int dotsPerMetre, PngColours colours,
                     const QList<QRgb>& palette)
    : device_(device)
{
    put(kSignature, sizeof kSignature);
    std::array<unsigned char, 13> header{};
    Put32(header.data(), static_cast<quint32>(width));
    Put32(header.data() + 4, static_cast<quint32>(height));
    header[8] = 8;  // bits per sample
    header[9] = colours == PngColours::Palette ? 3 : colours == PngColours::Grey ? 0 : 2;
    chunk("IHDR", header.data(), static_cast<qint64>(header.size()));
    if (colours == PngColours::Palette) {
        std::vector<unsigned char> entries;
        for (const QRgb rgb : palette.first(std::min<qsizetype>(palette.size(), 256))) {
            entries.insert(entries.end(), {static_cast<unsigned char>(qRed(rgb)),
                                           static_cast<unsigned char>(qGreen(rgb)),
                                           static_cast<unsigned char>(qBlue(rgb))});
        }
        chunk("PLTE", entries.data(), static_cast<qint64>(entries.size()));
    }
    std::array<unsigned char, 9> resolution{};
    Put32(resolution.data(), static_cast<quint32>(dotsPerMetre));
    Put32(resolution.data() + 4, static_cast<quint32>(dotsPerMetre));
    resolution[8] = 1;  // per metre
    chunk("pHYs", resolution.data(), static_cast<qint64>(resolution.size()));
}

void PngStream::data(const unsigned char* bytes, qint64 size)
{
    for (qint64 at = 0; at < size; at += kBlockBytes) {
        chunk("IDAT", bytes + at, std::min<qint64>(kBlockBytes, size - at));
    }
}

bool PngStream::finish()
{
    chunk("IEND", nullptr, 0);
    return ok_;
}

void PngStream::chunk(const char type[4], const unsigned char* bytes, qint64 size)
{
    if (!ok_) {
        return;
    }
    unsigned char head[8];
    Put32(head, static_cast<quint32>(size));
    std::copy(type, type + 4, head + 4);
    uLong crc = crc32(0, head + 4, 4);
    if (size > 0) {
        crc = crc32(crc, bytes, static_cast<uInt>(size));
    }
    unsigned char tail[4];
    Put32(tail, static_cast<quint32>(crc));
    put(head, sizeof head);
    if (size > 0) {
        put(bytes, size);
    }
    put(tail, sizeof tail);
}

void PngStream::put(const void* bytes, qint64 size)
{
    ok_ = ok_ && device_.write(static_cast<const char*>(bytes), size) == size;
}

struct RowDeflater::Zlib {
    z_stream stream{};
    std::vector<unsigned char> out = std::vector<unsigned char>(kBlockBytes);
    bool open = false;
};

RowDeflater::RowDeflater(int rowBytes, std::function<void(const unsigned char*, qint64)> out)
    : rowBytes_(rowBytes), out_(std::move(out)), zlib_(std::make_unique<Zlib>())
{
    // The fastest level: the plane is runs of one colour, which run-length matches find at once.
    zlib_->open = deflateInit2(&zlib_->stream, Z_BEST_SPEED, Z_DEFLATED, 15, 9, Z_RLE) == Z_OK;
    ok_ = zlib_->open;
    zlib_->stream.next_out = zlib_->out.data();
    zlib_->stream.avail_out = kBlockBytes;
}

RowDeflater::~RowDeflater()
{
    if (zlib_->open) {
        deflateEnd(&zlib_->stream);
    }
}

void RowDeflater::row(const unsigned char* bytes)
{
    const unsigned char noFilter = 0;
    deflateSome(&noFilter, 1, Z_NO_FLUSH);
    deflateSome(bytes, rowBytes_, Z_NO_FLUSH);
}

bool RowDeflater::finish()
{
    deflateSome(nullptr, 0, Z_FINISH);
    return ok_;
}

void RowDeflater::deflateSome(const unsigned char* bytes, int size, int flush)
{
    if (!ok_) {
        return;
    }
    z_stream& z = zlib_->stream;
    z.next_in = const_cast<unsigned char*>(bytes);
    z.avail_in = static_cast<uInt>(size);
    for (;;) {
        // zlib's loops are built for SSE, and the C library's string functions may have left the
        // vector state dirty (see VectorState.h), which would make them several times slower.
        CleanVectorState();
        const int result = deflate(&z, flush);
        const bool full = z.avail_out == 0;
        if (result == Z_STREAM_ERROR || (result == Z_BUF_ERROR && flush == Z_FINISH && !full)) {
            ok_ = false;
            return;
        }
        const bool ended = flush == Z_FINISH && result == Z_STREAM_END;
        if (full || ended) {
            out_(zlib_->out.data(), kBlockBytes - static_cast<qint64>(z.avail_out));
            z.next_out = zlib_->out.data();
            z.avail_out = kBlockBytes;
        }
        if (ended || (flush != Z_FINISH && z.avail_in == 0 && !full)) {
            return;
        }
    }
}
