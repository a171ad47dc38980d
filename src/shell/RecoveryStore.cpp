// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecoveryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// More runs at the same time than this keep no copy.
constexpr int kSlots = 8;

QString CopyPath(const QDir& folder, int slot)
{
    return folder.filePath(QStringLiteral("recovery-%1.kurvio").arg(slot));
}

// A slot's lock, held by this process, or null when another running process holds it. A lock
// left by a process that no longer runs is taken over; the age of a lock never frees it.
std::unique_ptr<QLockFile> TakeLock(const QDir& folder, int slot)
{
    auto lock =
        std::make_unique<QLockFile>(folder.filePath(QStringLiteral("recovery-%1.lock").arg(slot)));
    lock->setStaleLockTime(0);
    return lock->tryLock(0) ? std::move(lock) : nullptr;
}

bool MakeFolder(const QString& path)
{
    if (QFileInfo(path).isDir()) {
        return true;
    }
    const QFileInfo info(path);
    return QDir().mkpath(info.absolutePath()) &&
           QDir().mkdir(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner);
}

}  // namespace

QString RecoveryFolder()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        base = QDir::home().filePath(QStringLiteral(".local/state"));
    }
    return QDir(base).filePath(QStringLiteral("kurvio"));
}

RecoveryStore::RecoveryStore(const QString& folderPath)
{
    if (!MakeFolder(folderPath)) {
        return;
    }
    const QDir folder(folderPath);
    for (int slot = 1; slot <= kSlots; ++slot) {
        std::unique_ptr<QLockFile> lock = TakeLock(folder, slot);
        if (!lock) {
            continue;
        }
        const bool leftBehind = QFileInfo(CopyPath(folder, slot)).isFile();
        if (!lock_ || leftBehind) {
            lock_ = std::move(lock);
            copyPath_ = CopyPath(folder, slot);
        }
        if (leftBehind) {
            return;
        }
    }
}

RecoveryStore::~RecoveryStore() = default;

bool RecoveryStore::hasCopy() const
{
    return isActive() && QFileInfo(copyPath_).isFile();
}

bool RecoveryStore::write(const RecoveryCopy& copy)
{
    return isActive() && WriteCopy(copyPath_, copy);
}

CopyRead RecoveryStore::read() const
{
    return ReadCopy(copyPath_);
}

bool RecoveryStore::remove()
{
    return !hasCopy() || QFile::remove(copyPath_);
}

QString RecoveryStore::moveAside()
{
    const QString aside = copyPath_ + QStringLiteral(".refused");
    QFile::remove(aside);
    if (QFile::rename(copyPath_, aside)) {
        return aside;
    }
    QFile::remove(copyPath_);
    return QString();
}

void RecoveryStore::release()
{
    lock_.reset();
    copyPath_.clear();
}
