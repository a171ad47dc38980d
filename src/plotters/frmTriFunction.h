// The cubic dialog frmTriFunction ("三次関数のグラフ"): the coefficients of
// y = ax^3 + bx^2 + cx + d and the domain of x, the range check of a, and the draw command that
// plots the cubic over the domain and labels it.
#pragma once

#include "PolynomialDialog.h"

class QLineEdit;

// The canvas point of the cubic coefX3 x^3 + coefX2 x^2 + coefX1 x + coefX0 at x, at the
// magnification scaleFactor, evaluated term by term from the left in this fixed order:
//   canvas x = 2400 + (90 s) x
//   canvas y = 2400 - ((a s) 90) x^3 - ((b s) 90) x^2 - ((c s) 90) x - (s 90) d
// A result that is not finite or not a 32-bit real is left for the canvas to skip.
void CubicCanvasPoint(const AppState& state, double x, double& canvasX, double& canvasY);

class frmTriFunction : public PolynomialDialog {
    Q_OBJECT
public:
    frmTriFunction(DrawContext& context, QWidget* parent);

private:
    Outcome checkBeforeErase() override;
    Outcome plot() override;
    Statement formulaLabel() const override;

    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
};
