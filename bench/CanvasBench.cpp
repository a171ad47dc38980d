// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Setting the 160 000 points of an unrestricted cubic run through the canvas, against a raw loop
// that computes the same points and writes the same QImage pixels directly, both from a clean
// vector state.

#include "Canvas.h"
#include "Palette.h"
#include "VectorState.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>

namespace {

double CubicY(double x) { return 2400 - 90 * x * x * x - (90 * -3.0) * x; }

void BM_CubicRunRawPixels(benchmark::State& state)
{
    QImage image(316, 316, QImage::Format_RGB32);
    image.fill(PaletteColor(15));
    const QRgb rgb = PaletteColor(0);
    for (auto _ : state) {
        CleanVectorState();
        int points = 0;
        for (double x = -80; x <= 80; x += 0.001) {
            const float cx = static_cast<float>(2400 + 90 * x);
            const float cy = static_cast<float>(CubicY(x));
            const double px = std::floor(cx * 316.0 / 4800 + 0.5);
            const double py = std::floor(cy * 316.0 / 4800 + 0.5);
            if (px >= 0 && px < 316 && py >= 0 && py < 316) {
                reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(py)))[static_cast<int>(px)] = rgb;
            }
            ++points;
        }
        benchmark::DoNotOptimize(points);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_CubicRunRawPixels)->Unit(benchmark::kMillisecond);

void BM_CubicRunCanvas(benchmark::State& state)
{
    Canvas canvas;
    canvas.setForeColor(0);
    for (auto _ : state) {
        CleanVectorState();
        for (double x = -80; x <= 80; x += 0.001) {
            canvas.pset(2400 + 90 * x, CubicY(x));
        }
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(BM_CubicRunCanvas)->Unit(benchmark::kMillisecond);

}  // namespace
