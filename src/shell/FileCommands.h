// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The file commands the main window's menus run: the save dialog, the open dialog, the
// overwrite save and printing. The dialogs tell their own failures; the overwrite save and
// printing return theirs, and the main window tells them.
#pragma once

#include "FileSteps.h"

#include <QString>

#include <functional>

class Canvas;
class MainWindowPort;
class QWidget;
struct AppState;

// Shows frmSave modal and returns; once it is closed, done gets whether it wrote a file.
void RunSaveDialog(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent,
                   std::function<void(bool wrote)> done);

// Shows frmOpen modal and returns; once it is closed, done gets whether it opened a picture. In
// the browser the picture comes from the browser's file chooser instead, and done is called once
// it has been read (never when the chooser is cancelled, of which the browser tells nothing); a
// picture that cannot be opened is told there.
void RunOpenDialog(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent,
                   std::function<void(bool opened)> done);

// The overwrite-save command. Writes to the full path of the current file (the last one saved or
// opened); without one it shows the save dialog instead (Written or NotSaved). done gets what it
// did, at once or when the save dialog is closed. In the browser the save dialog asks for the
// name only, and the written file goes to the browser's downloads.
void OverwriteSave(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent,
                   std::function<void(const SaveResult&)> done);

// What printing the window did.
struct WindowPrint {
    enum class Outcome { Printed, NoPrinter, CannotStart } outcome;
    QString printer;  // the default printer's name, with CannotStart
};

// Prints the window's client area on the default printer; in the browser on a PDF that the
// browser's print dialog prints (CannotStart there names no printer).
WindowPrint PrintWindow(QWidget* window);
