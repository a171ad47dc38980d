// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The file commands the main window's menus run: the save dialog, the open dialog, the
// overwrite save and printing; and the rules and steps the two file dialogs share with them.
#pragma once

#include <QString>

class Canvas;
class MainWindowPort;
class QWidget;
struct AppState;

// Shows frmSave modal and waits until it is closed; true when it wrote a file.
bool RunSaveDialog(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent);

// Shows frmOpen modal and waits until it is closed.
void RunOpenDialog(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent);

// The overwrite-save command; true when it wrote a file. Writes to the full path of the current
// file (the last one saved or opened); without one it shows the save dialog instead.
bool OverwriteSave(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent);

// Prints the window's client area on the default printer, or says why it cannot.
void PrintWindow(QWidget* window);

// The text lblFileName shows for a new graph that has no file yet.
inline const QString kUntitledLabel = QStringLiteral("新規グラフ: 名称未設定");

enum class SaveName { Accepted, Empty, Refused };

// Whether a typed name may be saved in the dialog's folder: not empty, and without a folder
// separator, ".." or a control character, so that it can only name a file in that folder.
SaveName CheckSaveName(const QString& typed);

// The file name the save writes: ".bmp" appended unless the name ends in exactly ".bmp".
QString WithBmpExtension(const QString& typed);

// The folder path and a file name joined by one platform separator (a root folder already ends
// in one).
QString JoinFolderAndName(const QString& folder, const QString& fileName);

// The save command of the save dialog: checks the typed name, writes the canvas under it into the
// folder, and on success marks the document saved with the new name. Shows every message itself.
enum class SaveOutcome { Written, NameEmpty, NameRefused, Failed };
SaveOutcome SaveCanvasInFolder(AppState& state, Canvas& canvas, MainWindowPort& window,
                               const QString& folder, const QString& typed, QWidget* parent);

// The open command of the open dialog: reads state.openPath and, when it is a complete BMP
// picture, makes it the canvas's background and the current file; otherwise says why and changes
// nothing. True when it opened the picture.
bool OpenPicture(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent);
