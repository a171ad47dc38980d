// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plane drawn again from its records, against the baseline of drawing the same four graphs on
// the canvas with their draw commands: the vector rendering at the canvas's size, the SVG that
// 画像をコピー adds to the clipboard, and a PDF and a 300-dpi PNG of 1目盛 = 5 mm. The PNG at
// 600 dpi (6299 x 6299 pixels) against the baseline of the export as it was before it drew in
// bands: the whole picture in memory, then Qt's PNG writer; and the peak of the resident memory
// that each takes above what the process held before.

#include "AppState.h"
#include "Canvas.h"
#include "DrawCommand.h"
#include "Module1.h"
#include "PaperCommands.h"
#include "PlaneExport.h"
#include "frmCircle.h"
#include "frmDiFunction.h"
#include "frmSphere.h"
#include "frmTriFunction.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <cmath>
#include <cstring>
#include <functional>

namespace {

struct Plane {
    AppState state;
    Canvas canvas;
    Module1 module{state, canvas};
    DrawContext context{state, module, canvas, nullptr};

    Plane()
    {
        AssignStartValues(state);
        state.colorFlag = Flag::on();
        state.tickFlag = Flag::on();
        state.tickNumberFlag = Flag::on();
        state.unitTickFlag = Flag::on();
        state.showFormulaFlag = Flag::on();
        state.showScaleFlag = Flag::on();
    }

    // A parabola, a cubic, a circle and an ellipse, the first with an erase.
    void drawFour()
    {
        DomainInput all;
        all.domainFlag = Flag::off();
        DiFunctionPlotter parabola(context, {{"1", "-2", "-3"}, all}, nullptr);
        RunDrawCommand(context, true, parabola);
        TriFunctionPlotter cubic(context, {{"0.1", "0", "-2", "1"}, all}, nullptr);
        RunDrawCommand(context, false, cubic);
        CirclePlotter circle(context, {"4", "2", "-3"}, nullptr);
        RunDrawCommand(context, false, circle);
        EllipsePlotter ellipse(context, {"2", "3", "-1", "2"}, nullptr);
        RunDrawCommand(context, false, ellipse);
    }

    PlaneScene scene() const { return {state, state.graphRecords, QImage()}; }
};

void BM_FourDrawCommandsOnTheCanvas(benchmark::State& bench)
{
    Plane plane;
    for (auto _ : bench) {
        plane.drawFour();
        benchmark::DoNotOptimize(plane.canvas.image().constBits());
    }
}

void BM_RenderAtCanvasSize(benchmark::State& bench)
{
    Plane plane;
    plane.drawFour();
    QImage image(316, 316, QImage::Format_RGB32);
    for (auto _ : bench) {
        image.fill(Qt::white);
        QPainter painter(&image);
        RenderPlane(painter, QRectF(0, 0, 316, 316), plane.scene(), {Ink::Colour, Edges::Sharp, 0});
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_ClipboardSvg(benchmark::State& bench)
{
    Plane plane;
    plane.drawFour();
    for (auto _ : bench) {
        benchmark::DoNotOptimize(ClipboardSvg(plane.scene()).size());
    }
}

void Export(benchmark::State& bench, ExportFormat format)
{
    Plane plane;
    plane.drawFour();
    ExportSettings settings;
    settings.format = format;
    const QString path = QDir::temp().filePath(QStringLiteral("kurvio-paper-bench.") + ExportExtension(format));
    for (auto _ : bench) {
        benchmark::DoNotOptimize(ExportPlane(path, settings, plane.scene()));
    }
    QFile::remove(path);
}

void BM_ExportPdf(benchmark::State& bench) { Export(bench, ExportFormat::Pdf); }
void BM_ExportPng300(benchmark::State& bench) { Export(bench, ExportFormat::Png); }

// The PNG export as it was: the whole picture drawn in memory, then written by Qt's PNG writer.
bool WholePicturePng(const QString& path, const ExportSettings& settings, const PlaneScene& scene)
{
    const double widthMm = PlaneWidthMm(settings, PlaneScale(scene));
    const int side = PngSide(widthMm, settings.dpi);
    QImage image(side, side, QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(settings.dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PlaneStyle style = PaperStyle(settings.ink, widthMm, side / widthMm);
        style.scaleLabel = ScaleLabel::LeftOut;
        RenderPlane(painter, QRectF(0, 0, side, side), scene, style);
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && QImageWriter(&file, "png").write(image) && file.commit();
}

ExportSettings Png600(Ink ink)
{
    ExportSettings settings;
    settings.format = ExportFormat::Png;
    settings.dpi = 600;
    settings.ink = ink;
    return settings;
}

void Png600(benchmark::State& bench, bool before, Ink ink)
{
    Plane plane;
    plane.drawFour();
    const QString path = QDir::temp().filePath(QStringLiteral("kurvio-paper-bench-600.png"));
    for (auto _ : bench) {
        if (before) {
            benchmark::DoNotOptimize(WholePicturePng(path, Png600(ink), plane.scene()));
        } else {
            benchmark::DoNotOptimize(ExportPlane(path, Png600(ink), plane.scene()));
        }
    }
    bench.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
    QFile::remove(path);
}

void BM_ExportPng600_Before(benchmark::State& bench) { Png600(bench, true, Ink::Colour); }
void BM_ExportPng600(benchmark::State& bench) { Png600(bench, false, Ink::Colour); }
void BM_ExportPng600Monochrome_Before(benchmark::State& bench) { Png600(bench, true, Ink::Monochrome); }
void BM_ExportPng600Monochrome(benchmark::State& bench) { Png600(bench, false, Ink::Monochrome); }

// A figure of /proc/self/status in MB (VmRSS, VmHWM); 0 where there is none (not Linux).
double StatusMegabytes(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key)) {
            return line.mid(static_cast<qsizetype>(std::strlen(key))).trimmed().split(' ').value(0).toDouble() / 1024;
        }
    }
    return 0;
}

// How far above the resident memory before it the export's peak goes: the kernel's high-water
// mark is set back to the present resident size first (clear_refs, 5).
double PeakGrowthMegabytes(const std::function<void()>& run)
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) {
        clear.write("5");
        clear.close();
    }
    const double before = StatusMegabytes("VmRSS:");
    run();
    return StatusMegabytes("VmHWM:") - before;
}

void BM_ExportPng600_PeakMemory(benchmark::State& bench)
{
    Plane plane;
    plane.drawFour();
    const QString path = QDir::temp().filePath(QStringLiteral("kurvio-paper-bench-peak.png"));
    double before = 0;
    double after = 0;
    for (auto _ : bench) {
        // The bands first, so that no memory the whole picture freed is there to be used again.
        after = PeakGrowthMegabytes([&] { ExportPlane(path, Png600(Ink::Colour), plane.scene()); });
        before = PeakGrowthMegabytes([&] { WholePicturePng(path, Png600(Ink::Colour), plane.scene()); });
    }
    bench.counters["before_peak_MB"] = before;
    bench.counters["peak_MB"] = after;
    QFile::remove(path);
}

BENCHMARK(BM_FourDrawCommandsOnTheCanvas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderAtCanvasSize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClipboardSvg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPng300)->Unit(benchmark::kMillisecond);
// First of the 600-dpi runs, before the large pictures of the others have grown the heap.
BENCHMARK(BM_ExportPng600_PeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ExportPng600_Before)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPng600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPng600Monochrome_Before)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPng600Monochrome)->Unit(benchmark::kMillisecond);

}  // namespace
