// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The four commands that decide what happens to the canvas as a whole: new graph, clear, exit
// and the guard in front of the open dialog. They read and write the document flags, ask the
// confirmation prompts, move the document's course (which the menus follow) and tell the window
// what to do; the window only carries it out.
#pragma once

#include "MainWindowPort.h"
#include "MessageBox.h"

#include <QString>

struct AppState;

// The title of every confirmation prompt.
inline const QString kConfirmTitle = QStringLiteral("確認");

// What the document commands need from the main window besides the label and the menus.
class DocumentWindow : public MainWindowPort {
public:
    // A modal message box; returns the button pressed.
    virtual MessageAnswer ask(const QString& text, const QString& title,
                              MessageButtons buttons) = 0;
    // Shows the save dialog modal until it is closed; true when it wrote a file.
    virtual bool runSaveDialog() = 0;
    // Shows the open dialog modal until it is closed.
    virtual void runOpenDialog() = 0;
    // Erases the drawing; a background picture stays.
    virtual void eraseDrawing() = 0;
    // Removes the background picture, which erases the drawing as well.
    virtual void removeBackground() = 0;
};

enum class ExitOutcome { End, KeepRunning };
// Cleared: the canvas was cleared. SaveOffered: Yes to the save-first question showed the save
// dialog, and nothing else happened. Cancelled: nothing happened.
enum class ClearOutcome { Cleared, SaveOffered, Cancelled };

// The new-graph command. After Yes to its save-first prompt it goes on only when the save
// dialog wrote a file; otherwise it ends as after Cancel. True when it started the new graph.
bool NewGraph(AppState& state, DocumentWindow& window);

ClearOutcome ClearGraph(AppState& state, DocumentWindow& window);

// The exit command, also run when the main window is closed by its title bar: whether the
// program ends now.
ExitOutcome ExitProgram(AppState& state, DocumentWindow& window);

// The guard in front of the open dialog, then the open dialog where the guard lets it through.
void OpenGraph(AppState& state, DocumentWindow& window);
