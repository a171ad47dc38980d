#include "frmTriFunction.h"

#include "AppState.h"
#include "Canvas.h"
#include "Forms.h"
#include "MessageBox.h"
#include "NumberText.h"
#include "PlaneMapping.h"
#include "TriLabel.h"

#include <QCheckBox>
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

}  // namespace

void CubicCanvasPoint(const AppState& state, double x, double& canvasX, double& canvasY)
{
    const double s = state.scaleFactor;
    canvasX = plane::CanvasX(s, x);
    canvasY = plane::kOrigin - plane::CanvasTerm(s, state.coefX3, std::pow(x, 3)) -
              plane::CanvasTerm(s, state.coefX2, std::pow(x, 2)) -
              plane::CanvasTerm(s, state.coefX1, x) - plane::CanvasLength(s, state.coefX0);
}

Outcome TriFunctionPlotter::checkBeforeErase()
{
    const double a = ReadNumber(a_);
    if (a < kLowestA || a > kHighestA) {
        ShowMessage(messageParent(),
                    QStringLiteral("xの3乗の係数は、-100以上、100以下の範囲内のみで指定できます"),
                    QStringLiteral("数値の範囲オーバー"), MessageButtons::Ok);
        return Outcome::End;
    }
    return Outcome::Continue;
}

Outcome TriFunctionPlotter::plot()
{
    AppState& state = context_.state;
    state.coefX3 = ReadNumber(a_);
    state.coefX2 = ReadNumber(b_);
    state.coefX1 = ReadNumber(c_);
    state.coefX0 = ReadNumber(d_);
    // Most of the 160 000 points lie left or right of the canvas; their y, which costs two
    // powers, is not worked out, since no pixel of theirs could show.
    const CanvasPointOf point = [&state](double x, double& canvasX, double& canvasY) {
        canvasX = plane::CanvasX(state.scaleFactor, x);
        if (!Canvas::MayShow(canvasX)) {
            canvasY = std::numeric_limits<double>::quiet_NaN();
            return;
        }
        CubicCanvasPoint(state, x, canvasX, canvasY);
    };
    // The colour before the first point, then the curve over the domain at the finer full step.
    return plotCurve(point, kFullStep);
}

Statement TriFunctionPlotter::formulaLabel() const
{
    const AppState& state = context_.state;
    return TriFunctionLabel(state.coefX3, state.coefX2, state.coefX1, state.coefX0);
}

frmTriFunction::frmTriFunction(DrawContext& context, QWidget* parent)
    : PolynomialDialog(context, QStringLiteral("frmTriFunction"), QStringLiteral("三次関数のグラフ"),
                       4920, 1650, parent)
{
    using namespace forms;
    MakeLabels(this, {
        {"Label1", "y = ", {120, 120, 375, 375}, kTextPoints},
        {"Label2", "x^3", {1200, 120, 375, 375}, kTextPoints},
        {"Label6", "+", {1560, 120, 255, 375}, kPlusPoints},
        {"Label3", "x^2", {2520, 120, 375, 375}, kTextPoints},
        {"Label7", "+", {2880, 120, 255, 375}, kPlusPoints},
        {"Label4", "x", {3840, 120, 135, 375}, kTextPoints},
        {"Label8", "+", {3960, 120, 135, 375}, kPlusPoints},
        {"Label10", "xの変域", {240, 600, 855, 255}, kTextPoints, "", 0, Back::Pale},
        {"Label9", "x", {2880, 600, 135, 255}, kSignPoints, "", 0, Back::Pale},
    });
    Text1 = MakeTextBox(this, {"Text1", "", {480, 120, 615, 330}, kBoxPoints, "Xの3乗の係数を指定します", 5});
    Text2 = MakeTextBox(this, {"Text2", "", {1800, 120, 615, 330}, kBoxPoints, "Xの2乗の係数を指定します", 4});
    Text3 = MakeTextBox(this, {"Text3", "", {3120, 120, 615, 330}, kBoxPoints, "Xの係数を指定します", 4});
    Text4 = MakeTextBox(this, {"Text4", "", {4200, 120, 615, 330}, kBoxPoints, "定数項の値を指定します", 4});
    makeDomainAndEraseRows({.txtValuLow = {1560, 600, 495, 285},
                            .List1 = {2160, 600, 615, 285},
                            .List2 = {3120, 600, 615, 285},
                            .txtValuHigh = {3840, 600, 495, 285},
                            .eraseLabel = {240, 1080, 1695, 255},
                            .chkCls = {2040, 1080, 255, 255},
                            .cmdEnd = {3000, 1080, 900, 495},
                            .cmdDraw = {3960, 1080, 900, 495}},
                           QStringLiteral("Label5"), QStringLiteral("元のグラフの消去"));
    SetTabOrder({Text1, Text2, Text3, Text4, txtValuLow, txtValuHigh, List1, List2, chkCls,
                 cmdEnd, cmdDraw});
    finishLoad(Text1);
}

std::unique_ptr<Plotter> frmTriFunction::makePlotter()
{
    return std::make_unique<TriFunctionPlotter>(
        context_,
        TriFunctionInput{Text1->text(), Text2->text(), Text3->text(), Text4->text(), domainInput()},
        this);
}
