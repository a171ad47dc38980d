// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The line's and the quadratic's 16 000 points and a domain draw with dotted runs, each through
// PlotOverDomain and the canvas, against a raw loop that computes the same points and writes the
// same QImage pixels directly.

#include "AppState.h"
#include "Canvas.h"
#include "Domain.h"
#include "Palette.h"
#include "VectorState.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <cmath>
#include <vector>

namespace {

constexpr double kA = 1;
constexpr double kB = 0;
constexpr double kC = -4;
constexpr double kS = 1;

void QuadraticPoint(double x, double& canvasX, double& canvasY)
{
    canvasX = 2400 + (kS * 90) * x;
    canvasY = 2400 - ((kA * kS) * 90) * (x * x) - ((kB * kS) * 90) * x - (kS * 90) * kC;
}

// y = 2x - 1.
void LinePoint(double x, double& canvasX, double& canvasY)
{
    canvasX = 2400 + (kS * 90) * x;
    canvasY = 2400 - ((2 * kS) * 90) * x - (kS * 90) * -1;
}

struct Run {
    double start;
    double end;
    double step;
};

// The same points written straight into an image: narrowed to 32 bits, rounded, clipped. The
// coefficients are small, so the narrowing is defined without a range check. The loop starts from
// the same clean vector state as the plotter's runs.
template <class Point>
void RawRuns(QImage& image, const std::vector<Run>& runs, Point point)
{
    const QRgb rgb = PaletteColor(0);
    CleanVectorState();
    for (const Run& run : runs) {
        for (double x = run.start; !(x > run.end); x += run.step) {
            double cx = 0;
            double cy = 0;
            point(x, cx, cy);
            const float fx = static_cast<float>(cx);
            const float fy = static_cast<float>(cy);
            // Points well off the canvas need no rounding.
            if (!(fx > -8 && fx < 4800 && fy > -8 && fy < 4800)) {
                continue;
            }
            const double px = std::floor(fx * 316.0 / 4800 + 0.5);
            const double py = std::floor(fy * 316.0 / 4800 + 0.5);
            if (px >= 0 && px < 316 && py >= 0 && py < 316) {
                reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(py)))[static_cast<int>(px)] =
                    rgb;
            }
        }
    }
}

struct DomainScene {
    AppState state;
    Canvas canvas;
    DomainInput domain;

    explicit DomainScene(bool restricted)
        : domain{QStringLiteral("-2"), QStringLiteral("3"), Relation::Less, Relation::Less,
                 restricted ? Flag::on() : Flag::off(), Flag::on()}
    {
        AssignStartValues(state);
        canvas.setForeColor(0);
    }
};

const std::vector<Run> kFullRange = {{-80, 80, SolidStep}};
const std::vector<Run> kDomainRuns = {
    {-2, 3, SolidStep}, {-80, -2, DottedStep}, {3, 80, DottedStep}};

void BM_LineRawPixels(benchmark::State& state)
{
    QImage image(316, 316, QImage::Format_RGB32);
    image.fill(PaletteColor(15));
    for (auto _ : state) {
        RawRuns(image, kFullRange, LinePoint);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_LineRawPixels)->Unit(benchmark::kMicrosecond);

void BM_LinePlotOverDomain(benchmark::State& state)
{
    DomainScene scene(false);
    for (auto _ : state) {
        PlotOverDomain(scene.canvas, scene.state, scene.domain, LinePoint, SolidStep, nullptr);
        benchmark::DoNotOptimize(scene.canvas.image().constBits());
    }
}
BENCHMARK(BM_LinePlotOverDomain)->Unit(benchmark::kMicrosecond);

void BM_QuadraticRawPixels(benchmark::State& state)
{
    QImage image(316, 316, QImage::Format_RGB32);
    image.fill(PaletteColor(15));
    for (auto _ : state) {
        RawRuns(image, kFullRange, QuadraticPoint);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_QuadraticRawPixels)->Unit(benchmark::kMicrosecond);

void BM_QuadraticPlotOverDomain(benchmark::State& state)
{
    DomainScene scene(false);
    for (auto _ : state) {
        PlotOverDomain(scene.canvas, scene.state, scene.domain, QuadraticPoint, SolidStep, nullptr);
        benchmark::DoNotOptimize(scene.canvas.image().constBits());
    }
}
BENCHMARK(BM_QuadraticPlotOverDomain)->Unit(benchmark::kMicrosecond);

void BM_DomainDottedRawPixels(benchmark::State& state)
{
    QImage image(316, 316, QImage::Format_RGB32);
    image.fill(PaletteColor(15));
    for (auto _ : state) {
        RawRuns(image, kDomainRuns, QuadraticPoint);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DomainDottedRawPixels)->Unit(benchmark::kMicrosecond);

void BM_DomainDottedPlotOverDomain(benchmark::State& state)
{
    DomainScene scene(true);
    for (auto _ : state) {
        PlotOverDomain(scene.canvas, scene.state, scene.domain, QuadraticPoint, SolidStep, nullptr);
        benchmark::DoNotOptimize(scene.canvas.image().constBits());
    }
}
BENCHMARK(BM_DomainDottedPlotOverDomain)->Unit(benchmark::kMicrosecond);

}  // namespace
