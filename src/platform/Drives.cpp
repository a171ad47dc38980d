// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Drives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

const QString kRoot = QStringLiteral("/");

// File systems of the kernel and of programs' own use, never a volume a user keeps files on.
bool IsPseudo(const QString& type)
{
    static const QSet<QString> pseudo{
        "autofs",  "binfmt_misc", "bpf",     "cgroup",     "cgroup2",    "configfs",
        "debugfs", "devpts",      "devtmpfs", "efivarfs",  "fusectl",    "fuse.gvfsd-fuse",
        "fuse.portal", "hugetlbfs", "mqueue", "nsfs",      "overlay",    "proc",
        "pstore",  "ramfs",       "rpc_pipefs", "securityfs", "selinuxfs", "squashfs",
        "sysfs",   "tmpfs",       "tracefs"};
    return pseudo.contains(type);
}

// Whether the folder is the base or lies below it.
bool Holds(const QString& base, const QString& folder)
{
    return folder == base || base == kRoot ||
           folder.startsWith(base.endsWith(u'/') ? base : base + u'/');
}

// The places where a desktop or a user mounts removable media and other volumes.
bool IsUserVolumePlace(const QString& mountPoint)
{
    return mountPoint == QStringLiteral("/mnt") || mountPoint.startsWith(QStringLiteral("/mnt/")) ||
           mountPoint.startsWith(QStringLiteral("/media/")) ||
           mountPoint.startsWith(QStringLiteral("/run/media/"));
}

Drive NamedDrive(const QString& path, const QString& label)
{
    const QString name = !label.isEmpty() ? label : path == kRoot ? kRoot : QFileInfo(path).fileName();
    return {path, name == path ? name : QStringLiteral("%1 (%2)").arg(name, path)};
}

}  // namespace

QString MountTextUnescaped(const QByteArray& text)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        bool ok = false;
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x') {
            const int value = text.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                out += char(value);
                i += 3;
                continue;
            }
        }
        if (text[i] == '\\' && i + 3 < text.size()) {
            const int value = text.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += char(value);
                i += 3;
                continue;
            }
        }
        out += text[i];
    }
    return QFile::decodeName(out);
}

QList<Drive> DrivesFrom(const QList<MountEntry>& mounts, const QString& home)
{
    QList<Drive> drives;
    QString rootLabel;
    QSet<QString> mounted;  // the devices met so far, in the table's order
    QList<Drive> volumes;
    for (const MountEntry& mount : mounts) {
        if (mount.mountPoint == kRoot) {
            rootLabel = mount.label;
        }
        const bool secondMount = mounted.contains(mount.device);
        mounted.insert(mount.device);
        if (secondMount || IsPseudo(mount.type) || mount.root != kRoot || mount.device.isEmpty() ||
            !IsUserVolumePlace(mount.mountPoint)) {
            continue;
        }
        volumes.removeIf([&](const Drive& drive) { return drive.path == mount.mountPoint; });
        volumes << NamedDrive(mount.mountPoint, mount.label);
    }
    drives << NamedDrive(kRoot, rootLabel);
    const QString homePath = QDir::cleanPath(home);
    if (!home.isEmpty() && homePath != kRoot) {
        drives << NamedDrive(homePath, QString());
    }
    std::sort(volumes.begin(), volumes.end(),
              [](const Drive& a, const Drive& b) { return a.path < b.path; });
    return drives << volumes;
}

int DriveHolding(const QList<Drive>& drives, const QString& folder)
{
    int found = -1;
    for (int i = 0; i < drives.size(); ++i) {
        if (Holds(drives[i].path, folder) &&
            (found < 0 || drives[i].path.size() > drives[found].path.size())) {
            found = i;
        }
    }
    return found;
}

QStringList FolderChain(const QString& folder)
{
    QStringList chain{folder};
    while (!QDir(chain.first()).isRoot()) {
        const QString parent = QFileInfo(chain.first()).absolutePath();
        if (parent == chain.first()) {
            break;  // nothing above it, though no root either
        }
        chain.prepend(parent);
    }
    return chain;
}

QList<MountEntry> ParseMountTable(const QByteArray& mountInfo)
{
    QList<MountEntry> mounts;
    // id parent major:minor root mount-point options [optional fields] - type source options
    for (const QByteArray& line : mountInfo.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype dash = fields.indexOf("-");
        if (dash < 6 || dash + 2 >= fields.size()) {
            continue;
        }
        mounts << MountEntry{MountTextUnescaped(fields[dash + 1]), MountTextUnescaped(fields[4]),
                             MountTextUnescaped(fields[dash + 2]), MountTextUnescaped(fields[3]), QString()};
    }
    return mounts;
}

QList<Drive> DrivesFromVolumes(const QList<Volume>& volumes)
{
    QList<Drive> drives;
    for (const Volume& volume : volumes) {
        const QString shown = QString(volume.root).replace(u'/', u'\\');
        drives << Drive{volume.root, volume.label.isEmpty()
                                         ? shown
                                         : QStringLiteral("%1 (%2)").arg(shown, volume.label)};
    }
    std::sort(drives.begin(), drives.end(), [](const Drive& a, const Drive& b) {
        return a.path.compare(b.path, Qt::CaseInsensitive) < 0;
    });
    return drives;
}
