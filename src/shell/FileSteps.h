// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of saving and opening a picture that the file dialogs and the overwrite save share:
// each checks, writes or reads, and marks the document; what went wrong it returns, and the
// window that ran it tells the user.
#pragma once

#include "FileProblem.h"

#include <QString>

class Canvas;
class MainWindowPort;
struct AppState;

// What a save did.
struct SaveResult {
    enum class Outcome {
        Written,      // the file was written
        NameEmpty,    // no name was typed
        NameRefused,  // the name is not a bare file name
        Failed,       // the file could not be written: problem says why
        NotSaved,     // the save dialog was closed without writing
    };
    Outcome outcome = Outcome::NotSaved;
    FileProblem problem = FileProblem::None;
    QString path;  // the file written, or that could not be written
};

// Writes the canvas as a BMP file at path; on success marks the document saved. On failure
// changes nothing.
SaveResult SaveCanvasTo(AppState& state, const Canvas& canvas, MainWindowPort& window,
                        const QString& path);

// The save command of the save dialog: checks the typed name, writes the canvas under it into the
// folder, and on success marks the document saved with the new name.
SaveResult SaveCanvasInFolder(AppState& state, Canvas& canvas, MainWindowPort& window,
                              const QString& folder, const QString& typed);

// The open command of the open dialog: reads state.openPath and, when it is a complete BMP
// picture, makes it the canvas's background and the current file; otherwise changes nothing and
// returns why. None when it opened the picture.
FileProblem OpenPicture(AppState& state, Canvas& canvas, MainWindowPort& window);
