// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// 用紙に合わせて印刷 on the desktop: Qt's print preview of the default printer, with the options
// under its tool bar.
#include "PaperCommands.h"

#include "FittedPrintDialog.h"
#include "ModalDialog.h"
#include "PaperChoices.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>

#include <algorithm>

namespace {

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

// The printer, made before the preview that paints on it and gone after it.
struct FittedPrinter {
    FittedPrinter() : paper(QPrinter::HighResolution)
    {
        paper.setPageSize(QPageSize(QPageSize::A4));
        paper.setDocName(QStringLiteral("Kurvio"));
    }
    QPrinter paper;
};

class FittedPreview : private FittedPrinter, public QPrintPreviewDialog {
public:
    explicit FittedPreview(QWidget* parent) : QPrintPreviewDialog(&paper, parent) {}
    QPrinter& target() { return paper; }
    FittedPrintOutcome outcome = FittedPrintOutcome::Printed;
};

}  // namespace

void FittedPrintCommand(QWidget* window, const PlaneScene& scene, const LargeView* view,
                        std::function<void(FittedPrintOutcome)> done)
{
    auto* preview = new FittedPreview(window);
    preview->setObjectName(QStringLiteral("frmFittedPrint"));
    preview->setWindowTitle(QStringLiteral("用紙に合わせて印刷"));
    auto* options = new FittedPrintOptions(preview->target(), preview, view);
    // Under the preview's tool bar, above the pages.
    if (auto* layout = qobject_cast<QBoxLayout*>(preview->layout())) {
        layout->insertWidget(1, options);
    } else if (preview->layout() != nullptr) {
        preview->layout()->addWidget(options);
    }
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview,
                     [scene, preview, options](QPrinter* target) {
                         // The last page painted is the one printed.
                         preview->outcome = PrintFitted(*target, scene, options->settings())
                                                ? FittedPrintOutcome::Printed
                                                : FittedPrintOutcome::CannotStart;
                     });
    QObject::connect(options, &FittedPrintOptions::changed, preview, [preview] {
        if (auto* pages = preview->findChild<QPrintPreviewWidget*>()) {
            pages->updatePreview();
        }
    });
    PlaceOnScreen(*preview, window);
    OpenModal(preview, [preview, options, done = std::move(done)](int answer) {
        if (answer == QDialog::Accepted) {
            KeepPrintChoices(options->choices());
        }
        done(preview->outcome);
    });
}
