// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaperCommands.h"

#include "ExportDialog.h"
#include "FittedPrintDialog.h"
#include "PlaneExport.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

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

ExportResult ExportPlaneCommand(QWidget* window, const PlaneScene& scene, const QString& folder,
                                const QString& baseName)
{
    ExportDialog options(PlaneScale(scene), window);
    if (options.exec() != QDialog::Accepted) {
        return {};
    }
    const ExportSettings settings = options.settings();
    const QString path = AskFileName(window, settings.format, folder, baseName);
    if (path.isEmpty()) {
        return {};
    }
    return {ExportPlane(path, settings, scene), path};
}

FittedPrintOutcome FittedPrintCommand(QWidget* window, const PlaneScene& scene)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QStringLiteral("Kurvio"));
    QPrintPreviewDialog preview(&printer, window);
    preview.setObjectName(QStringLiteral("frmFittedPrint"));
    preview.setWindowTitle(QStringLiteral("用紙に合わせて印刷"));
    auto* options = new FittedPrintOptions(printer, &preview);
    // Under the preview's tool bar, above the pages.
    if (auto* layout = qobject_cast<QBoxLayout*>(preview.layout())) {
        layout->insertWidget(1, options);
    } else if (preview.layout() != nullptr) {
        preview.layout()->addWidget(options);
    }
    FittedPrintOutcome outcome = FittedPrintOutcome::Printed;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&scene, &outcome, options](QPrinter* target) {
                         // The last page painted is the one printed.
                         outcome = PrintFitted(*target, scene, options->settings())
                                       ? FittedPrintOutcome::Printed
                                       : FittedPrintOutcome::CannotStart;
                     });
    QObject::connect(options, &FittedPrintOptions::changed, &preview, [&preview] {
        if (auto* pages = preview.findChild<QPrintPreviewWidget*>()) {
            pages->updatePreview();
        }
    });
    preview.resize(900, 800);
    preview.exec();
    return outcome;
}

QByteArray ClipboardSvg(const PlaneScene& scene)
{
    return PlaneSvg(scene, kCanvasMm, Ink::Colour);
}
