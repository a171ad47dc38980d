#include "frmTriFunction.h"

#include "AppState.h"
#include "Canvas.h"
#include "Domain.h"
#include "Forms.h"
#include "MessageBox.h"
#include "NumberText.h"
#include "PlaneMapping.h"
#include "TriLabel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cmath>
#include <limits>

namespace {

// The accepted range of a, both ends included.
constexpr double kLowestA = -100;
constexpr double kHighestA = 100;
// The step of the unrestricted run; ten times finer than the other polynomials'.
constexpr double kFullStep = 0.001;

constexpr double kLabelPoints = 12;
constexpr double kBoxPoints = 11.25;
constexpr double kPlusPoints = 15.75;
constexpr double kDomainXPoints = 14.25;

}  // namespace

void CubicCanvasPoint(const AppState& state, double x, double& canvasX, double& canvasY)
{
    const double s = state.scaleFactor;
    canvasX = plane::kOrigin + (plane::kUnit * s) * x;
    canvasY = plane::kOrigin - ((state.coefX3 * s) * plane::kUnit) * std::pow(x, 3) -
              ((state.coefX2 * s) * plane::kUnit) * std::pow(x, 2) -
              ((state.coefX1 * s) * plane::kUnit) * x - (s * plane::kUnit) * state.coefX0;
}

frmTriFunction::frmTriFunction(DrawContext& context, QWidget* parent)
    : PolynomialDialog(context, QStringLiteral("frmTriFunction"), QStringLiteral("三次関数のグラフ"),
                       4920, 1650, parent)
{
    using forms::MakeTextBox;

    // The labels, with the tool-tip background behind the two of the domain row that have one.
    enum class Back { Transparent, Pale };
    struct LabelSpec {
        const char* name;
        const char* text;
        QRect twips;
        double points;
        Back back;
    };
    const LabelSpec labels[] = {
        {"Label1", "y = ", {120, 120, 375, 375}, kLabelPoints, Back::Transparent},
        {"Label2", "x^3", {1200, 120, 375, 375}, kLabelPoints, Back::Transparent},
        {"Label6", "+", {1560, 120, 255, 375}, kPlusPoints, Back::Transparent},
        {"Label3", "x^2", {2520, 120, 375, 375}, kLabelPoints, Back::Transparent},
        {"Label7", "+", {2880, 120, 255, 375}, kPlusPoints, Back::Transparent},
        {"Label4", "x", {3840, 120, 135, 375}, kLabelPoints, Back::Transparent},
        {"Label8", "+", {3960, 120, 135, 375}, kPlusPoints, Back::Transparent},
        {"Label10", "xの変域", {240, 600, 855, 255}, kLabelPoints, Back::Pale},
        {"Label9", "x", {2880, 600, 135, 255}, kDomainXPoints, Back::Pale},
    };
    for (const LabelSpec& layout : labels) {
        QLabel* label = forms::MakeLabel(this, QString::fromLatin1(layout.name),
                                         QString::fromUtf8(layout.text), layout.twips, layout.points);
        if (layout.back == Back::Pale) {
            forms::SetPaleBackground(label);
        }
    }
    Text1 = MakeTextBox(this, QStringLiteral("Text1"), {480, 120, 615, 330}, kBoxPoints, 5,
                        QStringLiteral("Xの3乗の係数を指定します"));
    Text2 = MakeTextBox(this, QStringLiteral("Text2"), {1800, 120, 615, 330}, kBoxPoints, 4,
                        QStringLiteral("Xの2乗の係数を指定します"));
    Text3 = MakeTextBox(this, QStringLiteral("Text3"), {3120, 120, 615, 330}, kBoxPoints, 4,
                        QStringLiteral("Xの係数を指定します"));
    Text4 = MakeTextBox(this, QStringLiteral("Text4"), {4200, 120, 615, 330}, kBoxPoints, 4,
                        QStringLiteral("定数項の値を指定します"));
    makeDomainAndEraseRows({.txtValuLow = {1560, 600, 495, 285},
                            .List1 = {2160, 600, 615, 285},
                            .List2 = {3120, 600, 615, 285},
                            .txtValuHigh = {3840, 600, 495, 285},
                            .eraseLabel = {240, 1080, 1695, 255},
                            .chkCls = {2040, 1080, 255, 255},
                            .cmdEnd = {3000, 1080, 900, 495},
                            .cmdDraw = {3960, 1080, 900, 495}},
                           QStringLiteral("Label5"), QStringLiteral("元のグラフの消去"));
    forms::SetTabOrder({Text1, Text2, Text3, Text4, domain_.txtValuLow, domain_.txtValuHigh,
                        domain_.List1, domain_.List2, chkCls, cmdEnd, cmdDraw});
    finishLoad(Text1);
}

Outcome frmTriFunction::checkBeforeErase()
{
    const double a = ReadNumber(Text1->text());
    if (a < kLowestA || a > kHighestA) {
        ShowMessage(this, QStringLiteral("xの3乗の係数は、-100以上、100以下の範囲内のみで指定できます"),
                    QStringLiteral("数値の範囲オーバー"), MessageButtons::Ok);
        return Outcome::End;
    }
    return Outcome::Continue;
}

Outcome frmTriFunction::plot()
{
    AppState& state = context_.state;
    state.coefX3 = ReadNumber(Text1->text());
    state.coefX2 = ReadNumber(Text2->text());
    state.coefX1 = ReadNumber(Text3->text());
    state.coefX0 = ReadNumber(Text4->text());
    // Most of the 160 000 points lie left or right of the canvas; their y, which costs two
    // powers, is not worked out, since no pixel of theirs could show.
    const CanvasPointOf point = [&state](double x, double& canvasX, double& canvasY) {
        canvasX = plane::kOrigin + (plane::kUnit * state.scaleFactor) * x;
        if (!Canvas::MayShow(canvasX)) {
            canvasY = std::numeric_limits<double>::quiet_NaN();
            return;
        }
        CubicCanvasPoint(state, x, canvasX, canvasY);
    };
    // The colour before the first point, then the curve over the domain at the finer full step.
    return plotCurve(point, kFullStep);
}

Statement frmTriFunction::formulaLabel() const
{
    const AppState& state = context_.state;
    return TriFunctionLabel(state.coefX3, state.coefX2, state.coefX1, state.coefX0);
}
