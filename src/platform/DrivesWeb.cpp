// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drives in the browser: the page's own file system in memory has no mounts, only its root
// and the home folder.
#include "Drives.h"

#include <QDir>
#include <QFileInfo>

QList<Drive> MachineDrives()
{
    return DrivesFrom({}, QDir::homePath());
}

QString DriveError(const QString& root)
{
    const QFileInfo folder(root);
    if (folder.isDir() && folder.isReadable()) {
        return QString();
    }
    return FileProblemText(folder.exists() ? FileProblem::DriveDenied : FileProblem::DriveMissing,
                           root);
}
