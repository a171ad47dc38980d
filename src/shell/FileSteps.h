// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of saving and opening a picture that the file dialogs and the overwrite save share:
// each checks, writes or reads, shows its own messages and marks the document.
#pragma once

#include <QString>

class Canvas;
class MainWindowPort;
class QWidget;
struct AppState;

// Writes the canvas as a BMP file at path; on success marks the document saved. On failure says
// why under "保存エラー" and changes nothing.
bool SaveCanvasTo(AppState& state, const Canvas& canvas, MainWindowPort& window, const QString& path,
                  QWidget* parent);

// The save command of the save dialog: checks the typed name, writes the canvas under it into the
// folder, and on success marks the document saved with the new name. Shows every message itself.
enum class SaveOutcome { Written, NameEmpty, NameRefused, Failed };
SaveOutcome SaveCanvasInFolder(AppState& state, Canvas& canvas, MainWindowPort& window,
                               const QString& folder, const QString& typed, QWidget* parent);

// The open command of the open dialog: reads state.openPath and, when it is a complete BMP
// picture, makes it the canvas's background and the current file; otherwise says why and changes
// nothing. True when it opened the picture.
bool OpenPicture(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent);
