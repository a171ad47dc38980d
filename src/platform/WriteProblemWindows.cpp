// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WriteProblem.h"

#include <windows.h>

FileProblem WriteProblemOf(unsigned long error)
{
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_FILE_TOO_LARGE:
        return FileProblem::NoSpace;
    case ERROR_WRITE_PROTECT:
        return FileProblem::ReadOnly;
    case ERROR_ACCESS_DENIED:
        return FileProblem::NotAllowed;
    default:
        return FileProblem::CannotWrite;
    }
}
