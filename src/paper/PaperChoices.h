// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The choices of 書き出し and 用紙に合わせて印刷, kept for the user from one use to the next and
// from one run to the next (QSettings: a file in the user's configuration folder, the registry on
// Windows). Only these dialogs' choices are kept; the program's own state never is. A kept value
// that is missing or out of range reads as the dialog's default.
#pragma once

#include "FittedPrint.h"
#include "PlaneExport.h"

#include <QPageSize>

struct ExportChoices {
    ExportFormat format = ExportFormat::Svg;
    ExportSize size = ExportSize::UnitMillimetres;
    double unitMm = 5;    // the box of 1目盛 = n mm
    double widthCm = 15;  // the box of the plane's width
    int dpi = 300;
    Ink ink = Ink::Colour;
    bool scaleLabel = false;

    friend bool operator==(const ExportChoices&, const ExportChoices&) = default;
};

struct PrintChoices {
    QPageSize::PageSizeId paper = QPageSize::A4;
    FittedPrintSettings::Fit fit = FittedPrintSettings::Fit::Page;
    double unitMm = 10;
    Ink ink = Ink::Colour;
    bool header = false;
    QString title;
    bool formulas = false;
    bool scaleLabel = false;

    friend bool operator==(const PrintChoices&, const PrintChoices&) = default;
};

// The resolutions a PNG is offered at.
constexpr int kExportDpis[] = {150, 300, 600};
// The papers of the fitted print.
constexpr QPageSize::PageSizeId kPrintPapers[] = {QPageSize::A4, QPageSize::A3, QPageSize::JisB5,
                                                  QPageSize::JisB4, QPageSize::Letter};

// The choices last kept; the defaults where none were, and PDF for SVG where this build cannot
// write SVG.
ExportChoices LoadExportChoices();
void KeepExportChoices(const ExportChoices& choices);

PrintChoices LoadPrintChoices();
void KeepPrintChoices(const PrintChoices& choices);
