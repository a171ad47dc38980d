#include "PolynomialDialog.h"

#include "AppState.h"
#include "Canvas.h"
#include "Forms.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
constexpr double kButtonPoints = 12;
}

PolynomialDialog::PolynomialDialog(DrawContext& context, const QString& name,
                                   const QString& caption, int clientWidthTwips,
                                   int clientHeightTwips, QWidget* parent)
    : ShapeDialog(context, name, caption, clientWidthTwips, clientHeightTwips, parent)
{
}

void PolynomialDialog::makeDomainAndEraseRows(const PolynomialLayout& layout,
                                              const QString& eraseLabelName,
                                              const QString& eraseText)
{
    domain_ = MakeDomainControls(this, layout.txtValuLow, layout.List1, layout.List2,
                                 layout.txtValuHigh);
    forms::MakeLabel(this, eraseLabelName, eraseText, layout.eraseLabel, kButtonPoints);
    chkCls = forms::MakeCheckBox(
        this, QStringLiteral("chkCls"), layout.chkCls,
        QStringLiteral("これまで描いていたグラフを消去して新たにグラフを描画します"));
    forms::SetPaleBackground(chkCls);
    cmdEnd = forms::MakeButton(this, QStringLiteral("cmdEnd"), QStringLiteral("閉じる"),
                               layout.cmdEnd, kButtonPoints);
    cmdDraw = forms::MakeButton(this, QStringLiteral("cmdDraw"), QStringLiteral("描画"),
                                layout.cmdDraw, kButtonPoints);
    connect(cmdDraw, &QPushButton::clicked, this, &PolynomialDialog::cmdDraw_Click);
    connect(cmdEnd, &QPushButton::clicked, this, &PolynomialDialog::cmdEnd_Click);
}

void PolynomialDialog::finishLoad(QWidget* firstBox)
{
    SetUpDomainControls(domain_, context_.state);
    firstBox->setFocus();
}

Outcome PolynomialDialog::plotCurve(const CanvasPointOf& point, double fullStep)
{
    context_.canvas.setForeColor(GraphColor(context_.state));
    return PlotOverDomain(context_.canvas, context_.state, domain_, point, fullStep, this)
               ? Outcome::Continue
               : Outcome::End;
}

void PolynomialDialog::cmdDraw_Click()
{
    RunDrawCommand(context_, chkCls->isChecked(), *this);
}

void PolynomialDialog::cmdEnd_Click()
{
    close();
}
