#include "frmDiFunction.h"

#include "AppState.h"
#include "DiLabel.h"
#include "Forms.h"
#include "NumberText.h"
#include "PlaneMapping.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

Outcome DiFunctionPlotter::plot()
{
    AppState& state = context_.state;
    state.coefX2 = ReadNumber(a_);
    state.coefX1 = ReadNumber(b_);
    state.coefX0 = ReadNumber(c_);
    const double a = state.coefX2;
    const double b = state.coefX1;
    const double c = state.coefX0;
    const double s = state.scaleFactor;
    return plotCurve([a, b, c, s](double x, double& canvasX, double& canvasY) {
        canvasX = plane::CanvasX(s, x);
        canvasY = plane::kOrigin - plane::CanvasTerm(s, a, x * x) - plane::CanvasTerm(s, b, x) -
                  plane::CanvasLength(s, c);
    });
}

Statement DiFunctionPlotter::formulaLabel() const
{
    const AppState& state = context_.state;
    return DiFunctionLabel(state.coefX2, state.coefX1, state.coefX0);
}

frmDiFunction::frmDiFunction(DrawContext& context, QWidget* parent)
    : PolynomialDialog(context, QStringLiteral("frmDiFunction"), QStringLiteral("二次関数のグラフ"),
                       4320, 1770, parent)
{
    using namespace forms;
    MakeLabels(this, {
        {"Label1", "y = ", {120, 240, 375, 375}, kTextPoints},
        {"Label2", "x^2", {1200, 240, 375, 375}, kTextPoints},
        {"Label3", "+", {1560, 240, 255, 375}, kPlusPoints},
        {"Label4", "x", {2520, 240, 135, 375}, kTextPoints},
        {"Label5", "+", {2760, 240, 255, 375}, kPlusPoints},
        {"Label8", "xの変域", {120, 720, 855, 255}, kTextPoints, "", 0, Back::Pale},
        {"Label7", "x", {2760, 720, 135, 255}, kSignPoints, "", 0, Back::Pale},
    });
    Text1 = MakeTextBox(this, {"Text1", "", {480, 240, 615, 330}, kBoxPoints, "Xの2乗の係数を指定します", 5});
    Text2 = MakeTextBox(this, {"Text2", "", {1800, 240, 615, 330}, kBoxPoints, "Xの係数を指定します", 5});
    Text3 = MakeTextBox(this, {"Text3", "", {3000, 240, 615, 330}, kBoxPoints, "定数項の値を指定します", 5});
    makeDomainAndEraseRows({.txtValuLow = {1440, 720, 495, 300},
                            .List1 = {2040, 720, 615, 285},
                            .List2 = {3000, 720, 615, 285},
                            .txtValuHigh = {3720, 720, 495, 285},
                            .eraseLabel = {120, 1200, 1695, 255},
                            .chkCls = {2040, 1200, 255, 255},
                            .cmdEnd = {2400, 1200, 900, 495},
                            .cmdDraw = {3360, 1200, 900, 495}},
                           QStringLiteral("Label6"), QStringLiteral("元のグラフの消去"));
    SetTabOrder({Text1, Text2, Text3, txtValuLow, txtValuHigh, List1, List2, chkCls, cmdEnd,
                 cmdDraw});
    finishLoad(Text1);
}

std::unique_ptr<Plotter> frmDiFunction::makePlotter()
{
    return std::make_unique<DiFunctionPlotter>(
        context_, DiFunctionInput{Text1->text(), Text2->text(), Text3->text(), domainInput()},
        this);
}
