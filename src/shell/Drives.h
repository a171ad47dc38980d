// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drives of the file dialogs' drive list: the roots that a user of this machine calls drives
// (the file-system root, the home folder, and the removable media and other volumes mounted for
// users under /media, /run/media and /mnt), what the list shows for each, and which one holds a
// folder. The rules are pure functions over the mount table; reading the table is apart.
#pragma once

#include <QList>
#include <QString>

// One line of the mount table.
struct MountEntry {
    QString type;        // the file-system type: "ext4", "vfat", "proc"
    QString mountPoint;  // where it is mounted
    QString device;      // what is mounted: "/dev/sdb1", "server:/export", "proc"
    QString root = QStringLiteral("/");  // the folder of that file system mounted there; another
                                         // folder than "/" marks a bind mount of a folder
    QString label{};     // the volume label, empty without one
};

struct Drive {
    QString path;  // its root folder, absolute
    QString text;  // what the drive list shows: the name, then the path where it is not the name
};

// The drives in list order: the root, the home folder, then the user volumes by path. Pseudo file
// systems, system mounts (anywhere else), bind mounts and second mounts of a device are left out.
QList<Drive> DrivesFrom(const QList<MountEntry>& mounts, const QString& home);

// The index of the drive whose folder holds the folder (the deepest one); -1 when none does.
int DriveHolding(const QList<Drive>& drives, const QString& folder);

// The lines of a mount table in the kernel's mountinfo form, without labels.
QList<MountEntry> ParseMountTable(const QByteArray& mountInfo);

// This process's mount table, with the labels of the volumes that have one.
QList<MountEntry> ReadMountTable();
