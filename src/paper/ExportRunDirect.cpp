// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The export on the interface's thread, for a Qt without threads: the browser's.
#include "ExportRun.h"

ExportRunResult RunExport(QWidget*, const QString& path, const ExportSettings& settings,
                          const PlaneScene& scene)
{
    ExportProgress progress;
    const FileProblem problem = ExportPlane(path, settings, scene, &progress);
    return {problem, progress.cancelled()};
}
