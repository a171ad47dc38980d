// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmTriFunction.h"

#include "AppState.h"
#include "Canvas.h"
#include "MessageBox.h"
#include "PlaneMapping.h"
#include "TriLabel.h"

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

bool CubicCoefficientAccepted(double a)
{
    return !(a < kLowestA || a > kHighestA);
}

Outcome TriFunctionPlotter::checkBeforeErase()
{
    if (!CubicCoefficientAccepted(coefficient(0))) {
        TellMessage(messageParent_,
                    QStringLiteral("xの3乗の係数は、-100以上、100以下の範囲内のみで指定できます"),
                    QStringLiteral("数値の範囲オーバー"));
        return Outcome::End;
    }
    return Outcome::Continue;
}

Outcome TriFunctionPlotter::plot()
{
    AppState& state = context_.state;
    state.coefX3 = coefficient(0);
    state.coefX2 = coefficient(1);
    state.coefX1 = coefficient(2);
    state.coefX0 = coefficient(3);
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

graphs::GraphRecord TriFunctionPlotter::record() const
{
    return polynomialRecord(graphs::Kind::Cubic);
}

namespace {

using namespace forms;

const PolynomialLayout kLayout{
    "frmTriFunction",
    "三次関数のグラフ",
    {4920, 1650},
    {{"Label1", "y = ", {120, 120, 375, 375}, kTextPoints},
     {"Label2", "x^3", {1200, 120, 375, 375}, kTextPoints},
     {"Label6", "+", {1560, 120, 255, 375}, kPlusPoints},
     {"Label3", "x^2", {2520, 120, 375, 375}, kTextPoints},
     {"Label7", "+", {2880, 120, 255, 375}, kPlusPoints},
     {"Label4", "x", {3840, 120, 135, 375}, kTextPoints},
     {"Label8", "+", {3960, 120, 135, 375}, kPlusPoints},
     {"Label10", "xの変域", {240, 600, 855, 255}, kTextPoints, "", 0, Back::Pale},
     {"Label9", "x", {2880, 600, 135, 255}, kSignPoints, "", 0, Back::Pale}},
    {{"Text1", "", {480, 120, 615, 330}, kBoxPoints, "Xの3乗の係数を指定します", 5},
     {"Text2", "", {1800, 120, 615, 330}, kBoxPoints, "Xの2乗の係数を指定します", 4},
     {"Text3", "", {3120, 120, 615, 330}, kBoxPoints, "Xの係数を指定します", 4},
     {"Text4", "", {4200, 120, 615, 330}, kBoxPoints, "定数項の値を指定します", 4}},
    {1560, 600, 495, 285},
    {2160, 600, 615, 285},
    {3120, 600, 615, 285},
    {3840, 600, 495, 285},
    {"Label5", "元のグラフの消去", {240, 1080, 1695, 255}, kTextPoints},
    {2040, 1080, 255, 255},
    {3000, 1080, 900, 495},
    {3960, 1080, 900, 495},
    &MakePolynomialPlotter<TriFunctionPlotter>};

}  // namespace

frmTriFunction::frmTriFunction(DrawContext& context, QWidget* parent)
    : PolynomialDialog(context, kLayout, parent)
{
}
