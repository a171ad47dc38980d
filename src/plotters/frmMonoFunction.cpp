// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmMonoFunction.h"

#include "AppState.h"
#include "Forms.h"
#include "MonoLabel.h"
#include "PlaneMapping.h"

Outcome MonoFunctionPlotter::plot()
{
    AppState& state = context_.state;
    state.lineSlope = coefficient(0);
    state.lineOffset = coefficient(1);
    const double a = state.lineSlope;
    const double b = state.lineOffset;
    const double s = state.scaleFactor;
    return plotCurve([a, b, s](double x, double& canvasX, double& canvasY) {
        canvasX = plane::CanvasX(s, x);
        canvasY = plane::kOrigin - plane::CanvasTerm(s, a, x) - plane::CanvasLength(s, b);
    });
}

Statement MonoFunctionPlotter::formulaLabel() const
{
    return MonoFunctionLabel(context_.state.lineSlope, context_.state.lineOffset);
}

graphs::GraphRecord MonoFunctionPlotter::record() const
{
    return polynomialRecord(graphs::Kind::Linear);
}

namespace {

using namespace forms;

const PolynomialLayout kLayout{
    "frmMonoFunction",
    "一次関数のグラフ",
    {4800, 1635},
    {{"Label7", "グラフの式の指定", {120, 120, 1695, 255}, kTextPoints, "", 0, Back::Pale},
     {"Label1", "y =", {1920, 120, 375, 375}, kTextPoints},
     {"Label2", "x", {2880, 120, 135, 375}, kTextPoints},
     {"Label3", "+", {3120, 120, 255, 375}, kPlusPoints},
     {"Label5", "xの変域", {120, 480, 855, 255}, kTextPoints, "", 0, Back::Pale},
     {"Label6", "x", {2760, 480, 135, 255}, kSignPoints, "", 0, Back::Pale}},
    {{"Text1", "", {2280, 120, 495, 330}, kBoxPoints, "Xの係数を指定します", 4},
     {"Text2", "", {3480, 120, 495, 330}, kBoxPoints, "定数項の値を指定します", 4}},
    {1440, 480, 495, 330},
    {2040, 480, 615, 510},
    {3000, 480, 615, 510},
    {3720, 480, 495, 330},
    {"Label4", "元のグラフを消去する", {120, 1080, 2055, 255}, kTextPoints},
    {2280, 1080, 255, 225},
    {2880, 1080, 900, 495},
    {3840, 1080, 900, 495},
    &MakePolynomialPlotter<MonoFunctionPlotter>};

}  // namespace

frmMonoFunction::frmMonoFunction(DrawContext& context, QWidget* parent)
    : PolynomialDialog(context, kLayout, parent)
{
}
