// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlaneExport.h"

#include "PlanePicture.h"
#include "ReplacingFile.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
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

// The look on paper of the ink and the magnification label of `look`, at the size and device.
PlaneStyle Scaled(const PlaneStyle& look, double widthMm, double devicePerMm)
{
    PlaneStyle style = PaperStyle(look.ink, widthMm, devicePerMm);
    style.scaleLabel = look.scaleLabel;
    return style;
}

PlaneStyle ExportLook(const ExportSettings& settings)
{
    PlaneStyle look;
    look.ink = settings.ink;
    look.scaleLabel = settings.scaleLabel ? ScaleLabel::Shown : ScaleLabel::LeftOut;
    return look;
}

bool WriteSvg([[maybe_unused]] QIODevice& device, [[maybe_unused]] const PlaneScene& scene,
              [[maybe_unused]] double widthMm, [[maybe_unused]] const PlaneStyle& look)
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
    RenderPlane(painter, QRectF(0, 0, side, side), scene, Scaled(look, widthMm, side / widthMm));
    return true;
#endif
}

bool WritePdf(QIODevice& device, const PlaneScene& scene, double widthMm, const PlaneStyle& look)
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
    RenderPlane(painter, QRectF(0, 0, side, side), scene, Scaled(look, widthMm, side / widthMm));
    return painter.end();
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

FileProblem ExportPlane(const QString& path, const ExportSettings& settings, const PlaneScene& scene,
                        ExportProgress* progress)
{
    const double widthMm = PlaneWidthMm(settings, PlaneScale(scene));
    if (settings.format == ExportFormat::Png && PngSide(widthMm, settings.dpi) > kLargestPngSide) {
        return FileProblem::ExportTooLarge;
    }
    if (const FileProblem problem = WriteTargetProblem(path); problem != FileProblem::None) {
        return problem;
    }
    ReplacingFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.problem();
    }
    const PlaneStyle look = ExportLook(settings);
    bool written = true;
    switch (settings.format) {
    case ExportFormat::Svg:
        written = WriteSvg(file, scene, widthMm, look);
        break;
    case ExportFormat::Pdf:
        written = WritePdf(file, scene, widthMm, look);
        break;
    case ExportFormat::Png: {
        const int side = PngSide(widthMm, settings.dpi);
        written = WritePlanePng(file, scene, Scaled(look, widthMm, side / widthMm), side,
                                settings.dpi, progress);
        break;
    }
    }
    if (progress != nullptr && progress->cancelled()) {
        // The new file goes; whatever the target held stays.
        return FileProblem::None;
    }
    if (file.problem() != FileProblem::None) {
        return file.problem();
    }
    if (!written) {
        return FileProblem::WriteFailed;
    }
    if (progress != nullptr) {
        progress->advance(1);
    }
    return file.commit();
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
    PlaneStyle look;
    look.ink = ink;
    WriteSvg(buffer, scene, widthMm, look);
    return bytes;
}
