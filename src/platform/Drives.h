// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drives of the file dialogs' drive list: the roots that a user of this machine calls drives,
// what the list shows for each, which one holds a folder, and why one cannot be listed. On Linux
// they are the file-system root, the home folder, and the removable media and other volumes
// mounted for users under /media, /run/media and /mnt; on Windows, the drive letters with their
// volume labels. The rules are pure functions over the mount table or the volumes; reading the
// machine is the platform's part (DrivesLinux.cpp, DrivesWindows.cpp).
#pragma once

#include "FileProblem.h"

#include <QList>
#include <QString>
#include <QStringList>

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

// The text of a mount table field or a label link's name, with its octal ("\\040" for a blank) or
// hexadecimal ("\\x20") escapes undone.
QString MountTextUnescaped(const QByteArray& text);

// The folder and its ancestors, from its root ("/", or a drive's "C:/") down; the folder is
// absolute and clean.
QStringList FolderChain(const QString& folder);

// The lines of a mount table in the kernel's mountinfo form, without labels.
QList<MountEntry> ParseMountTable(const QByteArray& mountInfo);

// One drive letter of a Windows machine.
struct Volume {
    QString root;   // "C:/", as QDir::drives() gives it
    QString label;  // the volume label, empty without one or without a medium
};

// The drives in the order of their letters, shown as "C:\ (Windows)", or "D:\" without a label.
QList<Drive> DrivesFromVolumes(const QList<Volume>& volumes);

// This machine's drives, in list order.
QList<Drive> MachineDrives();

// Why the drive's root folder cannot be listed, as the drive error box says it (one of the drive
// problems of FileProblemText); empty when it can.
QString DriveError(const QString& root);
