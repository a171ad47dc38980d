// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas menu's commands that put the plane on paper: 書き出し (the export dialog, then the
// platform file dialog with the format's extension, then the file) and 用紙に合わせて印刷 (the
// print preview with the fitted-print options). Their dialogs tell wrong input; what failed
// they return, and the window that ran them tells it.
#pragma once

#include "FileProblem.h"
#include "PlaneRenderer.h"

#include <QString>

class QWidget;

// What an export did: None when it wrote the file or the user cancelled; otherwise why the file
// at path could not be written.
struct ExportResult {
    FileProblem problem = FileProblem::None;
    QString path;
};

// folder is where the file dialog starts; baseName the name it proposes, without extension.
ExportResult ExportPlaneCommand(QWidget* window, const PlaneScene& scene, const QString& folder,
                                const QString& baseName);

// What the fitted print did: Printed also when the user closed the preview without printing.
enum class FittedPrintOutcome { Printed, CannotStart };
FittedPrintOutcome FittedPrintCommand(QWidget* window, const PlaneScene& scene);

// The plane's SVG as the clipboard carries it: as wide as the canvas on a 96-dpi screen.
QByteArray ClipboardSvg(const PlaneScene& scene);
