// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A lock that the operating system holds for this process on an open lock file, and frees the
// moment the process ends, however it ends. No process id is judged, so a recycled id never makes
// a lock look held or free. The platform seam of the recovery slots: SlotLockPosix.cpp.
#pragma once

#include <QString>

#include <memory>

class SlotLock {
public:
    enum class Outcome {
        Taken,
        Held,      // another lock on the file holds it (another run, or this one)
        Unusable,  // the file cannot be opened as a plain file of its own (a symbolic link, say)
    };

    // Takes the lock of the file at path, made for its owner only (mode 0600) if missing and
    // never opened through a symbolic link. Outcome::Taken comes with the lock, held until it is
    // destroyed.
    static std::unique_ptr<SlotLock> Take(const QString& path, Outcome& outcome);

    virtual ~SlotLock() = default;

protected:
    SlotLock() = default;
};
