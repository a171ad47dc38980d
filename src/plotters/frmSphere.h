// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ellipse yoko^2 (x - cx)^2 + tate^2 (y - cy)^2 = (yoko tate)^2: its plotter and its dialog
// frmSphere ("楕円の描画"), a sizable window with a task-bar entry that closes by its close box.
#pragma once

#include "ShapeDialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// The texts of the coefficient and centre boxes (the right-hand side box is never read).
struct EllipseInput {
    QString yoko;
    QString tate;
    QString centerX;
    QString centerY;
};

// Whether the ellipse's check lets the coefficients through: both must be greater than 0.
bool SemiAxesAccepted(double yoko, double tate);

// Draws the ellipse with horizontal semi-axis tate and vertical semi-axis yoko around the centre
// and, with focusFlag on, its foci (the centre for a circle) as dots two pixels wide. Both
// coefficients must be greater than 0; otherwise a message ends the command before anything of
// the ellipse is drawn.
class EllipsePlotter : public InputPlotter<EllipseInput> {
public:
    using InputPlotter::InputPlotter;
    Outcome plot() override;
    Statement formulaLabel() const override;
    graphs::GraphRecord record() const override;

private:
    bool validCoefficients() const;
    void drawFocusMarks(double focalDistance) const;
};

class frmSphere : public ShapeDialog {
    Q_OBJECT
public:
    frmSphere(DrawContext& context, QWidget* parent);

private:
    void chkFocus_Click();
    void cmdDraw_Click();

    QLineEdit* txtYoko_;
    QLineEdit* txtCentX_;
    QLineEdit* txtTate_;
    QLineEdit* txtCentY_;
    QLineEdit* Text4_;
    QCheckBox* chkCls_;
    QCheckBox* chkFocus_;
    QPushButton* cmdDraw_;
};
