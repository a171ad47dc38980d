// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileProblem.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

#ifdef Q_OS_WIN
const QString kFolder = QStringLiteral("C:/Users/alice/授業");
#else
const QString kFolder = QStringLiteral("/home/alice/授業");
#endif
const QString kShown = QDir::toNativeSeparators(kFolder);

// Every problem says what went wrong in whole sentences, in one wording, and names the folder or
// drive as the platform writes paths.
TEST(FileProblem, EveryTextIsSentencesInOneWording)
{
    EXPECT_EQ(FileProblemText(FileProblem::None, kFolder), QString());
    for (int value = int(FileProblem::CannotOpen); value <= int(FileProblem::DriveFailed); ++value) {
        const QString text = FileProblemText(FileProblem(value), kFolder, QStringLiteral("詳細"));
        EXPECT_TRUE(text.endsWith(u'。')) << value << " " << text.toStdString();
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("フォルダ(?!ー)"))))
            << text.toStdString();
    }
    EXPECT_EQ(FileProblemText(FileProblem::OpenToOthers, kFolder),
              QStringLiteral("フォルダー %1 にほかのユーザーも書き込めます。").arg(kShown));
    EXPECT_EQ(FileProblemText(FileProblem::DriveFailed, kFolder, QStringLiteral("エラー番号 5")),
              QStringLiteral("ドライブ %1 を読み取れません (エラー番号 5)。").arg(kShown));
}

struct MessageRow {
    const char* name;
    FileTask task;
    FileProblem problem;
    QString path;
    QString movedTo;
    QString text;
    const char* title;
};

void PrintTo(const MessageRow& row, std::ostream* out) { *out << row.name; }

class FailureMessage : public ::testing::TestWithParam<MessageRow> {};

TEST_P(FailureMessage, SaysWhatFailedThenWhy)
{
    const MessageRow& row = GetParam();
    const FileMessage message =
        FileFailureMessage(row.task, FileProblemText(row.problem, kFolder), row.path, row.movedTo);
    EXPECT_EQ(message.text, row.text);
    EXPECT_EQ(message.title, QString::fromUtf8(row.title));
}

INSTANTIATE_TEST_SUITE_P(
    Tasks, FailureMessage,
    ::testing::Values(
        MessageRow{"Save", FileTask::Save, FileProblem::NoFolder, kFolder + "/graph.bmp", {},
                   QStringLiteral("%1 を保存できませんでした。\n保存先のフォルダーがありません。")
                       .arg(QDir::toNativeSeparators(kFolder + "/graph.bmp")),
                   "保存エラー"},
        MessageRow{"Open", FileTask::Open, FileProblem::Incomplete, kFolder + "/graph.bmp", {},
                   QStringLiteral("%1 を開けませんでした。\n"
                                  "ファイルが途中で切れているため、画像を読み込めません。")
                       .arg(QDir::toNativeSeparators(kFolder + "/graph.bmp")),
                   "ファイルエラー"},
        MessageRow{"Export", FileTask::Export, FileProblem::ExportTooLarge, kFolder + "/graph.png",
                   {},
                   QStringLiteral("%1 を書き出せませんでした。\n画像が大きすぎて書き出せません。")
                       .arg(QDir::toNativeSeparators(kFolder + "/graph.png")),
                   "書き出しエラー"},
        MessageRow{"RestoreMovedAside", FileTask::Restore, FileProblem::Damaged, {},
                   kFolder + "/recovery-1.kurvio.refused",
                   QStringLiteral("前回保存されなかったグラフを復元できません。\n"
                                  "ファイルが途中で切れているか、壊れています。\n"
                                  "復元用のファイルは %1 に移しました。")
                       .arg(QDir::toNativeSeparators(kFolder + "/recovery-1.kurvio.refused")),
                   "復元エラー"},
        MessageRow{"RestoreRemoved", FileTask::Restore, FileProblem::OtherVersion, {}, {},
                   QStringLiteral("前回保存されなかったグラフを復元できません。\n"
                                  "別のバージョンの Kurvio で作られたファイルです。"),
                   "復元エラー"},
        MessageRow{"KeepCopy", FileTask::KeepCopy, FileProblem::NotAllowed, {}, {},
                   QStringLiteral("復元用のコピーを保存できません。\n"
                                  "フォルダー %1 に書き込む権限がありません。\n"
                                  "グラフはこまめに保存してください。")
                       .arg(kShown),
                   "復元エラー"},
        MessageRow{"ListDrive", FileTask::ListDrive, FileProblem::NoMedium, {}, {},
                   QStringLiteral("ドライブ %1 の準備ができていません。メディアが入っていません。")
                       .arg(kShown),
                   "ドライブエラー"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileProblem, AWriteTargetNeedsItsFolderAndNoFolderOfItsName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.bmp")));
    EXPECT_EQ(WriteTargetProblem(dir.filePath(QStringLiteral("new.bmp"))), FileProblem::None);
    EXPECT_EQ(WriteTargetProblem(dir.filePath(QStringLiteral("none/new.bmp"))), FileProblem::NoFolder);
    EXPECT_EQ(WriteTargetProblem(dir.filePath(QStringLiteral("taken.bmp"))), FileProblem::IsFolder);
}

}  // namespace
