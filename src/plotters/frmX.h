// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The vertical line x = h: its plotter and its dialog frmX ("x = hのグラフ").
#pragma once

#include "ShapeDialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// Draws x = h as a column of 4801 single pixels over the whole height of the canvas; any value
// is accepted.
// Its input is the text of Text1; it shows no message.
class XPlotter : public InputPlotter<QString> {
public:
    XPlotter(DrawContext& context, QString text1) : InputPlotter(context, std::move(text1), nullptr)
    {
    }
    Outcome plot() override;
    Statement formulaLabel() const override;
    graphs::GraphRecord record() const override;
};

class frmX : public ShapeDialog {
    Q_OBJECT
public:
    frmX(DrawContext& context, QWidget* parent);

private:
    void cmdEnd_Click();
    void cmdDraw_Click();

    QLineEdit* Text1_;
    QCheckBox* chkCls_;
    QPushButton* cmdEnd_;
    QPushButton* cmdDraw_;
};
