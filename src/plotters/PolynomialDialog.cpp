#include "PolynomialDialog.h"

#include "AppState.h"
#include "Canvas.h"
#include "Forms.h"
#include "Palette.h"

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
    list->setAccessibleName(name);
    list->setFont(forms::UiFont(forms::kBoxPoints));
    forms::Place(list, twips.x(), twips.y(), twips.width(), twips.height());
    return list;
}

}  // namespace

Outcome PolynomialPlotter::plotCurve(const CanvasPointOf& point, double fullStep)
{
    context_.canvas.setForeColor(GraphColor(context_.state));
    return PlotOverDomain(context_.canvas, context_.state, domain_, point, fullStep, messageParent_)
               ? Outcome::Continue
               : Outcome::End;
}

void PolynomialDialog::makeDomainAndEraseRows(const PolynomialLayout& layout,
                                              const QString& eraseLabelName,
                                              const QString& eraseText)
{
    using forms::kBoxPoints;
    using forms::kTextPoints;
    txtValuLow = forms::MakeTextBox(this, QStringLiteral("txtValuLow"), layout.txtValuLow,
                                    kBoxPoints, 0);
    List1 = MakeList(this, QStringLiteral("List1"), layout.List1);
    List2 = MakeList(this, QStringLiteral("List2"), layout.List2);
    txtValuHigh = forms::MakeTextBox(this, QStringLiteral("txtValuHigh"), layout.txtValuHigh,
                                     kBoxPoints, 0);
    forms::MakeLabel(this, eraseLabelName, eraseText, layout.eraseLabel, kTextPoints);
    chkCls = forms::MakeCheckBox(
        this, QStringLiteral("chkCls"), layout.chkCls,
        QStringLiteral("これまで描いていたグラフを消去して新たにグラフを描画します"));
    forms::SetPaleBackground(chkCls);
    cmdEnd = forms::MakeButton(this, QStringLiteral("cmdEnd"), QStringLiteral("閉じる"),
                               layout.cmdEnd, kTextPoints);
    cmdDraw = forms::MakeButton(this, QStringLiteral("cmdDraw"), QStringLiteral("描画"),
                                layout.cmdDraw, kTextPoints);
    connect(cmdDraw, &QPushButton::clicked, this, &PolynomialDialog::cmdDraw_Click);
    connect(cmdEnd, &QPushButton::clicked, this, &PolynomialDialog::cmdEnd_Click);
}

void PolynomialDialog::finishLoad(QWidget* firstBox)
{
    const AppState& state = context_.state;
    for (QListWidget* list : {List1, List2}) {
        list->clear();
        list->addItems({kLess, kLessOrEqual, kBlank});
    }
    if (state.domainFlag.isOff()) {
        for (QLineEdit* box : {txtValuLow, txtValuHigh}) {
            box->setEnabled(false);
            QPalette palette = box->palette();
            palette.setColor(QPalette::Base, QColor(PaletteColor(7)));
            box->setPalette(palette);
        }
        List1->setEnabled(false);
        List2->setEnabled(false);
    } else if (state.domainFlag.isOn()) {
        txtValuLow->setEnabled(true);
        txtValuHigh->setEnabled(true);
        List1->setCurrentRow(0);
        List2->setCurrentRow(0);
    }
    firstBox->setFocus();
}

DomainInput PolynomialDialog::domainInput() const
{
    const AppState& state = context_.state;
    return {txtValuLow->text(), txtValuHigh->text(), SelectedRelation(List1),
            SelectedRelation(List2), state.domainFlag, state.dashFlag};
}

void PolynomialDialog::cmdDraw_Click()
{
    const std::unique_ptr<Plotter> plotter = makePlotter();
    RunDrawCommand(context_, chkCls->isChecked(), *plotter);
}

void PolynomialDialog::cmdEnd_Click()
{
    close();
}
