// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Why a write failed, from the system's own error number (errno on POSIX, GetLastError on
// Windows), for the seams that write files themselves. A file larger than the process may write
// (EFBIG, under a file-size limit) is told as a full disk is.
#pragma once

#include "FileProblem.h"

FileProblem WriteProblemOf(unsigned long error);

// Why a new file could not be made: a full or read-only disk as such, anything else (no right to
// write in the folder, a name the file system refuses) as CannotCreate.
inline FileProblem CreateProblem(FileProblem problem)
{
    return problem == FileProblem::NoSpace || problem == FileProblem::ReadOnly ? problem
                                                                               : FileProblem::CannotCreate;
}
