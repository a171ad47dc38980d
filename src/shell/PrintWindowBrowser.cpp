// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// 印刷 in the browser, where no printer is in reach: the window on an A4 page of a PDF, opened in
// a new tab for the browser's own print dialog.
#include "FileCommands.h"

#include "BrowserPrint.h"
#include "Printing.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QWidget>

WindowPrint PrintWindow(QWidget* window)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    PrintResult result = PrintResult::CannotStart;
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(600);
        writer.setTitle(window->windowTitle());
        writer.setPageSize(QPageSize(QPageSize::A4));
        result = PrintClientArea(window, writer);
    }
    if (result != PrintResult::Printed || !OpenPdfForPrinting(pdf.data())) {
        return {WindowPrint::Outcome::CannotStart, QString()};
    }
    return {WindowPrint::Outcome::Printed, QString()};
}
