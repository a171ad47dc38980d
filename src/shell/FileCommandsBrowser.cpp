// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The file commands in the browser, which lets the program reach no folder of the device: the
// save dialog asks for the file's name only, the BMP is written into the page's own file system
// and handed to the browser's downloads; the open dialog is the browser's file chooser, whose
// picture is opened from the page's file system as a desktop file is.
#include "FileCommands.h"

#include "AppState.h"
#include "BrowserFiles.h"
#include "FileSteps.h"
#include "MainWindowPort.h"

#include <QDir>
#include <QInputDialog>

namespace {

// Where saved and opened pictures lie in the page's file system.
QString SaveFolder()
{
    return QDir::home().filePath(QStringLiteral("保存"));
}

QString OpenFolder()
{
    return QDir::home().filePath(QStringLiteral("開いたファイル"));
}

}  // namespace

bool RunSaveDialog(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent)
{
    QDir().mkpath(SaveFolder());
    QString typed = state.saveFileName;
    for (;;) {
        bool accepted = false;
        typed = QInputDialog::getText(parent, QStringLiteral("名前をつけて保存"),
                                      QStringLiteral("ファイル名(&N):"), QLineEdit::Normal, typed,
                                      &accepted);
        if (!accepted) {
            return false;
        }
        switch (SaveCanvasInFolder(state, canvas, window, SaveFolder(), typed, parent)) {
        case SaveOutcome::Written:
            DownloadFile(state.currentFilePath);
            return true;
        case SaveOutcome::Failed:
            return false;
        case SaveOutcome::NameEmpty:
        case SaveOutcome::NameRefused:
            break;  // the name is asked again, as the save dialog stays open
        }
    }
}

void RunOpenDialog(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent,
                   const std::function<void()>& done)
{
    PickFile(QStringLiteral("BMP 画像 (*.bmp)"), OpenFolder(),
             [&state, &canvas, &window, parent, done](const QString& path) {
                 state.openPath = path;
                 OpenPicture(state, canvas, window, parent);
                 done();
             });
}

bool OverwriteSave(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent)
{
    const QString label = window.fileLabel();
    if (label.isEmpty() || label == kUntitledLabel || state.currentFilePath.isEmpty()) {
        return RunSaveDialog(state, canvas, window, parent);
    }
    if (!SaveCanvasTo(state, canvas, window, state.currentFilePath, parent)) {
        return false;
    }
    DownloadFile(state.currentFilePath);
    return true;
}
