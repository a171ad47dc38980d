// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileCommands.h"

#include "AppState.h"
#include "BmpFile.h"
#include "Canvas.h"
#include "MainWindowPort.h"
#include "MessageBox.h"
#include "Printing.h"
#include "frmOpen.h"
#include "frmSave.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace {

const QString kBmp = QStringLiteral(".bmp");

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

SaveName CheckSaveName(const QString& typed)
{
    if (typed.isEmpty()) {
        return SaveName::Empty;
    }
    const bool control = std::any_of(typed.begin(), typed.end(),
                                     [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
    if (control || typed.contains(u'/') || typed.contains(u'\\') ||
        typed.contains(QStringLiteral(".."))) {
        return SaveName::Refused;
    }
    return SaveName::Accepted;
}

QString WithBmpExtension(const QString& typed)
{
    return typed.endsWith(kBmp, Qt::CaseSensitive) ? typed : typed + kBmp;
}

QString JoinFolderAndName(const QString& folder, const QString& fileName)
{
    QString path = QDir::toNativeSeparators(folder);
    if (!path.endsWith(QDir::separator())) {
        path += QDir::separator();
    }
    return path + fileName;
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
    if (!WriteCanvas(canvas, path, parent)) {
        return SaveOutcome::Failed;
    }
    MarkSaved(state, window);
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

bool RunSaveDialog(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent)
{
    frmSave dialog(state, canvas, window, parent);
    dialog.exec();
    return dialog.wroteFile();
}

void RunOpenDialog(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent)
{
    frmOpen dialog(state, canvas, window, parent);
    dialog.exec();
}

bool OverwriteSave(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent)
{
    const QString label = window.fileLabel();
    if (label.isEmpty() || label == kUntitledLabel || state.currentFilePath.isEmpty()) {
        return RunSaveDialog(state, canvas, window, parent);
    }
    if (!WriteCanvas(canvas, state.currentFilePath, parent)) {
        return false;
    }
    MarkSaved(state, window);
    return true;
}

void PrintWindow(QWidget* window)
{
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull()) {
        ShowMessage(window, QStringLiteral("印刷できるプリンターがありません"),
                    QStringLiteral("印刷エラー"), MessageButtons::Ok);
        return;
    }
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printer.setDocName(window->windowTitle());
    if (PrintClientArea(window, printer) != PrintResult::Printed) {
        ShowMessage(window,
                    QStringLiteral("プリンター %1 で印刷を開始できませんでした")
                        .arg(printerInfo.printerName()),
                    QStringLiteral("印刷エラー"), MessageButtons::Ok);
    }
}
