// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// 印刷 on the desktop: the window on the default printer.
#include "FileCommands.h"

#include "MessageBox.h"
#include "Printing.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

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
