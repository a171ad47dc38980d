// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// 範囲 and 表記 of the paper outputs: the dialogs' defaults before and after the large view was
// opened, the view's range written as a file of its own shape in the textbook's notation, the
// fitted print of that range, a size the view's range makes too large, and the clipboard's
// vector copy in the notation chosen.
#include "ExportDialog.h"
#include "FittedPrint.h"
#include "FittedPrintDialog.h"
#include "ModalAnswer.h"
#include "PaperCommands.h"
#include "PaperDocument.h"
#include "PlaneExport.h"

#include <QImageReader>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

template <class T>
T* Control(QWidget* dialog, const char* name)
{
    T* control = dialog->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// The view's range: 16 x 9 units around the origin, as a 1920 x 1080 view shows it.
LargeView View()
{
    LargeView view;
    view.area = QRectF(-8, -4.5, 16, 9);
    return view;
}

TEST(PaperView, TheDialogsOfferTheViewAndTheTextbookOnlyOnceTheViewWasOpened)
{
    ExportDialog before(1, nullptr);
    EXPECT_FALSE(Control<QRadioButton>(&before, "optViewRange")->isEnabled());
    EXPECT_TRUE(Control<QRadioButton>(&before, "optAsShown")->isChecked()) << "today's output";
    EXPECT_EQ(before.settings().paper.range, PaperRange::Canvas);
    EXPECT_EQ(before.settings().paper.notation, Notation::Canvas);

    const LargeView view = View();
    ExportDialog after(1, nullptr, &view);
    EXPECT_TRUE(Control<QRadioButton>(&after, "optViewRange")->isEnabled());
    EXPECT_TRUE(Control<QRadioButton>(&after, "optTextbook")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(&after, "optCanvasRange")->isChecked());
    Control<QRadioButton>(&after, "optViewRange")->click();
    EXPECT_EQ(after.settings().paper.range, PaperRange::View);
    EXPECT_EQ(after.settings().paper.notation, Notation::Textbook);
    EXPECT_EQ(after.settings().paper.view.area, view.area);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    FittedPrintOptions options(printer, nullptr, &view);
    EXPECT_EQ(options.settings().paper.notation, Notation::Textbook);
    Control<QRadioButton>(&options, "optViewRange")->click();
    Control<QRadioButton>(&options, "optAsShown")->click();
    EXPECT_EQ(options.settings().paper.range, PaperRange::View);
    EXPECT_EQ(options.settings().paper.notation, Notation::Canvas);
    FittedPrintOptions without(printer, nullptr);
    EXPECT_EQ(without.settings().paper.notation, Notation::Canvas);
    EXPECT_FALSE(Control<QRadioButton>(&without, "optViewRange")->isEnabled());
}

class PaperViewExport : public ::testing::Test {
protected:
    ExportSettings viewSettings(ExportFormat format) const
    {
        ExportSettings settings;
        settings.format = format;
        settings.dpi = 150;
        settings.paper = {PaperRange::View, Notation::Textbook, View()};
        return settings;
    }
    QString write(const ExportSettings& settings, const char* name)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_EQ(ExportPlane(path, settings, doc.scene()), FileProblem::None);
        return path;
    }

    QTemporaryDir dir;
    PaperDocument doc;
};

TEST_F(PaperViewExport, TheViewsRangeIsAFileOfItsOwnShapeInTheTextbooksNotation)
{
    // 16 x 9 units at 1目盛 = 5 mm: 80 x 45 mm, at 150 dpi 472 x 266 pixels.
    EXPECT_EQ(PlaneSizeMm(viewSettings(ExportFormat::Png), 1), QSizeF(80, 45));
    EXPECT_EQ(QImageReader(write(viewSettings(ExportFormat::Png), "view.png")).size(), QSize(472, 266));
    ExportSettings wide = viewSettings(ExportFormat::Png);
    wide.size = ExportSize::WidthCentimetres;
    wide.value = 16;
    EXPECT_EQ(PlaneSizeMm(wide, 1), QSizeF(160, 90));
#ifdef KURVIO_SVG
    QFile file(write(viewSettings(ExportFormat::Svg), "view.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_TRUE(svg.contains("width=\"80") && svg.contains("height=\"45")) << "80 x 45 mm";
    // Every text as a textbook writes it, the tick numbers of the range -8 <= x <= 8 among them.
    QStringList texts;
    const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    for (auto match = text.globalMatch(QString::fromUtf8(svg)); match.hasNext();) {
        texts << match.next().captured(1).trimmed();
    }
    ASSERT_FALSE(texts.isEmpty());
    for (const QString& t : texts) {
        EXPECT_FALSE(t.contains(u'^')) << t.toStdString();
        EXPECT_FALSE(t.contains(u'-')) << t.toStdString();
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("O")));
    EXPECT_TRUE(texts.contains(QStringLiteral("−6")));
    EXPECT_FALSE(texts.contains(QStringLiteral("−10"))) << "beyond the view's range";
#endif
}

TEST_F(PaperViewExport, AViewRangeTooLargeForPaperIsRefused)
{
    LargeView huge;
    huge.area = QRectF(-5000, -2800, 10000, 5600);
    ExportDialog dialog(1, nullptr, &huge);
    dialog.show();
    Control<QRadioButton>(&dialog, "optPdf")->click();
    Control<QRadioButton>(&dialog, "optViewRange")->click();
    Control<QRadioButton>(&dialog, "optUnit")->click();
    Control<QLineEdit>(&dialog, "txtUnit")->setText(QStringLiteral("5"));
    ModalAnswer answer;
    answer.press(QMessageBox::Ok);
    Control<QPushButton>(&dialog, "cmdOK")->click();
    answer.settle();
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].text, QStringLiteral("書き出す大きさが大きすぎます。1目盛か横幅を小さくして下さい"));
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
}

// The page is read back with poppler's pdftotext: Linux's.
#ifndef Q_OS_WIN
TEST_F(PaperViewExport, TheFittedPrintFitsTheViewsRangeToThePage)
{
    KURVIO_REQUIRE_TOOLS("pdftotext");
    const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    FittedPrintSettings settings;
    settings.formulas = true;
    settings.paper = {PaperRange::View, Notation::Textbook, View()};
    ASSERT_TRUE(PrintFitted(printer, doc.scene(), settings));
    const QString text = QString::fromUtf8(ToolOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    EXPECT_TRUE(text.contains(QStringLiteral("−6"))) << text.toStdString();
    // The list of formulas under the plane in the same notation.
    EXPECT_TRUE(text.contains(QStringLiteral("グラフ1:"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("^"))) << text.toStdString();
}
#endif

// A build without Qt's Svg module puts no vector copy on the clipboard.
#ifdef KURVIO_SVG
TEST(PaperView, TheClipboardsVectorCopyFollowsTheNotation)
{
    PaperDocument doc;
    const QByteArray asShown = ClipboardSvg(doc.scene());
    const QByteArray textbook = ClipboardSvg(doc.scene(), Notation::Textbook);
    EXPECT_TRUE(asShown.contains("x^2"));
    EXPECT_FALSE(textbook.contains("^"));
    EXPECT_TRUE(textbook.contains("−")) << "the minus sign U+2212";
}
#endif

}  // namespace
