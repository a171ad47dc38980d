// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starting without a display. Qt ends a program whose window system cannot be reached with a
// fatal message and an abort (a core dump, exit code 134); the program says so in its own words
// instead and ends with exit code 1.
#pragma once

#include <QString>

#include <memory>

class QApplication;

// The message for standard error, for the program named program.
QString NoDisplayText(const QString& program);

// Creates the application object. Where that fails (Qt's fatal message: no display, no usable
// window system), prints NoDisplayText on standard error and ends the process with exit code 1.
// Qt's other messages meanwhile are held back and passed on once the object exists, so that a
// start that fails shows only the program's message.
std::unique_ptr<QApplication> OpenApplication(int& argc, char* argv[]);
