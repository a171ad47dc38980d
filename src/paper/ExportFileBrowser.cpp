// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportFile.h"

#include "BrowserFiles.h"
#include "MessageBox.h"
#include "ModalDialog.h"
#include "SaveNames.h"

#include <QDir>
#include <QInputDialog>

namespace {

// One asking of the name; a refused name is asked again, as typed.
void AskExportName(QWidget* window, const QString& suffix, const QString& typed,
                   std::function<void(const QString& path)> chosen)
{
    auto* dialog = new QInputDialog(window);
    dialog->setWindowTitle(QStringLiteral("名前を付けて書き出し"));
    dialog->setLabelText(QStringLiteral("ファイル名(&N):"));
    dialog->setTextValue(typed);
    OpenModal(dialog, [=](int answer) {
        if (answer != QDialog::Accepted) {
            chosen(QString());
            return;
        }
        QString typed = dialog->textValue();
        const SaveName name = CheckSaveName(typed);
        if (name != SaveName::Accepted) {
            TellMessage(window,
                        name == SaveName::Empty
                            ? QStringLiteral("ファイルの名前を指定して下さい")
                            : QStringLiteral("ファイル名に「/」「\\」「..」は使えません"),
                        QStringLiteral("名前エラー"),
                        [window, suffix, typed, chosen] { AskExportName(window, suffix, typed, chosen); });
            return;
        }
        if (!typed.endsWith(suffix, Qt::CaseInsensitive)) {
            typed += suffix;
        }
        const QString exports = QDir::home().filePath(QStringLiteral("書き出し"));
        QDir().mkpath(exports);
        chosen(QDir(exports).filePath(typed));
    });
}

}  // namespace

void AskExportPath(QWidget* window, ExportFormat format, const QString&, const QString& baseName,
                   std::function<void(const QString& path)> chosen)
{
    const QString suffix = QLatin1Char('.') + ExportExtension(format);
    AskExportName(window, suffix, baseName + suffix, std::move(chosen));
}

void DeliverExport(const QString& path)
{
    DownloadFile(path);
}
