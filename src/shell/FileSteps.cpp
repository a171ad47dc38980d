// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileSteps.h"

#include "AppState.h"
#include "BmpFile.h"
#include "Canvas.h"
#include "MainWindowPort.h"
#include "MessageBox.h"
#include "SaveNames.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Writes the canvas image; on failure says why under "保存エラー".
bool WriteCanvas(const Canvas& canvas, const QString& path, QWidget* parent)
{
    const BmpError error = WriteBmp(path, canvas.image());
    if (error == BmpError::None) {
        return true;
    }
    ShowMessage(parent,
                QStringLiteral("%1 を保存できませんでした。\n%2")
                    .arg(QDir::toNativeSeparators(path), BmpErrorText(error)),
                QStringLiteral("保存エラー"), MessageButtons::Ok);
    return false;
}

// The document state after a file was written.
void MarkSaved(AppState& state, MainWindowPort& window)
{
    state.drawnFlag = Flag::off();
    state.newFlag = Flag::off();
    state.openedFlag = Flag::off();
    window.setMenuEnabled(MenuItem::Upon, false);
}

}  // namespace

bool SaveCanvasTo(AppState& state, const Canvas& canvas, MainWindowPort& window, const QString& path,
                  QWidget* parent)
{
    if (!WriteCanvas(canvas, path, parent)) {
        return false;
    }
    MarkSaved(state, window);
    return true;
}

SaveOutcome SaveCanvasInFolder(AppState& state, Canvas& canvas, MainWindowPort& window,
                               const QString& folder, const QString& typed, QWidget* parent)
{
    switch (CheckSaveName(typed)) {
    case SaveName::Empty:
        ShowMessage(parent, QStringLiteral("ファイルの名前を指定して下さい"),
                    QStringLiteral("名前エラー"), MessageButtons::Ok);
        return SaveOutcome::NameEmpty;
    case SaveName::Refused:
        ShowMessage(parent,
                    QStringLiteral("ファイル名に「/」「\\」「..」は使えません。\n"
                                   "一覧に表示されているフォルダに保存するファイルの名前だけを"
                                   "入力して下さい"),
                    QStringLiteral("名前エラー"), MessageButtons::Ok);
        return SaveOutcome::NameRefused;
    case SaveName::Accepted:
        break;
    }
    state.saveFileName = WithBmpExtension(typed);
    const QString path = QDir(folder).filePath(state.saveFileName);
    if (!SaveCanvasTo(state, canvas, window, path, parent)) {
        return SaveOutcome::Failed;
    }
    window.setFileLabel(state.saveFileName);
    state.currentFilePath = path;
    return SaveOutcome::Written;
}

bool OpenPicture(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent)
{
    const BmpPicture picture = ReadBmp(state.openPath);
    if (picture.error != BmpError::None) {
        ShowMessage(parent,
                    QStringLiteral("%1 を開けませんでした。\n%2")
                        .arg(QDir::toNativeSeparators(state.openPath), BmpErrorText(picture.error)),
                    QStringLiteral("ファイルエラー"), MessageButtons::Ok);
        return false;
    }
    canvas.clear();
    canvas.setBackground(picture.image);
    // A picture holds no graph records.
    state.graphRecords.clear();
    if (state.newFlag.isOff()) {
        for (MenuItem item : kDocumentItems) {
            window.setMenuEnabled(item, true);
        }
    }
    state.openedFlag = Flag::on();
    window.setMenuEnabled(MenuItem::Clear, true);
    window.setFileLabel(QFileInfo(state.openPath).fileName());
    state.currentFilePath = state.openPath;
    return true;
}
