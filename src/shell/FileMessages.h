// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The message box of a file task that failed: what could not be done, and why (see FileProblem).
#pragma once

#include "FileProblem.h"

#include <QString>

class QWidget;

// Tells why the task failed on the file at path (the file saved, opened or exported; empty for
// the other tasks), or, for a refused recovery copy, where it was moved.
void TellFileFailure(QWidget* parent, FileTask task, const QString& reason,
                     const QString& path = QString(), const QString& movedTo = QString());
