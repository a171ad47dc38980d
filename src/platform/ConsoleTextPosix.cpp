// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConsoleText.h"

#include <cstdio>

void WriteConsoleText(ConsoleStream stream, const QString& text)
{
    std::fputs(text.toUtf8().constData(), stream == ConsoleStream::Output ? stdout : stderr);
}
