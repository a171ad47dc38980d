// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The file commands the main window's menus run: the save dialog, the open dialog, the
// overwrite save and printing.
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
