// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileProblem.h"

#include <QDir>
#include <QFileInfo>

QString FileProblemText(FileProblem problem, const QString& place, const QString& detail)
{
    const QString shown = QDir::toNativeSeparators(place);
    switch (problem) {
    case FileProblem::None:
        return QString();
    case FileProblem::CannotOpen:
        return QStringLiteral("ファイルを開けません。");
    case FileProblem::NotBmp:
        return QStringLiteral("BMP 形式の画像ファイルではありません。");
    case FileProblem::Incomplete:
        return QStringLiteral("ファイルが途中で切れているため、画像を読み込めません。");
    case FileProblem::PictureTooLarge:
        return QStringLiteral("画像が大きすぎるため開けません。");
    case FileProblem::PictureDamaged:
        return QStringLiteral("画像のデータが壊れているため読み込めません。");
    case FileProblem::NotCopy:
        return QStringLiteral("復元用のファイルではありません。");
    case FileProblem::OtherVersion:
        return QStringLiteral("別のバージョンの Kurvio で作られたファイルです。");
    case FileProblem::Damaged:
        return QStringLiteral("ファイルが途中で切れているか、壊れています。");
    case FileProblem::BadValue:
        return QStringLiteral("ファイルに記録された設定の値が正しくありません。");
    case FileProblem::BadPictureSize:
        return QStringLiteral("ファイルに記録された画像の大きさが正しくありません。");
    case FileProblem::NoFolder:
        return QStringLiteral("保存先のフォルダーがありません。");
    case FileProblem::IsFolder:
        return QStringLiteral("同じ名前のフォルダーがあります。");
    case FileProblem::CannotCreate:
        return QStringLiteral("ファイルを作成できません。保存先に書き込めないか、使えない名前です。");
    case FileProblem::WriteFailed:
        return QStringLiteral("ファイルに書き込めません。ディスクの空き容量が足りない可能性があります。");
    case FileProblem::ExportTooLarge:
        return QStringLiteral("画像が大きすぎて書き出せません。");
    case FileProblem::NoSpace:
        return QStringLiteral("ディスクに空きがありません。");
    case FileProblem::ReadOnly:
        return QStringLiteral("ディスクが読み取り専用です。");
    case FileProblem::NotAllowed:
        return QStringLiteral("フォルダー %1 に書き込む権限がありません。").arg(shown);
    case FileProblem::CannotWrite:
        return QStringLiteral("ファイルに書き込めません。");
    case FileProblem::CannotMakeFolder:
        return QStringLiteral("フォルダー %1 を作れません。").arg(shown);
    case FileProblem::NotAFolder:
        return QStringLiteral("%1 はフォルダーではありません。").arg(shown);
    case FileProblem::OtherOwner:
        return QStringLiteral("フォルダー %1 の持ち主がほかのユーザーです。").arg(shown);
    case FileProblem::OpenToOthers:
        return QStringLiteral("フォルダー %1 にほかのユーザーも書き込めます。").arg(shown);
    case FileProblem::NoFreeSlot:
        return QStringLiteral("フォルダー %1 に復元用のファイルを作れません。").arg(shown);
    case FileProblem::DriveMissing:
        return QStringLiteral("ドライブ %1 が見つかりません。").arg(shown);
    case FileProblem::DriveDenied:
        return QStringLiteral("ドライブ %1 にアクセスできません。アクセスが拒否されました。").arg(shown);
    case FileProblem::NoMedium:
        return QStringLiteral("ドライブ %1 の準備ができていません。メディアが入っていません。").arg(shown);
    case FileProblem::DriveUnreadable:
        return QStringLiteral("ドライブ %1 を読み取れません。入出力エラーが発生しました。").arg(shown);
    case FileProblem::DriveFailed:
        break;
    }
    return QStringLiteral("ドライブ %1 を読み取れません (%2)。").arg(shown, detail);
}

FileProblem WriteTargetProblem(const QString& path)
{
    const QFileInfo target(path);
    if (!target.absoluteDir().exists()) {
        return FileProblem::NoFolder;
    }
    return target.isDir() ? FileProblem::IsFolder : FileProblem::None;
}

namespace {

struct TaskWords {
    const char* failed;  // the first line; %1 the file, where the task has one
    const char* title;
    const char* advice;  // the last line, or empty
};

TaskWords WordsOf(FileTask task)
{
    switch (task) {
    case FileTask::Save:
        return {"%1 を保存できませんでした。", "保存エラー", ""};
    case FileTask::Open:
        return {"%1 を開けませんでした。", "ファイルエラー", ""};
    case FileTask::Export:
        return {"%1 を書き出せませんでした。", "書き出しエラー", ""};
    case FileTask::Restore:
        return {"前回保存されなかったグラフを復元できません。", "復元エラー", ""};
    case FileTask::KeepCopy:
        return {"復元用のコピーを保存できません。", "復元エラー",
                "グラフはこまめに保存してください。"};
    case FileTask::ListDrive:
        break;
    }
    // The drive's problem is the whole text: it names the drive itself.
    return {"", "ドライブエラー", ""};
}

}  // namespace

FileMessage FileFailureMessage(FileTask task, const QString& reason, const QString& path,
                               const QString& movedTo)
{
    const TaskWords words = WordsOf(task);
    QStringList lines;
    if (*words.failed != '\0') {
        const QString failed = QString::fromUtf8(words.failed);
        lines << (failed.contains(QLatin1String("%1")) ? failed.arg(QDir::toNativeSeparators(path))
                                                        : failed);
    }
    lines << reason;
    if (task == FileTask::Restore && !movedTo.isEmpty()) {
        lines << QStringLiteral("復元用のファイルは %1 に移しました。")
                     .arg(QDir::toNativeSeparators(movedTo));
    }
    if (*words.advice != '\0') {
        lines << QString::fromUtf8(words.advice);
    }
    return {lines.join(u'\n'), QString::fromUtf8(words.title)};
}
