// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FittedPrintDialog.h"

#include "Forms.h"
#include "MessageBox.h"
#include "NumberText.h"
#include "PaperViewChoices.h"
#include "PlaneExport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QRadioButton>

#include <algorithm>
#include <iterator>

namespace {

using forms::Named;

// The captions of the papers, in their order.
constexpr const char* kPaperCaptions[] = {"A4", "A3", "B5", "B4", "レター"};
static_assert(std::size(kPaperCaptions) == std::size(kPrintPapers));

}  // namespace

FittedPrintOptions::FittedPrintOptions(QPagedPaintDevice& printer, QWidget* parent, const LargeView* view)
    : QWidget(parent), printer_(printer)
{
    if (view != nullptr) {
        view_ = *view;
    }
    setObjectName(QStringLiteral("fraFittedPrint"));
    setFont(forms::UiFont(9));
    const PrintChoices kept = LoadPrintChoices();
    paperSize_ = Named(new QComboBox, "cboPaper", "印刷する用紙の大きさを選びます");
    for (std::size_t i = 0; i < std::size(kPrintPapers); ++i) {
        paperSize_->addItem(QString::fromUtf8(kPaperCaptions[i]), static_cast<int>(kPrintPapers[i]));
    }
    printer_.setPageSize(QPageSize(kept.paper));
    paperSize_->setCurrentIndex(std::max(0, paperSize_->findData(static_cast<int>(kept.paper))));
    auto* paperLabel = new QLabel(QStringLiteral("用紙(&S)"));
    paperLabel->setBuddy(paperSize_);
    fitToPage_ = Named(new QRadioButton(QStringLiteral("用紙に合わせる(&F)")), "optFit",
                    "座標平面を用紙に入るだけ大きく印刷します");
    atUnitLength_ = Named(new QRadioButton(QStringLiteral("1目盛 =(&U)")), "optUnit",
                     "座標の1目盛(1単位)の長さをmmで指定して印刷します");
    settings_.unitMm = kept.unitMm;
    unitLength_ = Named(new QLineEdit(QString::number(kept.unitMm)), "txtUnit",
                        "1目盛の長さ(mm)。1以上50以下");
    unitLength_->setMaxLength(8);
    unitLength_->setFixedWidth(forms::Px(700));
    unitLength_->setAlignment(Qt::AlignRight);
    (kept.fit == FittedPrintSettings::Fit::Page ? fitToPage_ : atUnitLength_)->setChecked(true);
    monochrome_ = Named(new QCheckBox(QStringLiteral("白黒(&M)")), "chkPrintMonochrome",
                     "グラフをすべて黒で描き、実線・破線・一点鎖線・長破線で区別します");
    header_ = Named(new QCheckBox(QStringLiteral("見出し(&H)")), "chkHeader",
                       "用紙の上に題名、名前の欄と日付を印刷します");
    title_ = Named(new QLineEdit, "txtTitle", "見出しの題名");
    title_->setPlaceholderText(QStringLiteral("題名"));
    auto* titleLabel = new QLabel(QStringLiteral("題名(&T)"));
    titleLabel->setBuddy(title_);
    formulaList_ = Named(new QCheckBox(QStringLiteral("式の一覧(&K)")), "chkFormulas",
                         "座標平面の下にグラフの式を並べて印刷します");
    scaleLabel_ = Named(new QCheckBox(QStringLiteral("倍率を表示する(&B)")), "chkPrintScale",
                        "座標平面上にグラフの表示倍率を印刷します");
    monochrome_->setChecked(kept.ink == Ink::Monochrome);
    header_->setChecked(kept.header);
    title_->setText(kept.title);
    formulaList_->setChecked(kept.formulas);
    scaleLabel_->setChecked(kept.scaleLabel);

    auto* grid = new QGridLayout(this);
    grid->addWidget(paperLabel, 0, 0);
    grid->addWidget(paperSize_, 0, 1);
    grid->addWidget(fitToPage_, 0, 2);
    grid->addWidget(atUnitLength_, 0, 3);
    grid->addWidget(unitLength_, 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("mm")), 0, 5);
    grid->addWidget(monochrome_, 0, 6);
    grid->addWidget(header_, 1, 0, 1, 2);
    grid->addWidget(titleLabel, 1, 2);
    grid->addWidget(title_, 1, 3, 1, 3);
    grid->addWidget(formulaList_, 1, 6);
    grid->addWidget(scaleLabel_, 1, 7);
    grid->addWidget(PaperViewChoices(view_.has_value(), canvasRange_, viewRange_, textbook_, asShown_),
                    2, 0, 1, 8);
    grid->setColumnStretch(8, 1);
    // The box follows its option, whose caption alone does not say what it holds.
    forms::NameControls(this, {{"txtUnit", "", "1目盛の長さ(mm)"}});
    forms::SetTabOrder({paperSize_, fitToPage_, atUnitLength_, unitLength_, monochrome_, header_, title_,
                        formulaList_, scaleLabel_, canvasRange_, viewRange_, textbook_, asShown_});

    const auto update = [this] {
        readControls();
        emit changed();
    };
    connect(paperSize_, &QComboBox::currentIndexChanged, this, [this, update] {
        printer_.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(paperSize_->currentData().toInt())));
        update();
    });
    connect(fitToPage_, &QRadioButton::toggled, this, update);
    connect(monochrome_, &QCheckBox::toggled, this, update);
    connect(header_, &QCheckBox::toggled, this, update);
    connect(formulaList_, &QCheckBox::toggled, this, update);
    connect(scaleLabel_, &QCheckBox::toggled, this, update);
    for (QRadioButton* option : {viewRange_, textbook_}) {
        connect(option, &QRadioButton::toggled, this, update);
    }
    connect(title_, &QLineEdit::textChanged, this, update);
    connect(unitLength_, &QLineEdit::editingFinished, this, &FittedPrintOptions::unitLengthEdited);
    readControls();
}

void FittedPrintOptions::readControls()
{
    unitLength_->setEnabled(atUnitLength_->isChecked());
    title_->setEnabled(header_->isChecked());
    settings_.fit = fitToPage_->isChecked() ? FittedPrintSettings::Fit::Page
                                         : FittedPrintSettings::Fit::UnitMillimetres;
    settings_.ink = monochrome_->isChecked() ? Ink::Monochrome : Ink::Colour;
    settings_.header = header_->isChecked();
    settings_.title = title_->text();
    settings_.formulas = formulaList_->isChecked();
    settings_.scaleLabel = scaleLabel_->isChecked();
    settings_.paper = ChosenPaperView(viewRange_, textbook_, view_);
}

PrintChoices FittedPrintOptions::choices() const
{
    PrintChoices out;
    out.paper = static_cast<QPageSize::PageSizeId>(paperSize_->currentData().toInt());
    out.fit = settings_.fit;
    out.unitMm = settings_.unitMm;
    out.ink = settings_.ink;
    out.header = settings_.header;
    out.title = settings_.title;
    out.formulas = settings_.formulas;
    out.scaleLabel = settings_.scaleLabel;
    return out;
}

void FittedPrintOptions::unitLengthEdited()
{
    const double value = ReadNumber(unitLength_->text());
    if (!(value >= kSmallestUnitMm && value <= kLargestUnitMm)) {
        TellMessage(this, QStringLiteral("1目盛の長さは1以上50以下の数字で入力して下さい"),
                    QStringLiteral("数値のエラー"),
                    [this] { unitLength_->setText(QString::number(settings_.unitMm)); });
        return;
    }
    if (value != settings_.unitMm) {
        settings_.unitMm = value;
        emit changed();
    }
}
