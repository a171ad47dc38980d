// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// 用紙に合わせて印刷 in the browser, where no printer is in reach: the same options in a window of
// their own (as the user last printed with them), whose 印刷 button makes the page as a PDF and opens it in a new tab for the
// browser's own print dialog. The window is modal to the main window and does not block.
#include "PaperCommands.h"

#include "BrowserPrint.h"
#include "FittedPrintDialog.h"
#include "Forms.h"
#include "MessageBox.h"
#include "PaperChoices.h"

#include <QBuffer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPdfWriter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

class BrowserFittedPrint : public QDialog {
public:
    BrowserFittedPrint(const PlaneScene& scene, QWidget* parent)
        : QDialog(parent), scene_(scene), page_(&unused_)
    {
        setObjectName(QStringLiteral("frmFittedPrint"));
        setWindowTitle(QStringLiteral("用紙に合わせて印刷"));
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowModality(Qt::WindowModal);
        page_.setPageSize(QPageSize(QPageSize::A4));
        options_ = new FittedPrintOptions(page_, this);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
        buttons->setFont(forms::UiFont(9));
        auto* print = buttons->addButton(QStringLiteral("印刷(&P)"), QDialogButtonBox::AcceptRole);
        print->setObjectName(QStringLiteral("cmdPrint"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(options_);
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, &BrowserFittedPrint::print);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }

private:
    void print()
    {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        bool printed = false;
        {
            QPdfWriter writer(&pdf);
            writer.setResolution(600);
            writer.setTitle(QStringLiteral("Kurvio"));
            writer.setPageLayout(page_.pageLayout());
            printed = PrintFitted(writer, scene_, options_->settings());
        }
        if (!printed || !OpenPdfForPrinting(pdf.data())) {
            TellMessage(this, QStringLiteral("印刷を開始できませんでした"),
                        QStringLiteral("印刷エラー"));
            return;
        }
        KeepPrintChoices(options_->choices());
        accept();
    }

    PlaneScene scene_;
    QBuffer unused_;  // the options' page is never drawn on
    QPdfWriter page_;
    FittedPrintOptions* options_;
};

}  // namespace

// The window tells its own failures, and the call returns before the user prints; the large
// view's range is not offered, since the view may be gone before the window is answered.
void FittedPrintCommand(QWidget* window, const PlaneScene& scene, const LargeView*,
                        std::function<void(FittedPrintOutcome)> done)
{
    auto* dialog = new BrowserFittedPrint(scene, window);
    dialog->show();
    done(FittedPrintOutcome::Printed);
}
