// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where 書き出し puts its file. On the desktop the user names it in the platform's file dialog
// (ExportFileDialog.cpp); in the browser the user types its name only, and the file, written in
// the page's own file system, goes to the browser's downloads (ExportFileBrowser.cpp).
#pragma once

#include "PlaneExport.h"

#include <QString>

class QWidget;

// The file for the format, with its extension; empty when the user cancelled. folder is where
// the desktop's file dialog starts, baseName the name it proposes, without extension.
QString AskExportPath(QWidget* window, ExportFormat format, const QString& folder,
                      const QString& baseName);

// Hands the written file to the user where the platform needs it.
void DeliverExport(const QString& path);
