// The dialog frmMonoFunction ("一次関数のグラフ"): the coefficients of y = ax + b and the domain
// of x; its draw button plots the line and writes its formula label.
#pragma once

#include "PolynomialDialog.h"

class QLineEdit;

class frmMonoFunction : public PolynomialDialog {
    Q_OBJECT
public:
    frmMonoFunction(DrawContext& context, QWidget* parent);

private:
    Outcome plot() override;
    Statement formulaLabel() const override;

    QLineEdit* Text1;
    QLineEdit* Text2;
};
