#include "frmDiFunction.h"

#include "AppState.h"
#include "DiLabel.h"
#include "Forms.h"
#include "NumberText.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
constexpr double kLabelPoints = 12;
constexpr double kBoxPoints = 11.25;
constexpr double kPlusPoints = 15.75;
constexpr double kDomainXPoints = 14.25;
constexpr int kCoefficientLength = 5;
}  // namespace

frmDiFunction::frmDiFunction(DrawContext& context, QWidget* parent)
    : PolynomialDialog(context, QStringLiteral("frmDiFunction"), QStringLiteral("二次関数のグラフ"),
                       4320, 1770, parent)
{
    using forms::MakeLabel;
    MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("y = "), {120, 240, 375, 375},
              kLabelPoints);
    Text1 = forms::MakeTextBox(this, QStringLiteral("Text1"), {480, 240, 615, 330}, kBoxPoints,
                               kCoefficientLength, QStringLiteral("Xの2乗の係数を指定します"));
    MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("x^2"), {1200, 240, 375, 375},
              kLabelPoints);
    MakeLabel(this, QStringLiteral("Label3"), QStringLiteral("+"), {1560, 240, 255, 375},
              kPlusPoints);
    Text2 = forms::MakeTextBox(this, QStringLiteral("Text2"), {1800, 240, 615, 330}, kBoxPoints,
                               kCoefficientLength, QStringLiteral("Xの係数を指定します"));
    MakeLabel(this, QStringLiteral("Label4"), QStringLiteral("x"), {2520, 240, 135, 375},
              kLabelPoints);
    MakeLabel(this, QStringLiteral("Label5"), QStringLiteral("+"), {2760, 240, 255, 375},
              kPlusPoints);
    Text3 = forms::MakeTextBox(this, QStringLiteral("Text3"), {3000, 240, 615, 330}, kBoxPoints,
                               kCoefficientLength, QStringLiteral("定数項の値を指定します"));
    forms::SetPaleBackground(MakeLabel(this, QStringLiteral("Label8"), QStringLiteral("xの変域"),
                                       {120, 720, 855, 255}, kLabelPoints));
    forms::SetPaleBackground(MakeLabel(this, QStringLiteral("Label7"), QStringLiteral("x"),
                                       {2760, 720, 135, 255}, kDomainXPoints));
    makeDomainAndEraseRows({.txtValuLow = {1440, 720, 495, 300},
                            .List1 = {2040, 720, 615, 285},
                            .List2 = {3000, 720, 615, 285},
                            .txtValuHigh = {3720, 720, 495, 285},
                            .eraseLabel = {120, 1200, 1695, 255},
                            .chkCls = {2040, 1200, 255, 255},
                            .cmdEnd = {2400, 1200, 900, 495},
                            .cmdDraw = {3360, 1200, 900, 495}},
                           QStringLiteral("Label6"), QStringLiteral("元のグラフの消去"));
    forms::SetTabOrder({Text1, Text2, Text3, domain_.txtValuLow, domain_.txtValuHigh,
                        domain_.List1, domain_.List2, chkCls, cmdEnd, cmdDraw});
    finishLoad(Text1);
}

Outcome frmDiFunction::plot()
{
    AppState& state = context_.state;
    state.coefX2 = ReadNumber(Text1->text());
    state.coefX1 = ReadNumber(Text2->text());
    state.coefX0 = ReadNumber(Text3->text());
    const double a = state.coefX2;
    const double b = state.coefX1;
    const double c = state.coefX0;
    const double s = state.scaleFactor;
    return plotCurve([a, b, c, s](double x, double& canvasX, double& canvasY) {
        canvasX = 2400 + (s * 90) * x;
        canvasY = 2400 - ((a * s) * 90) * (x * x) - ((b * s) * 90) * x - (s * 90) * c;
    });
}

Statement frmDiFunction::formulaLabel() const
{
    const AppState& state = context_.state;
    return DiFunctionLabel(state.coefX2, state.coefX1, state.coefX0);
}
