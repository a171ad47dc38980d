// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportDialog.h"

#include "Forms.h"
#include "MessageBox.h"
#include "NumberText.h"
#include "PaperViewChoices.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace {

using forms::Named;

constexpr double kPoints = 9;

QLineEdit* NumberBox(const char* name, double value, const char* toolTip)
{
    auto* box = Named(new QLineEdit(QString::number(value)), name, toolTip);
    box->setMaxLength(8);
    box->setFixedWidth(forms::Px(800));
    box->setAlignment(Qt::AlignRight);
    return box;
}

}  // namespace

ExportDialog::ExportDialog(double scale, QWidget* parent, const LargeView* view)
    : QDialog(parent), scale_(scale)
{
    if (view != nullptr) {
        view_ = *view;
    }
    setObjectName(QStringLiteral("ExportDialog"));
    setWindowTitle(QStringLiteral("書き出し"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(forms::UiFont(kPoints));
    const ExportChoices kept = LoadExportChoices();

    auto* format = Named(new QGroupBox(QStringLiteral("形式")), "fraFormat");
    optSvg_ = Named(new QRadioButton(QStringLiteral("SVG(&S)")), "optSvg",
                    "線と文字を図形のまま保存します。どの大きさに拡大しても鮮明です");
    optPdf_ = Named(new QRadioButton(QStringLiteral("PDF(&P)")), "optPdf",
                    "文字を含むPDF文書として保存します。印刷や配布に向いています");
    optPng_ = Named(new QRadioButton(QStringLiteral("PNG(&N)")), "optPng",
                    "指定した解像度の画像として保存します");
    optSvg_->setEnabled(SvgExportAvailable());
    auto* formatGrid = new QGridLayout(format);
    QRadioButton* const formats[] = {optSvg_, optPdf_, optPng_};
    for (int i = 0; i < 3; ++i) {
        formatGrid->addWidget(formats[i], 0, i);
    }
    if (!SvgExportAvailable()) {
        // Said where the user looks for it, and in the greyed option's tip.
        const QString why = QStringLiteral("このバージョンの Kurvio はSVGを書き出せません。"
                                           "図形のまま保存するにはPDFを選んで下さい");
        optSvg_->setToolTip(why);
        auto* lblNoSvg = Named(new QLabel(why), "lblNoSvg");
        lblNoSvg->setWordWrap(true);
        formatGrid->addWidget(lblNoSvg, 1, 0, 1, 3);
    }
    QRadioButton* first = formats[static_cast<int>(kept.format)];
    first->setChecked(true);

    auto* size = Named(new QGroupBox(QStringLiteral("大きさ")), "fraSize");
    optUnit_ = Named(new QRadioButton(QStringLiteral("1目盛 =(&U)")), "optUnit",
                     "座標の1目盛(1単位)の長さをmmで指定します");
    txtUnit_ = NumberBox("txtUnit", kept.unitMm, "1目盛の長さ(mm)。1以上50以下");
    optWidth_ = Named(new QRadioButton(QStringLiteral("横幅(&W)")), "optWidth",
                      "座標平面全体の横幅をcmで指定します");
    txtWidth_ = NumberBox("txtWidth", kept.widthCm, "座標平面の横幅(cm)。2以上100以下");
    (kept.size == ExportSize::UnitMillimetres ? optUnit_ : optWidth_)->setChecked(true);
    auto* sizeGrid = new QGridLayout(size);
    sizeGrid->addWidget(optUnit_, 0, 0);
    sizeGrid->addWidget(txtUnit_, 0, 1);
    sizeGrid->addWidget(new QLabel(QStringLiteral("mm")), 0, 2);
    sizeGrid->addWidget(optWidth_, 1, 0);
    sizeGrid->addWidget(txtWidth_, 1, 1);
    sizeGrid->addWidget(new QLabel(QStringLiteral("cm")), 1, 2);
    sizeGrid->setColumnStretch(3, 1);

    cboDpi_ = Named(new QComboBox, "cboDpi", "PNG画像の1インチあたりの画素数を選びます");
    for (const int dpi : kExportDpis) {
        cboDpi_->addItem(QStringLiteral("%1 dpi").arg(dpi), dpi);
    }
    cboDpi_->setCurrentIndex(cboDpi_->findData(kept.dpi));
    auto* lblDpi = Named(new QLabel(QStringLiteral("PNGの解像度(&R)")), "lblDpi");
    lblDpi->setBuddy(cboDpi_);
    auto* dpiRow = new QHBoxLayout;
    dpiRow->addWidget(lblDpi);
    dpiRow->addWidget(cboDpi_);
    dpiRow->addStretch();

    chkMono_ = Named(new QCheckBox(QStringLiteral("白黒で書き出す(&M)")), "chkExportMonochrome",
                     "グラフをすべて黒で描き、実線・破線・一点鎖線・長破線で区別します");
    chkMono_->setChecked(kept.ink == Ink::Monochrome);
    chkScale_ = Named(new QCheckBox(QStringLiteral("倍率を表示する(&B)")), "chkExportScale",
                      "座標平面上にグラフの表示倍率を書き出します");
    chkScale_->setChecked(kept.scaleLabel);

    QWidget* range = PaperViewChoices(view_.has_value(), optCanvasRange_, optViewRange_, optTextbook_,
                                      optAsShown_);

    auto* buttons = new QDialogButtonBox;
    cmdOK_ = Named(buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole), "cmdOK");
    cmdCancel_ = Named(buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole),
                       "cmdCancel");
    cmdOK_->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(format);
    layout->addWidget(size);
    layout->addLayout(dpiRow);
    layout->addWidget(chkMono_);
    layout->addWidget(chkScale_);
    layout->addWidget(range);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The boxes sit in one frame, whose caption alone would name both.
    forms::NameControls(this, {
        {"txtUnit", "", "1目盛の長さ(mm)"},
        {"txtWidth", "", "座標平面の横幅(cm)"},
    });
    forms::SetTabOrder({optSvg_, optPdf_, optPng_, optUnit_, txtUnit_, optWidth_, txtWidth_,
                        cboDpi_, chkMono_, chkScale_, optCanvasRange_, optViewRange_,
                        optTextbook_, optAsShown_, cmdOK_, cmdCancel_});

    connect(cmdOK_, &QPushButton::clicked, this, &ExportDialog::cmdOK_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    for (QRadioButton* option : {optSvg_, optPdf_, optPng_}) {
        connect(option, &QRadioButton::toggled, this, &ExportDialog::formatChanged);
    }
    connect(optUnit_, &QRadioButton::toggled, this, &ExportDialog::sizeChanged);
    // Choosing a size, by click or access key, puts the cursor in its number.
    for (const auto& pair : {std::pair{optUnit_, txtUnit_}, std::pair{optWidth_, txtWidth_}}) {
        QRadioButton* const option = pair.first;
        QLineEdit* const box = pair.second;
        connect(option, &QRadioButton::pressed, box, [option, box] {
            option->setChecked(true);
            box->setFocus();
            box->selectAll();
        });
    }
    formatChanged();
    sizeChanged();
    first->setFocus();
    forms::MoveToScreenCorner(this);
}

void ExportDialog::formatChanged()
{
    cboDpi_->setEnabled(optPng_->isChecked());
}

void ExportDialog::sizeChanged()
{
    txtUnit_->setEnabled(optUnit_->isChecked());
    txtWidth_->setEnabled(!optUnit_->isChecked());
}

ExportSettings ExportDialog::settings() const
{
    ExportSettings out;
    out.format = optPdf_->isChecked()   ? ExportFormat::Pdf
                 : optPng_->isChecked() ? ExportFormat::Png
                                        : ExportFormat::Svg;
    out.size = optUnit_->isChecked() ? ExportSize::UnitMillimetres : ExportSize::WidthCentimetres;
    out.value = ReadNumber(optUnit_->isChecked() ? txtUnit_->text() : txtWidth_->text());
    out.dpi = cboDpi_->currentData().toInt();
    out.ink = chkMono_->isChecked() ? Ink::Monochrome : Ink::Colour;
    out.scaleLabel = chkScale_->isChecked();
    out.paper = ChosenPaperView(optViewRange_, optTextbook_, view_);
    return out;
}

ExportChoices ExportDialog::choices() const
{
    const ExportSettings chosen = settings();
    ExportChoices out;
    out.format = chosen.format;
    out.size = chosen.size;
    out.unitMm = ReadNumber(txtUnit_->text());
    out.widthCm = ReadNumber(txtWidth_->text());
    out.dpi = chosen.dpi;
    out.ink = chosen.ink;
    out.scaleLabel = chosen.scaleLabel;
    return out;
}

void ExportDialog::cmdOK_Click()
{
    const ExportSettings chosen = settings();
    QString error;
    QLineEdit* box = optUnit_->isChecked() ? txtUnit_ : txtWidth_;
    if (chosen.size == ExportSize::UnitMillimetres &&
        !(chosen.value >= kSmallestUnitMm && chosen.value <= kLargestUnitMm)) {
        error = QStringLiteral("1目盛の長さは1以上50以下の数字で入力して下さい");
    } else if (chosen.size == ExportSize::WidthCentimetres &&
               !(chosen.value >= kSmallestWidthCm && chosen.value <= kLargestWidthCm)) {
        error = QStringLiteral("横幅は2以上100以下の数字で入力して下さい");
    } else if (const QSizeF mm = PlaneSizeMm(chosen, scale_);
               chosen.format == ExportFormat::Png &&
               std::max(PngSide(mm.width(), chosen.dpi), PngSide(mm.height(), chosen.dpi)) >
                   kLargestPngSide) {
        error = QStringLiteral("画像が大きすぎます。大きさか解像度を小さくして下さい");
    } else if (!(std::max(mm.width(), mm.height()) <= kLargestPlaneMm)) {
        error = QStringLiteral("書き出す大きさが大きすぎます。1目盛か横幅を小さくして下さい");
    } else if (!(std::min(mm.width(), mm.height()) >= kSmallestPlaneMm)) {
        error = QStringLiteral("書き出す大きさが小さすぎます。1目盛か横幅を大きくして下さい");
    }
    if (!error.isEmpty()) {
        TellMessage(this, error, QStringLiteral("数値のエラー"), [box] {
            box->setFocus();
            box->selectAll();
        });
        return;
    }
    KeepExportChoices(choices());
    accept();
}
