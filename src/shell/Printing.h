// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing a window: its client area (a main window's central widget) is rendered onto the
// printer's page at its size on screen, at the page's top left, shrunk to fit a smaller page.
// Any paged device takes it: a printer, or the PDF that the browser prints.
#pragma once

class QPagedPaintDevice;
class QWidget;

enum class PrintResult { Printed, CannotStart };

// Prints on the given device (the default printer, or a PDF file in tests and in the browser).
PrintResult PrintClientArea(QWidget* window, QPagedPaintDevice& printer);
