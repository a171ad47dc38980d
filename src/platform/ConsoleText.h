// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the command line's answers go: standard output or standard error. On Windows, where the
// program is a GUI program without a console of its own, that is the console of the program that
// started it, or a file or pipe it was handed; with neither, a message box shows the text.
#pragma once

#include <QString>

enum class ConsoleStream { Output, Error };

void WriteConsoleText(ConsoleStream stream, const QString& text);
