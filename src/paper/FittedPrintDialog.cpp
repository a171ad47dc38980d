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
#include <QPagedPaintDevice>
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

FittedPrintOptions::FittedPrintOptions(QPagedPaintDevice& printer, QWidget* parent)
    : QWidget(parent), printer_(printer)
{
    setObjectName(QStringLiteral("fraFittedPrint"));
    setFont(forms::UiFont(9));
    cboPaper_ = Named(new QComboBox, "cboPaper", "印刷する用紙の大きさを選びます");
    for (const Paper& paper : kPapers) {
        cboPaper_->addItem(QString::fromUtf8(paper.caption), static_cast<int>(paper.id));
    }
    const int current = cboPaper_->findData(static_cast<int>(printer.pageLayout().pageSize().id()));
    cboPaper_->setCurrentIndex(current < 0 ? 0 : current);
    auto* lblPaper = new QLabel(QStringLiteral("用紙(&S)"));
    lblPaper->setBuddy(cboPaper_);
    optFit_ = Named(new QRadioButton(QStringLiteral("用紙に合わせる(&F)")), "optFit",
                    "座標平面を用紙に入るだけ大きく印刷します");
    optUnit_ = Named(new QRadioButton(QStringLiteral("1目盛 =(&U)")), "optUnit",
                     "座標の1目盛(1単位)の長さをmmで指定して印刷します");
    txtUnit_ = Named(new QLineEdit(QStringLiteral("10")), "txtUnit", "1目盛の長さ(mm)。1以上50以下");
    txtUnit_->setMaxLength(8);
    txtUnit_->setFixedWidth(forms::Px(700));
    txtUnit_->setAlignment(Qt::AlignRight);
    optFit_->setChecked(true);
    chkMono_ = Named(new QCheckBox(QStringLiteral("白黒(&M)")), "chkMono",
                     "グラフをすべて黒で描き、実線・破線・一点鎖線・長破線で区別します");
    chkHeader_ = Named(new QCheckBox(QStringLiteral("見出し(&H)")), "chkHeader",
                       "用紙の上に題名、名前の欄と日付を印刷します");
    txtTitle_ = Named(new QLineEdit, "txtTitle", "見出しの題名");
    txtTitle_->setPlaceholderText(QStringLiteral("題名"));
    auto* lblTitle = new QLabel(QStringLiteral("題名(&T)"));
    lblTitle->setBuddy(txtTitle_);
    chkFormulas_ = Named(new QCheckBox(QStringLiteral("式の一覧(&K)")), "chkFormulas",
                         "座標平面の下にグラフの式を並べて印刷します");

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblPaper, 0, 0);
    grid->addWidget(cboPaper_, 0, 1);
    grid->addWidget(optFit_, 0, 2);
    grid->addWidget(optUnit_, 0, 3);
    grid->addWidget(txtUnit_, 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("mm")), 0, 5);
    grid->addWidget(chkMono_, 0, 6);
    grid->addWidget(chkHeader_, 1, 0, 1, 2);
    grid->addWidget(lblTitle, 1, 2);
    grid->addWidget(txtTitle_, 1, 3, 1, 3);
    grid->addWidget(chkFormulas_, 1, 6);
    grid->setColumnStretch(7, 1);
    // The box follows its option, whose caption alone does not say what it holds.
    forms::NameControls(this, {{"txtUnit", "", "1目盛の長さ(mm)"}});
    forms::SetTabOrder({cboPaper_, optFit_, optUnit_, txtUnit_, chkMono_, chkHeader_, txtTitle_,
                        chkFormulas_});

    const auto update = [this] {
        readControls();
        emit changed();
    };
    connect(cboPaper_, &QComboBox::currentIndexChanged, this, [this, update] {
        printer_.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(cboPaper_->currentData().toInt())));
        update();
    });
    connect(optFit_, &QRadioButton::toggled, this, update);
    connect(chkMono_, &QCheckBox::toggled, this, update);
    connect(chkHeader_, &QCheckBox::toggled, this, update);
    connect(chkFormulas_, &QCheckBox::toggled, this, update);
    connect(txtTitle_, &QLineEdit::textChanged, this, update);
    connect(txtUnit_, &QLineEdit::editingFinished, this, &FittedPrintOptions::txtUnit_Finished);
    readControls();
}

void FittedPrintOptions::readControls()
{
    txtUnit_->setEnabled(optUnit_->isChecked());
    txtTitle_->setEnabled(chkHeader_->isChecked());
    settings_.fit = optFit_->isChecked() ? FittedPrintSettings::Fit::Page
                                         : FittedPrintSettings::Fit::UnitMillimetres;
    settings_.ink = chkMono_->isChecked() ? Ink::Monochrome : Ink::Colour;
    settings_.header = chkHeader_->isChecked();
    settings_.title = txtTitle_->text();
    settings_.formulas = chkFormulas_->isChecked();
}

void FittedPrintOptions::txtUnit_Finished()
{
    const double value = ReadNumber(txtUnit_->text());
    if (!(value >= kSmallestUnitMm && value <= kLargestUnitMm)) {
        ShowMessage(this, QStringLiteral("1目盛の長さは1以上50以下の数字で入力して下さい"),
                    QStringLiteral("数値のエラー"), MessageButtons::Ok);
        txtUnit_->setText(QString::number(settings_.unitMm));
        return;
    }
    if (value != settings_.unitMm) {
        settings_.unitMm = value;
        emit changed();
    }
}
