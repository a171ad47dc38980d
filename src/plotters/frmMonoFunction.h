// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The linear function y = ax + b: its plotter and its dialog frmMonoFunction ("一次関数のグラフ"),
// with the coefficients and the domain of x.
#pragma once

#include "PolynomialDialog.h"

// Plots the line of the coefficients a, b over the domain and labels it.
class MonoFunctionPlotter : public PolynomialPlotter {
public:
    using PolynomialPlotter::PolynomialPlotter;
    Outcome plot() override;
    Statement formulaLabel() const override;
    graphs::GraphRecord record() const override;
};

class frmMonoFunction : public PolynomialDialog {
    Q_OBJECT
public:
    frmMonoFunction(DrawContext& context, QWidget* parent);
};
