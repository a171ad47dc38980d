// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a picture file: any bytes, written to a file, opened as the open command does and put on
// the canvas as its background; a picture that opens is then saved and opened again.
//  - The read's verdict is the header check's verdict on the same bytes, or "unreadable".
//  - A picture that opens has the size its header states; a run-length one is cut to the canvas.
//  - The canvas stays 316 x 316 and shows the picture at its top left laid on white, white beyond it.
//  - Saving the canvas and opening the file gives the canvas image back, pixel for pixel.

#include "BmpFile.h"
#include "Canvas.h"
#include "FuzzCheck.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

std::int64_t HeaderInt(const std::uint8_t* data, std::size_t at, std::size_t bytes)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < bytes; ++i) {
        v |= std::uint32_t(data[at + i]) << (8 * i);
    }
    return bytes == 4 ? std::int64_t(std::int32_t(v)) : std::int64_t(v);
}

bool SameRgb(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if ((a.pixel(x, y) & 0xffffff) != (b.pixel(x, y) & 0xffffff)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    FUZZ_CHECK(dir.isValid(), "no temporary folder");
    const QString input = dir.filePath(QStringLiteral("input.bmp"));
    {
        QFile file(input);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the input");
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }

    const BmpPicture picture = ReadBmp(input);
    const QByteArrayView head(data, static_cast<qsizetype>(std::min<std::size_t>(size, 138)));
    const FileProblem checked = CheckBmpHeader(head, static_cast<qint64>(size));
    FUZZ_CHECK(picture.error == checked ||
                   (checked == FileProblem::None && picture.error == FileProblem::PictureDamaged),
               "ReadBmp says %d, the header check %d", int(picture.error), int(checked));
    if (picture.error != FileProblem::None) {
        FUZZ_CHECK(picture.image.isNull(), "a failed read returned a picture");
        return 0;
    }

    const bool core = HeaderInt(data, 14, 4) == 12;
    std::int64_t width = core ? HeaderInt(data, 18, 2) : HeaderInt(data, 18, 4);
    std::int64_t height = std::llabs(core ? HeaderInt(data, 20, 2) : HeaderInt(data, 22, 4));
    const std::int64_t compression = core ? 0 : HeaderInt(data, 30, 4);
    if (compression == 1 || compression == 2) {
        width = std::min<std::int64_t>(width, 316);
        height = std::min<std::int64_t>(height, 316);
    }
    FUZZ_CHECK(picture.image.width() == width && picture.image.height() == height,
               "the header says %lld x %lld, the picture is %d x %d", (long long)width,
               (long long)height, picture.image.width(), picture.image.height());

    Canvas canvas;
    canvas.setBackground(picture.image);
    const QImage& shown = canvas.image();
    FUZZ_CHECK(shown.width() == 316 && shown.height() == 316, "the canvas is %d x %d",
               shown.width(), shown.height());
    // The picture as laid on white: opaque pixels as they are, transparent ones white, the rest
    // between their colour and white.
    const QImage argb = picture.image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 316; y += 7) {
        for (int x = 0; x < 316; x += 7) {
            const QRgb want = x < argb.width() && y < argb.height() ? argb.pixel(x, y) : qRgb(255, 255, 255);
            const QRgb got = shown.pixel(x, y);
            const int alpha = qAlpha(want);
            const bool laid =
                alpha == 255   ? (got & 0xffffff) == (want & 0xffffff)
                : alpha == 0   ? (got & 0xffffff) == 0xffffff
                               : qRed(got) >= qRed(want) && qGreen(got) >= qGreen(want) &&
                                     qBlue(got) >= qBlue(want);
            FUZZ_CHECK(laid, "canvas pixel (%d, %d) is %08x for the picture's %08x", x, y, got, want);
        }
    }

    const QString saved = dir.filePath(QStringLiteral("saved.bmp"));
    FUZZ_CHECK(WriteBmp(saved, shown) == FileProblem::None, "the canvas cannot be saved");
    const BmpPicture again = ReadBmp(saved);
    FUZZ_CHECK(again.error == FileProblem::None, "the saved canvas does not open: %d", int(again.error));
    FUZZ_CHECK(SameRgb(again.image, shown), "the saved canvas opens differently");
    return 0;
}
