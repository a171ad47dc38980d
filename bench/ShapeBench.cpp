// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The vertical line, two circles and an ellipse as real draw commands through the canvas (the
// whole command, and the plotter's own step alone), each next to a raw loop that writes the same
// pixels straight into a QImage. Text needs a GUI application, so this executable has its own main.

#include "AppState.h"
#include "CanvasDescription.h"
#include "FormulaText.h"
#include "SolidDomain.h"
#include "Canvas.h"
#include "DrawCommand.h"
#include "Module1.h"
#include "Palette.h"
#include "frmCircle.h"
#include "frmSphere.h"
#include "frmX.h"
#include "VectorState.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <cmath>
#include <utility>
#include <vector>

namespace {

struct Plane {
    AppState state;
    Canvas canvas;
    Module1 module{state, canvas};
    DrawContext context{state, module, canvas, nullptr};
    Plane() { AssignStartValues(state); }
};

QImage WhiteImage()
{
    QImage image(316, 316, QImage::Format_RGB32);
    image.fill(PaletteColor(15));
    return image;
}

// The pixels of an image that are not white.
std::vector<std::pair<int, int>> ChangedPixels(const QImage& image)
{
    std::vector<std::pair<int, int>> pixels;
    for (int y = 0; y < 316; ++y) {
        for (int x = 0; x < 316; ++x) {
            if (image.pixel(x, y) != PaletteColor(15)) {
                pixels.emplace_back(x, y);
            }
        }
    }
    return pixels;
}

// The pixels a plotter's own steps change on an empty canvas.
template <class MakePlotter>
std::vector<std::pair<int, int>> PixelsOfPlot(MakePlotter make)
{
    Plane plane;
    auto plotter = make(plane.context);
    plotter.checkBeforeAxes();
    plotter.plot();
    return ChangedPixels(plane.canvas.image());
}

template <class MakePlotter>
void RunCommand(benchmark::State& bench, MakePlotter make)
{
    Plane plane;
    for (auto _ : bench) {
        auto plotter = make(plane.context);
        benchmark::DoNotOptimize(RunDrawCommand(plane.context, true, plotter));
    }
}

template <class MakePlotter>
void RunPlot(benchmark::State& bench, MakePlotter make)
{
    Plane plane;
    for (auto _ : bench) {
        auto plotter = make(plane.context);
        plotter.checkBeforeAxes();
        benchmark::DoNotOptimize(plotter.plot());
        benchmark::DoNotOptimize(plane.canvas.image().constBits());
    }
}

template <class MakePlotter>
void RunRaw(benchmark::State& bench, MakePlotter make)
{
    const auto pixels = PixelsOfPlot(make);
    QImage image = WhiteImage();
    const QRgb rgb = PaletteColor(0);
    for (auto _ : bench) {
        CleanVectorState();
        for (const auto& [x, y] : pixels) {
            reinterpret_cast<QRgb*>(image.scanLine(y))[x] = rgb;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    bench.counters["pixels"] = static_cast<double>(pixels.size());
}

auto VerticalLine(DrawContext& context) { return XPlotter(context, QStringLiteral("10")); }
auto Circle20(DrawContext& context)
{
    return CirclePlotter(context, {QStringLiteral("20"), QString(), QString()}, nullptr);
}
auto Circle1e9(DrawContext& context)
{
    return CirclePlotter(context, {QStringLiteral("1E9"), QString(), QString()}, nullptr);
}
// Semi-axes 2 across and 3 up, about (1, -1).
auto Ellipse23(DrawContext& context)
{
    return EllipsePlotter(context,
                          {QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1"),
                           QStringLiteral("-1")},
                          nullptr);
}

// A canvas coordinate as the canvas takes it: narrowed to 32 bits, in pixels.
double InPixels(double units)
{
    return static_cast<double>(static_cast<float>(units)) * 316 / 4800;
}

// An outline sampled as the canvas samples circles, once per pixel column and once per pixel row,
// written straight into the image (centre and radii in pixels).
void RawOutline(QImage& image, double cx, double cy, double rx, double ry)
{
    const QRgb rgb = PaletteColor(0);
    const auto put = [&image, rgb](double x, double y) {
        const int px = static_cast<int>(std::floor(x + 0.5));
        const int py = static_cast<int>(std::floor(y + 0.5));
        if (px >= 0 && px < 316 && py >= 0 && py < 316) {
            reinterpret_cast<QRgb*>(image.scanLine(py))[px] = rgb;
        }
    };
    for (int i = 0; i < 316; ++i) {
        const double t = (i - cx) / rx;
        if (std::fabs(t) <= 1) {
            const double h = ry * std::sqrt(1 - t * t);
            put(i, cy - h);
            put(i, cy + h);
        }
        const double u = (i - cy) / ry;
        if (std::fabs(u) <= 1) {
            const double w = rx * std::sqrt(1 - u * u);
            put(cx - w, i);
            put(cx + w, i);
        }
    }
}

// The raw outline loop for a plotter's shape, from the same clean vector state as the plotter's
// step; the run fails unless the loop writes exactly the plotter's pixels.
template <class MakePlotter>
void RunRawOutline(benchmark::State& bench, MakePlotter make, double cx, double cy, double rx,
                   double ry)
{
    QImage image = WhiteImage();
    RawOutline(image, cx, cy, rx, ry);
    const auto pixels = PixelsOfPlot(make);
    if (ChangedPixels(image) != pixels) {
        bench.SkipWithError("the raw loop does not write the plotter's pixels");
        return;
    }
    for (auto _ : bench) {
        CleanVectorState();
        RawOutline(image, cx, cy, rx, ry);
        benchmark::DoNotOptimize(image.constBits());
    }
    bench.counters["pixels"] = static_cast<double>(pixels.size());
}

// The 4801 pixels of x = 10 the way the plotter computes them, written without the canvas.
void BM_VerticalLineRawLoop(benchmark::State& bench)
{
    QImage image = WhiteImage();
    const QRgb rgb = PaletteColor(0);
    for (auto _ : bench) {
        // From the same clean vector state as the plotter's step.
        CleanVectorState();
        const float x = static_cast<float>(2400 + 90.0 * 10);
        const int px = static_cast<int>(std::floor(x * 316.0 / 4800 + 0.5));
        for (int y = 0; y <= 4800; ++y) {
            const int py = static_cast<int>(std::floor(static_cast<float>(y) * 316.0 / 4800 + 0.5));
            if (px >= 0 && px < 316 && py >= 0 && py < 316) {
                reinterpret_cast<QRgb*>(image.scanLine(py))[px] = rgb;
            }
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_VerticalLineCommand(benchmark::State& bench) { RunCommand(bench, VerticalLine); }

// What a screen reader is told after each command, for a full canvas of four graphs (one with a
// domain): next to the cheapest draw command it follows.
void BM_DescribeFourGraphs(benchmark::State& bench)
{
    const auto record = [](graphs::Kind kind, std::vector<graphs::Rational> coefficients,
                           int slot) {
        graphs::GraphRecord r;
        r.kind = kind;
        r.coefficients = std::move(coefficients);
        r.slot = slot;
        r.color = slot;
        return r;
    };
    graphs::GraphRecords records{
        record(graphs::Kind::Quadratic, {1, -2, -3}, 1),
        record(graphs::Kind::Cubic, {1, 0, -3, 0}, 2),
        record(graphs::Kind::Circle, {4, 1, -1}, 3),
        record(graphs::Kind::Ellipse, {3, 2, 0, 0}, 4),
    };
    records[0].domain = graphs::MakeDomain(QStringLiteral("-1"), QStringLiteral("2"),
                                           graphs::Relation::LessOrEqual, graphs::Relation::Less,
                                           true, true);
    for (auto _ : bench) {
        benchmark::DoNotOptimize(DescribeCanvas({records, false, 1.0}, FormulaText));
    }
}
void BM_VerticalLinePlot(benchmark::State& bench) { RunPlot(bench, VerticalLine); }
void BM_Circle20Command(benchmark::State& bench) { RunCommand(bench, Circle20); }
void BM_Circle20Plot(benchmark::State& bench) { RunPlot(bench, Circle20); }
void BM_Circle20RawPixels(benchmark::State& bench) { RunRaw(bench, Circle20); }
void BM_Circle20RawLoop(benchmark::State& bench)
{
    const double r = InPixels(90 * 20);
    RunRawOutline(bench, Circle20, InPixels(2400), InPixels(2400), r, r);
}
void BM_Circle1e9Command(benchmark::State& bench) { RunCommand(bench, Circle1e9); }
void BM_Circle1e9Plot(benchmark::State& bench) { RunPlot(bench, Circle1e9); }
void BM_Circle1e9RawPixels(benchmark::State& bench) { RunRaw(bench, Circle1e9); }
void BM_Ellipse23Plot(benchmark::State& bench) { RunPlot(bench, Ellipse23); }
void BM_Ellipse23RawLoop(benchmark::State& bench)
{
    // The longer semi-axis is the radius, vertical at aspect 3 / 2.
    const double r = InPixels(90 * 3);
    const double aspect = static_cast<float>(3.0 / 2.0);
    RunRawOutline(bench, Ellipse23, InPixels(2400 + 90 * 1), InPixels(2400 + 90 * 1), r / aspect,
                  r);
}

BENCHMARK(BM_VerticalLineRawLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VerticalLinePlot)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VerticalLineCommand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DescribeFourGraphs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Circle20RawPixels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Circle20RawLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Circle20Plot)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Circle20Command)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Circle1e9RawPixels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Circle1e9Plot)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Circle1e9Command)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ellipse23RawLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ellipse23Plot)->Unit(benchmark::kMicrosecond);

}  // namespace
