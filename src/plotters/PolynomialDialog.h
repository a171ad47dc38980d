// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the linear, quadratic and cubic shapes share: their plain input, the plotter base that
// plots a curve over the domain of x from that input, and the thin form built from a layout
// table: the labels, the coefficient boxes, the domain row, the erase row and the close and draw
// buttons. A shape adds its layout and its plotter.
#pragma once

#include "Domain.h"
#include "Forms.h"
#include "ShapeDialog.h"

#include <QStringList>

#include <memory>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// A polynomial dialog's inputs as they stand when its draw button is pressed: the texts of its
// coefficient boxes, from the highest power down, and its domain.
struct PolynomialInput {
    QStringList coefficients;
    DomainInput domain;
};

// Sets the graph colour and plots the curve over the domain of its input; messages are shown
// over messageParent (may be null).
class PolynomialPlotter : public InputPlotter<PolynomialInput> {
public:
    using InputPlotter::InputPlotter;

protected:
    // The value of coefficient box i (0 for the highest power); an absent box reads as empty.
    double coefficient(int i) const;

    // The unrestricted curve uses fullStep.
    Outcome plotCurve(const CanvasPointOf& point, double fullStep = SolidStep);

    // The record of the curve of this kind: every coefficient box read exactly, and the domain.
    graphs::GraphRecord polynomialRecord(graphs::Kind kind) const;
};

// Makes a shape's plotter for the inputs of its dialog, which shows the plotter's messages.
using PlotterMaker = std::unique_ptr<Plotter> (*)(DrawContext& context, PolynomialInput input,
                                                  QWidget* dialog);

template <class ShapePlotter>
std::unique_ptr<Plotter> MakePolynomialPlotter(DrawContext& context, PolynomialInput input,
                                               QWidget* dialog)
{
    return std::make_unique<ShapePlotter>(context, std::move(input), dialog);
}

// The fixed layout of a polynomial dialog, in twips, and the plotter its draw button runs.
struct PolynomialLayout {
    const char* name;
    const char* caption;
    QSize clientTwips;
    std::vector<forms::ControlRow> labels;
    std::vector<forms::ControlRow> boxes;  // the coefficient boxes, highest power first
    QRect txtValuLow, List1, List2, txtValuHigh;
    forms::ControlRow eraseLabel;
    QRect chkCls, cmdEnd, cmdDraw;
    PlotterMaker makePlotter;
};

class PolynomialDialog : public ShapeDialog {
    Q_OBJECT
protected:
    // Builds the whole form. The tab order runs through the coefficient boxes, the two bound
    // boxes, the two lists, the erase box, the close and the draw button; the domain lists hold
    // "<", "<=" and " ", and the domain controls are enabled or greyed from the domain flag; the
    // focus is in the first coefficient box.
    PolynomialDialog(DrawContext& context, const PolynomialLayout& layout, QWidget* parent);

private:
    void setUpDomain();
    PolynomialInput input() const;
    void cmdDraw_Click();
    void cmdEnd_Click();

    PlotterMaker makePlotter_;
    std::vector<QLineEdit*> boxes_;
    QLineEdit* txtValuLow_ = nullptr;
    QListWidget* List1_ = nullptr;
    QListWidget* List2_ = nullptr;
    QLineEdit* txtValuHigh_ = nullptr;
    QCheckBox* chkCls_ = nullptr;
    QPushButton* cmdEnd_ = nullptr;
    QPushButton* cmdDraw_ = nullptr;
};
