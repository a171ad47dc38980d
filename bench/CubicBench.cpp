// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cubic's unrestricted run (160 000 points) through the domain rule and the canvas, against
// a raw loop that computes the same points and writes the same QImage pixels directly; and four
// cubics at 50 % with every display option on, as full draw commands, against one 60 Hz frame.

#include "AppState.h"
#include "Canvas.h"
#include "Domain.h"
#include "DrawCommand.h"
#include "Module1.h"
#include "Palette.h"
#include "VectorState.h"
#include "frmTriFunction.h"

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPushButton>

#include <cfloat>
#include <chrono>
#include <cmath>
#include <memory>

namespace {

// One frame at 60 Hz.
constexpr double kFrameSeconds = 0.0167;

// y = x^3 - 3x + 1 at 100 %.
void CubicState(AppState& state)
{
    AssignStartValues(state);
    state.coefX3 = 1;
    state.coefX2 = 0;
    state.coefX1 = -3;
    state.coefX0 = 1;
}

void BM_CubicRun_PlotOverDomain(benchmark::State& bench)
{
    AppState state;
    CubicState(state);
    Canvas canvas;
    canvas.setForeColor(4);
    DomainInput domain;
    domain.domainFlag = state.domainFlag;
    const CanvasPointOf point = [&state](double x, double& cx, double& cy) {
        CubicCanvasPoint(state, x, cx, cy);
    };
    for (auto _ : bench) {
        PlotOverDomain(canvas, state, domain, point, 0.001, nullptr);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(BM_CubicRun_PlotOverDomain)->Unit(benchmark::kMillisecond);

void BM_CubicRun_RawPixels(benchmark::State& bench)
{
    AppState state;
    CubicState(state);
    QImage image(Canvas::kPixels, Canvas::kPixels, QImage::Format_RGB32);
    image.fill(PaletteColor(15));
    const QRgb rgb = PaletteColor(4);
    const auto toPixel = [](double units, int& pixel) {
        if (!(std::fabs(units) <= FLT_MAX)) {
            return false;
        }
        const double p = std::floor(static_cast<float>(units) * 316.0 / 4800 + 0.5);
        if (!(p >= 0 && p < Canvas::kPixels)) {
            return false;
        }
        pixel = static_cast<int>(p);
        return true;
    };
    for (auto _ : bench) {
        // From the same clean vector state as the plotter's run.
        CleanVectorState();
        for (double x = -80; !(x > 80); x += 0.001) {
            double cx = 0;
            double cy = 0;
            CubicCanvasPoint(state, x, cx, cy);
            int px = 0;
            int py = 0;
            if (toPixel(cx, px) && toPixel(cy, py)) {
                reinterpret_cast<QRgb*>(image.scanLine(py))[px] = rgb;
            }
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_CubicRun_RawPixels)->Unit(benchmark::kMillisecond);

// One iteration: erase, then four cubics drawn by the dialog's draw button at 50 %, with ticks,
// tick numbers, unit ticks, formula labels, the magnification label and colours. The counter
// frame_share is the iteration's time as a share of a 16.7 ms frame.
void BM_FourCubicsAllOptions(benchmark::State& bench)
{
    AppState state;
    AssignStartValues(state);
    state.scaleFactor = 0.5;
    for (Flag* flag : {&state.colorFlag, &state.tickFlag, &state.tickNumberFlag,
                       &state.unitTickFlag, &state.showFormulaFlag, &state.showScaleFlag}) {
        *flag = Flag::on();
    }
    Canvas canvas;
    Module1 module(state, canvas);
    DrawContext context{state, module, canvas, nullptr};
    frmTriFunction dialog(context, nullptr);
    auto* cmdDraw = dialog.findChild<QPushButton*>(QStringLiteral("cmdDraw"));
    const char* const cubics[4][4] = {
        {"1", "", "-3", "1"}, {"-2", "1", "4", "-5"}, {"0.5", "-1", "", "2"}, {"100", "", "", ""}};
    const char* const boxes[4] = {"Text1", "Text2", "Text3", "Text4"};
    std::chrono::duration<double> spent{0};
    for (auto _ : bench) {
        const auto start = std::chrono::steady_clock::now();
        module.ClearFigure();
        for (const auto& cubic : cubics) {
            for (int i = 0; i < 4; ++i) {
                dialog.findChild<QLineEdit*>(QString::fromLatin1(boxes[i]))->setText(cubic[i]);
            }
            cmdDraw->click();
        }
        benchmark::DoNotOptimize(canvas.image().constBits());
        spent += std::chrono::steady_clock::now() - start;
    }
    bench.counters["frame_share"] =
        spent.count() / static_cast<double>(bench.iterations()) / kFrameSeconds;
}
BENCHMARK(BM_FourCubicsAllOptions)->Unit(benchmark::kMillisecond);

}  // namespace
