// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// 用紙に合わせて印刷 on the desktop: Qt's print preview of the default printer, with the options
// under its tool bar.
#include "PaperCommands.h"

#include "FittedPrintDialog.h"
#include "MessageBox.h"

#include <QBoxLayout>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

void FittedPrintCommand(QWidget* window, const PlaneScene& scene)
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
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&scene, options](QPrinter* target) {
                         if (!PrintFitted(*target, scene, options->settings())) {
                             ShowMessage(nullptr, QStringLiteral("印刷を開始できませんでした"),
                                         QStringLiteral("印刷エラー"), MessageButtons::Ok);
                         }
                     });
    QObject::connect(options, &FittedPrintOptions::changed, &preview, [&preview] {
        if (auto* pages = preview.findChild<QPrintPreviewWidget*>()) {
            pages->updatePreview();
        }
    });
    preview.resize(900, 800);
    preview.exec();
}
