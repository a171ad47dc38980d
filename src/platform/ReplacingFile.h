// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A file that replaces the one at its target only once it is whole: open() makes a new file
// beside the target, every write goes to it in full or fails (a short write is a failure, as a
// full disk or a file-size limit gives, never a file cut short in silence), and commit() flushes
// it to the disk, closes it and renames it over the target (replacing a symbolic link there, never
// writing through it). A failure, or an end without commit(), removes the new file and leaves the
// target as it was. The first problem is kept: the writers that fill the file (Qt's PDF, SVG and
// image writers) do not all look at what a write returns. The platform seam of replacing a file:
// ReplacingFilePosix.cpp, ReplacingFileWindows.cpp.
#pragma once

#include "FileProblem.h"

#include <QIODevice>
#include <QString>

class ReplacingFile : public QIODevice {
public:
    explicit ReplacingFile(const QString& target);
    ~ReplacingFile() override;

    // Makes the new file; WriteOnly only. False with problem() set when it cannot be made.
    bool open(OpenMode mode) override;
    bool isSequential() const override { return true; }

    // The first problem of any step so far; None while all went well.
    FileProblem problem() const { return problem_; }
    // Puts the whole file in the target's place; afterwards the device is closed. The first
    // problem of a write, the flush, the close or the rename, or None.
    FileProblem commit();

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void discard();

    QString target_;
    QString temporary_;
    FileProblem problem_ = FileProblem::None;
    // The platform's handle of the new file: a descriptor, or a HANDLE; -1 when none is open.
    qintptr handle_ = -1;
};
