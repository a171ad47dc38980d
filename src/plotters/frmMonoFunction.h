// The linear function y = ax + b: its plotter and its dialog frmMonoFunction ("一次関数のグラフ"),
// with the coefficients and the domain of x.
#pragma once

#include "PolynomialDialog.h"

// The texts of the coefficient boxes, and the domain.
struct MonoFunctionInput {
    QString a;
    QString b;
    DomainInput domain;
};

// Plots the line over the domain and labels it.
class MonoFunctionPlotter : public PolynomialPlotter {
public:
    MonoFunctionPlotter(DrawContext& context, MonoFunctionInput input, QWidget* messageParent)
        : PolynomialPlotter(context, std::move(input.domain), messageParent),
          a_(std::move(input.a)), b_(std::move(input.b))
    {
    }
    Outcome plot() override;
    Statement formulaLabel() const override;

private:
    QString a_;
    QString b_;
};

class frmMonoFunction : public PolynomialDialog {
    Q_OBJECT
public:
    frmMonoFunction(DrawContext& context, QWidget* parent);

private:
    std::unique_ptr<Plotter> makePlotter() override;

    QLineEdit* Text1;
    QLineEdit* Text2;
};
