// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where one run of the program keeps its recovery copy: one of the numbered slots in the state
// folder, as many as runs at the same time need, each guarded by a lock file that the run holds
// until it ends (see SlotLock). Two runs at the same time therefore never share a copy, and a copy
// in a slot whose lock is free was left by a run that did not end normally. The folder is used only
// when it is safe (see StateFiles); otherwise no copy is kept, and the store says why.
#pragma once

#include "RecoveryCopy.h"
#include "SlotLock.h"

#include <QString>

#include <memory>

class RecoveryStore {
public:
    // Makes the folder (for its owner only) if needed and, when it is safe, takes a free slot:
    // the first one that holds a copy left behind, otherwise the first free one. When the folder
    // cannot be used the store is inactive and keeps nothing.
    explicit RecoveryStore(const QString& folder);
    ~RecoveryStore();

    bool isActive() const { return lock_ != nullptr; }
    // The copy file of the slot taken; empty when inactive.
    const QString& copyPath() const { return copyPath_; }
    bool hasCopy() const;

    // Writes the copy. When it cannot be written, the copy written before is removed, so that it
    // is never offered as the latest, and problem() says why.
    bool write(const RecoveryCopy& copy);
    // Why the last write, or the store itself, could keep no copy: a problem of the state folder
    // or of writing a file; None when nothing failed.
    FileProblem problem() const { return problem_; }
    // The problem in Japanese, naming the state folder where it names one; empty when nothing
    // failed.
    QString problemText() const;
    CopyRead read() const;
    // Removes the copy; true when none is left.
    bool remove();
    // Moves a copy that must not be trusted out of the way, beside it under a name of its own
    // (replacing an older one); returns that name, or empty when it had to be removed instead.
    QString moveAside();
    // Leaves the copy in its slot for a later run, and takes a free slot without a copy for this
    // one; the store is inactive when there is none.
    void passOver();
    // Gives the slot up: the store is inactive afterwards.
    void release();

private:
    enum class Want { LeftBehind, Empty };
    // Takes a free slot: the first one that holds a copy left behind (with LeftBehind) or else
    // the first free one without a copy.
    void takeSlot(Want want);

    QString folder_;
    std::unique_ptr<SlotLock> lock_;
    QString copyPath_;
    FileProblem problem_ = FileProblem::None;
};
