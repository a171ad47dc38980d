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
#include <QTemporaryDir>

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

QString PrintToPdf(const QTemporaryDir& dir, const PlaneScene& scene,
                   const FittedPrintSettings& settings, QPageLayout::Orientation orientation,
                   double* printableWidthMm = nullptr)
{
    const QString path = dir.filePath(QStringLiteral("print.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
    EXPECT_TRUE(PrintFitted(printer, scene, settings));
    if (printableWidthMm != nullptr) {
        *printableWidthMm = printer.pageRect(QPrinter::Millimeter).width();
    }
    return path;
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
          QStringLiteral("グラフ1: y = x^2 - 2x - 3 (-1 ≦ x < 2)"), QStringLiteral("グラフ4: ")}) {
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

// 用紙に合わせる: the plane as wide as the printable part of the page, centred.
TEST(FittedPrint, FitToPageFillsThePrintableWidth)
{
    KURVIO_REQUIRE_TOOLS("pdftoppm", "pdftotext");
    QTemporaryDir dir;
    PaperDocument doc;
    FittedPrintSettings settings;
    settings.ink = Ink::Monochrome;
    double printable = 0;
    const QString pdf = PrintToPdf(dir, doc.scene(), settings, QPageLayout::Portrait, &printable);
    const double unitMm = printable / (4800.0 / 90);
    const TickSpacing ticks = MeasureTickSpacing(pdf, unitMm, 1);
    EXPECT_GE(ticks.gaps, 20);
    EXPECT_NEAR(ticks.mean, unitMm, 0.05);
    const QString text = QString::fromUtf8(
        ToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")}));
    EXPECT_FALSE(text.contains(QStringLiteral("名前:")));
    EXPECT_TRUE(text.contains(QStringLiteral("y = 0.5 x + 2")));
}

}  // namespace
