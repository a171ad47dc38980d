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
#include "ModalDialog.h"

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

// One asking of the name; a refused name is asked again, as the save dialog stays open.
void AskSaveName(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent,
                 const QString& typed, std::function<void(bool wrote)> done)
{
    auto* dialog = new QInputDialog(parent);
    dialog->setWindowTitle(QStringLiteral("名前をつけて保存"));
    dialog->setLabelText(QStringLiteral("ファイル名(&N):"));
    dialog->setTextValue(typed);
    OpenModal(dialog, [&state, &canvas, &window, parent, dialog, done](int answer) {
        if (answer != QDialog::Accepted) {
            done(false);
            return;
        }
        const QString typed = dialog->textValue();
        const SaveResult result = SaveCanvasInFolder(state, canvas, window, SaveFolder(), typed);
        switch (result.outcome) {
        case SaveResult::Outcome::Written:
            DownloadFile(state.currentFilePath);
            done(true);
            return;
        case SaveResult::Outcome::Failed:
            TellFileFailure(parent, FileTask::Save, FileProblemText(result.problem), result.path);
            done(false);
            return;
        case SaveResult::Outcome::NotSaved:
            done(false);
            return;
        case SaveResult::Outcome::NameEmpty:
        case SaveResult::Outcome::NameRefused:
            break;
        }
        TellMessage(parent,
                    result.outcome == SaveResult::Outcome::NameEmpty
                        ? QStringLiteral("ファイルの名前を指定して下さい")
                        : QStringLiteral("ファイル名に「/」「\\」「..」は使えません。\n"
                                         "一覧に表示されているフォルダーに保存するファイルの名前だけを"
                                         "入力して下さい"),
                    QStringLiteral("名前エラー"), [&state, &canvas, &window, parent, typed, done] {
                        AskSaveName(state, canvas, window, parent, typed, done);
                    });
    });
}

}  // namespace

void RunSaveDialog(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent,
                   std::function<void(bool wrote)> done)
{
    QDir().mkpath(SaveFolder());
    AskSaveName(state, canvas, window, parent, state.saveFileName, std::move(done));
}

void RunOpenDialog(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent,
                   std::function<void(bool opened)> done)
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
    const SaveResult result = SaveCanvasTo(state, canvas, window, state.currentFilePath);
    if (result.outcome == SaveResult::Outcome::Written) {
        DownloadFile(state.currentFilePath);
    }
    done(result);
}
