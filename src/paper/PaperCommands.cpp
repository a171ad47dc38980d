// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaperCommands.h"

#include "ExportDialog.h"
#include "ExportFile.h"
#include "MessageBox.h"
#include "PlaneExport.h"

#include <QDir>

namespace {

// The canvas on a 96-dpi screen: 316 pixels are 83.6 mm.
constexpr double kCanvasMm = 316 / 96.0 * 25.4;

}  // namespace

void ExportPlaneCommand(QWidget* window, const PlaneScene& scene, const QString& folder,
                        const QString& baseName)
{
    ExportDialog options(PlaneScale(scene), window);
    if (options.exec() != QDialog::Accepted) {
        return;
    }
    const ExportSettings settings = options.settings();
    const QString path = AskExportPath(window, settings.format, folder, baseName);
    if (path.isEmpty()) {
        return;
    }
    const ExportError error = ExportPlane(path, settings, scene);
    if (error != ExportError::None) {
        ShowMessage(window,
                    QStringLiteral("%1 を書き出せませんでした。\n%2")
                        .arg(QDir::toNativeSeparators(path), ExportErrorText(error)),
                    QStringLiteral("書き出しエラー"), MessageButtons::Ok);
        return;
    }
    DeliverExport(path);
}

QByteArray ClipboardSvg(const PlaneScene& scene)
{
    return PlaneSvg(scene, kCanvasMm, Ink::Colour);
}
