// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing in the browser, which lets a page reach no printer itself: the finished PDF opens in a
// new tab of the browser, whose own print dialog prints it. The platform seam of the browser's
// printing: BrowserPrintWeb.cpp, in the browser build only.
#pragma once

#include <QByteArray>

// Opens the PDF document in a new tab; false when the browser refuses the tab.
bool OpenPdfForPrinting(const QByteArray& pdf);
