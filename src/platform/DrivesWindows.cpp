// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drives of a Windows machine: its drive letters, their volume labels, and whether a drive's
// root can be listed.
#include "Drives.h"

#include <QDir>
#include <QStorageInfo>

#include <windows.h>

namespace {

FileProblem ProblemOf(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
        return FileProblem::DriveMissing;
    case ERROR_ACCESS_DENIED:
        return FileProblem::DriveDenied;
    case ERROR_NOT_READY:
    case ERROR_NO_MEDIA_IN_DRIVE:
        return FileProblem::NoMedium;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_IO_DEVICE:
        return FileProblem::DriveUnreadable;
    default:
        return FileProblem::DriveFailed;
    }
}

// The system's own description of an error, in the user's language.
QString SystemText(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString result = length > 0 ? QString::fromWCharArray(text, int(length)).trimmed()
                                : QStringLiteral("エラー番号 %1").arg(error);
    ::LocalFree(text);
    return result;
}

}  // namespace

QList<Drive> MachineDrives()
{
    QList<Volume> volumes;
    for (const QFileInfo& drive : QDir::drives()) {
        const QString root = drive.absoluteFilePath();
        // A drive without a medium has no label to read, and asking costs nothing more.
        const QStorageInfo storage(root);
        volumes << Volume{root, storage.isReady() ? storage.name() : QString()};
    }
    return DrivesFromVolumes(volumes);
}

QString DriveError(const QString& root)
{
    // No "insert a disk" box from the system: the program says it itself.
    const UINT errorMode = ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    WIN32_FIND_DATAW found;
    const QString pattern = QDir::toNativeSeparators(QDir(root).filePath(QStringLiteral("*")));
    const HANDLE search =
        ::FindFirstFileW(reinterpret_cast<const wchar_t*>(pattern.utf16()), &found);
    const DWORD error = search == INVALID_HANDLE_VALUE ? ::GetLastError() : ERROR_SUCCESS;
    if (search != INVALID_HANDLE_VALUE) {
        ::FindClose(search);
    }
    ::SetErrorMode(errorMode);
    // An empty root folder is no error.
    if (error == ERROR_SUCCESS || error == ERROR_NO_MORE_FILES) {
        return QString();
    }
    return FileProblemText(ProblemOf(error), root, SystemText(error));
}
