// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlaneExport.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#ifdef KURVIO_SVG
#include <QSvgGenerator>
#endif

#include <cmath>

namespace {

constexpr double kMmPerInch = 25.4;
// The vector writers' resolution: a plane's size in their units is then within 0.02 mm.
constexpr int kVectorDpi = 1200;
// The width of every line and the height of the text on paper, at most.
constexpr double kPenMm = 0.3;
constexpr double kTextMm = 4;

bool WriteSvg([[maybe_unused]] QIODevice& device, [[maybe_unused]] const PlaneScene& scene,
              [[maybe_unused]] double widthMm, [[maybe_unused]] Ink ink)
{
#ifndef KURVIO_SVG
    return false;
#else
    const int side = std::max(1, static_cast<int>(std::lround(widthMm / kMmPerInch * kVectorDpi)));
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setResolution(kVectorDpi);
    svg.setSize(QSize(side, side));
    svg.setViewBox(QRect(0, 0, side, side));
    svg.setTitle(QStringLiteral("Kurvio"));
    QPainter painter(&svg);
    RenderPlane(painter, QRectF(0, 0, side, side), scene,
                PaperStyle(ink, widthMm, side / widthMm));
    return true;
#endif
}

bool WritePdf(QIODevice& device, const PlaneScene& scene, double widthMm, Ink ink)
{
    QPdfWriter pdf(&device);
    pdf.setCreator(QStringLiteral("Kurvio"));
    pdf.setTitle(QStringLiteral("Kurvio"));
    pdf.setResolution(kVectorDpi);
    pdf.setPageSize(QPageSize(QSizeF(widthMm, widthMm), QPageSize::Millimeter, QString(),
                              QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return false;
    }
    const double side = widthMm / kMmPerInch * kVectorDpi;
    RenderPlane(painter, QRectF(0, 0, side, side), scene,
                PaperStyle(ink, widthMm, side / widthMm));
    return painter.end();
}

bool WritePng(QIODevice& device, const PlaneScene& scene, double widthMm, Ink ink, int dpi)
{
    const int side = PngSide(widthMm, dpi);
    QImage image(side, side, QImage::Format_RGB32);
    if (image.isNull()) {
        return false;
    }
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        RenderPlane(painter, QRectF(0, 0, side, side), scene,
                    PaperStyle(ink, widthMm, side / widthMm));
    }
    QImageWriter writer(&device, "png");
    return writer.write(image);
}

}  // namespace

PlaneStyle PaperStyle(Ink ink, double widthMm, double devicePerMm)
{
    // As the canvas shows it at its size, unless that is thicker than a fine pen or taller than
    // the text of a worksheet.
    const double canvasPixelMm = widthMm / 316;
    return {ink, Edges::Smooth, std::min(canvasPixelMm, kPenMm) * devicePerMm,
            std::min(13 * canvasPixelMm, kTextMm) * devicePerMm};
}

double PlaneWidthMm(const ExportSettings& settings, double scale)
{
    if (settings.size == ExportSize::WidthCentimetres) {
        return settings.value * 10;
    }
    return 4800 / (90 * scale) * settings.value;
}

int PngSide(double widthMm, int dpi)
{
    return static_cast<int>(std::lround(widthMm / kMmPerInch * dpi));
}

QString ExportExtension(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Svg:
        return QStringLiteral("svg");
    case ExportFormat::Pdf:
        return QStringLiteral("pdf");
    case ExportFormat::Png:
        break;
    }
    return QStringLiteral("png");
}

FileProblem ExportPlane(const QString& path, const ExportSettings& settings, const PlaneScene& scene)
{
    const double widthMm = PlaneWidthMm(settings, PlaneScale(scene));
    if (settings.format == ExportFormat::Png && PngSide(widthMm, settings.dpi) > kLargestPngSide) {
        return FileProblem::ExportTooLarge;
    }
    if (const FileProblem problem = WriteTargetProblem(path); problem != FileProblem::None) {
        return problem;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return FileProblem::CannotCreate;
    }
    bool written = true;
    switch (settings.format) {
    case ExportFormat::Svg:
        written = WriteSvg(file, scene, widthMm, settings.ink);
        break;
    case ExportFormat::Pdf:
        written = WritePdf(file, scene, widthMm, settings.ink);
        break;
    case ExportFormat::Png:
        written = WritePng(file, scene, widthMm, settings.ink, settings.dpi);
        break;
    }
    if (!written || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return FileProblem::WriteFailed;
    }
    return file.commit() ? FileProblem::None : FileProblem::WriteFailed;
}

bool SvgExportAvailable()
{
#ifdef KURVIO_SVG
    return true;
#else
    return false;
#endif
}

QByteArray PlaneSvg(const PlaneScene& scene, double widthMm, Ink ink)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    WriteSvg(buffer, scene, widthMm, ink);
    return bytes;
}
