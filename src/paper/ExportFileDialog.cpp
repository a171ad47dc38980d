// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the export goes on the desktop: the file the user names in the platform's file dialog.
#include "ExportFile.h"

#include "MessageBox.h"
#include "ModalDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

QString FormatFilter(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Svg:
        return QStringLiteral("SVG 画像 (*.svg)");
    case ExportFormat::Pdf:
        return QStringLiteral("PDF 文書 (*.pdf)");
    case ExportFormat::Png:
        break;
    }
    return QStringLiteral("PNG 画像 (*.png)");
}

// The extension is added after the file dialog, so the dialog does not ask about replacing a
// file: the question is asked here, about the file the export will write, whatever name was typed
// ("worksheet.bmp" writes worksheet.bmp.png). いいえ opens the file dialog again.
void AskExportPathFrom(QWidget* window, ExportFormat format, const QString& proposed,
                       std::function<void(const QString& path)> chosen)
{
    const QString suffix = QLatin1Char('.') + ExportExtension(format);
    auto* dialog = new QFileDialog(window, QStringLiteral("名前を付けて書き出し"));
    dialog->setObjectName(QStringLiteral("dlgExportFile"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setNameFilter(FormatFilter(format));
    dialog->setDefaultSuffix(ExportExtension(format));
    dialog->setDirectory(QFileInfo(proposed).absolutePath());
    dialog->selectFile(QFileInfo(proposed).fileName());
    OpenModal(dialog, [=](int answer) {
        if (answer != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
            chosen(QString());
            return;
        }
        QString path = dialog->selectedFiles().constFirst();
        if (!path.endsWith(suffix, Qt::CaseInsensitive)) {
            path += suffix;
        }
        const QFileInfo target(path);
        if (!target.exists() || target.isDir()) {
            chosen(path);
            return;
        }
        ShowMessage(window,
                    QStringLiteral("%1 は既にあります。\n置き換えますか?")
                        .arg(QDir::toNativeSeparators(target.fileName())),
                    QStringLiteral("書き出し"), MessageButtons::YesNo,
                    [window, format, path, chosen](MessageAnswer answer) {
                        if (answer == MessageAnswer::Yes) {
                            chosen(path);
                        } else {
                            AskExportPathFrom(window, format, path, chosen);
                        }
                    });
    });
}

}  // namespace

void AskExportPath(QWidget* window, ExportFormat format, const QString& folder,
                   const QString& baseName, std::function<void(const QString& path)> chosen)
{
    const QString suffix = QLatin1Char('.') + ExportExtension(format);
    AskExportPathFrom(window, format, QDir(folder).filePath(baseName + suffix), std::move(chosen));
}

// The file is where the user wanted it.
void DeliverExport(const QString&) {}
