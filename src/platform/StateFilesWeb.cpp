// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The state folder in the browser: a folder of the page's own file system that the browser keeps
// in its storage (IndexedDB, through emscripten's IDBFS; StateFilesWeb.js mounts it and reads it
// back before the program starts). Every file written, removed or renamed there is stored or
// dropped at once, file by file, so that a closed tab or a crashed browser loses nothing and two
// tabs never overwrite each other's copies. No other user shares the page's file system.
#include "StateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <emscripten.h>

namespace {

// The file at path, as it is now in the page's file system, into the browser's storage or out
// of it.
void Keep(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    EM_ASM({ Module.kurvioKeepStateFile(UTF8ToString($0)); }, native.constData());
}

}  // namespace

QString RecoveryFolder()
{
    // Where StateFilesWeb.js mounts the browser's storage.
    return QStringLiteral("/kurvio-state");
}

FileProblem PrepareStateFolder(const QString& path)
{
    const QFileInfo folder(path);
    if (!folder.exists() && !QDir().mkpath(path)) {
        return FileProblem::CannotMakeFolder;
    }
    return QFileInfo(path).isDir() ? FileProblem::None : FileProblem::NotAFolder;
}

bool IsPlainFile(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && !file.isSymLink();
}

FileProblem WritePrivateFile(const QString& path, QByteArrayView bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), bytes.size()) != bytes.size() || !file.commit()) {
        return FileProblem::CannotWrite;
    }
    Keep(path);
    return FileProblem::None;
}

PlainFileRead ReadPlainFile(const QString& path, qint64 largest)
{
    PlainFileRead read;
    QFile file(path);
    if (!IsPlainFile(path) || !file.open(QIODevice::ReadOnly)) {
        return read;
    }
    read.bytes = file.read(largest + 1);
    read.outcome = read.bytes.size() > largest ? PlainFileRead::Outcome::TooLarge
                                               : PlainFileRead::Outcome::Read;
    return read;
}

void RemoveStateFile(const QString& path)
{
    QFile::remove(path);
    Keep(path);
}

bool MoveStateFile(const QString& from, const QString& to)
{
    if (!QFile::rename(from, to)) {
        return false;
    }
    Keep(from);
    Keep(to);
    return true;
}
