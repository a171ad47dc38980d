// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmDiFunction.h"

#include "AppState.h"
#include "DiLabel.h"
#include "Forms.h"
#include "PlaneMapping.h"

Outcome DiFunctionPlotter::plot()
{
    AppState& state = context_.state;
    state.coefX2 = coefficient(0);
    state.coefX1 = coefficient(1);
    state.coefX0 = coefficient(2);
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

graphs::GraphRecord DiFunctionPlotter::record() const
{
    return polynomialRecord(graphs::Kind::Quadratic);
}

namespace {

using namespace forms;

const PolynomialLayout kLayout{
    "frmDiFunction",
    "二次関数のグラフ",
    {4320, 1770},
    {{"Label1", "y = ", {120, 240, 375, 375}, kTextPoints},
     {"Label2", "x^2", {1200, 240, 375, 375}, kTextPoints},
     {"Label3", "+", {1560, 240, 255, 375}, kPlusPoints},
     {"Label4", "x", {2520, 240, 135, 375}, kTextPoints},
     {"Label5", "+", {2760, 240, 255, 375}, kPlusPoints},
     {"Label8", "xの変域", {120, 720, 855, 255}, kTextPoints, "", 0, Back::Pale},
     {"Label7", "x", {2760, 720, 135, 255}, kSignPoints, "", 0, Back::Pale}},
    {{"Text1", "", {480, 240, 615, 330}, kBoxPoints, "Xの2乗の係数を指定します", 5},
     {"Text2", "", {1800, 240, 615, 330}, kBoxPoints, "Xの係数を指定します", 5},
     {"Text3", "", {3000, 240, 615, 330}, kBoxPoints, "定数項の値を指定します", 5}},
    {1440, 720, 495, 300},
    {2040, 720, 615, 285},
    {3000, 720, 615, 285},
    {3720, 720, 495, 285},
    {"Label6", "元のグラフの消去", {120, 1200, 1695, 255}, kTextPoints},
    {2040, 1200, 255, 255},
    {2400, 1200, 900, 495},
    {3360, 1200, 900, 495},
    &MakePolynomialPlotter<DiFunctionPlotter>};

}  // namespace

frmDiFunction::frmDiFunction(DrawContext& context, QWidget* parent)
    : PolynomialDialog(context, kLayout, parent)
{
}
