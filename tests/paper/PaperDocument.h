// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A document for the paper outputs: graphs of every kind drawn through the real plotters, with
// their records, and the helpers that read what a written file holds.
#pragma once

#include "PlaneMatch.h"

#include "AppState.h"
#include "Canvas.h"
#include "Module1.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

struct PaperDocument {
    AppState state;
    Canvas canvas;
    Module1 module{state, canvas};
    DrawContext context{state, module, canvas, nullptr};
    graphs::GraphRecords records;

    // Ticks with numbers and unit ticks, formulas and the magnification, in colour, and one
    // graph of every kind (the quadratic over a domain with its dotted continuation).
    explicit PaperDocument(double scale = 1)
    {
        AssignStartValues(state);
        state.scaleFactor = scale;
        state.colorFlag = Flag::on();
        state.colorIndex = 9;
        state.tickFlag = Flag::on();
        state.tickNumberFlag = Flag::on();
        state.unitTickFlag = Flag::on();
        state.showFormulaFlag = Flag::on();
        state.showScaleFlag = Flag::on();
        state.centerFlag = Flag::on();
        DomainInput domain;
        domain.low = QStringLiteral("-1");
        domain.high = QStringLiteral("2");
        domain.lower = Relation::LessOrEqual;
        domain.upper = Relation::Less;
        domain.domainFlag = Flag::on();
        domain.dashFlag = Flag::on();
        DomainInput all;
        all.domainFlag = Flag::off();
        draw({graphs::Kind::Quadratic, {"1", "-2", "-3"}, domain});
        draw({graphs::Kind::Linear, {"0.5", "2"}, all});
        draw({graphs::Kind::Circle, {"4", "2", "-3"}, all});
        draw({graphs::Kind::Ellipse, {"2", "3", "-1", "2"}, all});
    }

    void draw(const Draw& d) { EXPECT_TRUE(DrawAndRecord(context, d, records)); }

    // The plane from the records the draw commands kept.
    PlaneScene scene() const { return {state, state.graphRecords, QImage()}; }
};

// Skips the test when a tool it reads the files with is not installed (as under Wine).
#define KURVIO_REQUIRE_TOOLS(...)                                                       \
    for (const char* tool : {__VA_ARGS__})                                              \
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())        \
            GTEST_SKIP() << tool << " is not installed"

// The standard output of a tool, or empty when it cannot run.
inline QByteArray ToolOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return {};
    }
    return process.readAllStandardOutput();
}

struct TickSpacing {
    int gaps = 0;
    double mean = 0;
    double smallest = 0;
    double largest = 0;
};

// The distances between neighbouring unit ticks on the x axis of the first page of a PDF, in mm,
// measured on the page rasterised at 300 dpi by pdftoppm: along a row just above the x axis
// (the darkest row), the centres of the dark runs that the ticks cross, more than six units
// from the y axis (the darkest column), where no graph of the document crosses.
inline TickSpacing MeasureTickSpacing(const QString& pdf, double mmPerUnit, double scale)
{
    constexpr int kDpi = 300;
    const QString stem = pdf + QStringLiteral("-page");
    ToolOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kDpi),
                                            QStringLiteral("-gray"), QStringLiteral("-singlefile"),
                                            pdf, stem});
    const QImage page(stem + QStringLiteral(".pgm"));
    TickSpacing out;
    if (page.isNull()) {
        return out;
    }
    const double pxPerMm = kDpi / 25.4;
    const auto dark = [&page](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    int axisRow = 0;
    int axisColumn = 0;
    int best = -1;
    for (int y = 0; y < page.height(); ++y) {
        int n = 0;
        for (int x = 0; x < page.width(); ++x) {
            n += dark(x, y) ? 1 : 0;
        }
        if (n > best) {
            best = n;
            axisRow = y;
        }
    }
    best = -1;
    for (int x = 0; x < page.width(); ++x) {
        int n = 0;
        for (int y = 0; y < page.height(); ++y) {
            n += dark(x, y) ? 1 : 0;
        }
        if (n > best) {
            best = n;
            axisColumn = x;
        }
    }
    // A unit tick reaches 15 canvas units above the axis; a canvas unit is mmPerUnit / (90 s) mm.
    const double tickMm = 15 * mmPerUnit / (90 * scale);
    const int row = axisRow - static_cast<int>(std::lround(0.6 * tickMm * pxPerMm));
    std::vector<double> centres;
    for (int x = 0; x < page.width();) {
        if (!dark(x, row)) {
            ++x;
            continue;
        }
        const int start = x;
        while (x < page.width() && dark(x, row)) {
            ++x;
        }
        const double centre = (start + x - 1) / 2.0;
        if (std::fabs(centre - axisColumn) > 6 * mmPerUnit * pxPerMm) {
            centres.push_back(centre);
        }
    }
    out.smallest = 1e9;
    double sum = 0;
    for (std::size_t i = 1; i < centres.size(); ++i) {
        const double gap = (centres[i] - centres[i - 1]) / pxPerMm;
        if (gap > 1.5 * mmPerUnit) {
            continue;  // across the middle
        }
        ++out.gaps;
        sum += gap;
        out.smallest = std::min(out.smallest, gap);
        out.largest = std::max(out.largest, gap);
    }
    out.mean = out.gaps > 0 ? sum / out.gaps : 0;
    return out;
}
