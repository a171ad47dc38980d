// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The four commands that decide what happens to the canvas as a whole: new graph, clear, exit
// and the guard in front of the open dialog. They read and write the document flags, ask the
// confirmation prompts, move the document's course (which the menus follow) and tell the window
// what to do; the window only carries it out. A command returns once its first box is open, and
// goes on when the box is answered.
#pragma once

#include "MainWindowPort.h"
#include "MessageBox.h"

#include <QString>

#include <functional>

struct AppState;

// The title of every confirmation prompt.
inline const QString kConfirmTitle = QStringLiteral("確認");

// What the document commands need from the main window besides the label and the menus.
class DocumentWindow : public MainWindowPort {
public:
    // A modal message box; answered gets the button pressed.
    virtual void ask(const QString& text, const QString& title, MessageButtons buttons,
                     std::function<void(MessageAnswer)> answered) = 0;
    // Shows the save dialog modal; done gets whether it wrote a file, once it is closed.
    virtual void runSaveDialog(std::function<void(bool wrote)> done) = 0;
    // Shows the open dialog modal.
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
// dialog wrote a file; otherwise it ends as after Cancel. done gets whether it started the new
// graph.
void NewGraph(AppState& state, DocumentWindow& window, std::function<void(bool started)> done);

void ClearGraph(AppState& state, DocumentWindow& window, std::function<void(ClearOutcome)> done);

// The exit command, also run when the main window is closed by its title bar: done gets whether
// the program ends now.
void ExitProgram(AppState& state, DocumentWindow& window, std::function<void(ExitOutcome)> done);

// The guard in front of the open dialog, then the open dialog where the guard lets it through.
void OpenGraph(AppState& state, DocumentWindow& window);
