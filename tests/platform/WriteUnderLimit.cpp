// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A program for the file-size limit tests: it starts as the program does (the file-size signal
// ignored, unless told --keep-signal), writes one file as the program writes it (an SVG, PDF or
// PNG export, a BMP save or a recovery copy) over whatever is at the path, and prints the number
// of the file problem it was told. Usage: kurvio_write_under_limit [--keep-signal] KIND PATH.
#include "BmpFile.h"
#include "FileSizeSignal.h"
#include "PlaneExport.h"
#include "RecoveryCopy.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace {

graphs::GraphRecord Record(graphs::Kind kind, std::vector<graphs::Rational> coefficients, int slot)
{
    graphs::GraphRecord record;
    record.kind = kind;
    record.coefficients = std::move(coefficients);
    record.color = 9 + slot;
    record.slot = slot;
    if (kind == graphs::Kind::Quadratic) {
        record.domain = graphs::Domain{};
    }
    return record;
}

// A canvas picture with some of everything: no file of it is much smaller than its pixels.
QImage Picture()
{
    QImage picture(316, 316, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));
        }
    }
    return picture;
}

FileProblem Write(const QString& kind, const QString& path)
{
    AppState state;
    AssignStartValues(state);
    state.tickFlag = Flag::on();
    state.tickNumberFlag = Flag::on();
    state.showFormulaFlag = Flag::on();
    state.drawnFlag = Flag::on();
    state.graphCount = 2;
    state.graphRecords = {Record(graphs::Kind::Quadratic, {1, -2, -3}, 1),
                          Record(graphs::Kind::Circle, {4, 2, -3}, 2)};
    const PlaneScene scene{state, state.graphRecords, QImage()};
    ExportSettings settings;
    if (kind == QLatin1String("svg") || kind == QLatin1String("pdf") || kind == QLatin1String("png")) {
        settings.format = kind == QLatin1String("svg")   ? ExportFormat::Svg
                          : kind == QLatin1String("pdf") ? ExportFormat::Pdf
                                                         : ExportFormat::Png;
        return ExportPlane(path, settings, scene);
    }
    if (kind == QLatin1String("bmp")) {
        return WriteBmp(path, Picture());
    }
    RecoveryCopy copy;
    copy.state = state;
    copy.image = Picture();
    copy.background = copy.image;
    copy.hasBackground = true;
    return WriteCopy(path, copy);
}

}  // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    if (!arguments.removeOne(QStringLiteral("--keep-signal"))) {
        LetWritesFailAtTheFileSizeLimit();
    }
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: kurvio_write_under_limit [--keep-signal] svg|pdf|png|bmp|copy PATH\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    std::printf("%d\n", static_cast<int>(Write(arguments[0], arguments[1])));
    return 0;
}
