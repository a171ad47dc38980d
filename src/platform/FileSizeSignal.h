// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Under a limit on the size of the files a process may write (ulimit -f, prlimit --fsize), a
// write beyond it ends the program with a signal (SIGXFSZ) unless the signal is ignored; ignored,
// the write fails (EFBIG) and the program tells it as it tells a full disk, keeping the file it
// would have replaced. Call once at start. The platform seam: FileSizeSignalPosix.cpp; Windows
// has no such signal.
#pragma once

void LetWritesFailAtTheFileSizeLimit();
