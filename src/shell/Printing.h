// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing a window: its client area (a main window's central widget) is rendered onto the
// printer's page at its size on screen, at the page's top left, shrunk to fit a smaller page.
#pragma once

class QPrinter;
class QWidget;

enum class PrintResult { Printed, CannotStart };

// Prints on the given printer (the default printer, or a PDF file in tests).
PrintResult PrintClientArea(QWidget* window, QPrinter& printer);
