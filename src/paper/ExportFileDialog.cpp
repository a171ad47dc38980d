// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the export goes on the desktop: the file the user names in the platform's file dialog.
#include "ExportFile.h"

#include <QFileDialog>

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

}  // namespace

QString AskExportPath(QWidget* window, ExportFormat format, const QString& folder,
                      const QString& baseName)
{
    QFileDialog dialog(window, QStringLiteral("名前を付けて書き出し"));
    dialog.setObjectName(QStringLiteral("dlgExportFile"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(FormatFilter(format));
    dialog.setDefaultSuffix(ExportExtension(format));
    dialog.setDirectory(folder);
    dialog.selectFile(baseName + QLatin1Char('.') + ExportExtension(format));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    QString path = dialog.selectedFiles().constFirst();
    const QString suffix = QLatin1Char('.') + ExportExtension(format);
    if (!path.endsWith(suffix, Qt::CaseInsensitive)) {
        path += suffix;
    }
    return path;
}

// The file is where the user wanted it.
void DeliverExport(const QString&) {}
