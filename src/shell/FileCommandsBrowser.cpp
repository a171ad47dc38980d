// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The file commands in the browser, which lets the program reach no folder of the device: the
// save dialog asks for the file's name only, the BMP is written into the page's own file system
// and handed to the browser's downloads; the open dialog is the browser's file chooser, whose
// picture is opened from the page's file system as a desktop file is.
#include "FileCommands.h"

#include "AppState.h"
#include "BrowserFiles.h"
#include "FileMessages.h"
#include "MainWindowPort.h"
#include "MessageBox.h"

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
        // A refused name is asked again, as the save dialog stays open.
        const SaveResult result = SaveCanvasInFolder(state, canvas, window, SaveFolder(), typed);
        switch (result.outcome) {
        case SaveResult::Outcome::Written:
            DownloadFile(state.currentFilePath);
            return true;
        case SaveResult::Outcome::Failed:
            TellFileFailure(parent, FileTask::Save, FileProblemText(result.problem), result.path);
            return false;
        case SaveResult::Outcome::NotSaved:
            return false;
        case SaveResult::Outcome::NameEmpty:
            ShowMessage(parent, QStringLiteral("ファイルの名前を指定して下さい"),
                        QStringLiteral("名前エラー"), MessageButtons::Ok);
            break;
        case SaveResult::Outcome::NameRefused:
            ShowMessage(parent,
                        QStringLiteral("ファイル名に「/」「\\」「..」は使えません。\n"
                                       "一覧に表示されているフォルダーに保存するファイルの名前だけを"
                                       "入力して下さい"),
                        QStringLiteral("名前エラー"), MessageButtons::Ok);
            break;
        }
    }
}

void RunOpenDialog(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent,
                   const std::function<void(bool opened)>& done)
{
    PickFile(QStringLiteral("BMP 画像 (*.bmp)"), OpenFolder(),
             [&state, &canvas, &window, parent, done](const QString& path) {
                 state.openPath = path;
                 const FileProblem problem = OpenPicture(state, canvas, window);
                 if (problem != FileProblem::None) {
                     TellFileFailure(parent, FileTask::Open, FileProblemText(problem), path);
                 }
                 done(problem == FileProblem::None);
             });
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
    const SaveResult result = SaveCanvasTo(state, canvas, window, state.currentFilePath);
    if (result.outcome == SaveResult::Outcome::Written) {
        DownloadFile(state.currentFilePath);
    }
    return result;
}
