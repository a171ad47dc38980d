// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The slots of the state folder: a run holds its own, a second run at the same time takes another
// and never touches the first one's copy, a copy left behind is found, a refused one moved aside.
#include "ModalAnswer.h"
#include "RecoveryFiles.h"
#include "RecoveryStore.h"
#include "SlotLock.h"
#include "StateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifndef Q_OS_WIN
// While it lives, no file of this process grows past the given size: a write beyond it fails as
// on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};
#endif

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class RecoveryStoreTest : public ::testing::Test {
protected:
    QString folder() const { return root.filePath(QStringLiteral("state/kurvio")); }
    QTemporaryDir root;
};

TEST_F(RecoveryStoreTest, MakesTheFolderForItsOwnerOnly)
{
    const RecoveryStore store(folder());
    ASSERT_TRUE(store.isActive());
    const QFileInfo info(folder());
    EXPECT_TRUE(info.isDir());
#ifndef Q_OS_WIN
    // POSIX modes; on Windows the user's own folder keeps others out, and Qt's bits do not show it.
    EXPECT_EQ(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                    QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
#endif
    EXPECT_FALSE(store.hasCopy());
}

TEST_F(RecoveryStoreTest, ASecondRunNeverTouchesTheFirstOnesCopy)
{
    RecoveryStore first(folder());
    ASSERT_TRUE(first.write(SampleCopy()));
    const QByteArray firstCopy = Bytes(first.copyPath());

    RecoveryStore second(folder());
    ASSERT_TRUE(second.isActive());
    EXPECT_NE(second.copyPath(), first.copyPath());
    EXPECT_FALSE(second.hasCopy());
    RecoveryCopy other = SampleCopy();
    other.state.graphCount = 1;
    ASSERT_TRUE(second.write(other));
    EXPECT_TRUE(second.remove());
    second.release();

    EXPECT_EQ(Bytes(first.copyPath()), firstCopy);
}

TEST_F(RecoveryStoreTest, TheNextRunFindsTheCopyOfARunThatEnded)
{
    QString path;
    {
        RecoveryStore gone(folder());
        ASSERT_TRUE(gone.write(SampleCopy()));
        path = gone.copyPath();
    }
    const RecoveryStore next(folder());
    EXPECT_EQ(next.copyPath(), path);
    EXPECT_TRUE(next.hasCopy());
    EXPECT_EQ(next.read().copy.state.graphCount, 3);
}

TEST_F(RecoveryStoreTest, AFreeSlotWithACopyIsPreferredToAnEmptyOne)
{
    // While one run held slot 1, a second one in slot 2 left a copy; then the first one ended.
    RecoveryStore first(folder());
    {
        RecoveryStore gone(folder());
        ASSERT_TRUE(gone.write(SampleCopy()));
    }
    first.release();
    const RecoveryStore next(folder());
    EXPECT_TRUE(next.hasCopy());
    EXPECT_TRUE(next.copyPath().endsWith(QStringLiteral("2.kurvio")));
}

TEST_F(RecoveryStoreTest, ARefusedCopyIsMovedAsideAndAnOlderOneReplaced)
{
    RecoveryStore store(folder());
    for (const char* content : {"first", "second"}) {
        QFile file(store.copyPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        const QString aside = store.moveAside();
        ASSERT_FALSE(aside.isEmpty());
        EXPECT_FALSE(store.hasCopy());
        EXPECT_EQ(Bytes(aside), QByteArray(content));
    }
}

#ifndef Q_OS_WIN
// POSIX modes and links; on Windows the user's local application data is the user's own.
TEST_F(RecoveryStoreTest, CopiesAreForTheirOwnerOnly)
{
    RecoveryStore store(folder());
    ASSERT_TRUE(store.write(SampleCopy()));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(store.copyPath()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).filter(QStringLiteral(".kurvio")),
              QStringList{QStringLiteral("recovery-1.kurvio")})
        << "no temporary file is left";
}
#endif

#ifndef Q_OS_WIN
TEST_F(RecoveryStoreTest, ALinkAtASlotIsReplacedNeverWrittenThrough)
{
    // Someone made links to the user's own file at the first slot's copy and at the second
    // slot's lock.
    const QString precious = root.filePath(QStringLiteral("precious.txt"));
    QFile file(precious);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("mine");
    file.close();
    ASSERT_TRUE(QDir().mkpath(folder()));
    ASSERT_TRUE(QFile::link(precious, QDir(folder()).filePath(QStringLiteral("recovery-1.kurvio"))));
    {
        const RecoveryStore busy(folder());  // holds slot 1 while the link at slot 2's lock is made
        ASSERT_TRUE(QFile::link(precious, QDir(folder()).filePath(QStringLiteral("recovery-2.lock"))));
    }

    RecoveryStore store(folder());
    ASSERT_TRUE(store.isActive());
    EXPECT_FALSE(store.hasCopy()) << "a link is no copy left behind";
    ASSERT_TRUE(store.write(SampleCopy()));
    EXPECT_FALSE(QFileInfo(store.copyPath()).isSymLink());
    EXPECT_EQ(store.read().error, FileProblem::None);
    RecoveryStore second(folder());
    EXPECT_TRUE(second.isActive());
    EXPECT_TRUE(second.copyPath().endsWith(QStringLiteral("recovery-3.kurvio")))
        << second.copyPath().toStdString() << ": a slot whose lock is a link is passed over";
    EXPECT_TRUE(store.remove());
    EXPECT_EQ(Bytes(precious), QByteArray("mine"));
}
#endif

#ifndef Q_OS_WIN
TEST_F(RecoveryStoreTest, ALinkLeftAtTheSlotIsNeverRead)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    const QString elsewhere = root.filePath(QStringLiteral("elsewhere.kurvio"));
    ASSERT_EQ(WriteCopy(elsewhere, SampleCopy()), FileProblem::None);
    ASSERT_TRUE(QFile::link(elsewhere, QDir(folder()).filePath(QStringLiteral("recovery-1.kurvio"))));
    const RecoveryStore store(folder());
    EXPECT_FALSE(store.hasCopy());
    EXPECT_EQ(store.read().error, FileProblem::CannotOpen);
}
#endif

// A run that was killed leaves its copy and its lock file; the lock dies with the process, so the
// next run is offered the copy, however process ids repeat (under Wine every run may get the same
// id). The killed run is this test program itself, started again as a child that takes a slot,
// writes its copy and waits to be killed.
TEST(RecoveryStoreRuns, TheCopyOfAKilledRunIsOfferedToTheNext)
{
    const QString childFolder = qEnvironmentVariable("KURVIO_TEST_SLOT_HOLDER");
    if (!childFolder.isEmpty()) {
        RecoveryStore store(childFolder);
        ASSERT_TRUE(store.write(SampleCopy()));
        std::fputs("ready\n", stdout);
        std::fflush(stdout);
        QThread::sleep(60);
        return;
    }
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("state/kurvio"));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KURVIO_TEST_SLOT_HOLDER"), folder);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=RecoveryStoreRuns.TheCopyOfAKilledRunIsOfferedToTheNext")});
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(WaitUntil([&] {
        child.waitForReadyRead(50);
        return child.readAllStandardOutput().contains("ready") || child.state() == QProcess::NotRunning;
    }, 30000));
    ASSERT_EQ(child.state(), QProcess::Running);
    {
        // While it runs, its slot is its own.
        const RecoveryStore next(folder);
        EXPECT_TRUE(next.copyPath().endsWith(QStringLiteral("recovery-2.kurvio")));
        EXPECT_FALSE(next.hasCopy());
    }
    child.kill();
    ASSERT_TRUE(child.waitForFinished(10000));
    const RecoveryStore after(folder);
    EXPECT_TRUE(after.copyPath().endsWith(QStringLiteral("recovery-1.kurvio")));
    EXPECT_TRUE(after.hasCopy());
}

TEST_F(RecoveryStoreTest, EveryRunAtTheSameTimeGetsASlot)
{
    std::vector<std::unique_ptr<RecoveryStore>> runs;
    QSet<QString> paths;
    for (int i = 0; i < 12; ++i) {
        runs.push_back(std::make_unique<RecoveryStore>(folder()));
        ASSERT_TRUE(runs.back()->isActive()) << "run " << i + 1;
        paths.insert(runs.back()->copyPath());
    }
    EXPECT_EQ(paths.size(), 12);
}

#ifndef Q_OS_WIN
// flock(1) holds the lock from another process.
TEST_F(RecoveryStoreTest, TheLockIsHeldByTheProcessNotJudgedByItsId)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    const QString lock = QDir(folder()).filePath(QStringLiteral("recovery-1.lock"));
    // Another process holds slot 1's lock as long as it runs (one process: the shell becomes the
    // sleep, with the locked file open).
    QProcess holder;
    holder.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                        QStringLiteral("exec 9>>\"$0\" && flock 9 && exec sleep 30"),
                                        lock});
    ASSERT_TRUE(holder.waitForStarted());
    ASSERT_TRUE(WaitUntil([&] {
        return QProcess::execute(QStringLiteral("flock"), {QStringLiteral("-n"), lock,
                                                           QStringLiteral("true")}) == 1;
    }));
    {
        const RecoveryStore store(folder());
        EXPECT_TRUE(store.copyPath().endsWith(QStringLiteral("recovery-2.kurvio")));
    }
    holder.kill();
    holder.waitForFinished();
    // A lock file that names a running process, as other kinds of lock do, holds nothing.
    QFile file(lock);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(QCoreApplication::applicationPid()) + "\nkurvio\nhost\n");
    file.close();
    const RecoveryStore store(folder());
    EXPECT_TRUE(store.copyPath().endsWith(QStringLiteral("recovery-1.kurvio")));
}
#endif

#ifndef Q_OS_WIN
// A full disk through the file-size limit of Linux.
TEST_F(RecoveryStoreTest, AFailedWriteRemovesTheOlderCopyAndSaysWhy)
{
    RecoveryStore store(folder());
    ASSERT_TRUE(store.write(SampleCopy()));
    EXPECT_EQ(store.problem(), FileProblem::None);
    {
        // Files of at most 100 bytes: the next copy cannot be written.
        const FileSizeLimit limit(100);
        EXPECT_FALSE(store.write(SampleCopy()));
    }
    EXPECT_FALSE(store.hasCopy()) << "the older copy would come back as the latest";
    // The file-size limit is told as a full disk is.
    EXPECT_EQ(store.problemText(), QStringLiteral("ディスクに空きがありません。"));
    EXPECT_TRUE(store.write(SampleCopy()));
    EXPECT_EQ(store.problem(), FileProblem::None);
}
#endif

#ifndef Q_OS_WIN
struct UnsafeFolder {
    const char* name;
    std::function<bool(const QString& folder)> make;  // false: cannot be made here
    const char* problem;                                // %1: the folder
};

class UnsafeFolderTest : public RecoveryStoreTest,
                         public ::testing::WithParamInterface<UnsafeFolder> {};

TEST_P(UnsafeFolderTest, KeepsNoCopyAndSaysWhy)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(folder()).absolutePath()));
    if (!GetParam().make(folder())) {
        GTEST_SKIP() << "this user cannot make such a folder";
    }
    RecoveryStore store(folder());
    EXPECT_FALSE(store.isActive());
    EXPECT_FALSE(store.write(SampleCopy()));
    EXPECT_EQ(store.problemText(), QString::fromUtf8(GetParam().problem).arg(folder()));
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty());
}

bool MakeFolder(const QString& path, mode_t mode)
{
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0 &&
           ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

INSTANTIATE_TEST_SUITE_P(
    Folders, UnsafeFolderTest,
    ::testing::Values(
        UnsafeFolder{"WritableByAll", [](const QString& f) { return MakeFolder(f, 0777); },
                     "フォルダー %1 にほかのユーザーも書き込めます。"},
        UnsafeFolder{"WritableByTheGroup", [](const QString& f) { return MakeFolder(f, 0770); },
                     "フォルダー %1 にほかのユーザーも書き込めます。"},
        UnsafeFolder{"OwnedByAnother",
                     [](const QString& f) {
                         return MakeFolder(f, 0700) &&
                                ::chown(QFile::encodeName(f).constData(), 65534, 65534) == 0;
                     },
                     "フォルダー %1 の持ち主がほかのユーザーです。"},
        UnsafeFolder{"AFile",
                     [](const QString& f) {
                         QFile file(f);
                         return file.open(QIODevice::WriteOnly);
                     },
                     "%1 はフォルダーではありません。"}),
    [](const auto& info) { return std::string(info.param.name); });

#endif

TEST_F(RecoveryStoreTest, WithoutAWritableFolderNothingIsKept)
{
    QFile blocker(root.filePath(QStringLiteral("state")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    RecoveryStore store(folder());
    EXPECT_FALSE(store.isActive());
    EXPECT_FALSE(store.write(SampleCopy()));
    EXPECT_TRUE(store.remove());
    EXPECT_EQ(store.problemText(),
              QStringLiteral("フォルダー %1 を作れません。").arg(QDir::toNativeSeparators(folder())));
}

#ifndef Q_OS_WIN
struct FolderCase {
    const char* name;
    const char* stateHome;  // null: unset
    const char* expected;   // below the home folder, or absolute
};

class RecoveryFolderTest : public ::testing::TestWithParam<FolderCase> {
protected:
    ~RecoveryFolderTest() override { qputenv("XDG_STATE_HOME", saved_); }
    QByteArray saved_ = qgetenv("XDG_STATE_HOME");
};

TEST_P(RecoveryFolderTest, FollowsXdgStateHome)
{
    if (GetParam().stateHome == nullptr) {
        qunsetenv("XDG_STATE_HOME");
    } else {
        qputenv("XDG_STATE_HOME", GetParam().stateHome);
    }
    const QString expected = QString::fromUtf8(GetParam().expected);
    EXPECT_EQ(RecoveryFolder(),
              QDir::isAbsolutePath(expected) ? expected : QDir::home().filePath(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Environment, RecoveryFolderTest,
    ::testing::Values(FolderCase{"Set", "/var/tmp/st", "/var/tmp/st/kurvio"},
                      FolderCase{"Unset", nullptr, ".local/state/kurvio"},
                      FolderCase{"Empty", "", ".local/state/kurvio"},
                      FolderCase{"Relative", "state", ".local/state/kurvio"}),
    [](const auto& info) { return std::string(info.param.name); });
#else
// On Windows the copies live in the user's local application data, in the program's own folder.
TEST(RecoveryFolder, IsTheProgramsLocalApplicationData)
{
    const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    EXPECT_TRUE(RecoveryFolder().startsWith(local + u'/')) << RecoveryFolder().toStdString();
    EXPECT_TRUE(RecoveryFolder().endsWith(u'/' + QCoreApplication::applicationName()));
}

// The lock is held by the open file, not judged by a process id: a second open of a held lock,
// even by the same process, is refused, and a lock file that names a running process holds
// nothing once no one has it open (as after a run that was killed, whose id Wine gives again).
TEST_F(RecoveryStoreTest, TheLockIsHeldByTheOpenFileNotJudgedByAnId)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    const QString lock = QDir(folder()).filePath(QStringLiteral("recovery-1.lock"));
    SlotLock::Outcome outcome{};
    {
        const std::unique_ptr<SlotLock> held = SlotLock::Take(lock, outcome);
        ASSERT_EQ(outcome, SlotLock::Outcome::Taken);
        SlotLock::Outcome again{};
        EXPECT_EQ(SlotLock::Take(lock, again), nullptr);
        EXPECT_EQ(again, SlotLock::Outcome::Held);
        const RecoveryStore store(folder());
        EXPECT_TRUE(store.copyPath().endsWith(QStringLiteral("recovery-2.kurvio")));
    }
    QFile file(lock);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(QCoreApplication::applicationPid()) + "\nkurvio\nhost\n");
    file.close();
    const RecoveryStore store(folder());
    EXPECT_TRUE(store.copyPath().endsWith(QStringLiteral("recovery-1.kurvio")));
}
#endif

}  // namespace
