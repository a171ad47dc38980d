// The quadratic function y = ax^2 + bx + c: its plotter and its dialog frmDiFunction
// ("二次関数のグラフ"), with the coefficients and the domain of x.
#pragma once

#include "PolynomialDialog.h"

// The texts of the coefficient boxes, and the domain.
struct DiFunctionInput {
    QString a;
    QString b;
    QString c;
    DomainInput domain;
};

// Plots the parabola over the domain and labels it.
class DiFunctionPlotter : public PolynomialPlotter {
public:
    DiFunctionPlotter(DrawContext& context, DiFunctionInput input, QWidget* messageParent)
        : PolynomialPlotter(context, std::move(input.domain), messageParent),
          a_(std::move(input.a)), b_(std::move(input.b)), c_(std::move(input.c))
    {
    }
    Outcome plot() override;
    Statement formulaLabel() const override;

private:
    QString a_;
    QString b_;
    QString c_;
};

class frmDiFunction : public PolynomialDialog {
    Q_OBJECT
public:
    frmDiFunction(DrawContext& context, QWidget* parent);

private:
    std::unique_ptr<Plotter> makePlotter() override;

    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
};
