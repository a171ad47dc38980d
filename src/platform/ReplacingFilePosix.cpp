// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReplacingFile.h"

#include "WriteProblem.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ReplacingFile::ReplacingFile(const QString& target) : target_(target) {}

ReplacingFile::~ReplacingFile()
{
    discard();
}

bool ReplacingFile::open(OpenMode mode)
{
    if (isOpen() || (mode & ReadOnly) || !(mode & WriteOnly)) {
        return false;
    }
    const QByteArray target = QFile::encodeName(target_);
    // A new file of its own beside the target, as the user's new files are (the umask applies),
    // with the permissions of the file it replaces where there is one.
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary_ = target_ + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                             QLatin1Char('0'));
        fd = ::open(QFile::encodeName(temporary_).constData(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            problem_ = CreateProblem(WriteProblemOf(static_cast<unsigned long>(errno)));
            temporary_.clear();
            return false;
        }
    }
    if (fd < 0) {
        problem_ = FileProblem::CannotCreate;
        temporary_.clear();
        return false;
    }
    struct stat old {};
    if (::stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(fd, old.st_mode & 07777);
    }
    handle_ = fd;
    return QIODevice::open(mode | Unbuffered);
}

qint64 ReplacingFile::readData(char*, qint64)
{
    return -1;
}

qint64 ReplacingFile::writeData(const char* data, qint64 size)
{
    if (problem_ != FileProblem::None || handle_ < 0) {
        return -1;
    }
    qint64 done = 0;
    while (done < size) {
        const ssize_t written = ::write(static_cast<int>(handle_), data + done,
                                        static_cast<size_t>(size - done));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // Nothing written where something was asked for is a full disk too.
            problem_ = WriteProblemOf(static_cast<unsigned long>(written == 0 ? ENOSPC : errno));
            return -1;
        }
        done += written;
    }
    return size;
}

FileProblem ReplacingFile::commit()
{
    if (handle_ < 0) {
        return problem_ != FileProblem::None ? problem_ : FileProblem::CannotCreate;
    }
    const int fd = static_cast<int>(handle_);
    handle_ = -1;
    QIODevice::close();
    if (problem_ == FileProblem::None && ::fsync(fd) != 0) {
        problem_ = WriteProblemOf(static_cast<unsigned long>(errno));
    }
    if (::close(fd) != 0 && problem_ == FileProblem::None) {
        problem_ = WriteProblemOf(static_cast<unsigned long>(errno));
    }
    const QByteArray temporary = QFile::encodeName(temporary_);
    if (problem_ == FileProblem::None &&
        ::rename(temporary.constData(), QFile::encodeName(target_).constData()) != 0) {
        problem_ = WriteProblemOf(static_cast<unsigned long>(errno));
    }
    if (problem_ != FileProblem::None) {
        ::unlink(temporary.constData());
        temporary_.clear();
        return problem_;
    }
    temporary_.clear();
    // The rename survives a power cut once the folder is on the disk too.
    const int folder = ::open(QFile::encodeName(QFileInfo(target_).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return FileProblem::None;
}

void ReplacingFile::discard()
{
    if (handle_ >= 0) {
        ::close(static_cast<int>(handle_));
        handle_ = -1;
    }
    if (!temporary_.isEmpty()) {
        ::unlink(QFile::encodeName(temporary_).constData());
        temporary_.clear();
    }
    if (isOpen()) {
        QIODevice::close();
    }
}
