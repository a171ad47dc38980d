// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FittedPrintDialog.h"

#include "Forms.h"
#include "MessageBox.h"
#include "NumberText.h"
#include "PlaneExport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QRadioButton>

namespace {

struct Paper {
    const char* caption;
    QPageSize::PageSizeId id;
};

constexpr Paper kPapers[] = {{"A4", QPageSize::A4},  {"A3", QPageSize::A3},
                             {"B5", QPageSize::JisB5}, {"B4", QPageSize::JisB4},
                             {"レター", QPageSize::Letter}};

template <class T>
T* Named(T* widget, const char* name, const char* toolTip)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setToolTip(QString::fromUtf8(toolTip));
    return widget;
}

}  // namespace

FittedPrintOptions::FittedPrintOptions(QPrinter& printer, QWidget* parent)
    : QWidget(parent), printer_(printer)
{
    setObjectName(QStringLiteral("fraFittedPrint"));
    setFont(forms::UiFont(9));
    paperSize_ = Named(new QComboBox, "cboPaper", "印刷する用紙の大きさを選びます");
    for (const Paper& paper : kPapers) {
        paperSize_->addItem(QString::fromUtf8(paper.caption), static_cast<int>(paper.id));
    }
    const int current = paperSize_->findData(static_cast<int>(printer.pageLayout().pageSize().id()));
    paperSize_->setCurrentIndex(current < 0 ? 0 : current);
    auto* paperLabel = new QLabel(QStringLiteral("用紙(&S)"));
    paperLabel->setBuddy(paperSize_);
    fitToPage_ = Named(new QRadioButton(QStringLiteral("用紙に合わせる(&F)")), "optFit",
                    "座標平面を用紙に入るだけ大きく印刷します");
    atUnitLength_ = Named(new QRadioButton(QStringLiteral("1目盛 =(&U)")), "optUnit",
                     "座標の1目盛(1単位)の長さをmmで指定して印刷します");
    unitLength_ = Named(new QLineEdit(QStringLiteral("10")), "txtUnit", "1目盛の長さ(mm)。1以上50以下");
    unitLength_->setMaxLength(8);
    unitLength_->setFixedWidth(forms::Px(700));
    unitLength_->setAlignment(Qt::AlignRight);
    fitToPage_->setChecked(true);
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
    grid->setColumnStretch(7, 1);
    // The box follows its option, whose caption alone does not say what it holds.
    forms::NameControls(this, {{"txtUnit", "", "1目盛の長さ(mm)"}});
    forms::SetTabOrder({paperSize_, fitToPage_, atUnitLength_, unitLength_, monochrome_, header_, title_,
                        formulaList_});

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
}

void FittedPrintOptions::unitLengthEdited()
{
    const double value = ReadNumber(unitLength_->text());
    if (!(value >= kSmallestUnitMm && value <= kLargestUnitMm)) {
        ShowMessage(this, QStringLiteral("1目盛の長さは1以上50以下の数字で入力して下さい"),
                    QStringLiteral("数値のエラー"), MessageButtons::Ok);
        unitLength_->setText(QString::number(settings_.unitMm));
        return;
    }
    if (value != settings_.unitMm) {
        settings_.unitMm = value;
        emit changed();
    }
}
