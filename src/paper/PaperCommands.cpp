// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaperCommands.h"

#include "ExportDialog.h"
#include "ExportFile.h"
#include "ExportRun.h"
#include "MessageBox.h"
#include "PaperChoices.h"
#include "PlaneExport.h"

#include <QDir>

namespace {

// The canvas on a 96-dpi screen: 316 pixels are 83.6 mm.
constexpr double kCanvasMm = 316 / 96.0 * 25.4;

}  // namespace

ExportResult ExportPlaneCommand(QWidget* window, const PlaneScene& scene, const QString& folder,
                                const QString& baseName, const LargeView* view)
{
    ExportDialog options(PlaneScale(scene), window, view);
    if (options.exec() != QDialog::Accepted) {
        return {};
    }
    const ExportSettings settings = options.settings();
    const QString path = AskExportPath(window, settings.format, folder, baseName);
    if (path.isEmpty()) {
        return {};
    }
    const ExportRunResult run = RunExport(window, path, settings, scene);
    if (run.problem == FileProblem::None && !run.cancelled) {
        DeliverExport(path);
    }
    return {run.problem, path};
}

QByteArray ClipboardSvg(const PlaneScene& scene, Notation notation)
{
    return PlaneSvg(scene, kCanvasMm, Ink::Colour, notation);
}
