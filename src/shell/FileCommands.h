// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The file commands the main window's menus run: the save dialog, the open dialog, the
// overwrite save and printing.
#pragma once

#include <QString>

#include <functional>

class Canvas;
class MainWindowPort;
class QWidget;
struct AppState;

// Shows frmSave modal and waits until it is closed; true when it wrote a file.
bool RunSaveDialog(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent);

// Shows frmOpen modal, waits until it is closed, then calls done. In the browser the picture
// comes from the browser's file chooser instead, and done is called once it has been opened
// (never when the chooser is cancelled, of which the browser tells nothing).
void RunOpenDialog(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent,
                   const std::function<void()>& done);

// The overwrite-save command; true when it wrote a file. Writes to the full path of the current
// file (the last one saved or opened); without one it shows the save dialog instead. In the
// browser the save dialog asks for the name only, and the written file goes to the browser's
// downloads.
bool OverwriteSave(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent);

// Prints the window's client area on the default printer, or says why it cannot.
void PrintWindow(QWidget* window);
