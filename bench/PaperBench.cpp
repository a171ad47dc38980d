// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plane drawn again from its records, against the baseline of drawing the same four graphs on
// the canvas with their draw commands: the vector rendering at the canvas's size, the SVG that
// 画像をコピー adds to the clipboard, and a PDF and a 300-dpi PNG of 1目盛 = 5 mm.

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
#include <QImage>
#include <QPainter>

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

BENCHMARK(BM_FourDrawCommandsOnTheCanvas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderAtCanvasSize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClipboardSvg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPng300)->Unit(benchmark::kMillisecond);

}  // namespace
