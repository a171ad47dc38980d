// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line. The program itself takes no argument: `--help` and `--version` print what
// they say and end it, and any other argument ends it with a message, before any window or
// display is used. Qt's own options (-platform, -display, -style, the session manager's -session
// and the like) are left to QApplication.
#pragma once

#include <optional>

// Answers a command line with arguments (argv[0] is the program) on standard output or standard
// error and returns the exit code; returns nothing when there is no argument but Qt's own, and
// the program starts as usual.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);
