// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileCommands.h"

#include "AppState.h"
#include "MainWindowPort.h"
#include "Printing.h"
#include "frmOpen.h"
#include "frmSave.h"

#include <QPrinter>
#include <QPrinterInfo>

bool RunSaveDialog(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent)
{
    frmSave dialog(state, canvas, window, parent);
    dialog.exec();
    return dialog.wroteFile();
}

bool RunOpenDialog(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent)
{
    frmOpen dialog(state, canvas, window, parent);
    dialog.exec();
    return dialog.openedPicture();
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

WindowPrint PrintWindow(QWidget* window)
{
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull()) {
        return {WindowPrint::Outcome::NoPrinter, QString()};
    }
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printer.setDocName(window->windowTitle());
    if (PrintClientArea(window, printer) != PrintResult::Printed) {
        return {WindowPrint::Outcome::CannotStart, printerInfo.printerName()};
    }
    return {WindowPrint::Outcome::Printed, QString()};
}
