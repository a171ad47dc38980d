// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The state folder on Windows lies in the user's local application data, which the system's
// access rules keep to that user; what is checked here is that nothing there is a link
// (a reparse point) or other than it should be, and that files are written whole or not at all.
#include "StateFiles.h"

#include "WriteProblem.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <windows.h>

namespace {

const wchar_t* Wide(const QString& path) { return reinterpret_cast<const wchar_t*>(path.utf16()); }

FileProblem ProblemOf(DWORD error)
{
    return WriteProblemOf(error);
}

// The attributes of what lies at path, the link itself where it is one; INVALID_FILE_ATTRIBUTES
// when nothing does.
DWORD AttributesOf(const QString& path)
{
    return ::GetFileAttributesW(Wide(QDir::toNativeSeparators(path)));
}

}  // namespace

QString RecoveryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

FileProblem PrepareStateFolder(const QString& path)
{
    DWORD attributes = AttributesOf(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        if (!QDir().mkpath(path)) {
            return FileProblem::CannotMakeFolder;
        }
        attributes = AttributesOf(path);
    }
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return FileProblem::CannotMakeFolder;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ||
        (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return FileProblem::NotAFolder;
    }
    return FileProblem::None;
}

bool IsPlainFile(const QString& path)
{
    const DWORD attributes = AttributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT |
                          FILE_ATTRIBUTE_DEVICE)) == 0;
}

FileProblem WritePrivateFile(const QString& path, QByteArrayView bytes)
{
    const QString target = QDir::toNativeSeparators(path);
    QString temporary;
    HANDLE handle = INVALID_HANDLE_VALUE;
    // A new file of its own beside the target: CREATE_NEW never opens what is already there.
    for (int attempt = 0; attempt < 16 && handle == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = target + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                            QLatin1Char('0'));
        handle = ::CreateFileW(Wide(temporary), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) {
            return ProblemOf(::GetLastError());
        }
    }
    if (handle == INVALID_HANDLE_VALUE) {
        return FileProblem::CannotWrite;
    }
    const char* at = bytes.data();
    qsizetype left = bytes.size();
    bool written = true;
    while (written && left > 0) {
        DWORD done = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<qsizetype>(left, 1 << 20));
        written = ::WriteFile(handle, at, chunk, &done, nullptr) && done > 0;
        at += done;
        left -= done;
    }
    written = written && ::FlushFileBuffers(handle);
    const DWORD writeError = ::GetLastError();
    ::CloseHandle(handle);
    if (!written) {
        ::DeleteFileW(Wide(temporary));
        return ProblemOf(writeError);
    }
    if (!::MoveFileExW(Wide(temporary), Wide(target),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = ::GetLastError();
        ::DeleteFileW(Wide(temporary));
        return ProblemOf(error);
    }
    return FileProblem::None;
}

PlainFileRead ReadPlainFile(const QString& path, qint64 largest)
{
    PlainFileRead read;
    const HANDLE handle = ::CreateFileW(Wide(QDir::toNativeSeparators(path)), GENERIC_READ,
                                        FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                                        nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return read;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    LARGE_INTEGER size{};
    if (!::GetFileInformationByHandle(handle, &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0 ||
        !::GetFileSizeEx(handle, &size)) {
        ::CloseHandle(handle);
        return read;
    }
    if (size.QuadPart > largest) {
        ::CloseHandle(handle);
        read.outcome = PlainFileRead::Outcome::TooLarge;
        return read;
    }
    read.bytes.resize(static_cast<qsizetype>(size.QuadPart));
    qsizetype got = 0;
    while (got < read.bytes.size()) {
        DWORD done = 0;
        if (!::ReadFile(handle, read.bytes.data() + got,
                        static_cast<DWORD>(std::min<qsizetype>(read.bytes.size() - got, 1 << 20)),
                        &done, nullptr) ||
            done == 0) {
            break;
        }
        got += done;
    }
    ::CloseHandle(handle);
    read.bytes.truncate(got);
    read.outcome = PlainFileRead::Outcome::Read;
    return read;
}
