// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileCommands.h"

#include "AppState.h"
#include "FileSteps.h"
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
                   const std::function<void()>& done)
{
    frmOpen dialog(state, canvas, window, parent);
    dialog.exec();
    done();
}

bool OverwriteSave(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent)
{
    const QString label = window.fileLabel();
    if (label.isEmpty() || label == kUntitledLabel || state.currentFilePath.isEmpty()) {
        return RunSaveDialog(state, canvas, window, parent);
    }
    return SaveCanvasTo(state, canvas, window, state.currentFilePath, parent);
}
