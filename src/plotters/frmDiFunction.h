// The dialog frmDiFunction ("二次関数のグラフ"): the coefficients of y = ax^2 + bx + c and the
// domain of x; its draw button plots the parabola and writes its formula label.
#pragma once

#include "PolynomialDialog.h"

class QLineEdit;

class frmDiFunction : public PolynomialDialog {
    Q_OBJECT
public:
    frmDiFunction(DrawContext& context, QWidget* parent);

private:
    Outcome plot() override;
    Statement formulaLabel() const override;

    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
};
