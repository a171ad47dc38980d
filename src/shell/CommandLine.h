// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line. The program itself takes no argument: `--help` and `--version` print what
// they say and end it, and any other argument ends it with a message, before any window or
// display is used.
#pragma once

#include <optional>

// Answers a command line with arguments (argv[0] is the program) on standard output or standard
// error and returns the exit code; returns nothing when there is no argument, and the program
// starts as usual.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);
