// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaperCommands.h"

#include "ExportDialog.h"
#include "MessageBox.h"
#include "PlaneExport.h"

#include <QDir>
#include <QFileDialog>

namespace {

// The canvas on a 96-dpi screen: 316 pixels are 83.6 mm.
constexpr double kCanvasMm = 316 / 96.0 * 25.4;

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

// The file the user names for the format, with its extension; empty when cancelled.
QString AskFileName(QWidget* window, ExportFormat format, const QString& folder,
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

}  // namespace

void ExportPlaneCommand(QWidget* window, const PlaneScene& scene, const QString& folder,
                        const QString& baseName)
{
    ExportDialog options(PlaneScale(scene), window);
    if (options.exec() != QDialog::Accepted) {
        return;
    }
    const ExportSettings settings = options.settings();
    const QString path = AskFileName(window, settings.format, folder, baseName);
    if (path.isEmpty()) {
        return;
    }
    const ExportError error = ExportPlane(path, settings, scene);
    if (error != ExportError::None) {
        ShowMessage(window,
                    QStringLiteral("%1 を書き出せませんでした。\n%2")
                        .arg(QDir::toNativeSeparators(path), ExportErrorText(error)),
                    QStringLiteral("書き出しエラー"), MessageButtons::Ok);
    }
}

QByteArray ClipboardSvg(const PlaneScene& scene)
{
    return PlaneSvg(scene, kCanvasMm, Ink::Colour);
}
