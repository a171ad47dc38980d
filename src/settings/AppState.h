// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one record of settings, document flags, counters, file names and plotter working values that
// every window shares. Created once by main and passed by reference; never stored on disk.
#pragma once

#include "Flag.h"
#include "GraphRecord.h"

#include <QString>
#include <cstdint>

// What the document has been through in this run, as far as the main window's menus follow it:
// their enabled items and check marks are computed from it (see MenusOf).
struct DocumentCourse {
    bool begun = false;      // a new graph was started or a picture opened
    bool saved = false;      // a save wrote the canvas since it was last begun, opened or drawn on
    bool clearable = false;  // drawn on or opened since the last completed clear
    // The kinds of graph whose dialog was opened since the new-graph or clear command last took
    // its mark away, one bit each (bit n for the kind numbered n).
    std::uint8_t chosenKinds = 0;

    bool chose(graphs::Kind kind) const { return (chosenKinds & Bit(kind)) != 0; }
    void choose(graphs::Kind kind) { chosenKinds |= Bit(kind); }
    void unchoose(graphs::Kind kind) { chosenKinds &= static_cast<std::uint8_t>(~Bit(kind)); }
    // What a completed draw or written points do: the canvas holds a drawing no save wrote.
    void drawnOn()
    {
        saved = false;
        clearable = true;
    }

    static constexpr std::uint8_t Bit(graphs::Kind kind)
    {
        return static_cast<std::uint8_t>(1u << static_cast<int>(kind));
    }
    bool operator==(const DocumentCourse&) const = default;
};

struct AppState {
    // Display options (options dialog).
    Flag colorFlag;
    Flag tickFlag;
    Flag tickNumberFlag;
    Flag unitTickFlag;
    Flag showFormulaFlag;
    Flag showScaleFlag;
    Flag domainFlag;
    Flag dashFlag;

    // Magnification: 1 (100 %), 2 (200 %) or 0.5 (50 %), and whether it may still change.
    double scaleFactor = 0;
    Flag scaleFixed;

    // Mark options of the ellipse and circle dialogs.
    Flag focusFlag;
    Flag centerFlag;

    // Document flags.
    Flag drawnFlag;
    Flag newFlag;
    Flag openedFlag;

    // Counters of the draw sequence.
    std::int16_t graphCount = 0;  // graphs since the canvas was last cleared, 0..4
    std::int16_t colorIndex = 0;  // palette index of the next graph, 0..14

    // File names of the open and save dialogs.
    QString openPath;
    QString saveFileName;
    // Full path of the current file (the last one saved or opened): where the overwrite save
    // writes. lblFileName shows only its name.
    QString currentFilePath;

    // Working values of the plotters; each draw command sets them before it reads them.
    double coefX3 = 0;
    double coefX2 = 0;
    double coefX1 = 0;
    double coefX0 = 0;
    double plotX = 0;
    double plotY = 0;
    double lineSlope = 0;
    double lineOffset = 0;
    double radius = 0;
    double centerX = 0;
    double centerY = 0;
    double ellipseYoko = 0;
    double ellipseTate = 0;
    double ellipseAspect = 0;

    // The graphs drawn since the canvas was last cleared, as the draw commands recorded them.
    graphs::GraphRecords graphRecords;
    // The points 図に書き込む wrote since then, as it wrote them.
    graphs::WrittenPoints writtenPoints;

    // What the document has been through; the menus follow it.
    DocumentCourse course;
};

// The start values that the main window's load handler assigns, in their fixed order. The five
// flags tickNumberFlag, unitTickFlag, showFormulaFlag, showScaleFlag and dashFlag stay empty.
void AssignStartValues(AppState& state);
