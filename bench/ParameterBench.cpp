// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas drawn again when a parameter's value moves, against drawing the same graphs afresh
// by the dialogs' draw button. One iteration moves the value one slider step; the counter
// frame_share is the iteration's time as a share of a 16.7 ms frame (a slider that the canvas
// follows needs well below 0.5).
#include "AppState.h"
#include "Canvas.h"
#include "DrawCommand.h"
#include "Module1.h"
#include "Rebuild.h"
#include "frmDiFunction.h"
#include "frmMonoFunction.h"
#include "frmTriFunction.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

struct Scene {
    AppState state;
    Canvas canvas;
    Module1 module{state, canvas};
    DrawContext context{state, module, canvas, nullptr};

    Scene()
    {
        AssignStartValues(state);
        state.scaleFactor = 1;
        for (Flag* flag : {&state.colorFlag, &state.tickFlag, &state.tickNumberFlag,
                           &state.showFormulaFlag, &state.showScaleFlag, &state.domainFlag,
                           &state.dashFlag}) {
            *flag = Flag::on();
        }
    }

    // Types the texts into the dialog's boxes, chooses "<=" on both sides of the domain when
    // bounds are given, and presses 描画.
    void draw(QDialog& dialog, const std::vector<const char*>& texts, int coefficients)
    {
        const char* const boxes[] = {"Text1", "Text2", "Text3", "Text4"};
        for (int i = 0; i < coefficients; ++i) {
            dialog.findChild<QLineEdit*>(QLatin1String(boxes[i]))->setText(QString::fromUtf8(texts[static_cast<std::size_t>(i)]));
        }
        const bool bounded = static_cast<int>(texts.size()) > coefficients;
        dialog.findChild<QLineEdit*>(QStringLiteral("txtValuLow"))->setText(bounded ? QString::fromUtf8(texts[static_cast<std::size_t>(coefficients)]) : QString());
        dialog.findChild<QLineEdit*>(QStringLiteral("txtValuHigh"))->setText(bounded ? QString::fromUtf8(texts[static_cast<std::size_t>(coefficients) + 1]) : QString());
        for (const char* list : {"List1", "List2"}) {
            dialog.findChild<QListWidget*>(QLatin1String(list))->setCurrentRow(bounded ? 1 : 2);
        }
        dialog.findChild<QPushButton*>(QStringLiteral("cmdDraw"))->click();
    }
};

// The lesson's four graphs: the parabola whose axis moves past the domain, a parabola over a
// domain that moves, a line whose slope is the parameter, and a downward parabola.
void DrawLesson(Scene& scene, bool withParameter)
{
    frmDiFunction quadratic(scene.context, nullptr);
    frmMonoFunction linear(scene.context, nullptr);
    const auto t = [withParameter](const char* parametric, const char* number) {
        return withParameter ? parametric : number;
    };
    scene.draw(quadratic, {"1", t("-2a", "-2"), "3", "0", "2"}, 3);
    scene.draw(quadratic, {"1", "-4", "5", t("a", "1"), t("a+1", "2")}, 3);
    scene.draw(linear, {t("a", "1"), "-1"}, 2);
    scene.draw(quadratic, {"-1", t("2a", "2"), "", "-1", "3"}, 3);
}

void Rebuild(benchmark::State& bench, void (*draw)(Scene&, bool))
{
    Scene scene;
    scene.state.parameters = {{QLatin1Char('a'), 1}};
    draw(scene, true);
    const graphs::Rational values[] = {graphs::Rational(11, 10), 1};
    std::size_t i = 0;
    std::chrono::duration<double> spent{0};
    for (auto _ : bench) {
        const auto start = std::chrono::steady_clock::now();
        scene.state.parameters[0].value = values[i++ % 2];
        benchmark::DoNotOptimize(RebuildCanvas(scene.canvas, scene.state));
        benchmark::DoNotOptimize(scene.canvas.image().constBits());
        spent += std::chrono::steady_clock::now() - start;
    }
    bench.counters["frame_share"] = spent.count() / static_cast<double>(bench.iterations()) / kFrameSeconds;
}

void Fresh(benchmark::State& bench, void (*draw)(Scene&, bool))
{
    Scene scene;
    std::chrono::duration<double> spent{0};
    for (auto _ : bench) {
        const auto start = std::chrono::steady_clock::now();
        scene.module.ClearFigure();
        scene.state.colorIndex = 0;
        draw(scene, false);
        benchmark::DoNotOptimize(scene.canvas.image().constBits());
        spent += std::chrono::steady_clock::now() - start;
    }
    bench.counters["frame_share"] = spent.count() / static_cast<double>(bench.iterations()) / kFrameSeconds;
}

// Four cubics without the domain entry, the slowest graphs to draw: 160 000 points each.
void DrawCubics(Scene& scene, bool withParameter)
{
    scene.state.domainFlag = Flag::off();
    frmTriFunction cubic(scene.context, nullptr);
    const char* a = withParameter ? "a" : "1";
    scene.draw(cubic, {a, "", "-3", "1"}, 4);
    scene.draw(cubic, {"-2", a, "4", "-5"}, 4);
    scene.draw(cubic, {"0.5", "-1", a, "2"}, 4);
    scene.draw(cubic, {"1", "", "", a}, 4);
}

void BM_RebuildFourLessonGraphs(benchmark::State& bench) { Rebuild(bench, DrawLesson); }
void BM_FreshFourLessonGraphs(benchmark::State& bench) { Fresh(bench, DrawLesson); }
void BM_RebuildFourCubics(benchmark::State& bench) { Rebuild(bench, DrawCubics); }
void BM_FreshFourCubics(benchmark::State& bench) { Fresh(bench, DrawCubics); }

BENCHMARK(BM_RebuildFourLessonGraphs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreshFourLessonGraphs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildFourCubics)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreshFourCubics)->Unit(benchmark::kMillisecond);

}  // namespace
