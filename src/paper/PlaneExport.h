// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plane written as a file true to scale: SVG and PDF in vector, PNG at a chosen resolution,
// from the graph records through the plane renderer. No widgets.
//
// The plane's width on paper: 1 unit = n mm makes it 4800 / (90 s) units wide, so
// 4800 / (90 s) x n mm (s the magnification); a width in cm gives it directly. A PNG is
// round(width in mm / 25.4 x dpi) pixels square: 1 unit = 5 mm at 100 % and 600 dpi is
// round(266.67 / 25.4 x 600) = 6299 pixels.
#pragma once

#include "FileProblem.h"
#include "PlaneRenderer.h"

#include <QByteArray>
#include <QString>

#include <atomic>

enum class ExportFormat { Svg, Pdf, Png };
enum class ExportSize { UnitMillimetres, WidthCentimetres };

struct ExportSettings {
    ExportFormat format = ExportFormat::Svg;
    ExportSize size = ExportSize::UnitMillimetres;
    double value = 5;  // mm per unit, or the plane's width in cm
    int dpi = 300;     // PNG only
    Ink ink = Ink::Colour;
    bool scaleLabel = false;  // the magnification label, whatever the option says
};

// The accepted sizes, both ends included, and the largest PNG side in pixels.
constexpr double kSmallestUnitMm = 1;
constexpr double kLargestUnitMm = 50;
constexpr double kSmallestWidthCm = 2;
constexpr double kLargestWidthCm = 100;
constexpr int kLargestPngSide = 10000;

// How the plane looks on paper widthMm wide, on a device of devicePerMm units per mm: lines as
// on the canvas but at most 0.3 mm wide, text as on the canvas but at most 4 mm high.
PlaneStyle PaperStyle(Ink ink, double widthMm, double devicePerMm);

// The plane's width on paper in mm.
double PlaneWidthMm(const ExportSettings& settings, double scale);
// The side of the PNG picture in pixels.
int PngSide(double widthMm, int dpi);

// The file name extension of the format, without the dot.
QString ExportExtension(ExportFormat format);

// How far an export has come, and whether it is to stop: shared between the thread that writes
// and the one that shows it.
class ExportProgress {
public:
    void cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }
    // The share done, 0 to 1.
    void advance(double done) { permille_ = static_cast<int>(done * 1000); }
    double done() const { return permille_ / 1000.0; }

private:
    std::atomic<bool> cancelled_{false};
    std::atomic<int> permille_{0};
};

// Writes the plane as the settings say, replacing a file of that name only once the whole new
// file has been written and flushed to the disk: None, ExportTooLarge, NoFolder, IsFolder,
// CannotCreate, NoSpace (a full disk or the file-size limit), ReadOnly, CannotWrite or
// WriteFailed. A failed or cancelled export leaves the file as it was; a cancelled one (with the
// progress's cancel()) returns None.
FileProblem ExportPlane(const QString& path, const ExportSettings& settings, const PlaneScene& scene,
                        ExportProgress* progress = nullptr);

// Whether this build writes SVG: it needs Qt's Svg module, which a Windows build may lack.
bool SvgExportAvailable();

// The plane as an SVG document widthMm wide, its labels as the canvas shows them; empty where SVG
// is not available.
QByteArray PlaneSvg(const PlaneScene& scene, double widthMm, Ink ink);
