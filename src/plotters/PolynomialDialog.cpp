// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PolynomialDialog.h"

#include "AppState.h"
#include "Canvas.h"
#include "ExactNumber.h"
#include "NumberText.h"
#include "Palette.h"
#include "ParametricText.h"
#include "SolidDomain.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>

namespace {

// The items of both domain lists, in the order of their relations.
const QString kLess = QStringLiteral("<");
const QString kLessOrEqual = QStringLiteral("<=");
const QString kBlank = QStringLiteral(" ");

// The relation of the list's selected item.
Relation SelectedRelation(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty()) {
        return Relation::Unselected;
    }
    const QString text = selected.first()->text();
    if (text == kLess) {
        return Relation::Less;
    }
    if (text == kLessOrEqual) {
        return Relation::LessOrEqual;
    }
    return text == kBlank ? Relation::Blank : Relation::Unselected;
}

QListWidget* MakeList(QWidget* dialog, const QString& name, QRect twips)
{
    auto* list = new QListWidget(dialog);
    list->setObjectName(name);
    list->setFont(forms::UiFont(forms::kBoxPoints));
    forms::Place(list, twips.x(), twips.y(), twips.width(), twips.height());
    return list;
}

}  // namespace

double PolynomialPlotter::coefficient(int i) const
{
    return ReadNumber(input_.coefficients.value(i));
}

Outcome PolynomialPlotter::plotCurve(const CanvasPointOf& point, double fullStep)
{
    context_.canvas.setForeColor(GraphColor(context_.state));
    return PlotOverDomain(context_.canvas, context_.state, input_.domain, point, fullStep,
                          messageParent_)
               ? Outcome::Continue
               : Outcome::End;
}

graphs::GraphRecord PolynomialPlotter::polynomialRecord(graphs::Kind kind) const
{
    graphs::GraphRecord record;
    record.kind = kind;
    for (const QString& text : input_.coefficients) {
        record.coefficients.push_back(graphs::ReadExact(text));
    }
    const DomainInput& domain = input_.domain;
    // The rule draws over the domain unless the entry is off, and dotted only when it is on.
    record.domain = graphs::MakeDomain(domain.low, domain.high, domain.lower, domain.upper,
                                       domain.domainFlag.isNotOff(), domain.dashFlag.isOn());
    return record;
}

PolynomialDialog::PolynomialDialog(DrawContext& context, const PolynomialLayout& layout,
                                   QWidget* parent)
    : ShapeDialog(context, QString::fromLatin1(layout.name), QString::fromUtf8(layout.caption),
                  layout.clientTwips.width(), layout.clientTwips.height(), parent),
      makePlotter_(layout.makePlotter)
{
    using namespace forms;
    MakeLabels(this, layout.labels);
    // The coefficient boxes are a, b, c and d of the formula, from the highest power down.
    for (const ControlRow& row : layout.boxes) {
        boxes_.push_back(MakeTextBox(this, row));
        boxes_.back()->setAccessibleName(
            QStringLiteral("%1の値").arg(QChar(u'a' + static_cast<char16_t>(boxes_.size() - 1))));
    }
    txtValuLow_ = MakeTextBox(this, QStringLiteral("txtValuLow"), layout.txtValuLow, kBoxPoints, 0);
    List1_ = MakeList(this, QStringLiteral("List1"), layout.List1);
    List2_ = MakeList(this, QStringLiteral("List2"), layout.List2);
    txtValuHigh_ =
        MakeTextBox(this, QStringLiteral("txtValuHigh"), layout.txtValuHigh, kBoxPoints, 0);
    MakeLabel(this, layout.eraseLabel);
    chkCls_ = MakeCheckBox(this, QStringLiteral("chkCls"), layout.chkCls,
                           QStringLiteral("これまで描いていたグラフを消去して新たにグラフを描画します"));
    SetPaleBackground(chkCls_);
    cmdEnd_ = MakeButton(this, QStringLiteral("cmdEnd"), QStringLiteral("閉じる"), layout.cmdEnd,
                         kTextPoints);
    cmdDraw_ = MakeButton(this, QStringLiteral("cmdDraw"), QStringLiteral("描画"), layout.cmdDraw,
                          kTextPoints);
    NameControls(this, {
        {"txtValuLow", "", "xの変域の下限"},
        {"List1", "", "下限の不等号"},
        {"List2", "", "上限の不等号"},
        {"txtValuHigh", "", "xの変域の上限"},
        {"chkCls", layout.eraseLabel.name},
    });
    connect(cmdDraw_, &QPushButton::clicked, this, &PolynomialDialog::cmdDraw_Click);
    connect(cmdEnd_, &QPushButton::clicked, this, &PolynomialDialog::cmdEnd_Click);

    std::vector<QWidget*> order(boxes_.begin(), boxes_.end());
    order.insert(order.end(),
                 {txtValuLow_, txtValuHigh_, List1_, List2_, chkCls_, cmdEnd_, cmdDraw_});
    SetTabOrder(order);
    setUpDomain();
    boxes_.front()->setFocus();
}

void PolynomialDialog::setUpDomain()
{
    const AppState& state = context_.state;
    for (QListWidget* list : {List1_, List2_}) {
        list->addItems({kLess, kLessOrEqual, kBlank});
        // The blank item shows nothing, so a screen reader says what it means.
        list->item(2)->setData(Qt::AccessibleTextRole, QStringLiteral("制限なし"));
    }
    if (state.domainFlag.isOff()) {
        for (QLineEdit* box : {txtValuLow_, txtValuHigh_}) {
            box->setEnabled(false);
            QPalette palette = box->palette();
            palette.setColor(QPalette::Base, QColor(PaletteColor(7)));
            box->setPalette(palette);
        }
        List1_->setEnabled(false);
        List2_->setEnabled(false);
    } else if (state.domainFlag.isOn()) {
        txtValuLow_->setEnabled(true);
        txtValuHigh_->setEnabled(true);
        List1_->setCurrentRow(0);
        List2_->setCurrentRow(0);
    }
}

PolynomialInput PolynomialDialog::input() const
{
    const AppState& state = context_.state;
    PolynomialInput input;
    for (const QLineEdit* box : boxes_) {
        input.coefficients << box->text();
    }
    input.domain = {txtValuLow_->text(), txtValuHigh_->text(), SelectedRelation(List1_),
                    SelectedRelation(List2_), state.domainFlag, state.dashFlag};
    return input;
}

void PolynomialDialog::cmdDraw_Click()
{
    // The plotter reads a text that holds a parameter as its value; the record keeps the texts.
    PolynomialInput read = input();
    const qsizetype n = read.coefficients.size();
    const parameters::DialogTexts texts = parameters::ReadDialogTexts(
        read.coefficients + QStringList{read.domain.low, read.domain.high}, context_.state.parameters);
    read.coefficients = texts.read.first(n);
    read.domain.low = texts.read[n];
    read.domain.high = texts.read[n + 1];
    const std::unique_ptr<Plotter> plotter = makePlotter_(context_, std::move(read), this);
    RunDrawCommand(context_, chkCls_->isChecked(), *plotter,
                   texts.parametric ? texts.typed : QStringList());
}

void PolynomialDialog::cmdEnd_Click()
{
    close();
}
