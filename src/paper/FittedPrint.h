// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the plane fitted to the paper: centred on the page, either as large as the page
// allows or at 1目盛 = n mm, with an optional header (a title, a name line and the date) and an
// optional list of the graphs' formulas under the plane (as a textbook writes them with 表記
// 教科書), in vector at the printer's resolution.
// Everything stays inside the printer's printable area and at least kPaperMarginMm from the
// paper's edges. No widgets: it paints on any paged device, a printer or a PDF file.
#pragma once

#include "PaperView.h"
#include "PlaneRenderer.h"

#include <QDate>
#include <QString>

class QPagedPaintDevice;

struct FittedPrintSettings {
    enum class Fit { Page, UnitMillimetres };
    Fit fit = Fit::Page;
    double unitMm = 10;
    Ink ink = Ink::Colour;
    bool header = false;
    QString title;
    QDate date = QDate::currentDate();
    bool formulas = false;
    bool scaleLabel = false;  // the magnification label, whatever the option says
    PaperView paper;          // 範囲 and 表記
};

// The least distance of anything printed from the paper's edges.
constexpr double kPaperMarginMm = 10;

// Where the page is printed on, in the painter's device units (the printable area's top left at
// (0, 0)): the printable area, kept kPaperMarginMm from the paper's edges.
QRectF PrintedArea(const QPagedPaintDevice& printer);

// The header's name line and date as printed.
QString NameLine();
QString DateLine(const QDate& date);

// Paints one page; false when the printer cannot start.
bool PrintFitted(QPagedPaintDevice& printer, const PlaneScene& scene, const FittedPrintSettings& settings);
