// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The graph information window as it follows the document: one refresh after a draw (the list of
// facts and intersections of four graphs of different kinds), against the baseline of the
// plain-text report of the same graphs in the same run; and the marks of their points written
// onto the canvas by 図に書き込む, against the same baseline.

#include "AppState.h"
#include "Canvas.h"
#include "ExactNumber.h"
#include "FactsReport.h"
#include "PointMarks.h"
#include "SolidDomain.h"
#include "GraphInfoWindow.h"

#include <QFrame>

#include <benchmark/benchmark.h>

namespace {

graphs::GraphRecord Typed(graphs::Kind kind, std::initializer_list<const char*> texts, int slot)
{
    graphs::GraphRecord record;
    record.kind = kind;
    for (const char* text : texts) {
        record.coefficients.push_back(graphs::ReadExact(QString::fromUtf8(text)));
    }
    record.slot = slot;
    record.color = slot;
    return record;
}

// Four graphs as a class draws them, with formula labels on.
AppState FourGraphs()
{
    using graphs::Kind;
    AppState state;
    AssignStartValues(state);
    state.showFormulaFlag = Flag::on();
    graphs::GraphRecord cubic = Typed(Kind::Cubic, {"1", "", "-3", ""}, 1);
    cubic.domain = graphs::MakeDomain("-2", "3", graphs::Relation::Less,
                                      graphs::Relation::LessOrEqual, true, false);
    graphs::GraphRecord parabola = Typed(Kind::Quadratic, {"0.1", "-0.3", ""}, 4);
    parabola.domain = graphs::MakeDomain("", "", graphs::Relation::Blank, graphs::Relation::Blank,
                                         false, false);
    state.graphRecords = {cubic, Typed(Kind::Ellipse, {"2", "3", "1", "-2"}, 2),
                          Typed(Kind::Circle, {"2", "1", "-1"}, 3), parabola};
    state.graphCount = 4;
    return state;
}

void BM_Baseline_Report(benchmark::State& bench)
{
    const AppState state = FourGraphs();
    const QStringList formulas(4, QString());
    for (auto _ : bench) {
        benchmark::DoNotOptimize(graphs::FactsReport(state.graphRecords, formulas));
    }
}
BENCHMARK(BM_Baseline_Report)->Unit(benchmark::kMillisecond);

void BM_GraphInfo_Refresh(benchmark::State& bench)
{
    const AppState state = FourGraphs();
    QFrame canvas;
    GraphInfoWindow window(state, &canvas, nullptr);
    for (auto _ : bench) {
        window.refresh();
    }
}
BENCHMARK(BM_GraphInfo_Refresh)->Unit(benchmark::kMillisecond);

// The slowest refresh found: four cubics typed with 1E300 and 1E-308. A refresh now includes the
// points the tool tip snaps to.
void BM_GraphInfo_RefreshFourCubicsBeyondTheCanvas(benchmark::State& bench)
{
    using graphs::Kind;
    AppState state = FourGraphs();
    state.graphRecords = {Typed(Kind::Cubic, {"1E300", "1E-308", "-1E300", "1E-308"}, 1),
                          Typed(Kind::Cubic, {"-1E-308", "1E300", "1E300", "-1E-308"}, 2),
                          Typed(Kind::Cubic, {"1E300", "-1E300", "1E-308", "1/2E300"}, 3),
                          Typed(Kind::Cubic, {"1E-308", "1E-308", "1E300", "1E300"}, 4)};
    QFrame canvas;
    GraphInfoWindow window(state, &canvas, nullptr);
    for (auto _ : bench) {
        window.refresh();
        benchmark::DoNotOptimize(window.points().size());
    }
}
BENCHMARK(BM_GraphInfo_RefreshFourCubicsBeyondTheCanvas)->Unit(benchmark::kMillisecond);

void BM_GraphInfo_WritePoints(benchmark::State& bench)
{
    const AppState state = FourGraphs();
    Canvas canvas;
    for (auto _ : bench) {
        canvas.clear();
        WritePointMarks(canvas, state, NamedPoints(state.graphRecords));
    }
}
BENCHMARK(BM_GraphInfo_WritePoints)->Unit(benchmark::kMillisecond);

}  // namespace
