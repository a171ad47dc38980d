// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas menu's commands that put the plane on paper: 書き出し (the export dialog, then the
// platform file dialog with the format's extension, then the file) and 用紙に合わせて印刷 (the
// print preview with the fitted-print options). Failures are told in a message.
#pragma once

#include "PlaneRenderer.h"

#include <QString>

class QWidget;

// folder is where the file dialog starts; baseName the name it proposes, without extension.
void ExportPlaneCommand(QWidget* window, const PlaneScene& scene, const QString& folder,
                        const QString& baseName);

void FittedPrintCommand(QWidget* window, const PlaneScene& scene);

// The plane's SVG as the clipboard carries it: as wide as the canvas on a 96-dpi screen.
QByteArray ClipboardSvg(const PlaneScene& scene);
