// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaperCommands.h"

#include "ExportDialog.h"
#include "ExportFile.h"
#include "ExportRun.h"
#include "MessageBox.h"
#include "ModalDialog.h"
#include "PaperChoices.h"
#include "PlaneExport.h"

#include <QDir>

namespace {

// The canvas on a 96-dpi screen: 316 pixels are 83.6 mm.
constexpr double kCanvasMm = 316 / 96.0 * 25.4;

}  // namespace

void ExportPlaneCommand(QWidget* window, const PlaneScene& scene, const QString& folder,
                        const QString& baseName, const LargeView* view,
                        std::function<void(const ExportResult&)> done)
{
    auto* options = new ExportDialog(PlaneScale(scene), window, view);
    OpenModal(options, [=](int answer) {
        if (answer != QDialog::Accepted) {
            done({});
            return;
        }
        const ExportSettings settings = options->settings();
        AskExportPath(window, settings.format, folder, baseName,
                      [=](const QString& path) {
                          if (path.isEmpty()) {
                              done({});
                              return;
                          }
                          const ExportRunResult run = RunExport(window, path, settings, scene);
                          if (run.problem == FileProblem::None && !run.cancelled) {
                              DeliverExport(path);
                          }
                          done({run.problem, path});
                      });
    });
}

QByteArray ClipboardSvg(const PlaneScene& scene, Notation notation)
{
    return PlaneSvg(scene, kCanvasMm, Ink::Colour, notation);
}
