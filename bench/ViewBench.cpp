// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One full paint of the large view at 1920 x 1080 (four graphs, every key point and
// intersection labelled, the labels placed as the paint places them), against the baseline of one
// paint of the canvas widget; and a zoom step and a pan step with their paint, which work out no
// fact again, against the facts worked out once for a change of the document; and a step of a
// parameter's value followed by the view with 残像 and 軌跡, and its paint.

#include "AppState.h"
#include "Canvas.h"
#include "DrawCommand.h"
#include "GraphView.h"
#include "Module1.h"
#include "ParametricRecord.h"
#include "PictureBox.h"
#include "frmCircle.h"
#include "frmDiFunction.h"
#include "frmMonoFunction.h"
#include "frmTriFunction.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace {

struct Document {
    AppState state;
    Canvas canvas;
    Module1 module{state, canvas};
    DrawContext context{state, module, canvas, nullptr};

    // A parabola over a domain with its dotted continuation, a cubic, a circle and a line, in
    // colour with their formulas.
    Document()
    {
        AssignStartValues(state);
        state.colorFlag = Flag::on();
        state.tickFlag = Flag::on();
        state.tickNumberFlag = Flag::on();
        state.showFormulaFlag = Flag::on();
        DomainInput domain;
        domain.low = QStringLiteral("-1");
        domain.high = QStringLiteral("2");
        domain.lower = Relation::LessOrEqual;
        domain.upper = Relation::Less;
        domain.domainFlag = Flag::on();
        domain.dashFlag = Flag::on();
        DomainInput all;
        all.domainFlag = Flag::off();
        DiFunctionPlotter parabola(context, {{"1", "-2", "-3"}, domain}, nullptr);
        RunDrawCommand(context, true, parabola);
        TriFunctionPlotter cubic(context, {{"0.1", "0", "-2", "1"}, all}, nullptr);
        RunDrawCommand(context, false, cubic);
        CirclePlotter circle(context, {"4", "2", "-3"}, nullptr);
        RunDrawCommand(context, false, circle);
        MonoFunctionPlotter line(context, {{"1", "1"}, all}, nullptr);
        RunDrawCommand(context, false, line);
    }
};

// The view as the window shows it at 1920 x 1080 with 点を表示 on.
struct View {
    Document document;
    GraphView view{document.state, document.canvas, nullptr};
    QImage image{1920, 1080, QImage::Format_RGB32};

    View()
    {
        view.resize(1920, 1080);
        view::ViewOptions options;
        options.points = true;
        view.setOptions(options);
        view.refresh();
    }

    void paint() { view.render(&image); }
};

void BM_PaintOfTheCanvasWidget(benchmark::State& bench)
{
    Document document;
    PictureBox box(document.canvas);
    box.resize(box.sizeHint());
    QImage image(box.size(), QImage::Format_RGB32);
    for (auto _ : bench) {
        box.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_PaintOfTheViewAt1920x1080(benchmark::State& bench)
{
    View view;
    for (auto _ : bench) {
        view.paint();
        benchmark::DoNotOptimize(view.image.constBits());
    }
    bench.counters["points"] = static_cast<double>(view.view.points().size());
}

void BM_ZoomStepAndItsPaint(benchmark::State& bench)
{
    View view;
    int step = 0;
    for (auto _ : bench) {
        view.view.zoom(++step % 2 == 0 ? 1.25 : 1 / 1.25);
        view.paint();
        benchmark::DoNotOptimize(view.image.constBits());
    }
}

void BM_PanStepAndItsPaint(benchmark::State& bench)
{
    View view;
    int step = 0;
    for (auto _ : bench) {
        view.view.pan(++step % 2 == 0 ? 0.1 : -0.1, 0);
        view.paint();
        benchmark::DoNotOptimize(view.image.constBits());
    }
}

// What a change of the document costs the view before it paints: the facts worked out again.
void BM_FactsForAChangeOfTheDocument(benchmark::State& bench)
{
    View view;
    for (auto _ : bench) {
        view.view.refresh();
        benchmark::DoNotOptimize(view.view.points().data());
    }
}

// The parabola written y = x^2 - 2ax - 3 with a from -5 to 5 by 0.1, a stepping back and forth by
// one slider step: the view follows with its full set of copies and the vertex's path, and paints.
void BM_ParameterStepWithAfterimagesAndLocus(benchmark::State& bench)
{
    View view;
    AppState& state = view.document.state;
    state.parameters = {parameters::Parameter{QLatin1Char('a'), 1}};
    graphs::GraphRecord written = state.graphRecords.front();
    written.redrawing.parametricTexts = {QStringLiteral("1"), QStringLiteral("-2a"), QStringLiteral("-3"),
                                         QStringLiteral("-1"), QStringLiteral("2")};
    state.graphRecords.front() = parameters::RecordAt(written, state.parameters);
    view.view.refresh();
    view.view.setAfterimages(true);
    view.view.setLocus(LocusChoice{0, parameters::KeyPoint::Vertex});
    int step = 0;
    for (auto _ : bench) {
        state.parameters.front().value = graphs::Rational(10 + (++step % 10), 10);
        state.graphRecords.front() = parameters::RecordAt(written, state.parameters);
        view.view.valueMoved();
        view.paint();
        benchmark::DoNotOptimize(view.image.constBits());
    }
    bench.counters["copies"] = static_cast<double>(view.view.afterimageCount());
}

}  // namespace

BENCHMARK(BM_PaintOfTheCanvasWidget)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintOfTheViewAt1920x1080)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomStepAndItsPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanStepAndItsPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactsForAChangeOfTheDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParameterStepWithAfterimagesAndLocus)->Unit(benchmark::kMillisecond);
