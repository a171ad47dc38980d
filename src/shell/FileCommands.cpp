// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileCommands.h"

#include "AppState.h"
#include "MainWindowPort.h"
#include "frmOpen.h"
#include "frmSave.h"
#include "ModalDialog.h"

void RunSaveDialog(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent,
                   std::function<void(bool wrote)> done)
{
    auto* dialog = new frmSave(state, canvas, window, parent);
    OpenModal(dialog, [dialog, done = std::move(done)](int) { done(dialog->wroteFile()); });
}

void RunOpenDialog(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent,
                   std::function<void(bool opened)> done)
{
    auto* dialog = new frmOpen(state, canvas, window, parent);
    OpenModal(dialog, [dialog, done = std::move(done)](int) { done(dialog->openedPicture()); });
}

void OverwriteSave(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent,
                   std::function<void(const SaveResult&)> done)
{
    const QString label = window.fileLabel();
    if (label.isEmpty() || label == kUntitledLabel || state.currentFilePath.isEmpty()) {
        RunSaveDialog(state, canvas, window, parent, [done = std::move(done)](bool wrote) {
            SaveResult result;
            result.outcome = wrote ? SaveResult::Outcome::Written : SaveResult::Outcome::NotSaved;
            done(result);
        });
        return;
    }
    done(SaveCanvasTo(state, canvas, window, state.currentFilePath));
}
