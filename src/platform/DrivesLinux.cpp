// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drives of a Linux machine: its mount table, its volume labels, and opendir's verdict.
#include "Drives.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <dirent.h>

namespace {

// The volume labels by device, from the links under /dev/disk/by-label.
QHash<QString, QString> VolumeLabels()
{
    QHash<QString, QString> labels;
    QDirIterator links(QStringLiteral("/dev/disk/by-label"), QDir::System | QDir::Files);
    while (links.hasNext()) {
        const QFileInfo link(links.next());
        labels.insert(link.canonicalFilePath(),
                      MountTextUnescaped(QFile::encodeName(link.fileName())));
    }
    return labels;
}

// This process's mount table, with the labels of the volumes that have one.
QList<MountEntry> ReadMountTable()
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly)) {
        return {};
    }
    QList<MountEntry> mounts = ParseMountTable(table.readAll());
    const QHash<QString, QString> labels = VolumeLabels();
    for (MountEntry& mount : mounts) {
        if (mount.device.startsWith(u'/')) {
            mount.label = labels.value(QFileInfo(mount.device).canonicalFilePath());
        }
    }
    return mounts;
}

FileProblem ProblemOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileProblem::DriveMissing;
    case EACCES:
    case EPERM:
        return FileProblem::DriveDenied;
    case ENOMEDIUM:
        return FileProblem::NoMedium;
    case EIO:
        return FileProblem::DriveUnreadable;
    default:
        return FileProblem::DriveFailed;
    }
}

}  // namespace

QList<Drive> MachineDrives()
{
    return DrivesFrom(ReadMountTable(), QDir::homePath());
}

QString DriveError(const QString& root)
{
    DIR* folder = ::opendir(QFile::encodeName(root).constData());
    if (folder != nullptr) {
        ::closedir(folder);
        return QString();
    }
    const int error = errno;
    return FileProblemText(ProblemOf(error), root, QStringLiteral("エラー番号 %1").arg(error));
}
