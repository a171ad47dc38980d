#include "BmpFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr qint64 kFileHeaderSize = 14;
constexpr qint64 kCoreHeaderSize = 12;
constexpr qint64 kInfoHeaderSize = 40;
constexpr qint64 kLargestInfoHeader = 124;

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

}  // namespace

QString BmpErrorText(BmpError error)
{
    switch (error) {
    case BmpError::None:
        return QString();
    case BmpError::CannotOpen:
        return QStringLiteral("ファイルを開けません。");
    case BmpError::NotBmp:
        return QStringLiteral("BMP 形式の画像ファイルではありません。");
    case BmpError::Incomplete:
        return QStringLiteral("ファイルが途中で切れているため、画像を読み込めません。");
    case BmpError::TooLarge:
        return QStringLiteral("画像が大きすぎるため開けません。");
    case BmpError::Unreadable:
        return QStringLiteral("画像のデータが壊れているため読み込めません。");
    case BmpError::NoFolder:
        return QStringLiteral("保存先のフォルダがありません。");
    case BmpError::IsFolder:
        return QStringLiteral("同じ名前のフォルダがあります。");
    case BmpError::CannotCreate:
        return QStringLiteral("ファイルを作成できません。保存先に書き込めないか、使えない名前です。");
    case BmpError::WriteFailed:
        return QStringLiteral("ファイルに書き込めません。ディスクの空き容量が足りない可能性があります。");
    }
    return QString();
}

BmpError CheckBmpHeader(QByteArrayView head, qint64 fileSize)
{
    if (head.size() < kFileHeaderSize + 4 || head[0] != 'B' || head[1] != 'M') {
        return BmpError::NotBmp;
    }
    const qint64 offBits = U32(head, 10);
    const qint64 infoSize = U32(head, 14);
    if (infoSize != kCoreHeaderSize && (infoSize < kInfoHeaderSize || infoSize > kLargestInfoHeader)) {
        return BmpError::NotBmp;
    }
    if (head.size() < kFileHeaderSize + std::min(infoSize, kInfoHeaderSize)) {
        return BmpError::Incomplete;
    }
    qint64 width = 0;
    qint64 height = 0;
    std::uint32_t bits = 0;
    std::uint32_t compression = Rgb;
    qint64 sizeImage = 0;
    if (infoSize == kCoreHeaderSize) {
        width = U16(head, 18);
        height = U16(head, 20);
        bits = U16(head, 24);
    } else {
        width = I32(head, 18);
        height = I32(head, 22);
        bits = U16(head, 28);
        compression = U32(head, 30);
        sizeImage = U32(head, 34);
    }
    height = std::abs(height);
    if (width <= 0 || height == 0 || !KnownBitCount(bits) || offBits < kFileHeaderSize + infoSize) {
        return BmpError::NotBmp;
    }
    qint64 pixelBytes = 0;
    switch (compression) {
    case Rgb:
    case BitFields:
    case AlphaBitFields:
        pixelBytes = (width * bits + 31) / 32 * 4 * height;
        break;
    case Rle8:
    case Rle4:
        pixelBytes = sizeImage;
        break;
    default:
        return BmpError::NotBmp;
    }
    if (fileSize < offBits + pixelBytes) {
        return BmpError::Incomplete;
    }
    const qint64 limitBytes = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (limitBytes > 0 && width * height * 4 > limitBytes) {
        return BmpError::TooLarge;
    }
    return BmpError::None;
}

BmpPicture ReadBmp(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        return {QImage(), BmpError::CannotOpen};
    }
    const QByteArray head = file.read(kFileHeaderSize + kLargestInfoHeader);
    if (const BmpError error = CheckBmpHeader(head, file.size()); error != BmpError::None) {
        return {QImage(), error};
    }
    file.seek(0);
    QImageReader reader(&file, "bmp");
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull()) {
        return {QImage(), BmpError::Unreadable};
    }
    return {std::move(image), BmpError::None};
}

BmpError WriteBmp(const QString& path, const QImage& image)
{
    const QFileInfo target(path);
    if (!target.absoluteDir().exists()) {
        return BmpError::NoFolder;
    }
    if (target.isDir()) {
        return BmpError::IsFolder;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return BmpError::CannotCreate;
    }
    QImageWriter writer(&file, "bmp");
    if (image.isNull() || !writer.write(image.convertToFormat(QImage::Format_RGB32))) {
        file.cancelWriting();
        return BmpError::WriteFailed;
    }
    return file.commit() ? BmpError::None : BmpError::WriteFailed;
}
