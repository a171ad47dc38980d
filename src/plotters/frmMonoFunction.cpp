#include "frmMonoFunction.h"

#include "AppState.h"
#include "Forms.h"
#include "MonoLabel.h"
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
constexpr int kCoefficientLength = 4;
}  // namespace

frmMonoFunction::frmMonoFunction(DrawContext& context, QWidget* parent)
    : PolynomialDialog(context, QStringLiteral("frmMonoFunction"),
                       QStringLiteral("一次関数のグラフ"), 4800, 1635, parent)
{
    using forms::MakeLabel;
    forms::SetPaleBackground(MakeLabel(this, QStringLiteral("Label7"),
                                       QStringLiteral("グラフの式の指定"), {120, 120, 1695, 255},
                                       kLabelPoints));
    MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("y ="), {1920, 120, 375, 375},
              kLabelPoints);
    Text1 = forms::MakeTextBox(this, QStringLiteral("Text1"), {2280, 120, 495, 330}, kBoxPoints,
                               kCoefficientLength, QStringLiteral("Xの係数を指定します"));
    MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("x"), {2880, 120, 135, 375},
              kLabelPoints);
    MakeLabel(this, QStringLiteral("Label3"), QStringLiteral("+"), {3120, 120, 255, 375},
              kPlusPoints);
    Text2 = forms::MakeTextBox(this, QStringLiteral("Text2"), {3480, 120, 495, 330}, kBoxPoints,
                               kCoefficientLength, QStringLiteral("定数項の値を指定します"));
    forms::SetPaleBackground(MakeLabel(this, QStringLiteral("Label5"), QStringLiteral("xの変域"),
                                       {120, 480, 855, 255}, kLabelPoints));
    forms::SetPaleBackground(MakeLabel(this, QStringLiteral("Label6"), QStringLiteral("x"),
                                       {2760, 480, 135, 255}, kDomainXPoints));
    makeDomainAndEraseRows({.txtValuLow = {1440, 480, 495, 330},
                            .List1 = {2040, 480, 615, 510},
                            .List2 = {3000, 480, 615, 510},
                            .txtValuHigh = {3720, 480, 495, 330},
                            .eraseLabel = {120, 1080, 2055, 255},
                            .chkCls = {2280, 1080, 255, 225},
                            .cmdEnd = {2880, 1080, 900, 495},
                            .cmdDraw = {3840, 1080, 900, 495}},
                           QStringLiteral("Label4"), QStringLiteral("元のグラフを消去する"));
    forms::SetTabOrder({Text1, Text2, domain_.txtValuLow, domain_.txtValuHigh, domain_.List1,
                        domain_.List2, chkCls, cmdEnd, cmdDraw});
    finishLoad(Text1);
}

Outcome frmMonoFunction::plot()
{
    AppState& state = context_.state;
    state.lineSlope = ReadNumber(Text1->text());
    state.lineOffset = ReadNumber(Text2->text());
    const double a = state.lineSlope;
    const double b = state.lineOffset;
    const double s = state.scaleFactor;
    return plotCurve([a, b, s](double x, double& canvasX, double& canvasY) {
        canvasX = 2400 + (s * 90) * x;
        canvasY = 2400 - ((a * s) * 90) * x - (s * 90) * b;
    });
}

Statement frmMonoFunction::formulaLabel() const
{
    return MonoFunctionLabel(context_.state.lineSlope, context_.state.lineOffset);
}
