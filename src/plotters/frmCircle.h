// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The circle (x - p)^2 + (y - q)^2 = r^2: its plotter and its modeless dialog frmCircle
// ("円の描画").
#pragma once

#include "ShapeDialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// The texts of the radius and centre boxes.
struct CircleInput {
    QString radius;
    QString centerX;
    QString centerY;
};

// Whether the circle's check lets the radius through: it refuses a negative one.
bool RadiusAccepted(double radius);

// Rejects a negative radius before the axes; draws the circle and, with centerFlag on, a dot two
// pixels wide at its centre.
class CirclePlotter : public InputPlotter<CircleInput> {
public:
    using InputPlotter::InputPlotter;
    Outcome checkBeforeAxes() override;
    Outcome plot() override;
    Statement formulaLabel() const override;
    graphs::GraphRecord record() const override;
};

class frmCircle : public ShapeDialog {
    Q_OBJECT
public:
    frmCircle(DrawContext& context, QWidget* parent);

private:
    void chkCenter_Click();
    void cmdEnd_Click();
    void cmdOK_Click();

    QLineEdit* Text1_;
    QLineEdit* Text2_;
    QLineEdit* Text3_;
    QCheckBox* chkCls_;
    QCheckBox* chkCenter_;
    QPushButton* cmdEnd_;
    QPushButton* cmdOK_;
};
