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
#include "ExportRun.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <optional>

#include <gtest/gtest.h>

namespace {

// The kept choices of earlier tests in this process are forgotten.
void ForgetKeptChoices()
{
    QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("Kurvio"),
              QStringLiteral("Kurvio"))
        .clear();
}

TEST(ExportDialog, OpensWithSoundDefaultsKeysAndToolTips)
{
    ForgetKeptChoices();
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
    EXPECT_FALSE(s.scaleLabel) << "a worksheet's pupils have no use for the magnification";
    EXPECT_FALSE(Control<QComboBox>(&dialog, "cboDpi")->isEnabled()) << "the resolution is for PNG";
    // A build that cannot write SVG says so, and where to turn instead.
    auto* noSvg = dialog.findChild<QLabel*>(QStringLiteral("lblNoSvg"));
    if (SvgExportAvailable()) {
        EXPECT_EQ(noSvg, nullptr);
    } else {
        ASSERT_NE(noSvg, nullptr);
        EXPECT_FALSE(noSvg->isHidden());
        EXPECT_TRUE(noSvg->text().contains(QStringLiteral("SVGを書き出せません")));
        EXPECT_TRUE(Control<QWidget>(&dialog, "optSvg")->toolTip().contains(QStringLiteral("PDF")));
    }
    EXPECT_FALSE(Control<QLineEdit>(&dialog, "txtWidth")->isEnabled());
    for (const char* name : {"optSvg", "optPdf", "optPng", "optUnit", "txtUnit", "optWidth",
                             "txtWidth", "cboDpi", "chkExportMonochrome", "chkExportScale"}) {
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
    ForgetKeptChoices();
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
    // The magnification's access key ticks it (a button pressed by its key clicks a moment later).
    QTest::keyClick(&dialog, Qt::Key_B, Qt::AltModifier);
    EXPECT_TRUE(WaitUntil([&dialog] { return dialog.settings().scaleLabel; }));
    const ExportSettings s = dialog.settings();
    EXPECT_EQ(s.format, ExportFormat::Png);
    EXPECT_EQ(s.size, ExportSize::WidthCentimetres);
    EXPECT_EQ(s.value, 12.5);
    EXPECT_EQ(s.dpi, 600);
    EXPECT_EQ(s.ink, Ink::Monochrome);
    EXPECT_TRUE(s.scaleLabel);
    Control<QPushButton>(&dialog, "cmdOK")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The dialog opens with the choices of the last export; a cancelled one keeps nothing.
TEST(ExportDialog, OpensWithTheChoicesOfTheLastExport)
{
    ForgetKeptChoices();
    {
        ExportDialog dialog(1, nullptr);
        dialog.show();
        Control<QRadioButton>(&dialog, "optPdf")->click();
        Control<QLineEdit>(&dialog, "txtUnit")->setText(QStringLiteral("7.5"));
        Control<QCheckBox>(&dialog, "chkExportMonochrome")->click();
        Control<QCheckBox>(&dialog, "chkExportScale")->click();
        Control<QRadioButton>(&dialog, "optWidth")->click();
        Control<QLineEdit>(&dialog, "txtWidth")->setText(QStringLiteral("20"));
        Control<QPushButton>(&dialog, "cmdOK")->click();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
    }
    {
        ExportDialog dialog(1, nullptr);
        const ExportSettings s = dialog.settings();
        EXPECT_EQ(s.format, ExportFormat::Pdf);
        EXPECT_EQ(s.size, ExportSize::WidthCentimetres);
        EXPECT_EQ(s.value, 20);
        EXPECT_EQ(Control<QLineEdit>(&dialog, "txtUnit")->text(), QStringLiteral("7.5"));
        EXPECT_EQ(s.ink, Ink::Monochrome);
        EXPECT_TRUE(s.scaleLabel);
        dialog.show();
        Control<QRadioButton>(&dialog, "optPng")->click();
        Control<QPushButton>(&dialog, "cmdCancel")->click();
    }
    EXPECT_EQ(ExportDialog(1, nullptr).settings().format, ExportFormat::Pdf);
}

// Kept values that this program never wrote (edited by hand, or of another version) read as the
// defaults.
TEST(PaperChoices, KeptValuesOutOfRangeReadAsTheDefaults)
{
    ForgetKeptChoices();
    {
        QSettings kept(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("Kurvio"),
                       QStringLiteral("Kurvio"));
        kept.setValue(QStringLiteral("export/format"), 7);
        kept.setValue(QStringLiteral("export/unitMm"), 0);
        kept.setValue(QStringLiteral("export/widthCm"), QStringLiteral("wide"));
        kept.setValue(QStringLiteral("export/dpi"), 72);
        kept.setValue(QStringLiteral("export/monochrome"), 3);
        kept.setValue(QStringLiteral("print/paper"), -1);
        kept.setValue(QStringLiteral("print/unitMm"), 51);
        kept.setValue(QStringLiteral("print/title"), QString(500, u'x'));
    }
    const ExportChoices exported = LoadExportChoices();
    EXPECT_EQ(exported.format, SvgExportAvailable() ? ExportFormat::Svg : ExportFormat::Pdf);
    EXPECT_EQ(exported.unitMm, 5);
    EXPECT_EQ(exported.widthCm, 15);
    EXPECT_EQ(exported.dpi, 300);
    EXPECT_EQ(exported.ink, Ink::Colour);
    const PrintChoices printed = LoadPrintChoices();
    EXPECT_EQ(printed.paper, QPageSize::A4);
    EXPECT_EQ(printed.unitMm, 10);
    EXPECT_EQ(printed.title.size(), 200);
    // And what was kept comes back.
    PrintChoices choices;
    choices.paper = QPageSize::JisB5;
    choices.fit = FittedPrintSettings::Fit::UnitMillimetres;
    choices.unitMm = 12.5;
    choices.ink = Ink::Monochrome;
    choices.header = true;
    choices.title = QStringLiteral("二次関数の練習");
    choices.formulas = true;
    choices.scaleLabel = true;
    KeepPrintChoices(choices);
    EXPECT_TRUE(LoadPrintChoices() == choices);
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
        answer.settle();
        ASSERT_EQ(answer.seen().size(), 1u) << row.text;
        EXPECT_EQ(answer.seen()[0].text, QString::fromUtf8(row.message));
        EXPECT_EQ(answer.seen()[0].title, QStringLiteral("数値のエラー"));
        EXPECT_TRUE(dialog.isVisible()) << row.text;
    }
}

TEST(FittedPrintOptions, ChangesTheSettingsAndThePaper)
{
    ForgetKeptChoices();
    QPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::A4));
    FittedPrintOptions options(printer, nullptr);
    options.show();
    QSignalSpy changed(&options, &FittedPrintOptions::changed);
    EXPECT_EQ(options.settings().fit, FittedPrintSettings::Fit::Page);
    EXPECT_FALSE(options.settings().header);
    EXPECT_FALSE(options.settings().scaleLabel);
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
    Control<QCheckBox>(&options, "chkPrintScale")->click();
    const FittedPrintSettings s = options.settings();
    EXPECT_EQ(s.fit, FittedPrintSettings::Fit::UnitMillimetres);
    EXPECT_EQ(s.unitMm, 7.5);
    EXPECT_TRUE(s.header);
    EXPECT_EQ(s.title, QStringLiteral("一次関数"));
    EXPECT_TRUE(s.formulas);
    EXPECT_EQ(s.ink, Ink::Monochrome);
    EXPECT_TRUE(s.scaleLabel);
    EXPECT_GE(changed.count(), 7);
    // The options open again as they were kept.
    KeepPrintChoices(options.choices());
    QPrinter next;
    FittedPrintOptions again(next, nullptr);
    EXPECT_EQ(next.pageLayout().pageSize().id(), QPageSize::A3);
    EXPECT_EQ(Control<QComboBox>(&again, "cboPaper")->currentText(), QStringLiteral("A3"));
    EXPECT_EQ(again.settings().fit, FittedPrintSettings::Fit::UnitMillimetres);
    EXPECT_EQ(again.settings().unitMm, 7.5);
    EXPECT_EQ(Control<QLineEdit>(&again, "txtUnit")->text(), QStringLiteral("7.5"));
    EXPECT_EQ(again.settings().title, QStringLiteral("一次関数"));
    EXPECT_TRUE(again.settings().header && again.settings().formulas && again.settings().scaleLabel);
    EXPECT_EQ(again.settings().ink, Ink::Monochrome);

    // Out of range: the message, and the last good value comes back.
    ModalAnswer answer;
    answer.press(QMessageBox::Ok);
    unit->setText(QStringLiteral("0"));
    emit unit->editingFinished();
    answer.settle();
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].text, QStringLiteral("1目盛の長さは1以上50以下の数字で入力して下さい"));
    EXPECT_EQ(unit->text(), QStringLiteral("7.5"));
    EXPECT_EQ(options.settings().unitMm, 7.5);
}

// The command opens Qt's print preview with the options under its tool bar, one page of the plane,
// within the screen, and every change of an option draws the page again.
TEST(FittedPrintCommand, OpensThePreviewWithItsOptions)
{
    ForgetKeptChoices();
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
        // The offscreen screen is 800 x 600, smaller than the preview would be.
        const QRect screen = dialog->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(dialog->frameGeometry()))
            << dialog->frameGeometry().width() << " x " << dialog->frameGeometry().height();
        EXPECT_GE(dialog->width(), 600);
        EXPECT_TRUE(WaitUntil([pages] { return pages->pageCount() == 1; }));
        QSignalSpy painted(dialog, SIGNAL(paintRequested(QPrinter*)));
        Control<QCheckBox>(options, "chkHeader")->click();
        EXPECT_TRUE(WaitUntil([&painted] { return painted.count() > 0; }));
        dialog->close();
    });
    FittedPrintCommand(nullptr, doc.scene(), nullptr, [](FittedPrintOutcome) {});
    answer.settle();
    EXPECT_TRUE(seen);
}

// Answers the export dialog with PNG and OK.
void ChoosePng(ModalAnswer& answer)
{
    answer.handle([](QWidget* dialog) {
        Control<QRadioButton>(dialog, "optPng")->click();
        Control<QPushButton>(dialog, "cmdOK")->click();
    });
}

// Answers the file dialog with a typed name, as a user types it into the name box.
void TypeFileName(ModalAnswer& answer, const QString& name)
{
    answer.handle([name](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        auto* box = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(box, nullptr);
        box->setText(name);
        QMetaObject::invokeMethod(files, "accept");
    });
}

// Runs the export command through the armed answers; what it handed back.
ExportResult Export(ModalAnswer& answer, const PlaneScene& scene, const QString& folder)
{
    std::optional<ExportResult> result;
    ExportPlaneCommand(nullptr, scene, folder, QStringLiteral("グラフ"), nullptr,
                       [&result](const ExportResult& done) { result = done; });
    answer.settle();
    EXPECT_TRUE(result.has_value()) << "the export did not end";
    return result.value_or(ExportResult{});
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A message raised inside the open export dialog (1目盛 0) is answered, the dialog goes on with
// the focus on the refused box, and its OK with a sound value goes on to the file dialog.
TEST(ExportPlaneCommand, AMessageInsideTheDialogIsAnsweredAndTheDialogGoesOn)
{
    ForgetKeptChoices();
    PaperDocument doc;
    QTemporaryDir dir;
    ModalAnswer answer;
    bool wentOn = false;
    answer.handle([&answer, &wentOn](QWidget* dialog) {
        Control<QRadioButton>(dialog, "optPng")->click();
        Control<QRadioButton>(dialog, "optUnit")->click();
        auto* unit = Control<QLineEdit>(dialog, "txtUnit");
        unit->setText(QStringLiteral("0"));
        ModalAnswer inside;
        inside.press(QMessageBox::Ok);
        Control<QPushButton>(dialog, "cmdOK")->click();
        inside.settle();
        ASSERT_EQ(inside.seen().size(), 1u);
        EXPECT_EQ(inside.seen()[0].title, QStringLiteral("数値のエラー"));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), dialog);
        EXPECT_EQ(dialog->focusWidget(), unit);
        unit->setText(QStringLiteral("5"));
        TypeFileName(answer, QStringLiteral("after"));
        Control<QPushButton>(dialog, "cmdOK")->click();
        wentOn = true;
    });
    EXPECT_EQ(Export(answer, doc.scene(), dir.path()).path, dir.filePath(QStringLiteral("after.png")));
    EXPECT_TRUE(wentOn);
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("after.png"))).size() > 0);
}

// A typed name with another extension gets the format's added: the file the export writes is
// asked about before it is replaced, once, and いいえ keeps it and goes back to the file dialog.
TEST(ExportPlaneCommand, AsksBeforeReplacingTheFileItWrites)
{
    ForgetKeptChoices();
    PaperDocument doc;
    QTemporaryDir dir;
    const QString written = dir.filePath(QStringLiteral("worksheet.bmp.png"));
    QFile old(written);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the earlier worksheet");
    old.close();
    {
        ModalAnswer answer;
        ChoosePng(answer);
        TypeFileName(answer, QStringLiteral("worksheet.bmp"));
        answer.press(QMessageBox::No);
        answer.handle([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
        const ExportResult result = Export(answer, doc.scene(), dir.path());
        EXPECT_EQ(result.problem, FileProblem::None);
        answer.settle();
        EXPECT_EQ(answer.pending(), 0u);
        ASSERT_EQ(answer.seen().size(), 1u);
        EXPECT_EQ(answer.seen()[0].text, QStringLiteral("worksheet.bmp.png は既にあります。\n置き換えますか?"));
        EXPECT_EQ(Bytes(written), QByteArray("the earlier worksheet"));
    }
    {
        ModalAnswer answer;
        ChoosePng(answer);
        TypeFileName(answer, QStringLiteral("worksheet.bmp"));
        answer.press(QMessageBox::Yes);
        const ExportResult result = Export(answer, doc.scene(), dir.path());
        EXPECT_EQ(result.problem, FileProblem::None);
        EXPECT_EQ(result.path, written);
        answer.settle();
        EXPECT_EQ(answer.seen().size(), 1u);
        EXPECT_TRUE(Bytes(written).startsWith("\x89PNG"));
    }
    // A new name is not asked about.
    ModalAnswer answer;
    ChoosePng(answer);
    TypeFileName(answer, QStringLiteral("new"));
    EXPECT_EQ(Export(answer, doc.scene(), dir.path()).path, dir.filePath(QStringLiteral("new.png")));
    answer.settle();
    EXPECT_TRUE(answer.seen().empty());
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("new.png"))).size() > 0);
}

// The largest PNG runs on a thread of its own: the window goes on (its timers run), a progress
// dialog shows after a moment, and 中止 stops the export, leaving the file as it was and nothing
// else in its folder. Left alone, the same export writes its file and the dialog goes.
TEST(RunExport, ALongExportShowsItsProgressAndStopsAtCancel)
{
    PaperDocument doc;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.png"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("kept");
    old.close();
    ExportSettings settings;
    settings.format = ExportFormat::Png;
    settings.size = ExportSize::WidthCentimetres;
    settings.value = 42;  // 9921 pixels square at 600 dpi
    settings.dpi = 600;
    int ticks = 0;
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&ticks] { ++ticks; });
    clock.start(10);
    {
        ModalAnswer answer;
        answer.handle([](QWidget* dialog) {
            auto* progress = qobject_cast<QProgressDialog*>(dialog);
            ASSERT_NE(progress, nullptr);
            EXPECT_EQ(progress->windowTitle(), QStringLiteral("書き出し"));
            EXPECT_EQ(progress->labelText(), QStringLiteral("書き出しています…"));
            auto* stop = progress->findChild<QPushButton*>();
            ASSERT_NE(stop, nullptr);
            EXPECT_EQ(stop->text(), QStringLiteral("中止"));
            stop->click();
        });
        const ExportRunResult result = RunExport(nullptr, path, settings, doc.scene());
        EXPECT_TRUE(result.cancelled);
        EXPECT_EQ(result.problem, FileProblem::None);
        answer.settle();
        EXPECT_EQ(answer.pending(), 0u) << "no progress dialog showed";
    }
    EXPECT_GT(ticks, 5) << "the window's timers stood still";
    EXPECT_EQ(Bytes(path), QByteArray("kept"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("large.png")});

    bool shown = false;
    ModalAnswer answer;
    answer.handle([&shown](QWidget* dialog) { shown = qobject_cast<QProgressDialog*>(dialog) != nullptr; });
    const ExportRunResult result = RunExport(nullptr, path, settings, doc.scene());
    EXPECT_FALSE(result.cancelled);
    EXPECT_EQ(result.problem, FileProblem::None);
    EXPECT_TRUE(shown);
    EXPECT_EQ(QImageReader(path).size(), QSize(9921, 9921));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
