// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where 書き出し puts its file. On the desktop the user names it in the platform's file dialog
// (ExportFileDialog.cpp); in the browser the user types its name only, and the file, written in
// the page's own file system, goes to the browser's downloads (ExportFileBrowser.cpp).
#pragma once

#include "PlaneExport.h"

#include <QString>

#include <functional>

class QWidget;

// Asks for the file and returns; chosen then gets it for the format, with its extension, or
// empty when the user cancelled. folder is where the desktop's file dialog starts, baseName the
// name it proposes, without extension.
void AskExportPath(QWidget* window, ExportFormat format, const QString& folder,
                   const QString& baseName, std::function<void(const QString& path)> chosen);

// Hands the written file to the user where the platform needs it.
void DeliverExport(const QString& path);
