// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing fitted to the paper, into a PDF file: the tick spacing measured on the page, the
// curves as vector paths, the header and the formula list as text.
#include "CupsServer.h"  // the real default printer of a Linux machine
#include "FittedPrint.h"
#include "FormulaText.h"
#include "PaperDocument.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace {

// The real default-printer path: the fitted page reaches a cups-pdf queue in vector.
// First in this file, since libcups must not have been asked before in the process.
TEST(FittedPrint, DefaultPrinterReceivesThePage)
{
    KURVIO_REQUIRE_TOOLS("pdffonts", "pdftocairo");
    CupsServer server;
    if (const QString why = server.makeDefault(); !why.isEmpty()) {
        GTEST_SKIP() << why.toStdString();
    }
    ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName(), "PDF");
    const QString folder = CupsPdfFolder();
    const bool folderExisted = QFileInfo(folder).isDir();
    const QString title = QStringLiteral("kurvio-fitted-%1-%2")
                              .arg(QCoreApplication::applicationPid())
                              .arg(QDateTime::currentMSecsSinceEpoch());
    PaperDocument doc;
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer.setDocName(title);
    FittedPrintSettings settings;
    settings.header = true;
    settings.title = title;
    ASSERT_TRUE(PrintFitted(printer, doc.scene(), settings));
    const QStringList printed = WaitForPdfs(folder, title);
    ASSERT_EQ(printed.size(), 1) << "no PDF in " << folder.toStdString() << "\n"
                                 << server.errorLog().toStdString();
    // cups-pdf rewrites the page through Ghostscript, which keeps text and curves but not the
    // text's character codes: the page holds an embedded font and Bezier curves, and no picture.
    const QString fonts = QString::fromUtf8(ToolOutput(QStringLiteral("pdffonts"), {printed.value(0)}));
    EXPECT_TRUE(fonts.contains(QStringLiteral(" yes "))) << fonts.toStdString();
    const QString svg = printed.value(0) + QStringLiteral(".svg");
    ToolOutput(QStringLiteral("pdftocairo"), {QStringLiteral("-svg"), printed.value(0), svg});
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_GE(bytes.count(" C "), 20);
    EXPECT_FALSE(bytes.contains("<image"));
    QFile::remove(svg);
    for (const QString& file : printed) {
        QFile::remove(file);
    }
    if (!folderExisted) {
        QDir().rmdir(folder);
    }
}

// Prints on A4 into a PDF file; the printer's margins are its own unless given (in mm).
QString PrintToPdf(const QTemporaryDir& dir, const PlaneScene& scene,
                   const FittedPrintSettings& settings, QPageLayout::Orientation orientation,
                   double margins = -1)
{
    const QString path = dir.filePath(QStringLiteral("print.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
    if (margins >= 0) {
        printer.setPageMargins(QMarginsF(margins, margins, margins, margins), QPageLayout::Millimeter);
    }
    EXPECT_TRUE(PrintFitted(printer, scene, settings));
    return path;
}

// The page's size and the box of everything printed on it, in mm, from the page rasterised at
// 150 dpi.
struct Inked {
    QSizeF page;
    QRectF ink;
};

Inked InkOnPage(const QString& pdf)
{
    constexpr int kDpi = 150;
    const QString stem = pdf + QStringLiteral("-ink");
    ToolOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kDpi),
                                            QStringLiteral("-gray"), QStringLiteral("-singlefile"),
                                            pdf, stem});
    const QImage page(stem + QStringLiteral(".pgm"));
    QRect ink;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 250) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    const double mm = 25.4 / kDpi;
    return {QSizeF(page.width() * mm, page.height() * mm),
            QRectF(ink.left() * mm, ink.top() * mm, (ink.width()) * mm, ink.height() * mm)};
}

// The words of the first page of a PDF with their boxes in mm (pdftotext -bbox), as the file
// holds them: a text that is cut where the page is clipped still has its whole box here.
std::vector<std::pair<QString, QRectF>> WordsOnPage(const QString& pdf)
{
    const QString html = QString::fromUtf8(ToolOutput(
        QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                      QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")}));
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    constexpr double kMmPerPoint = 25.4 / 72;
    std::vector<std::pair<QString, QRectF>> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(html)) {
        const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.emplace_back(m.captured(5), QRectF(from * kMmPerPoint, to * kMmPerPoint));
    }
    return words;
}

TEST(FittedPrint, OneUnitIsTenMillimetresWithHeaderAndFormulas)
{
    KURVIO_REQUIRE_TOOLS("pdfinfo", "pdftotext", "pdftoppm", "pdftocairo");
    QTemporaryDir dir;
    PaperDocument doc;
    FittedPrintSettings settings;
    settings.fit = FittedPrintSettings::Fit::UnitMillimetres;
    settings.unitMm = 10;
    settings.header = true;
    settings.title = QStringLiteral("二次関数の練習");
    settings.date = QDate(2026, 12, 24);
    settings.formulas = true;
    const QString pdf = PrintToPdf(dir, doc.scene(), settings, QPageLayout::Portrait);

    const QString info = QString::fromUtf8(ToolOutput(QStringLiteral("pdfinfo"), {pdf}));
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    const QString text = QString::fromUtf8(
        ToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")}));
    for (const QString& expected :
         {QStringLiteral("二次関数の練習"), QStringLiteral("名前:"), QStringLiteral("2026年12月24日"),
          QStringLiteral("グラフ1: y = x^2 - 2x - 3"), QStringLiteral("グラフ4: ")}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    }
    const TickSpacing ticks = MeasureTickSpacing(pdf, 10, 1);
    std::printf("[ print ] unit ticks at 1目盛 = 10 mm: %d gaps, mean %.3f mm, %.3f to %.3f mm\n",
                ticks.gaps, ticks.mean, ticks.smallest, ticks.largest);
    EXPECT_GE(ticks.gaps, 5);
    EXPECT_NEAR(ticks.smallest, 10, 0.2);
    EXPECT_NEAR(ticks.largest, 10, 0.2);

    // The curves are paths of Bezier pieces, and nothing is a picture.
    const QString svg = dir.filePath(QStringLiteral("print.svg"));
    ToolOutput(QStringLiteral("pdftocairo"), {QStringLiteral("-svg"), pdf, svg});
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_GE(bytes.count(" C "), 20);
    EXPECT_FALSE(bytes.contains("<image"));
}

// 用紙に合わせる: the plane as wide as the page allows inside the printer's printable area and
// 10 mm from the paper's edges, centred: 190 mm on A4 where the printer could print closer to the
// edge, the printable width where its margins are wider.
TEST(FittedPrint, FitToPageFillsThePageInsideItsMargins)
{
    KURVIO_REQUIRE_TOOLS("pdftoppm", "pdftotext");
    PaperDocument doc;
    FittedPrintSettings settings;
    settings.ink = Ink::Monochrome;
    for (const auto& [margins, widthMm] : {std::pair{0.0, 190.0}, std::pair{4.0, 190.0},
                                           std::pair{15.0, 180.0}}) {
        QTemporaryDir dir;
        const QString pdf = PrintToPdf(dir, doc.scene(), settings, QPageLayout::Portrait, margins);
        const double unitMm = widthMm / (4800.0 / 90);
        const TickSpacing ticks = MeasureTickSpacing(pdf, unitMm, 1);
        EXPECT_GE(ticks.gaps, 20) << margins;
        EXPECT_NEAR(ticks.mean, unitMm, 0.05) << "printer margins " << margins << " mm";
        const Inked inked = InkOnPage(pdf);
        const double edge = std::max(10.0, margins) - 0.3;
        EXPECT_GE(inked.ink.left(), edge) << margins;
        EXPECT_GE(inked.ink.top(), edge) << margins;
        EXPECT_GE(inked.page.width() - inked.ink.right(), edge) << margins;
        EXPECT_GE(inked.page.height() - inked.ink.bottom(), edge) << margins;
        EXPECT_NEAR(inked.ink.width(), widthMm, 0.5) << "the plane's axis spans the plane";
        const QString text = QString::fromUtf8(
            ToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")}));
        EXPECT_FALSE(text.contains(QStringLiteral("名前:")));
        EXPECT_TRUE(text.contains(QStringLiteral("y = 0.5 x + 2")));
        EXPECT_FALSE(text.contains(QStringLiteral("倍率"))) << "the magnification only when asked for";
    }
}

// At 1目盛 = 10 mm the plane is far wider than A4: every tick number and label that is printed
// lies wholly on the printed area, none cut at its edge (the x axis's -10 and 10 are left out,
// not cut to "0" and "1"), and so are the labels in the plane's corners.
TEST(FittedPrint, NumbersAndLabelsAreWholeOrLeftOut)
{
    KURVIO_REQUIRE_TOOLS("pdftotext");
    QTemporaryDir dir;
    PaperDocument doc;
    FittedPrintSettings settings;
    settings.fit = FittedPrintSettings::Fit::UnitMillimetres;
    settings.unitMm = 10;
    settings.scaleLabel = true;
    const QString pdf = PrintToPdf(dir, doc.scene(), settings, QPageLayout::Portrait, 0);
    EXPECT_FALSE(QString::fromUtf8(ToolOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}))
                     .contains(QStringLiteral("倍率")))
        << "the corner of a plane 53 cm wide";
    const QRectF printed(10, 10, 190, 277);
    const auto words = WordsOnPage(pdf);
    QStringList texts;
    for (const auto& [text, box] : words) {
        texts << text;
        EXPECT_TRUE(printed.adjusted(-0.2, -0.2, 0.2, 0.2).contains(box))
            << text.toStdString() << " at " << box.left() << ", " << box.top() << " - "
            << box.right() << ", " << box.bottom() << " mm";
    }
    // Across, 9.5 units each way fit on 190 mm: the numbers of -5 and 5 are there, those of the
    // x axis's -10 and 10 are not; up and down the numbers of -10 and 10 fit.
    EXPECT_GE(texts.count(QStringLiteral("5")), 2) << texts.join(u' ').toStdString();
    EXPECT_GE(texts.count(QStringLiteral("-5")), 2) << texts.join(u' ').toStdString();
    EXPECT_EQ(texts.count(QStringLiteral("10")), 1);
    EXPECT_EQ(texts.count(QStringLiteral("-10")), 1);
}

}  // namespace
