// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileMessages.h"

#include "MessageBox.h"

void TellFileFailure(QWidget* parent, FileTask task, const QString& reason, const QString& path,
                     const QString& movedTo)
{
    const FileMessage message = FileFailureMessage(task, reason, path, movedTo);
    TellMessage(parent, message.text, message.title);
}
