// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plane written as SVG, PDF and PNG: what each file holds, read by independent tools
// (an XML parser, rsvg-convert, pdftotext, pdfinfo, pdftoppm, identify).
#include "PaperDocument.h"
#include "Palette.h"
#include "PlaneExport.h"
#include "Statement.h"
#include "FormulaText.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace {

struct SvgContent {
    int paths = 0;
    int images = 0;
    QStringList texts;
};

SvgContent ReadSvg(const QByteArray& bytes)
{
    SvgContent content;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"path") {
            ++content.paths;
        } else if (xml.name() == u"image") {
            ++content.images;
        } else if (xml.name() == u"text") {
            content.texts << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return content;
}

[[maybe_unused]] QStringList Formulas(const graphs::GraphRecords& records)
{
    QStringList out;
    for (const graphs::GraphRecord& record : records) {
        out << StatementText(FormulaLabel(record));
    }
    return out;
}

// Pixels that are not (nearly) white.
bool Ink(QRgb p)
{
    return qRed(p) < 200 || qGreen(p) < 200 || qBlue(p) < 200;
}

// The share of `a`'s ink pixels that have ink within one pixel in `b`.
[[maybe_unused]] double InkNear(const QImage& a, const QImage& b)
{
    int total = 0;
    int near = 0;
    for (int y = 1; y + 1 < a.height(); ++y) {
        for (int x = 1; x + 1 < a.width(); ++x) {
            if (!Ink(a.pixel(x, y))) {
                continue;
            }
            ++total;
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy) {
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    found = Ink(b.pixel(x + dx, y + dy));
                }
            }
            near += found ? 1 : 0;
        }
    }
    return total == 0 ? 0 : static_cast<double>(near) / total;
}

class PlaneExportTest : public ::testing::Test {
protected:
    QString write(const ExportSettings& settings, const PlaneScene& scene, const char* name)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_EQ(ExportPlane(path, settings, scene), FileProblem::None);
        return path;
    }

    QTemporaryDir dir;
    PaperDocument doc;
};

// The files are read back with Linux tools (librsvg, poppler, ImageMagick), which a Windows
// program cannot start.
#ifndef Q_OS_WIN
// SVG: curves as paths, every formula as text, no picture; an independent renderer draws the
// same as ours.
TEST_F(PlaneExportTest, SvgIsVectorAndRendersAsOurs)
{
    KURVIO_REQUIRE_TOOLS("rsvg-convert");
    ExportSettings settings;
    settings.format = ExportFormat::Svg;
    settings.size = ExportSize::WidthCentimetres;
    settings.value = 12;
    const QString path = write(settings, doc.scene(), "plane.svg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const SvgContent svg = ReadSvg(bytes);
    EXPECT_GE(svg.paths, 4);
    EXPECT_EQ(svg.images, 0);
    for (const QString& formula : Formulas(doc.records)) {
        EXPECT_TRUE(svg.texts.contains(formula)) << formula.toStdString();
    }
    // The magnification only when asked for, whatever the option on the canvas says.
    ASSERT_TRUE(doc.state.showScaleFlag.isOn());
    EXPECT_FALSE(svg.texts.contains(QStringLiteral("倍率 100 %")));
    settings.scaleLabel = true;
    QFile labelled(write(settings, doc.scene(), "labelled.svg"));
    ASSERT_TRUE(labelled.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ReadSvg(labelled.readAll()).texts.contains(QStringLiteral("倍率 100 %")));
    settings.scaleLabel = false;
    const QRegularExpressionMatch width =
        QRegularExpression(QStringLiteral("width=\"([0-9.]+)mm\"")).match(QString::fromUtf8(bytes));
    ASSERT_TRUE(width.hasMatch());
    EXPECT_NEAR(width.captured(1).toDouble(), 120, 0.03);

    // rsvg-convert and our own PNG of the same size.
    settings.format = ExportFormat::Png;
    settings.dpi = 300;
    const QImage ours(write(settings, doc.scene(), "plane.png"));
    ASSERT_EQ(ours.width(), 1417);
    const QString theirsPath = dir.filePath(QStringLiteral("rsvg.png"));
    ToolOutput(QStringLiteral("rsvg-convert"),
               {QStringLiteral("-w"), QString::number(ours.width()), QStringLiteral("-b"),
                QStringLiteral("white"), QStringLiteral("-o"), theirsPath, path});
    const QImage theirs(theirsPath);
    ASSERT_EQ(theirs.size(), ours.size()) << "rsvg-convert did not run";
    const double oursInTheirs = InkNear(ours, theirs);
    const double theirsInOurs = InkNear(theirs, ours);
    std::printf("[ svg ] ink within 1 px: ours in rsvg %.2f %%, rsvg in ours %.2f %%\n",
                100 * oursInTheirs, 100 * theirsInOurs);
    EXPECT_GE(oursInTheirs, 0.96);
    EXPECT_GE(theirsInOurs, 0.96);
}

#endif

#ifdef KURVIO_SVG
// A background picture is the one image of the SVG.
TEST_F(PlaneExportTest, SvgHoldsAnImageOnlyForABackgroundPicture)
{
    PlaneScene scene = doc.scene();
    scene.background = TestPicture().scaled(316, 316);
    const SvgContent svg = ReadSvg(PlaneSvg(scene, 100, Ink::Colour));
    EXPECT_EQ(svg.images, 1);
    EXPECT_GE(svg.paths, 4);
}
#endif

#ifndef Q_OS_WIN
// PDF: the page is the plane, every formula is text, and the unit ticks stand 1目盛 apart.
TEST_F(PlaneExportTest, PdfIsTrueToScaleWithItsText)
{
    KURVIO_REQUIRE_TOOLS("pdfinfo", "pdftotext", "pdffonts", "pdftoppm");
    ExportSettings settings;
    settings.format = ExportFormat::Pdf;
    settings.value = 5;
    const QString path = write(settings, doc.scene(), "plane.pdf");
    const QString info = QString::fromUtf8(ToolOutput(QStringLiteral("pdfinfo"), {path}));
    // 4800 / 90 units of 5 mm: 266.67 mm, 755.9 points.
    EXPECT_TRUE(info.contains(QStringLiteral("Page size:       755.9")) ||
                info.contains(QStringLiteral("Page size:       756 x 756")))
        << info.toStdString();
    const QString text = QString::fromUtf8(ToolOutput(QStringLiteral("pdftotext"),
                                                      {QStringLiteral("-raw"), path, QStringLiteral("-")}));
    for (const QString& formula : Formulas(doc.records)) {
        EXPECT_TRUE(text.simplified().contains(formula.simplified())) << formula.toStdString();
    }
    const QString fonts = QString::fromUtf8(ToolOutput(QStringLiteral("pdffonts"), {path}));
    EXPECT_TRUE(fonts.contains(QStringLiteral(" yes "))) << "embedded font\n" << fonts.toStdString();
    const TickSpacing ticks = MeasureTickSpacing(path, 5, 1);
    std::printf("[ pdf ] unit ticks at 1目盛 = 5 mm: %d gaps, mean %.3f mm, %.3f to %.3f mm\n",
                ticks.gaps, ticks.mean, ticks.smallest, ticks.largest);
    EXPECT_GE(ticks.gaps, 20);
    EXPECT_NEAR(ticks.smallest, 5, 0.2);
    EXPECT_NEAR(ticks.largest, 5, 0.2);
}

// PNG: the side that the size and the resolution give, and the resolution in the file.
TEST_F(PlaneExportTest, PngHasItsExactSizeAndResolution)
{
    KURVIO_REQUIRE_TOOLS("identify");
    struct Row {
        ExportSize size;
        double value;
        int dpi;
        double scale;
        int side;
    };
    // 4800 / 90 units x 5 mm = 266.67 mm; at 600 dpi round(266.67 / 25.4 x 600) = 6299.
    for (const Row row : {Row{ExportSize::UnitMillimetres, 5, 600, 1, 6299},
                          Row{ExportSize::UnitMillimetres, 5, 150, 2, 787},
                          Row{ExportSize::UnitMillimetres, 2, 300, 0.5, 2520},
                          Row{ExportSize::WidthCentimetres, 10, 300, 1, 1181}}) {
        PaperDocument scaled(row.scale);
        ExportSettings settings;
        settings.format = ExportFormat::Png;
        settings.size = row.size;
        settings.value = row.value;
        settings.dpi = row.dpi;
        const QString path = write(settings, scaled.scene(), "plane.png");
        const QString identify = QString::fromUtf8(ToolOutput(
            QStringLiteral("identify"), {QStringLiteral("-units"), QStringLiteral("PixelsPerInch"),
                                         QStringLiteral("-format"), QStringLiteral("%w %h %x"), path}));
        const QStringList fields = identify.split(u' ');
        ASSERT_EQ(fields.size(), 3) << identify.toStdString();
        EXPECT_EQ(fields[0].toInt(), row.side) << row.value << " " << row.dpi;
        EXPECT_EQ(fields[1].toInt(), row.side);
        EXPECT_NEAR(fields[2].toDouble(), row.dpi, 0.05);
    }
}

#endif

// The plane drawn whole into one picture, as the export draws it a band at a time.
QImage ReferencePicture(const PlaneScene& scene, double widthMm, int side, ::Ink ink)
{
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    PlaneStyle style = PaperStyle(ink, widthMm, side / widthMm);
    style.scaleLabel = ScaleLabel::LeftOut;
    RenderPlane(painter, QRectF(0, 0, side, side), scene, style);
    return picture;
}

// PNG, drawn in bands and written as it goes, is the plane drawn whole, pixel for pixel: with a
// palette where it has at most 256 colours (every graph in black), in grey in monochrome, and in
// full colour where the smooth edges of several inks, or a background picture, give more.
TEST_F(PlaneExportTest, PngIsThePlaneDrawnWholeInItsOwnColours)
{
    struct Row {
        const char* name;
        ::Ink ink;
        bool black;
        bool background;
        QImage::Format format;
    };
    ExportSettings settings;
    settings.format = ExportFormat::Png;
    settings.size = ExportSize::WidthCentimetres;
    settings.value = 12;
    settings.dpi = 300;
    // 1417 pixels: three bands, the last one short.
    const int side = 1417;
    graphs::GraphRecords black = doc.records;
    for (graphs::GraphRecord& record : black) {
        record.color = 0;
    }
    for (const Row& row : {Row{"colour", ::Ink::Colour, false, false, QImage::Format_RGB32},
                           Row{"black", ::Ink::Colour, true, false, QImage::Format_Indexed8},
                           Row{"monochrome", ::Ink::Monochrome, false, false, QImage::Format_Grayscale8},
                           Row{"over a picture", ::Ink::Colour, false, true, QImage::Format_RGB32}}) {
        PlaneScene scene{doc.state, row.black ? black : doc.state.graphRecords,
                         row.background ? TestPicture().scaled(316, 316) : QImage()};
        settings.ink = row.ink;
        const QImage png(write(settings, scene, "plane.png"));
        ASSERT_EQ(png.width(), side) << row.name;
        EXPECT_EQ(png.format(), row.format) << row.name;
        QImage whole = ReferencePicture(scene, 120, side, row.ink);
        if (row.ink == ::Ink::Monochrome) {
            whole = whole.convertToFormat(QImage::Format_Grayscale8);
        }
        const QImage got = png.convertToFormat(QImage::Format_RGB32);
        whole = whole.convertToFormat(QImage::Format_RGB32);
        int different = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                different += got.pixel(x, y) != whole.pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(different, 0) << row.name;
    }
}

// Bad targets and sizes get an error and leave no file.
TEST_F(PlaneExportTest, FailuresAreToldAndLeaveNoFile)
{
    ExportSettings settings;
    settings.format = ExportFormat::Png;
    settings.size = ExportSize::WidthCentimetres;
    settings.value = 100;
    settings.dpi = 600;
    const QString big = dir.filePath(QStringLiteral("big.png"));
    EXPECT_EQ(ExportPlane(big, settings, doc.scene()), FileProblem::ExportTooLarge);
    EXPECT_FALSE(QFile::exists(big));
    settings.format = ExportFormat::Svg;
    EXPECT_EQ(ExportPlane(dir.filePath(QStringLiteral("none/plane.svg")), settings, doc.scene()),
              FileProblem::NoFolder);
    EXPECT_EQ(ExportPlane(dir.path(), settings, doc.scene()), FileProblem::IsFolder);
    EXPECT_FALSE(FileProblemText(FileProblem::ExportTooLarge).isEmpty());
}

}  // namespace
