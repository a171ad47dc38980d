// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The answers about the graphs, as the window computes them after every draw: the full report of
// four graphs of different kinds (key points, maxima over a domain, the six intersections, among
// them a cubic with an ellipse, a degree-6 equation), against one 60 Hz frame; the same for four
// graphs typed with ten significant digits (every refresh of such inputs within 5 ms), and for
// graphs typed with numbers far beyond the canvas (1E999, 1E300, 1E-308), the slowest inputs
// (every refresh within 100 ms).

#include "ExactNumber.h"
#include "FactsReport.h"
#include "SolidDomain.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr double kFrameSeconds = 0.0167;

graphs::GraphRecord Typed(graphs::Kind kind, std::initializer_list<const char*> texts)
{
    graphs::GraphRecord record;
    record.kind = kind;
    for (const char* text : texts) {
        record.coefficients.push_back(graphs::ReadExact(QString::fromUtf8(text)));
    }
    return record;
}

void Report(benchmark::State& bench, const graphs::GraphRecords& records)
{
    const QStringList formulas(static_cast<qsizetype>(records.size()), QString());
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : bench) {
        benchmark::DoNotOptimize(graphs::FactsReport(records, formulas));
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    bench.counters["frame_share"] =
        spent.count() / static_cast<double>(bench.iterations()) / kFrameSeconds;
}

void BM_GraphFacts_FourKinds(benchmark::State& bench)
{
    using graphs::Kind;
    graphs::GraphRecord cubic = Typed(Kind::Cubic, {"1", "", "-3", ""});
    cubic.domain = graphs::MakeDomain("-2", "3", graphs::Relation::Less,
                                      graphs::Relation::LessOrEqual, true, false);
    Report(bench, {cubic, Typed(Kind::Ellipse, {"2", "3", "1", "-2"}),
                   Typed(Kind::Circle, {"2", "1", "-1"}), Typed(Kind::Quadratic, {"0.1", "-0.3", ""})});
}
BENCHMARK(BM_GraphFacts_FourKinds)->Unit(benchmark::kMillisecond);

void BM_GraphFacts_NumbersBeyondTheCanvas(benchmark::State& bench)
{
    using graphs::Kind;
    Report(bench, {Typed(Kind::Ellipse, {"-1E999", "1E-300", "12345678901234567890", "3.14159"}),
                   Typed(Kind::Ellipse, {"1E999", "0.1", "-2/7", "1E-300"}),
                   Typed(Kind::Ellipse, {"-2/7", "3.14159", "0.1", "1E-300"}),
                   Typed(Kind::Cubic, {"7", "1E300", "1/3", "1E-300"})});
}
BENCHMARK(BM_GraphFacts_NumbersBeyondTheCanvas)->Unit(benchmark::kMillisecond);

void BM_GraphFacts_FourCubicsBeyondTheCanvas(benchmark::State& bench)
{
    using graphs::Kind;
    Report(bench, {Typed(Kind::Cubic, {"1E300", "1E-308", "-1E300", "1E-308"}),
                   Typed(Kind::Cubic, {"-1E-308", "1E300", "1E300", "-1E-308"}),
                   Typed(Kind::Cubic, {"1E300", "-1E300", "1E-308", "1/2E300"}),
                   Typed(Kind::Cubic, {"1E-308", "1E-308", "1E300", "1E300"})});
}
BENCHMARK(BM_GraphFacts_FourCubicsBeyondTheCanvas)->Unit(benchmark::kMillisecond);

void BM_GraphFacts_TenDigits(benchmark::State& bench)
{
    using graphs::Kind;
    Report(bench, {Typed(Kind::Cubic, {"1.234567891", "-2.345678912", "-3.456789123", "0.4567891234"}),
                   Typed(Kind::Ellipse, {"2.718281828", "1.414213562", "0.5772156649", "-0.6931471806"}),
                   Typed(Kind::Circle, {"1.732050808", "0.3010299957", "1.618033989"}),
                   Typed(Kind::Quadratic, {"0.1234567891", "-0.9876543219", "-1.111111111"})});
}
BENCHMARK(BM_GraphFacts_TenDigits)->Unit(benchmark::kMillisecond);

void BM_GraphFacts_TenDigitCubics(benchmark::State& bench)
{
    using graphs::Kind;
    Report(bench, {Typed(Kind::Cubic, {"1.234567891", "-2.345678912", "-3.456789123", "0.4567891234"}),
                   Typed(Kind::Cubic, {"-0.9876543219", "1.111111111", "2.222222222", "-0.3333333333"}),
                   Typed(Kind::Cubic, {"0.5555555555", "0.6666666666", "-1.777777777", "-0.8888888888"}),
                   Typed(Kind::Cubic, {"2.999999999", "-1.999999999", "0.9999999999", "-0.1111111111"})});
}
BENCHMARK(BM_GraphFacts_TenDigitCubics)->Unit(benchmark::kMillisecond);

}  // namespace
