// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportFile.h"

#include "BrowserFiles.h"
#include "MessageBox.h"
#include "SaveNames.h"

#include <QDir>
#include <QInputDialog>

QString AskExportPath(QWidget* window, ExportFormat format, const QString&, const QString& baseName)
{
    const QString suffix = QLatin1Char('.') + ExportExtension(format);
    QString typed = baseName + suffix;
    for (;;) {
        bool accepted = false;
        typed = QInputDialog::getText(window, QStringLiteral("名前を付けて書き出し"),
                                      QStringLiteral("ファイル名(&N):"), QLineEdit::Normal, typed,
                                      &accepted);
        if (!accepted) {
            return QString();
        }
        const SaveName name = CheckSaveName(typed);
        if (name == SaveName::Accepted) {
            break;
        }
        ShowMessage(window,
                    name == SaveName::Empty
                        ? QStringLiteral("ファイルの名前を指定して下さい")
                        : QStringLiteral("ファイル名に「/」「\\」「..」は使えません"),
                    QStringLiteral("名前エラー"), MessageButtons::Ok);
    }
    if (!typed.endsWith(suffix, Qt::CaseInsensitive)) {
        typed += suffix;
    }
    const QString folder = QDir::home().filePath(QStringLiteral("書き出し"));
    QDir().mkpath(folder);
    return QDir(folder).filePath(typed);
}

void DeliverExport(const QString& path)
{
    DownloadFile(path);
}
