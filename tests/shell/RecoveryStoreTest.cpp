// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The slots of the state folder: a run holds its own, a second run at the same time takes another
// and never touches the first one's copy, a copy left behind is found, a refused one moved aside.
#include "RecoveryFiles.h"
#include "RecoveryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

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

TEST_F(RecoveryStoreTest, WithoutAWritableFolderNothingIsKept)
{
    QFile blocker(root.filePath(QStringLiteral("state")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    RecoveryStore store(folder());
    EXPECT_FALSE(store.isActive());
    EXPECT_FALSE(store.write(SampleCopy()));
    EXPECT_TRUE(store.remove());
}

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

}  // namespace
