// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The export dialog and the fitted-print options on real widgets: their defaults, keys and tool
// tips, the settings they give, and the messages for numbers out of range.
#include "FittedPrintDialog.h"
#include "ModalAnswer.h"
#include "PaperCommands.h"
#include "PaperDocument.h"
#include "ShapeFixture.h"
#include "ExportDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(ExportDialog, OpensWithSoundDefaultsKeysAndToolTips)
{
    ExportDialog dialog(1, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("書き出し"));
    const ExportSettings s = dialog.settings();
    // SVG first, or PDF in a build whose Qt has no Svg module, where SVG cannot be chosen.
    EXPECT_EQ(s.format, SvgExportAvailable() ? ExportFormat::Svg : ExportFormat::Pdf);
    EXPECT_EQ(Control<QWidget>(&dialog, "optSvg")->isEnabled(), SvgExportAvailable());
    EXPECT_EQ(s.size, ExportSize::UnitMillimetres);
    EXPECT_EQ(s.value, 5);
    EXPECT_EQ(s.dpi, 300);
    EXPECT_EQ(s.ink, Ink::Colour);
    EXPECT_FALSE(Control<QComboBox>(&dialog, "cboDpi")->isEnabled()) << "the resolution is for PNG";
    EXPECT_FALSE(Control<QLineEdit>(&dialog, "txtWidth")->isEnabled());
    for (const char* name : {"optSvg", "optPdf", "optPng", "optUnit", "txtUnit", "optWidth",
                             "txtWidth", "cboDpi", "chkExportMonochrome"}) {
        EXPECT_FALSE(Control<QWidget>(&dialog, name)->toolTip().isEmpty()) << name;
    }
    // Tab runs through the choices in reading order.
    QStringList order;
    QWidget* w = Control<QWidget>(&dialog, "optSvg");
    for (int i = 0; i < 40 && order.size() < 6; ++i, w = w->nextInFocusChain()) {
        if (!w->objectName().isEmpty() && (w->focusPolicy() & Qt::TabFocus) && !order.contains(w->objectName())) {
            order << w->objectName();
        }
    }
    EXPECT_EQ(order, (QStringList{"optSvg", "optPdf", "optPng", "optUnit", "txtUnit", "optWidth"}));
}

TEST(ExportDialog, GivesTheChosenSettings)
{
    ExportDialog dialog(1, nullptr);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Control<QRadioButton>(&dialog, "optPng")->click();
    EXPECT_TRUE(Control<QComboBox>(&dialog, "cboDpi")->isEnabled());
    Control<QComboBox>(&dialog, "cboDpi")->setCurrentIndex(2);
    // The width's access key puts the cursor in its number.
    QTest::keyClick(&dialog, Qt::Key_W, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), Control<QLineEdit>(&dialog, "txtWidth"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12.5"));
    Control<QCheckBox>(&dialog, "chkExportMonochrome")->click();
    const ExportSettings s = dialog.settings();
    EXPECT_EQ(s.format, ExportFormat::Png);
    EXPECT_EQ(s.size, ExportSize::WidthCentimetres);
    EXPECT_EQ(s.value, 12.5);
    EXPECT_EQ(s.dpi, 600);
    EXPECT_EQ(s.ink, Ink::Monochrome);
    Control<QPushButton>(&dialog, "cmdOK")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Out of range: the program's message, and the dialog stays open.
TEST(ExportDialog, NumbersOutOfRangeGetAMessage)
{
    struct Row {
        const char* option;
        const char* box;
        const char* text;
        const char* format;
        const char* message;
    };
    for (const Row row : {Row{"optUnit", "txtUnit", "0", "optSvg", "1目盛の長さは1以上50以下の数字で入力して下さい"},
                          Row{"optUnit", "txtUnit", "abc", "optPdf", "1目盛の長さは1以上50以下の数字で入力して下さい"},
                          Row{"optWidth", "txtWidth", "101", "optSvg", "横幅は2以上100以下の数字で入力して下さい"},
                          Row{"optUnit", "txtUnit", "50", "optPng", "画像が大きすぎます。大きさか解像度を小さくして下さい"}}) {
        ExportDialog dialog(1, nullptr);
        dialog.show();
        Control<QRadioButton>(&dialog, row.format)->click();
        if (QString::fromLatin1(row.format) == u"optPng") {
            Control<QComboBox>(&dialog, "cboDpi")->setCurrentIndex(2);
        }
        Control<QRadioButton>(&dialog, row.option)->click();
        Control<QLineEdit>(&dialog, row.box)->setText(QString::fromLatin1(row.text));
        ModalAnswer answer;
        answer.press(QMessageBox::Ok);
        Control<QPushButton>(&dialog, "cmdOK")->click();
        ASSERT_EQ(answer.seen().size(), 1u) << row.text;
        EXPECT_EQ(answer.seen()[0].text, QString::fromUtf8(row.message));
        EXPECT_EQ(answer.seen()[0].title, QStringLiteral("数値のエラー"));
        EXPECT_TRUE(dialog.isVisible()) << row.text;
    }
}

TEST(FittedPrintOptions, ChangesTheSettingsAndThePaper)
{
    QPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::A4));
    FittedPrintOptions options(printer, nullptr);
    options.show();
    QSignalSpy changed(&options, &FittedPrintOptions::changed);
    EXPECT_EQ(options.settings().fit, FittedPrintSettings::Fit::Page);
    EXPECT_FALSE(options.settings().header);
    Control<QComboBox>(&options, "cboPaper")->setCurrentIndex(1);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A3);
    Control<QRadioButton>(&options, "optUnit")->click();
    auto* unit = Control<QLineEdit>(&options, "txtUnit");
    unit->setText(QStringLiteral("7.5"));
    emit unit->editingFinished();
    Control<QCheckBox>(&options, "chkHeader")->click();
    Control<QLineEdit>(&options, "txtTitle")->setText(QStringLiteral("一次関数"));
    Control<QCheckBox>(&options, "chkFormulas")->click();
    Control<QCheckBox>(&options, "chkPrintMonochrome")->click();
    const FittedPrintSettings s = options.settings();
    EXPECT_EQ(s.fit, FittedPrintSettings::Fit::UnitMillimetres);
    EXPECT_EQ(s.unitMm, 7.5);
    EXPECT_TRUE(s.header);
    EXPECT_EQ(s.title, QStringLiteral("一次関数"));
    EXPECT_TRUE(s.formulas);
    EXPECT_EQ(s.ink, Ink::Monochrome);
    EXPECT_GE(changed.count(), 6);

    // Out of range: the message, and the last good value comes back.
    ModalAnswer answer;
    answer.press(QMessageBox::Ok);
    unit->setText(QStringLiteral("0"));
    emit unit->editingFinished();
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].text, QStringLiteral("1目盛の長さは1以上50以下の数字で入力して下さい"));
    EXPECT_EQ(unit->text(), QStringLiteral("7.5"));
    EXPECT_EQ(options.settings().unitMm, 7.5);
}

// The command opens Qt's print preview with the options under its tool bar, one page of the plane,
// and every change of an option draws the page again.
TEST(FittedPrintCommand, OpensThePreviewWithItsOptions)
{
    PaperDocument doc;
    ModalAnswer answer;
    bool seen = false;
    answer.handle([&seen](QWidget* dialog) {
        seen = true;
        EXPECT_NE(qobject_cast<QPrintPreviewDialog*>(dialog), nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("用紙に合わせて印刷"));
        auto* pages = dialog->findChild<QPrintPreviewWidget*>();
        auto* options = dialog->findChild<FittedPrintOptions*>();
        ASSERT_NE(pages, nullptr);
        ASSERT_NE(options, nullptr);
        EXPECT_TRUE(options->isVisible());
        EXPECT_TRUE(WaitUntil([pages] { return pages->pageCount() == 1; }));
        QSignalSpy painted(dialog, SIGNAL(paintRequested(QPrinter*)));
        Control<QCheckBox>(options, "chkHeader")->click();
        EXPECT_TRUE(WaitUntil([&painted] { return painted.count() > 0; }));
        dialog->close();
    });
    FittedPrintCommand(nullptr, doc.scene());
    EXPECT_TRUE(seen);
}

}  // namespace
