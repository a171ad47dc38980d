// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the undo history costs: resident memory of the process after 100 cubic draws through the
// real main window and cubic dialog, each with the erase box ticked, so that every step changes
// the whole canvas; against the resident memory right after 新規グラフ. Then the worst case for
// its bound in bytes. Run alone, so that no other benchmark's allocations count.

#include "AppState.h"
#include "ShapeDialogs.h"
#include "frmGraph.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>

#include <unistd.h>

namespace {

constexpr double kAllowedGrowth = 10e6;

// VmRSS of this process, in bytes.
double ResidentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) : 0;
}

void BM_History_HundredErasedCubics(benchmark::State& bench)
{
    for (auto _ : bench) {
        AppState state;
        frmGraph window(state);
        window.show();
        window.findChild<QAction*>(QStringLiteral("menuNew"))->trigger();
        QApplication::processEvents();
        const double fresh = ResidentBytes();

        QDialog* dialog = window.shapeDialogs().show(Shape::TriFunction);
        auto box = [&](const char* name) {
            return dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
        };
        dialog->findChild<QCheckBox*>(QStringLiteral("chkCls"))->setChecked(true);
        auto* draw = dialog->findChild<QPushButton*>(QStringLiteral("cmdDraw"));
        box("Text1")->setText(QStringLiteral("0.1"));
        box("Text3")->setText(QStringLiteral("-3"));
        for (int i = 0; i < 100; ++i) {
            // A different cubic each time: y = 0.1x^3 + bx^2 - 3x + d.
            box("Text2")->setText(QString::number((i % 7 - 3) * 0.1));
            box("Text4")->setText(QString::number(i % 11 - 5));
            draw->click();
        }
        QApplication::processEvents();
        const double grown = ResidentBytes() - fresh;
        bench.counters["rss_growth_MB"] = grown / 1e6;
        bench.counters["history_KB"] = static_cast<double>(window.history().storedBytes()) / 1e3;
        bench.counters["steps"] = window.history().stepCount();
        if (grown > kAllowedGrowth) {
            bench.SkipWithError("the history grew the resident memory by more than 10 MB");
        }
        window.shapeDialogs().closeAll();
    }
}
BENCHMARK(BM_History_HundredErasedCubics)->Iterations(1)->Unit(benchmark::kMillisecond);

// The worst case for the history's size: 100 steps that each change the whole canvas with pixels
// that do not compress (a new photo-like background each time), against the bound in bytes.
void BM_History_HundredIncompressibleSteps(benchmark::State& bench)
{
    for (auto _ : bench) {
        AppState state;
        frmGraph window(state);
        window.show();
        window.findChild<QAction*>(QStringLiteral("menuNew"))->trigger();
        QApplication::processEvents();
        const double fresh = ResidentBytes();
        QRandomGenerator random(7);
        QImage picture(Canvas::kPixels, Canvas::kPixels, QImage::Format_RGB32);
        for (int i = 0; i < 100; ++i) {
            for (int y = 0; y < picture.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
                for (int x = 0; x < picture.width(); ++x) {
                    line[x] = 0xff000000u | (random.generate() & 0xffffffu);
                }
            }
            window.history().settle();
            window.canvas().setBackground(picture);
            window.history().recordStep();
        }
        bench.counters["history_MB"] = static_cast<double>(window.history().storedBytes()) / 1e6;
        bench.counters["bound_MB"] = static_cast<double>(History::kBytes) / 1e6;
        bench.counters["steps"] = window.history().stepCount();
        bench.counters["rss_growth_MB"] = (ResidentBytes() - fresh) / 1e6;
        if (window.history().storedBytes() > History::kBytes) {
            bench.SkipWithError("the history holds more than its bound");
        }
    }
}
BENCHMARK(BM_History_HundredIncompressibleSteps)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
