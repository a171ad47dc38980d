// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The file commands the main window's menus run: the save dialog, the open dialog, the
// overwrite save and printing. The dialogs tell their own failures; the overwrite save and
// printing return theirs, and the main window tells them.
#pragma once

#include "FileSteps.h"

#include <QString>

class Canvas;
class MainWindowPort;
class QWidget;
struct AppState;

// Shows frmSave modal and waits until it is closed; true when it wrote a file.
bool RunSaveDialog(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent);

// Shows frmOpen modal and waits until it is closed; true when it opened a picture.
bool RunOpenDialog(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent);

// The overwrite-save command. Writes to the full path of the current file (the last one saved or
// opened); without one it shows the save dialog instead (Written or NotSaved).
SaveResult OverwriteSave(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent);

// What printing the window did.
struct WindowPrint {
    enum class Outcome { Printed, NoPrinter, CannotStart } outcome;
    QString printer;  // the default printer's name, with CannotStart
};

// Prints the window's client area on the default printer.
WindowPrint PrintWindow(QWidget* window);
