// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cubic function y = ax^3 + bx^2 + cx + d: the range check of a, its plotter and its dialog
// frmTriFunction ("三次関数のグラフ"), with the coefficients and the domain of x.
#pragma once

#include "PolynomialDialog.h"

// The canvas point of the cubic coefX3 x^3 + coefX2 x^2 + coefX1 x + coefX0 at x, at the
// magnification scaleFactor, in the plane's polynomial form (PlaneMapping.h). A result that is
// not finite or not a 32-bit real is left for the canvas to skip.
void CubicCanvasPoint(const AppState& state, double x, double& canvasX, double& canvasY);

// Whether the range check lets a through: -100 to 100, both ends included.
bool CubicCoefficientAccepted(double a);

// Refuses an a outside -100..100 before anything else; plots the cubic of the coefficients a, b,
// c, d over the domain, at a ten times finer step where the domain is not used, and labels it.
class TriFunctionPlotter : public PolynomialPlotter {
public:
    using PolynomialPlotter::PolynomialPlotter;
    Outcome checkBeforeErase() override;
    Outcome plot() override;
    Statement formulaLabel() const override;
    graphs::GraphRecord record() const override;
};

class frmTriFunction : public PolynomialDialog {
    Q_OBJECT
public:
    frmTriFunction(DrawContext& context, QWidget* parent);
};
