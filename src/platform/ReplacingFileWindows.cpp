// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReplacingFile.h"

#include "WriteProblem.h"

#include <QDir>
#include <QRandomGenerator>

#include <algorithm>

#include <windows.h>

namespace {

const wchar_t* Wide(const QString& path) { return reinterpret_cast<const wchar_t*>(path.utf16()); }

HANDLE HandleOf(qintptr handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

ReplacingFile::ReplacingFile(const QString& target) : target_(QDir::toNativeSeparators(target)) {}

ReplacingFile::~ReplacingFile()
{
    discard();
}

bool ReplacingFile::open(OpenMode mode)
{
    if (isOpen() || (mode & ReadOnly) || !(mode & WriteOnly)) {
        return false;
    }
    // A new file of its own beside the target: CREATE_NEW never opens what is already there.
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 16 && handle == INVALID_HANDLE_VALUE; ++attempt) {
        temporary_ = target_ + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                             QLatin1Char('0'));
        handle = ::CreateFileW(Wide(temporary_), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) {
            problem_ = CreateProblem(WriteProblemOf(::GetLastError()));
            temporary_.clear();
            return false;
        }
    }
    if (handle == INVALID_HANDLE_VALUE) {
        problem_ = FileProblem::CannotCreate;
        temporary_.clear();
        return false;
    }
    handle_ = reinterpret_cast<qintptr>(handle);
    return QIODevice::open(mode | Unbuffered);
}

qint64 ReplacingFile::readData(char*, qint64)
{
    return -1;
}

qint64 ReplacingFile::writeData(const char* data, qint64 size)
{
    if (problem_ != FileProblem::None || handle_ == -1) {
        return -1;
    }
    qint64 done = 0;
    while (done < size) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<qint64>(size - done, 1 << 20));
        if (!::WriteFile(HandleOf(handle_), data + done, chunk, &written, nullptr) || written == 0) {
            const DWORD error = ::GetLastError();
            problem_ = WriteProblemOf(error == ERROR_SUCCESS ? ERROR_DISK_FULL : error);
            return -1;
        }
        done += written;
    }
    return size;
}

FileProblem ReplacingFile::commit()
{
    if (handle_ == -1) {
        return problem_ != FileProblem::None ? problem_ : FileProblem::CannotCreate;
    }
    const HANDLE handle = HandleOf(handle_);
    handle_ = -1;
    QIODevice::close();
    if (problem_ == FileProblem::None && !::FlushFileBuffers(handle)) {
        problem_ = WriteProblemOf(::GetLastError());
    }
    if (!::CloseHandle(handle) && problem_ == FileProblem::None) {
        problem_ = WriteProblemOf(::GetLastError());
    }
    if (problem_ == FileProblem::None &&
        !::MoveFileExW(Wide(temporary_), Wide(target_), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        problem_ = WriteProblemOf(::GetLastError());
    }
    if (problem_ != FileProblem::None) {
        ::DeleteFileW(Wide(temporary_));
    }
    temporary_.clear();
    return problem_;
}

void ReplacingFile::discard()
{
    if (handle_ != -1) {
        ::CloseHandle(HandleOf(handle_));
        handle_ = -1;
    }
    if (!temporary_.isEmpty()) {
        ::DeleteFileW(Wide(temporary_));
        temporary_.clear();
    }
    if (isOpen()) {
        QIODevice::close();
    }
}
