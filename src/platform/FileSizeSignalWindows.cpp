// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileSizeSignal.h"

// Windows ends no program for the size of a file: a write that the disk cannot take fails.
void LetWritesFailAtTheFileSizeLimit() {}
