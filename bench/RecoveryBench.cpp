// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of the recovery copy that follows each change of an unsaved drawing: building its bytes,
// writing it atomically (temporary file, flush to disk, rename) into a folder on the same disk as
// the state folder, and reading it back with every check, as the next start does; against saving
// the same canvas as a BMP file, in the same run.

#include "BmpFile.h"
#include "Canvas.h"
#include "RecoveryCopy.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// An opened picture with two parabolas drawn over it.
RecoveryCopy DrawnCopy()
{
    Canvas canvas;
    QImage picture(200, 120, QImage::Format_RGB32);
    picture.fill(qRgb(40, 160, 90));
    canvas.setBackground(picture);
    for (double x = -30; x <= 30; x += 0.01) {
        canvas.pset(2400 + 90 * x, 2400 - 90 * (x * x - 4), 1);
        canvas.pset(2400 + 90 * x, 2400 - 90 * (4 - x * x), 2);
    }
    RecoveryCopy copy;
    AssignStartValues(copy.state);
    copy.state.drawnFlag = Flag::on();
    copy.state.graphCount = 2;
    copy.background = canvas.background();
    copy.hasBackground = canvas.hasBackground();
    copy.image = canvas.image();
    return copy;
}

void BM_RecoveryEncode(benchmark::State& state)
{
    const RecoveryCopy copy = DrawnCopy();
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncodeCopy(copy));
    }
    state.counters["bytes"] = static_cast<double>(EncodeCopy(copy).size());
}
BENCHMARK(BM_RecoveryEncode)->Unit(benchmark::kMillisecond);

void BM_RecoveryWrite(benchmark::State& state)
{
    const QTemporaryDir folder(QDir::home().filePath(QStringLiteral("kurvio-bench-XXXXXX")));
    const QString path = folder.filePath(QStringLiteral("recovery-1.kurvio"));
    const RecoveryCopy copy = DrawnCopy();
    for (auto _ : state) {
        if (WriteCopy(path, copy) != FileProblem::None) {
            state.SkipWithError("the copy could not be written");
            break;
        }
    }
}
BENCHMARK(BM_RecoveryWrite)->Unit(benchmark::kMillisecond);

void BM_RecoveryRead(benchmark::State& state)
{
    const QTemporaryDir folder(QDir::home().filePath(QStringLiteral("kurvio-bench-XXXXXX")));
    const QString path = folder.filePath(QStringLiteral("recovery-1.kurvio"));
    WriteCopy(path, DrawnCopy());
    for (auto _ : state) {
        if (ReadCopy(path).error != FileProblem::None) {
            state.SkipWithError("the copy could not be read");
            break;
        }
    }
}
BENCHMARK(BM_RecoveryRead)->Unit(benchmark::kMillisecond);

// The save command's write of the same canvas: the baseline.
void BM_SaveCanvasBmp(benchmark::State& state)
{
    const QTemporaryDir folder(QDir::home().filePath(QStringLiteral("kurvio-bench-XXXXXX")));
    const QString path = folder.filePath(QStringLiteral("saved.bmp"));
    const QImage image = DrawnCopy().image;
    for (auto _ : state) {
        if (WriteBmp(path, image) != FileProblem::None) {
            state.SkipWithError("the picture could not be saved");
            break;
        }
    }
}
BENCHMARK(BM_SaveCanvasBmp)->Unit(benchmark::kMillisecond);

}  // namespace
