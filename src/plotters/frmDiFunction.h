// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quadratic function y = ax^2 + bx + c: its plotter and its dialog frmDiFunction
// ("二次関数のグラフ"), with the coefficients and the domain of x.
#pragma once

#include "PolynomialDialog.h"

// Plots the parabola of the coefficients a, b, c over the domain and labels it.
class DiFunctionPlotter : public PolynomialPlotter {
public:
    using PolynomialPlotter::PolynomialPlotter;
    Outcome plot() override;
    Statement formulaLabel() const override;
    graphs::GraphRecord record() const override;
};

class frmDiFunction : public PolynomialDialog {
    Q_OBJECT
public:
    frmDiFunction(DrawContext& context, QWidget* parent);
};
