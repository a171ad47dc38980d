// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas menu's commands that put the plane on paper: 書き出し (the export dialog, then the
// platform file dialog with the format's extension, then the file) and 用紙に合わせて印刷 (the
// print preview with the fitted-print options). Their dialogs tell wrong input; what failed
// they hand to their completion, and the window that ran them tells it. Both return once their
// first dialog is open.
#pragma once

#include "FileProblem.h"
#include "PaperView.h"
#include "PlaneRenderer.h"

#include <QString>

#include <functional>

class QWidget;

// What an export did: None when it wrote the file or the user cancelled; otherwise why the file
// at path could not be written.
struct ExportResult {
    FileProblem problem = FileProblem::None;
    QString path;
};

// folder is where the file dialog starts; baseName the name it proposes, without extension;
// view the large view as it is now, null where it was not opened in this run. done gets what the
// export did once it has ended; the scene's state must outlive its dialogs.
void ExportPlaneCommand(QWidget* window, const PlaneScene& scene, const QString& folder,
                        const QString& baseName, const LargeView* view,
                        std::function<void(const ExportResult&)> done);

// What the fitted print did: Printed also when the user closed the preview without printing.
enum class FittedPrintOutcome { Printed, CannotStart };
// done gets it once the preview is closed.
void FittedPrintCommand(QWidget* window, const PlaneScene& scene, const LargeView* view,
                        std::function<void(FittedPrintOutcome)> done);

// The plane's SVG as the clipboard carries it: as wide as the canvas on a 96-dpi screen, in the
// notation given (教科書 once the large view was opened, as the paper outputs' default is).
QByteArray ClipboardSvg(const PlaneScene& scene, Notation notation = Notation::Canvas);
