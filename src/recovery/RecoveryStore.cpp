// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecoveryStore.h"

#include "StateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

QString CopyPath(const QDir& folder, int slot)
{
    return folder.filePath(QStringLiteral("recovery-%1.kurvio").arg(slot));
}

QString LockPath(const QDir& folder, int slot)
{
    return folder.filePath(QStringLiteral("recovery-%1.lock").arg(slot));
}

// The highest slot number that a file in the folder names.
int HighestSlot(const QDir& folder)
{
    static const QRegularExpression name(QStringLiteral("^recovery-([1-9][0-9]{0,8})\\.(kurvio|lock)$"));
    int highest = 0;
    for (const QString& entry : folder.entryList(QDir::Files | QDir::System | QDir::Hidden)) {
        const QRegularExpressionMatch match = name.match(entry);
        if (match.hasMatch()) {
            highest = std::max(highest, match.captured(1).toInt());
        }
    }
    return highest;
}

}  // namespace

RecoveryStore::RecoveryStore(const QString& folderPath) : folder_(folderPath)
{
    problem_ = PrepareStateFolder(folderPath);
    if (problem_ != FileProblem::None) {
        return;
    }
    takeSlot(Want::LeftBehind);
}

void RecoveryStore::takeSlot(Want want)
{
    const QDir folder(folder_);
    std::unique_ptr<SlotLock> taken;
    QString takenPath;
    // Every slot that may hold a copy left behind is looked at; past them, the first free one
    // is taken, however many runs hold the slots before it.
    const int highest = HighestSlot(folder);
    for (int slot = 1; slot > 0 && !(taken && slot > highest); ++slot) {
        SlotLock::Outcome outcome;
        std::unique_ptr<SlotLock> lock = SlotLock::Take(LockPath(folder, slot), outcome);
        if (outcome == SlotLock::Outcome::Unusable && slot > highest) {
            // A lock file that cannot even be made: no slot past it can be either.
            break;
        }
        if (!lock) {
            continue;
        }
        const bool leftBehind = IsPlainFile(CopyPath(folder, slot));
        if (want == Want::Empty && leftBehind) {
            continue;
        }
        if (!taken || leftBehind) {
            taken = std::move(lock);
            takenPath = CopyPath(folder, slot);
        }
        if (leftBehind || slot > highest) {
            break;
        }
    }
    lock_ = std::move(taken);
    copyPath_ = takenPath;
    if (!lock_) {
        problem_ = FileProblem::NoFreeSlot;
    }
}

void RecoveryStore::passOver()
{
    if (!isActive()) {
        return;
    }
    // The slot held until now is skipped: its lock is held, by this run.
    std::unique_ptr<SlotLock> held = std::move(lock_);
    takeSlot(Want::Empty);
}

RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::problemText() const
{
    return FileProblemText(problem_, folder_);
}

bool RecoveryStore::hasCopy() const
{
    return isActive() && IsPlainFile(copyPath_);
}

bool RecoveryStore::write(const RecoveryCopy& copy)
{
    if (!isActive()) {
        return false;
    }
    problem_ = WriteCopy(copyPath_, copy);
    if (problem_ != FileProblem::None) {
        // The copy written before shows an older drawing: it must not come back as the latest.
        remove();
        return false;
    }
    return true;
}

CopyRead RecoveryStore::read() const
{
    return ReadCopy(copyPath_);
}

bool RecoveryStore::remove()
{
    if (!isActive()) {
        return true;
    }
    // Removing a symbolic link removes the link, never what it points at.
    RemoveStateFile(copyPath_);
    const QFileInfo left(copyPath_);
    return !left.exists() && !left.isSymLink();
}

QString RecoveryStore::moveAside()
{
    const QString aside = copyPath_ + QStringLiteral(".refused");
    RemoveStateFile(aside);
    if (MoveStateFile(copyPath_, aside)) {
        return aside;
    }
    RemoveStateFile(copyPath_);
    return QString();
}

void RecoveryStore::release()
{
    lock_.reset();
    copyPath_.clear();
}
