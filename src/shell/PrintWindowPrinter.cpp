// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// 印刷 on the desktop: the window on the default printer.
#include "FileCommands.h"

#include "Printing.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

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
