// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaperCommands.h"

#include "ExportDialog.h"
#include "ExportRun.h"
#include "FittedPrintDialog.h"
#include "MessageBox.h"
#include "PaperChoices.h"
#include "PlaneExport.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>

#include <algorithm>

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

// The file the user names for the format, with its extension; empty when cancelled. The
// extension is added after the file dialog, so the dialog does not ask about replacing a file:
// the question is asked here, about the file the export will write, whatever name was typed
// ("worksheet.bmp" writes worksheet.bmp.png). いいえ opens the file dialog again.
QString AskFileName(QWidget* window, ExportFormat format, const QString& folder,
                    const QString& baseName)
{
    const QString suffix = QLatin1Char('.') + ExportExtension(format);
    QString proposed = QDir(folder).filePath(baseName + suffix);
    for (;;) {
        QFileDialog dialog(window, QStringLiteral("名前を付けて書き出し"));
        dialog.setObjectName(QStringLiteral("dlgExportFile"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setNameFilter(FormatFilter(format));
        dialog.setDefaultSuffix(ExportExtension(format));
        dialog.setDirectory(QFileInfo(proposed).absolutePath());
        dialog.selectFile(QFileInfo(proposed).fileName());
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return QString();
        }
        QString path = dialog.selectedFiles().constFirst();
        if (!path.endsWith(suffix, Qt::CaseInsensitive)) {
            path += suffix;
        }
        const QFileInfo target(path);
        if (!target.exists() || target.isDir() ||
            ShowMessage(window,
                        QStringLiteral("%1 は既にあります。\n置き換えますか?")
                            .arg(QDir::toNativeSeparators(target.fileName())),
                        QStringLiteral("書き出し"), MessageButtons::YesNo) == MessageAnswer::Yes) {
            return path;
        }
        proposed = path;
    }
}

// At most 900 x 800 and, frame included, inside the available area of the screen it opens on
// (a school laptop's 1366 x 768 leaves some 720 pixels), centred there.
void PlaceOnScreen(QWidget& dialog, const QWidget* window)
{
    // The frame is not known before the window shows: an allowance stands in for it.
    constexpr int kFrameWidth = 16;
    constexpr int kFrameHeight = 48;
    const QScreen* screen = window != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const QSize size(std::min(900, available.width() - kFrameWidth),
                     std::min(800, available.height() - kFrameHeight));
    dialog.resize(size);
    QRect frame(QPoint(0, 0), dialog.size() + QSize(kFrameWidth, kFrameHeight));
    frame.moveCenter(available.center());
    dialog.move(std::max(available.left(), frame.left()), std::max(available.top(), frame.top()));
}

}  // namespace

ExportResult ExportPlaneCommand(QWidget* window, const PlaneScene& scene, const QString& folder,
                                const QString& baseName, const LargeView* view)
{
    ExportDialog options(PlaneScale(scene), window, view);
    if (options.exec() != QDialog::Accepted) {
        return {};
    }
    const ExportSettings settings = options.settings();
    const QString path = AskFileName(window, settings.format, folder, baseName);
    if (path.isEmpty()) {
        return {};
    }
    return {RunExport(window, path, settings, scene).problem, path};
}

FittedPrintOutcome FittedPrintCommand(QWidget* window, const PlaneScene& scene, const LargeView* view)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QStringLiteral("Kurvio"));
    QPrintPreviewDialog preview(&printer, window);
    preview.setObjectName(QStringLiteral("frmFittedPrint"));
    preview.setWindowTitle(QStringLiteral("用紙に合わせて印刷"));
    auto* options = new FittedPrintOptions(printer, &preview, view);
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
    PlaceOnScreen(preview, window);
    if (preview.exec() == QDialog::Accepted) {
        KeepPrintChoices(options->choices());
    }
    return outcome;
}

QByteArray ClipboardSvg(const PlaneScene& scene, Notation notation)
{
    return PlaneSvg(scene, kCanvasMm, Ink::Colour, notation);
}
