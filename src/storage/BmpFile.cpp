// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BmpFile.h"

#include "Canvas.h"
#include "ReplacingFile.h"
#include "RunLengthBmp.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

constexpr qint64 kFileHeaderSize = 14;
constexpr qint64 kCoreHeaderSize = 12;
constexpr qint64 kInfoHeaderSize = 40;
constexpr qint64 kLargestInfoHeader = 124;
// No picture is opened beyond 64 million pixels, whatever its compression or the image reader's
// allocation limit says.
constexpr qint64 kLargestPicturePixels = 64'000'000;

enum Compression : std::uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };

std::uint32_t U16(QByteArrayView bytes, qsizetype at)
{
    return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8;
}

std::uint32_t U32(QByteArrayView bytes, qsizetype at)
{
    return U16(bytes, at) | U16(bytes, at + 2) << 16;
}

std::int32_t I32(QByteArrayView bytes, qsizetype at)
{
    return static_cast<std::int32_t>(U32(bytes, at));
}

bool KnownBitCount(std::uint32_t bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// a x b for counts that are never negative, or the largest qint64 where the product would not fit:
// a size that large is beyond every file and every limit it is compared with.
qint64 SaturatingProduct(qint64 a, qint64 b)
{
    qint64 product = 0;
    return __builtin_mul_overflow(a, b, &product) ? std::numeric_limits<qint64>::max() : product;
}

// What the start of a BMP file states about its pixels.
struct Header {
    qint64 offBits = 0;
    qint64 infoSize = 0;
    qint64 width = 0;
    qint64 height = 0;  // its magnitude: negative heights mark top-down files
    bool topDown = false;
    std::uint32_t bits = 0;
    std::uint32_t compression = Rgb;
    qint64 sizeImage = 0;
    std::uint32_t colorsUsed = 0;  // the colour table's length; 0 for the full 2^bits
    // The channel masks of 16- and 32-bit pixels; zero where the file gives none.
    std::uint32_t masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha
};

// Reads the file and info headers; false when the bytes are too few to hold them.
bool ParseHeader(QByteArrayView head, Header& header)
{
    header.offBits = U32(head, 10);
    header.infoSize = U32(head, 14);
    if (head.size() < kFileHeaderSize + std::min(header.infoSize, kInfoHeaderSize)) {
        return false;
    }
    if (header.infoSize == kCoreHeaderSize) {
        header.width = U16(head, 18);
        header.height = U16(head, 20);
        header.bits = U16(head, 24);
        return true;
    }
    header.width = I32(head, 18);
    header.height = std::abs(qint64(I32(head, 22)));
    header.topDown = I32(head, 22) < 0;
    header.bits = U16(head, 28);
    header.compression = U32(head, 30);
    header.sizeImage = U32(head, 34);
    header.colorsUsed = U32(head, 46);
    // The masks follow a 40-byte header, or lie inside a longer one.
    const qsizetype masksAt = kFileHeaderSize + kInfoHeaderSize;
    const int maskCount = header.infoSize > kInfoHeaderSize ? (header.infoSize >= 56 ? 4 : 3)
                          : header.compression == BitFields       ? 3
                          : header.compression == AlphaBitFields  ? 4
                                                                  : 0;
    for (int i = 0; i < maskCount && masksAt + 4 * (i + 1) <= head.size(); ++i) {
        header.masks[i] = U32(head, masksAt + 4 * i);
    }
    return true;
}

// The width in bits of each channel of a 16- or 32-bit picture: red, green, blue, alpha.
std::array<int, 4> ChannelBits(const Header& header)
{
    std::array<int, 4> widths{8, 8, 8, 8};
    if (header.compression == BitFields || header.compression == AlphaBitFields) {
        for (int i = 0; i < 4; ++i) {
            widths[i] = header.masks[i] == 0 ? 8 : std::popcount(header.masks[i]);
        }
    } else if (header.bits == 16) {
        widths = {5, 5, 5, 8};  // 5-5-5, the layout of 16-bit pixels without masks
    }
    return widths;
}

// The image reader widens a channel of fewer than 8 bits by shifting it left, so full intensity
// reads as 248 for 5 bits. Widens each such channel the standard way instead: its bits again in
// the low bits freed (5 bits abcde become abcdeabc), so that full intensity is 255.
QImage WidenChannels(QImage image, const std::array<int, 4>& widths)
{
    std::array<std::array<std::uint8_t, 256>, 4> widened{};
    bool any = false;
    for (int c = 0; c < 4; ++c) {
        const int n = widths[c];
        any = any || (n > 0 && n < 8);
        for (int value = 0; value < 256; ++value) {
            if (n <= 0 || n >= 8) {
                widened[c][value] = std::uint8_t(value);
                continue;
            }
            const int top = value >> (8 - n);
            int out = 0;
            for (int filled = 0; filled < 8; filled += n) {
                const int shift = 8 - n - filled;
                out |= shift >= 0 ? top << shift : top >> -shift;
            }
            widened[c][value] = std::uint8_t(out);
        }
    }
    if (!any) {
        return image;
    }
    const bool alpha = image.hasAlphaChannel();
    image = image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            row[x] = qRgba(widened[0][qRed(p)], widened[1][qGreen(p)], widened[2][qBlue(p)],
                           alpha ? widened[3][qAlpha(p)] : 255);
        }
    }
    return image;
}

// A run-length picture, decoded only as far as the canvas shows it: the image reader would fill
// the whole claimed size, leave pixels undefined where the data skips or ends early, and let a
// run longer than its row run on into the next.
BmpPicture ReadRunLength(QIODevice& device, const Header& header)
{
    const qint64 colourCount = header.colorsUsed != 0 ? header.colorsUsed : 1 << header.bits;
    if (colourCount > 256 || !device.seek(kFileHeaderSize + header.infoSize)) {
        return {QImage(), FileProblem::PictureDamaged};
    }
    const QByteArray table = device.read(colourCount * 4);
    if (table.size() != colourCount * 4 || !device.seek(header.offBits)) {
        return {QImage(), FileProblem::PictureDamaged};
    }
    QList<QRgb> colours;
    for (qsizetype at = 0; at < table.size(); at += 4) {
        colours.append(qRgb(static_cast<std::uint8_t>(table[at + 2]),
                            static_cast<std::uint8_t>(table[at + 1]),
                            static_cast<std::uint8_t>(table[at])));
    }
    const RunLengthLayout layout{.bits = int(header.bits),
                                 .width = header.width,
                                 .height = header.height,
                                 .topDown = header.topDown};
    return {DecodeRunLength(device, layout, colours, QSize(Canvas::kPixels, Canvas::kPixels)),
            FileProblem::None};
}

}  // namespace

FileProblem CheckBmpHeader(QByteArrayView head, qint64 fileSize)
{
    if (head.size() < kFileHeaderSize + 4 || head[0] != 'B' || head[1] != 'M') {
        return FileProblem::NotBmp;
    }
    const qint64 infoSize = U32(head, 14);
    if (infoSize != kCoreHeaderSize && (infoSize < kInfoHeaderSize || infoSize > kLargestInfoHeader)) {
        return FileProblem::NotBmp;
    }
    Header header;
    if (!ParseHeader(head, header)) {
        return FileProblem::Incomplete;
    }
    const qint64 width = header.width;
    const qint64 height = header.height;
    if (width <= 0 || height == 0 || !KnownBitCount(header.bits) ||
        header.offBits < kFileHeaderSize + infoSize) {
        return FileProblem::NotBmp;
    }
    // Each header value is below 2^32, so a row's stride fits; the products may not.
    qint64 pixelBytes = 0;
    switch (header.compression) {
    case Rgb:
    case BitFields:
    case AlphaBitFields:
        pixelBytes = SaturatingProduct((width * header.bits + 31) / 32 * 4, height);
        break;
    case Rle8:
    case Rle4:
        // Run-length data of another pixel size than its own leaves the reader without pixels.
        if (header.bits != (header.compression == Rle8 ? 8U : 4U)) {
            return FileProblem::NotBmp;
        }
        pixelBytes = header.sizeImage;
        break;
    default:
        return FileProblem::NotBmp;
    }
    if (fileSize - header.offBits < pixelBytes) {
        return FileProblem::Incomplete;
    }
    const qint64 pixels = SaturatingProduct(width, height);
    const qint64 limitBytes = SaturatingProduct(QImageReader::allocationLimit(), 1024 * 1024);
    if (pixels > kLargestPicturePixels ||
        (limitBytes > 0 && SaturatingProduct(pixels, 4) > limitBytes)) {
        return FileProblem::PictureTooLarge;
    }
    return FileProblem::None;
}

BmpPicture ReadBmp(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        return {QImage(), FileProblem::CannotOpen};
    }
    return ReadBmp(file);
}

BmpPicture ReadBmp(QIODevice& device)
{
    const QByteArray head = device.read(kFileHeaderSize + kLargestInfoHeader);
    if (const FileProblem error = CheckBmpHeader(head, device.size()); error != FileProblem::None) {
        return {QImage(), error};
    }
    Header header;
    ParseHeader(head, header);
    if (header.compression == Rle8 || header.compression == Rle4) {
        return ReadRunLength(device, header);
    }
    device.seek(0);
    QImageReader reader(&device, "bmp");
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull()) {
        return {QImage(), FileProblem::PictureDamaged};
    }
    // The reader takes a pixel ratio from a name such as "graph@2x.bmp"; a picture's pixels are
    // its pixels whatever its name.
    image.setDevicePixelRatio(1.0);
    if (header.bits == 16 || header.bits == 32) {
        image = WidenChannels(std::move(image), ChannelBits(header));
    }
    return {std::move(image), FileProblem::None};
}

FileProblem WriteBmp(const QString& path, const QImage& image)
{
    if (const FileProblem problem = WriteTargetProblem(path); problem != FileProblem::None) {
        return problem;
    }
    ReplacingFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.problem();
    }
    QImageWriter writer(&file, "bmp");
    if (image.isNull() || !writer.write(image.convertToFormat(QImage::Format_RGB32))) {
        return file.problem() != FileProblem::None ? file.problem() : FileProblem::WriteFailed;
    }
    return file.commit();
}
