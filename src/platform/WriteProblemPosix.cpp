// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WriteProblem.h"

#include <cerrno>

FileProblem WriteProblemOf(unsigned long error)
{
    switch (static_cast<int>(error)) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileProblem::NoSpace;
    case EROFS:
        return FileProblem::ReadOnly;
    case EACCES:
    case EPERM:
        return FileProblem::NotAllowed;
    default:
        return FileProblem::CannotWrite;
    }
}
