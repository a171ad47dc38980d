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
// The distance between the dots of a dotted continuation, along the curve.
constexpr double kDotSpacingMm = 1.5;

// The look on paper of the ink, the magnification label and the notation of `look`, at the
// size and device.
PlaneStyle Scaled(const PlaneStyle& look, double widthMm, double devicePerMm)
{
    PlaneStyle style = PaperStyle(look.ink, widthMm, devicePerMm);
    style.scaleLabel = look.scaleLabel;
    style.notation = look.notation;
    return style;
}

PlaneStyle ExportLook(const ExportSettings& settings)
{
    PlaneStyle look;
    look.ink = settings.ink;
    look.scaleLabel = settings.scaleLabel ? ScaleLabel::Shown : ScaleLabel::LeftOut;
    return WithNotation(look, settings.paper);
}

bool WriteSvg([[maybe_unused]] QIODevice& device, [[maybe_unused]] const PlaneScene& scene,
              [[maybe_unused]] const QSizeF& sizeMm, [[maybe_unused]] const PlaneStyle& look,
              [[maybe_unused]] const PaperView& paper)
{
#ifndef KURVIO_SVG
    return false;
#else
    const auto units = [](double mm) {
        return std::max(1, static_cast<int>(std::lround(mm / kMmPerInch * kVectorDpi)));
    };
    const QSize size(units(sizeMm.width()), units(sizeMm.height()));
    const double perMm = size.width() / sizeMm.width();
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setResolution(kVectorDpi);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("Kurvio"));
    QPainter painter(&svg);
    RenderPlane(painter, QRectF(QPointF(0, 0), size), scene, Scaled(look, sizeMm.width(), perMm),
                PaperPlaneView(paper, perMm));
    return true;
#endif
}

bool WritePdf(QIODevice& device, const PlaneScene& scene, const QSizeF& sizeMm,
              const PlaneStyle& look, const PaperView& paper)
{
    QPdfWriter pdf(&device);
    pdf.setCreator(QStringLiteral("Kurvio"));
    pdf.setTitle(QStringLiteral("Kurvio"));
    pdf.setResolution(kVectorDpi);
    pdf.setPageSize(QPageSize(sizeMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return false;
    }
    const QSizeF size(sizeMm.width() / kMmPerInch * kVectorDpi, sizeMm.height() / kMmPerInch * kVectorDpi);
    const double perMm = size.width() / sizeMm.width();
    RenderPlane(painter, QRectF(QPointF(0, 0), size), scene, Scaled(look, sizeMm.width(), perMm),
                PaperPlaneView(paper, perMm));
    return painter.end();
}

}  // namespace

PlaneStyle PaperStyle(Ink ink, double widthMm, double devicePerMm)
{
    // As the canvas shows it at its size, unless that is thicker than a fine pen or taller than
    // the text of a worksheet.
    const double canvasPixelMm = widthMm / 316;
    PlaneStyle style{ink, Edges::Smooth, std::min(canvasPixelMm, kPenMm) * devicePerMm,
                     std::min(13 * canvasPixelMm, kTextMm) * devicePerMm};
    style.dotSpacing = kDotSpacingMm * devicePerMm;
    style.labels = LabelPlace::ClearOfCurves;
    return style;
}

double PlaneWidthMm(const ExportSettings& settings, double scale)
{
    if (settings.size == ExportSize::WidthCentimetres) {
        return settings.value * 10;
    }
    return 4800 / (90 * scale) * settings.value;
}

QSizeF PlaneSizeMm(const ExportSettings& settings, double scale)
{
    const std::optional<QRectF> area = PaperArea(settings.paper);
    if (!area) {
        const double side = PlaneWidthMm(settings, scale);
        return {side, side};
    }
    if (settings.size == ExportSize::WidthCentimetres) {
        return {settings.value * 10, settings.value * 10 / PaperAspect(settings.paper)};
    }
    return {area->width() * settings.value, area->height() * settings.value};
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
    const QSizeF sizeMm = PlaneSizeMm(settings, PlaneScale(scene));
    const QSize pngSize(PngSide(sizeMm.width(), settings.dpi), PngSide(sizeMm.height(), settings.dpi));
    if (settings.format == ExportFormat::Png &&
        (std::max(pngSize.width(), pngSize.height()) > kLargestPngSide || pngSize.isEmpty())) {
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
        written = WriteSvg(file, scene, sizeMm, look, settings.paper);
        break;
    case ExportFormat::Pdf:
        written = WritePdf(file, scene, sizeMm, look, settings.paper);
        break;
    case ExportFormat::Png: {
        const double perMm = pngSize.width() / sizeMm.width();
        written = WritePlanePng(file, scene, Scaled(look, sizeMm.width(), perMm),
                                PaperPlaneView(settings.paper, perMm), pngSize, settings.dpi,
                                progress);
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

QByteArray PlaneSvg(const PlaneScene& scene, double widthMm, Ink ink, Notation notation)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PlaneStyle look;
    look.ink = ink;
    look.notation = notation;
    WriteSvg(buffer, scene, QSizeF(widthMm, widthMm), look, PaperView{});
    return bytes;
}
