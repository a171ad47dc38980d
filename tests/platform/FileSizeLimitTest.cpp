// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Under a file-size limit (here 4 KB, set in the child process as prlimit --fsize sets it), every
// file the program writes fails as on a full disk: the export in each format, the BMP save and the
// recovery copy tell NoSpace, keep the file they would have replaced and leave nothing beside it.
// Without the signal ignored, the same write ends the process, as it ended the program.
#include "FileProblem.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

constexpr rlim_t kLimit = 4096;

struct ChildRun {
    QProcess::ExitStatus exit = QProcess::CrashExit;
    QByteArray output;
};

ChildRun WriteUnderLimit(const QStringList& arguments)
{
    QProcess child;
    child.setChildProcessModifier([] {
        const rlimit limit{kLimit, kLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    child.start(QStringLiteral(KURVIO_WRITE_UNDER_LIMIT), arguments);
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
    }
    return {child.exitStatus(), child.readAllStandardOutput().trimmed()};
}

class FileSizeLimit : public ::testing::TestWithParam<const char*> {};

TEST_P(FileSizeLimit, AWriteFailsAsOnAFullDiskAndKeepsTheOldFile)
{
    const QString kind = QString::fromLatin1(GetParam());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.") + kind);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the file from before");
    old.close();

    const ChildRun run = WriteUnderLimit({kind, path});
    ASSERT_EQ(run.exit, QProcess::NormalExit) << "the process ended with a signal";
    EXPECT_EQ(run.output, QByteArray::number(static_cast<int>(FileProblem::NoSpace)));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the file from before"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
}

INSTANTIATE_TEST_SUITE_P(Writes, FileSizeLimit, ::testing::Values("svg", "pdf", "png", "bmp", "copy"),
                         [](const auto& info) { return std::string(info.param); });

TEST(FileSizeLimit, WithTheSignalLeftAsItIsTheWriteEndsTheProcess)
{
    QTemporaryDir dir;
    const ChildRun run = WriteUnderLimit({QStringLiteral("--keep-signal"), QStringLiteral("bmp"),
                                     dir.filePath(QStringLiteral("picture.bmp"))});
    EXPECT_EQ(run.exit, QProcess::CrashExit);
}

}  // namespace
