// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BmpFile.h"

#include "Canvas.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <functional>
#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

namespace {

// A canvas picture with palette drawing over colours no palette has, as an opened photo brings.
QImage SamplePicture()
{
    Canvas canvas;
    QImage photo(200, 120, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            photo.setPixel(x, y, qRgb(x, y * 2, (x * y) % 256));
        }
    }
    canvas.setBackground(photo);
    canvas.setForeColor(12);
    canvas.line(0, 4800, 4800, 0);
    canvas.circle(2400, 2400, 1000);
    return canvas.image();
}

bool SamePixels(const QImage& a, const QImage& b)
{
    return a.size() == b.size() &&
           a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A 24-bit BMP header (file header + BITMAPINFOHEADER) claiming the given size.
QByteArray BmpHeader(qint32 width, qint32 height)
{
    QByteArray head(54, '\0');
    head[0] = 'B';
    head[1] = 'M';
    qToLittleEndian<quint32>(54, head.data() + 10);
    qToLittleEndian<quint32>(40, head.data() + 14);
    qToLittleEndian<qint32>(width, head.data() + 18);
    qToLittleEndian<qint32>(height, head.data() + 22);
    qToLittleEndian<quint16>(1, head.data() + 26);
    qToLittleEndian<quint16>(24, head.data() + 28);
    return head;
}

// A run-length BMP file (8 bits with compression 1, 4 bits with 2): the given colour table (BGR0
// entries) and data.
QByteArray RunLengthFile(qint32 width, qint32 height, quint16 bits, const QByteArray& colours,
                         const QByteArray& data)
{
    QByteArray head = BmpHeader(width, height);
    qToLittleEndian<quint16>(bits, head.data() + 28);
    qToLittleEndian<quint32>(bits == 8 ? 1 : 2, head.data() + 30);
    qToLittleEndian<quint32>(quint32(data.size()), head.data() + 34);
    qToLittleEndian<quint32>(quint32(colours.size() / 4), head.data() + 46);
    qToLittleEndian<quint32>(quint32(54 + colours.size()), head.data() + 10);
    return head + colours + data;
}

class BmpFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
};

TEST_F(BmpFileTest, WrittenFileIsAStandardBmpThatReadsBackPixelExact)
{
    const QImage picture = SamplePicture();
    ASSERT_EQ(WriteBmp(path("a.bmp"), picture), FileProblem::None);

    EXPECT_TRUE(ReadAll(path("a.bmp")).startsWith("BM"));
    const BmpPicture read = ReadBmp(path("a.bmp"));
    ASSERT_EQ(read.error, FileProblem::None);
    EXPECT_TRUE(SamePixels(read.image, picture));
    EXPECT_TRUE(SamePixels(QImage(path("a.bmp"), "BMP"), picture));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.bmp"});
}

TEST_F(BmpFileTest, TopDownAndCoreHeaderFilesRead)
{
    // A 2 x 2 top-down 24-bit picture: rows of 6 bytes padded to 8.
    QByteArray topDown = BmpHeader(2, -2);
    topDown += QByteArray::fromHex("0000ff00ff000000" "ff0000ffffff0000");
    WriteAll(path("top.bmp"), topDown);
    const BmpPicture read = ReadBmp(path("top.bmp"));
    ASSERT_EQ(read.error, FileProblem::None);
    EXPECT_EQ(read.image.pixel(0, 0) | 0xff000000u, qRgb(255, 0, 0));
    EXPECT_EQ(read.image.pixel(1, 1) | 0xff000000u, qRgb(255, 255, 255));
}

TEST_F(BmpFileTest, NameWithAPixelRatioReadsAtTheOwnSize)
{
    const QImage picture = SamplePicture();
    ASSERT_EQ(WriteBmp(path("graph@2x.bmp"), picture), FileProblem::None);
    const BmpPicture read = ReadBmp(path("graph@2x.bmp"));
    ASSERT_EQ(read.error, FileProblem::None);
    EXPECT_EQ(read.image.devicePixelRatio(), 1.0);
    EXPECT_EQ(read.image.deviceIndependentSize(), QSizeF(picture.size()));
}

struct BrokenFile {
    const char* name;
    std::function<QByteArray()> bytes;
    FileProblem error;
};

void PrintTo(const BrokenFile& file, std::ostream* out) { *out << file.name; }

class BrokenBmp : public BmpFileTest, public ::testing::WithParamInterface<BrokenFile> {};

QByteArray GoodFile()
{
    QTemporaryDir scratch;
    const QString file = QDir(scratch.path()).filePath("good.bmp");
    EXPECT_EQ(WriteBmp(file, SamplePicture()), FileProblem::None);
    return ReadAll(file);
}

TEST_P(BrokenBmp, IsRefusedWithItsReason)
{
    WriteAll(path("broken.bmp"), GetParam().bytes());
    const BmpPicture read = ReadBmp(path("broken.bmp"));
    EXPECT_EQ(read.error, GetParam().error);
    EXPECT_TRUE(read.image.isNull());
    EXPECT_FALSE(FileProblemText(read.error).isEmpty());
}

QByteArray PngBytes()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    SamplePicture().save(&buffer, "PNG");
    return png;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenBmp,
    ::testing::Values(
        BrokenFile{"Empty", [] { return QByteArray(); }, FileProblem::NotBmp},
        BrokenFile{"OnlySignature", [] { return QByteArray("BM"); }, FileProblem::NotBmp},
        BrokenFile{"TruncatedHeader", [] { return GoodFile().left(30); }, FileProblem::Incomplete},
        BrokenFile{"TruncatedPixels", [] { return GoodFile().chopped(1); }, FileProblem::Incomplete},
        BrokenFile{"HalfThePixels", [] { const QByteArray f = GoodFile(); return f.left(f.size() / 2); },
                   FileProblem::Incomplete},
        BrokenFile{"PngUnderBmpName", PngBytes, FileProblem::NotBmp},
        BrokenFile{"HugeHeaderWithoutPixels", [] { return BmpHeader(100000, 100000) + QByteArray(64, '\0'); },
                   FileProblem::Incomplete},
        BrokenFile{"ZeroWidth", [] { return BmpHeader(0, 10) + QByteArray(64, '\0'); }, FileProblem::NotBmp},
        BrokenFile{"ZeroHeight", [] { return BmpHeader(10, 0) + QByteArray(64, '\0'); }, FileProblem::NotBmp},
        BrokenFile{"NegativeWidth", [] { return BmpHeader(-4, 4) + QByteArray(64, '\0'); }, FileProblem::NotBmp},
        BrokenFile{"MostNegativeHeight", [] { return BmpHeader(4, INT32_MIN) + QByteArray(64, '\0'); },
                   FileProblem::Incomplete},
        BrokenFile{"LargestHeaderSizes", [] { return BmpHeader(INT32_MAX, INT32_MAX) + QByteArray(64, '\0'); },
                   FileProblem::Incomplete},
        BrokenFile{"RunLengthOfAnotherPixelSize",
                   [] {
                       QByteArray file = RunLengthFile(4, 4, 8, QByteArray(8, '\0'),
                                                       QByteArray::fromHex("04010000" "0001"));
                       qToLittleEndian<quint16>(24, file.data() + 28);
                       return file;
                   },
                   FileProblem::NotBmp},
        BrokenFile{"LargestRunLengthPicture",
                   [] {
                       QByteArray head = BmpHeader(INT32_MAX, INT32_MIN);
                       qToLittleEndian<quint32>(1, head.data() + 30);  // run-length, 8 bits
                       qToLittleEndian<quint16>(8, head.data() + 28);
                       qToLittleEndian<quint32>(4, head.data() + 34);
                       return head + QByteArray(64, '\0');
                   },
                   FileProblem::PictureTooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BmpFileTest, CompleteFileBeyondTheAllocationLimitIsTooLarge)
{
    // 20000 x 20000 at 24 bits: every byte present (a sparse file), 1.6 GB once decoded.
    WriteAll(path("big.bmp"), BmpHeader(20000, 20000));
    QFile file(path("big.bmp"));
    ASSERT_TRUE(file.resize(54 + qint64(60000) * 20000));
    ASSERT_GT(QImageReader::allocationLimit(), 0);
    EXPECT_EQ(ReadBmp(path("big.bmp")).error, FileProblem::PictureTooLarge);
}

// Colour 0 black, 1 red, 2 green, 3 blue, as BGR0 entries.
const QByteArray kFourColours = QByteArray::fromHex("00000000" "0000ff00" "00ff0000" "ff000000");

TEST_F(BmpFileTest, TinyRunLengthFileOfAHugePictureOpensAsTheCanvasCorner)
{
    // 8192 x 4096 in under 200 bytes: jumps to the top row, a run of red there, then an end.
    // Only what the canvas shows is decoded; every pixel the data leaves out has colour 0.
    QByteArray jumps;
    for (int i = 0; i < 4095 / 255; ++i) {
        jumps += QByteArray::fromHex("000200ff");
    }
    jumps += QByteArray::fromHex("0002") + char(0) + char(4095 % 255);
    const QByteArray file = RunLengthFile(8192, 4096, 4, kFourColours,
                                          jumps + QByteArray::fromHex("0511" "0001"));
    ASSERT_LT(file.size(), 200);
    WriteAll(path("tiny.bmp"), file);

    const BmpPicture read = ReadBmp(path("tiny.bmp"));
    ASSERT_EQ(read.error, FileProblem::None);
    EXPECT_EQ(read.image.size(), QSize(Canvas::kPixels, Canvas::kPixels));
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(read.image.pixel(x, 0) | 0xff000000u, x < 5 ? qRgb(255, 0, 0) : qRgb(0, 0, 0)) << x;
    }
    EXPECT_EQ(read.image.pixel(0, 1) | 0xff000000u, qRgb(0, 0, 0));
    EXPECT_EQ(read.image.pixel(315, 315) | 0xff000000u, qRgb(0, 0, 0));
}

TEST_F(BmpFileTest, RunLengthRowsAreCutAtTheRowEndAndSkippedPixelsHaveColourZero)
{
    // 4 x 3, bottom row first: a literal run of 6 (2 too many); a run of 2 blue, then the end of
    // the line; a jump right past the top row's first pixel, one red, and the end of the picture.
    const QByteArray data = QByteArray::fromHex("0006" "010203010203" "0000" "0203" "0000"
                                                "0002" "0100" "0101" "0001");
    WriteAll(path("rows.bmp"), RunLengthFile(4, 3, 8, kFourColours, data));

    const BmpPicture read = ReadBmp(path("rows.bmp"));
    ASSERT_EQ(read.error, FileProblem::None);
    ASSERT_EQ(read.image.size(), QSize(4, 3));
    const QRgb k = qRgb(0, 0, 0), r = qRgb(255, 0, 0), g = qRgb(0, 255, 0), b = qRgb(0, 0, 255);
    const QRgb expected[3][4] = {{k, r, k, k}, {b, b, k, k}, {r, g, b, r}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(read.image.pixel(x, y) | 0xff000000u, expected[y][x]) << x << ", " << y;
        }
    }
}

TEST_F(BmpFileTest, PicturesOverSixtyFourMillionPixelsAreTooLargeWhateverTheirCompression)
{
    // Without the image reader's own limit, the 64-million-pixel rule still holds.
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(0);
    const QByteArray end = QByteArray::fromHex("0001");
    WriteAll(path("rle-at.bmp"), RunLengthFile(8000, 8000, 8, kFourColours, end));
    WriteAll(path("rle-over.bmp"), RunLengthFile(8001, 8000, 8, kFourColours, end));
    WriteAll(path("rgb-over.bmp"), BmpHeader(8001, 8000));
    QFile rgb(path("rgb-over.bmp"));
    const bool sparse = rgb.resize(54 + qint64(24004) * 8000);
    const FileProblem at = ReadBmp(path("rle-at.bmp")).error;
    const FileProblem over = ReadBmp(path("rle-over.bmp")).error;
    const FileProblem rgbOver = ReadBmp(path("rgb-over.bmp")).error;
    QImageReader::setAllocationLimit(limit);

    EXPECT_EQ(at, FileProblem::None);
    EXPECT_EQ(over, FileProblem::PictureTooLarge);
    ASSERT_TRUE(sparse);
    EXPECT_EQ(rgbOver, FileProblem::PictureTooLarge);
    EXPECT_EQ(FileProblemText(FileProblem::PictureTooLarge), QStringLiteral("画像が大きすぎるため開けません。"));
}

TEST_F(BmpFileTest, MissingFileOrFolderCannotBeOpened)
{
    EXPECT_EQ(ReadBmp(path("none.bmp")).error, FileProblem::CannotOpen);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.bmp"));
    EXPECT_EQ(ReadBmp(path("folder.bmp")).error, FileProblem::CannotOpen);
}

TEST_F(BmpFileTest, WritingIntoAMissingFolderOrOverAFolderFails)
{
    EXPECT_EQ(WriteBmp(path("missing/a.bmp"), SamplePicture()), FileProblem::NoFolder);
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.bmp"));
    WriteAll(path("taken.bmp/inside.txt"), "kept");
    EXPECT_EQ(WriteBmp(path("taken.bmp"), SamplePicture()), FileProblem::IsFolder);
    EXPECT_EQ(ReadAll(path("taken.bmp/inside.txt")), "kept");
}

TEST_F(BmpFileTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_EQ(WriteBmp(path("old.bmp"), picture), FileProblem::None);
    const QByteArray old = ReadAll(path("old.bmp"));

    EXPECT_EQ(WriteBmp(path("old.bmp"), QImage()), FileProblem::WriteFailed);
    EXPECT_EQ(ReadAll(path("old.bmp")), old);

#ifndef Q_OS_WIN
    // A full disk, as the Linux kernel reports it to a process over its file-size limit.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileProblem error = WriteBmp(path("old.bmp"), SamplePicture());
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    // Told as a full disk is.
    EXPECT_EQ(error, FileProblem::NoSpace);
    EXPECT_EQ(ReadAll(path("old.bmp")), old);
#endif
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.bmp"});
}

}  // namespace
