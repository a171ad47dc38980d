// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConsoleText.h"

#include <windows.h>

namespace {

DWORD StandardHandleOf(ConsoleStream stream)
{
    return stream == ConsoleStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE;
}

// Writes to a console as UTF-16, to a file or pipe as UTF-8; false when the handle takes nothing.
bool WriteTo(HANDLE handle, const QString& text)
{
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD mode = 0;
    DWORD written = 0;
    if (::GetConsoleMode(handle, &mode)) {
        return ::WriteConsoleW(handle, text.utf16(), DWORD(text.size()), &written, nullptr);
    }
    const QByteArray bytes = text.toUtf8();
    return ::WriteFile(handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr);
}

}  // namespace

void WriteConsoleText(ConsoleStream stream, const QString& text)
{
    // A file or pipe handed over by the caller (kurvio --help > help.txt).
    if (WriteTo(::GetStdHandle(StandardHandleOf(stream)), text)) {
        return;
    }
    // The console of the program that started this one (cmd.exe, PowerShell).
    if (::AttachConsole(ATTACH_PARENT_PROCESS)) {
        const HANDLE console =
            ::CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        const bool done = WriteTo(console, text);
        if (console != INVALID_HANDLE_VALUE) {
            ::CloseHandle(console);
        }
        ::FreeConsole();
        if (done) {
            return;
        }
    }
    // Started from the Explorer or a shortcut: nowhere to print, so it is shown.
    const QString trimmed = text.trimmed();
    ::MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(trimmed.utf16()), L"Kurvio",
                  MB_OK | (stream == ConsoleStream::Error ? MB_ICONWARNING : MB_ICONINFORMATION));
}
