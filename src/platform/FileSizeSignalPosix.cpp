// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileSizeSignal.h"

#include <csignal>

void LetWritesFailAtTheFileSizeLimit()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
