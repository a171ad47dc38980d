// What the linear, quadratic and cubic shapes share: the plotter base that plots a curve over the
// domain of x from a snapshot of the inputs, and the thin form with the domain row, the erase row
// and the close and draw buttons. A shape adds its coefficient row, its input and its plotter.
#pragma once

#include "Domain.h"
#include "ShapeDialog.h"

#include <memory>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// Sets the graph colour and plots the curve over the domain of its input; messages are shown
// over messageParent (may be null).
class PolynomialPlotter : public Plotter {
protected:
    PolynomialPlotter(DrawContext& context, DomainInput domain, QWidget* messageParent)
        : context_(context), domain_(std::move(domain)), messageParent_(messageParent)
    {
    }

    // The unrestricted curve uses fullStep.
    Outcome plotCurve(const CanvasPointOf& point, double fullStep = SolidStep);

    DrawContext& context_;
    QWidget* messageParent() const { return messageParent_; }

private:
    DomainInput domain_;
    QWidget* messageParent_;
};

// The twips places of the domain row and the erase row.
struct PolynomialLayout {
    QRect txtValuLow, List1, List2, txtValuHigh;
    QRect eraseLabel, chkCls, cmdEnd, cmdDraw;
};

class PolynomialDialog : public ShapeDialog {
    Q_OBJECT
protected:
    using ShapeDialog::ShapeDialog;

    // Creates the domain controls, the erase label (named and worded as given), chkCls, cmdEnd
    // and cmdDraw, and connects the buttons.
    void makeDomainAndEraseRows(const PolynomialLayout& layout, const QString& eraseLabelName,
                                const QString& eraseText);
    // The end of the load, after the tab order is set: the domain lists are filled with "<",
    // "<=" and " ", and the domain controls enabled or greyed from the domain flag; the focus goes
    // to the first coefficient box.
    void finishLoad(QWidget* firstBox);

    // The domain controls and flags as they stand now.
    DomainInput domainInput() const;

    // The plotter of the inputs as they stand now.
    virtual std::unique_ptr<Plotter> makePlotter() = 0;

    QLineEdit* txtValuLow = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QLineEdit* txtValuHigh = nullptr;
    QCheckBox* chkCls = nullptr;
    QPushButton* cmdEnd = nullptr;
    QPushButton* cmdDraw = nullptr;

private:
    void cmdDraw_Click();
    void cmdEnd_Click();
};
