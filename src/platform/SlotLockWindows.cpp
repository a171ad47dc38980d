// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lock file opened with no sharing at all: while the handle is open, every other open of the
// file fails with a sharing violation, in this process as in any other, and Windows closes the
// handle when the process ends, however it ends. No process id is judged.
#include "SlotLock.h"

#include <windows.h>

namespace {

class FileLock : public SlotLock {
public:
    explicit FileLock(HANDLE handle) : handle_(handle) {}
    ~FileLock() override { ::CloseHandle(handle_); }

private:
    HANDLE handle_;
};

}  // namespace

std::unique_ptr<SlotLock> SlotLock::Take(const QString& path, Outcome& outcome)
{
    outcome = Outcome::Unusable;
    // The link itself, never what it points to: a reparse point is refused below.
    const HANDLE handle = ::CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()),
                                        GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                                        nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        if (::GetLastError() == ERROR_SHARING_VIOLATION) {
            outcome = Outcome::Held;
        }
        return nullptr;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle, &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
        ::CloseHandle(handle);
        return nullptr;
    }
    outcome = Outcome::Taken;
    return std::make_unique<FileLock>(handle);
}
