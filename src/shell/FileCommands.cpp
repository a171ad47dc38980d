// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileCommands.h"

#include "AppState.h"
#include "MainWindowPort.h"
#include "frmOpen.h"
#include "frmSave.h"

bool RunSaveDialog(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent)
{
    frmSave dialog(state, canvas, window, parent);
    dialog.exec();
    return dialog.wroteFile();
}

void RunOpenDialog(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent,
                   const std::function<void(bool opened)>& done)
{
    frmOpen dialog(state, canvas, window, parent);
    dialog.exec();
    done(dialog.openedPicture());
}

SaveResult OverwriteSave(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent)
{
    const QString label = window.fileLabel();
    if (label.isEmpty() || label == kUntitledLabel || state.currentFilePath.isEmpty()) {
        SaveResult result;
        result.outcome = RunSaveDialog(state, canvas, window, parent)
                             ? SaveResult::Outcome::Written
                             : SaveResult::Outcome::NotSaved;
        return result;
    }
    return SaveCanvasTo(state, canvas, window, state.currentFilePath);
}
