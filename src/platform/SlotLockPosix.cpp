// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// flock(2) on a descriptor kept open: the lock belongs to the open file, goes with its last
// descriptor and so with the process, and two opens of the same file, even in one process, never
// share it.
#include "SlotLock.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FileLock : public SlotLock {
public:
    explicit FileLock(int fd) : fd_(fd) {}
    ~FileLock() override { ::close(fd_); }

private:
    int fd_;
};

}  // namespace

std::unique_ptr<SlotLock> SlotLock::Take(const QString& path, Outcome& outcome)
{
    outcome = Outcome::Unusable;
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) {
        return nullptr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        outcome = errno == EWOULDBLOCK ? Outcome::Held : Outcome::Unusable;
        ::close(fd);
        return nullptr;
    }
    outcome = Outcome::Taken;
    return std::make_unique<FileLock>(fd);
}
