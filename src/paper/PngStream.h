// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A PNG picture written as it is made, so that a large picture never has to be held whole:
// 8-bit indexed colour with its palette, 8-bit grey, or 8-bit RGB, with its resolution. Its rows
// are compressed with zlib as they come (no row filter, run-length matches: the plane's long runs
// of one colour) by a RowDeflater, whose compressed bytes go straight into the picture's data, or
// into memory while the palette is not known yet. Every byte goes to the device through write(),
// whose result is checked.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>

#include <functional>
#include <memory>

class QIODevice;

enum class PngColours { Palette, Grey, Rgb };

// The bytes of a row of width pixels.
int PngRowBytes(PngColours colours, int width);

class PngStream {
public:
    // Writes the signature and the header; palette: the colours of a Palette picture, at most 256.
    PngStream(QIODevice& device, int width, int height, int dotsPerMetre, PngColours colours,
              const QList<QRgb>& palette = {});

    // Compressed bytes of the picture's rows.
    void data(const unsigned char* bytes, qint64 size);
    // Ends the picture; false when any write failed.
    bool finish();

private:
    void chunk(const char type[4], const unsigned char* bytes, qint64 size);
    void put(const void* bytes, qint64 size);

    QIODevice& device_;
    bool ok_ = true;
};

class RowDeflater {
public:
    // Hands the compressed bytes to `out` as they come, in blocks.
    RowDeflater(int rowBytes, std::function<void(const unsigned char*, qint64)> out);
    ~RowDeflater();
    RowDeflater(const RowDeflater&) = delete;
    RowDeflater& operator=(const RowDeflater&) = delete;

    void row(const unsigned char* bytes);
    // The last bytes; false when zlib failed.
    bool finish();

private:
    void deflateSome(const unsigned char* bytes, int size, int flush);

    int rowBytes_;
    std::function<void(const unsigned char*, qint64)> out_;
    bool ok_ = true;
    struct Zlib;
    std::unique_ptr<Zlib> zlib_;
};
