// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The files of the state folder, where the recovery copies live, handled so that nothing placed
// there can turn a write into a write elsewhere or let others read a drawing: the folder is used
// only when this user owns it and no one else may write in it, a file is never opened through a
// symbolic link, and a file is written for its owner only, whole or not at all. The platform seam
// of the state folder: StateFilesPosix.cpp, StateFilesWindows.cpp (with StateFilesLocal.cpp) and,
// in the browser, StateFilesWeb.cpp, whose folder the browser keeps in its storage (IndexedDB).
#pragma once

#include "FileProblem.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The state folder of the recovery copies: $XDG_STATE_HOME/kurvio, or ~/.local/state/kurvio when
// XDG_STATE_HOME is unset or not absolute; on Windows the user's %LOCALAPPDATA%\Kurvio.
QString RecoveryFolder();

// Makes the folder (for its owner only) when it is missing, then checks it: None, or one of the
// state folder's problems (CannotMakeFolder, NotAFolder, OtherOwner, OpenToOthers).
FileProblem PrepareStateFolder(const QString& path);

// Whether path names a plain file itself, not a symbolic link or anything else.
bool IsPlainFile(const QString& path);

// Writes the bytes as the file at path, readable and writable by its owner only: into a new file
// beside it, flushed to the disk, then renamed over path (which replaces whatever is there, a
// symbolic link included, and never writes through it), and the folder flushed, so that the
// rename survives a power cut. A failure leaves path as it was, and says why: NoSpace, ReadOnly,
// NotAllowed or CannotWrite.
FileProblem WritePrivateFile(const QString& path, QByteArrayView bytes);

// Removes the file at path (a symbolic link itself, never what it points at).
void RemoveStateFile(const QString& path);

// Renames the file at from to to, where nothing is; true when it was renamed.
bool MoveStateFile(const QString& from, const QString& to);

struct PlainFileRead {
    enum class Outcome { Read, CannotOpen, TooLarge } outcome = Outcome::CannotOpen;
    QByteArray bytes;
};

// Reads the plain file at path, never through a symbolic link, if it holds at most `largest`
// bytes.
PlainFileRead ReadPlainFile(const QString& path, qint64 largest);
