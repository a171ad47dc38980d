// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Removing and renaming in a state folder of the machine's own disks: as any file is.
#include "StateFiles.h"

#include <QFile>

void RemoveStateFile(const QString& path)
{
    QFile::remove(path);
}

bool MoveStateFile(const QString& from, const QString& to)
{
    return QFile::rename(from, to);
}
