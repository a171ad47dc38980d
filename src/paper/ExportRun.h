// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An export run on a thread of its own, so that the window never freezes while a large picture
// is written: the interface waits for it without taking the user's input for up to about 100 ms
// (most exports end sooner); beyond that a progress dialog ("書き出し") shows how far it has come,
// and its 中止 button stops it, leaving the file as it was. The thread works on a copy of the
// scene (ExportRunThread.cpp). The browser's Qt has no threads: there the export runs on the
// interface's thread, and the page waits for it (ExportRunDirect.cpp).
#pragma once

#include "PlaneExport.h"

class QWidget;

struct ExportRunResult {
    FileProblem problem = FileProblem::None;
    bool cancelled = false;
};

// How long an export runs before its progress shows.
constexpr int kProgressAfterMs = 100;

ExportRunResult RunExport(QWidget* window, const QString& path, const ExportSettings& settings,
                          const PlaneScene& scene);
