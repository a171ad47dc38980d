// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where one run of the program keeps its recovery copy: one of a few numbered slots in the state
// folder, each guarded by a lock file that the run holds until it ends. Two runs at the same time
// therefore never share a copy, and a copy in a slot whose lock is free was left by a run that did
// not end normally.
#pragma once

#include "RecoveryCopy.h"

#include <QLockFile>
#include <QString>

#include <memory>

// $XDG_STATE_HOME/kurvio, or ~/.local/state/kurvio when XDG_STATE_HOME is unset or not absolute.
QString RecoveryFolder();

class RecoveryStore {
public:
    // Creates the folder (for its owner only) if needed and takes a free slot: the first one that
    // holds a copy left behind, otherwise the first free one. Without a free slot, or when the
    // folder cannot be made, the store is inactive and keeps nothing.
    explicit RecoveryStore(const QString& folder);
    ~RecoveryStore();

    bool isActive() const { return lock_ != nullptr; }
    // The copy file of the slot taken; empty when inactive.
    const QString& copyPath() const { return copyPath_; }
    bool hasCopy() const;

    bool write(const RecoveryCopy& copy);
    CopyRead read() const;
    // Removes the copy; true when none is left.
    bool remove();
    // Moves a copy that must not be trusted out of the way, beside it under a name of its own
    // (replacing an older one); returns that name, or empty when it had to be removed instead.
    QString moveAside();
    // Gives the slot up: the store is inactive afterwards.
    void release();

private:
    std::unique_ptr<QLockFile> lock_;
    QString copyPath_;
};
