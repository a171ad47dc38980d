// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StateFiles.h"

#include "WriteProblem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

FileProblem ProblemOf(int error)
{
    return WriteProblemOf(static_cast<unsigned long>(error));
}

bool WriteAll(int fd, QByteArrayView bytes)
{
    const char* at = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = EIO;
            }
            return false;
        }
        at += written;
        left -= written;
    }
    return true;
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

FileProblem PrepareStateFolder(const QString& path)
{
    const QByteArray native = Native(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0) {
        if (errno != ENOENT || !QDir().mkpath(QFileInfo(path).absolutePath()) ||
            (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) ||
            ::stat(native.constData(), &info) != 0) {
            return FileProblem::CannotMakeFolder;
        }
    }
    if (!S_ISDIR(info.st_mode)) {
        return FileProblem::NotAFolder;
    }
    if (info.st_uid != ::geteuid()) {
        return FileProblem::OtherOwner;
    }
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return FileProblem::OpenToOthers;
    }
    return FileProblem::None;
}

bool IsPlainFile(const QString& path)
{
    struct stat info {};
    return ::lstat(Native(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

FileProblem WritePrivateFile(const QString& path, QByteArrayView bytes)
{
    const QByteArray target = Native(path);
    // mkostemp makes the file itself, mode 0600, and never through a link.
    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return ProblemOf(errno);
    }
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeError = errno;
    if (::close(fd) != 0 || !written) {
        const int error = written ? errno : writeError;
        ::unlink(temporary.constData());
        return ProblemOf(error);
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return ProblemOf(error);
    }
    const QByteArray folder = Native(QFileInfo(path).absolutePath());
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return FileProblem::None;
}

PlainFileRead ReadPlainFile(const QString& path, qint64 largest)
{
    PlainFileRead read;
    const int fd = ::open(Native(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return read;
    }
    QFile file;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return read;
    }
    if (info.st_size > largest) {
        read.outcome = PlainFileRead::Outcome::TooLarge;
        return read;
    }
    read.bytes = file.read(largest + 1);
    read.outcome = read.bytes.size() > largest ? PlainFileRead::Outcome::TooLarge
                                               : PlainFileRead::Outcome::Read;
    return read;
}
