// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A file that replaces another only once it is whole: the target changes at commit() alone, a
// replaced file keeps its permissions, and a file never committed or that cannot be made leaves
// the target and its folder as they were.
#include "ReplacingFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

void Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(ReplacingFile, TheTargetChangesOnlyAtCommitAndKeepsItsPermissions)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("ワークシート.pdf"));
    Put(target, "old");
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    ReplacingFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write("new "), 4);
    EXPECT_EQ(file.write(QByteArray(100000, 'x')), 100000);
    EXPECT_EQ(Bytes(target), QByteArray("old"));
    EXPECT_EQ(file.commit(), FileProblem::None);
    EXPECT_EQ(Bytes(target), "new " + QByteArray(100000, 'x'));
#ifndef Q_OS_WIN
    const QFile::Permissions owners = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(target) & owners, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
#endif
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("ワークシート.pdf")});
}

TEST(ReplacingFile, WithoutCommitOrWhereItCannotBeMadeNothingChanges)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("plane.png"));
    Put(target, "old");
    {
        ReplacingFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("half a picture");
    }
    EXPECT_EQ(Bytes(target), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("plane.png")});

    ReplacingFile nowhere(dir.filePath(QStringLiteral("none/plane.png")));
    EXPECT_FALSE(nowhere.open(QIODevice::WriteOnly));
    EXPECT_EQ(nowhere.problem(), FileProblem::CannotCreate);
    EXPECT_EQ(nowhere.write("x"), -1);
    EXPECT_EQ(nowhere.commit(), FileProblem::CannotCreate);
}

}  // namespace
