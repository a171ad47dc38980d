// The frame that the linear, quadratic and cubic dialogs share: the domain controls with their load
// set-up, the erase row with the close and draw buttons, and plotting a curve over the domain.
// A dialog adds its coefficient row and supplies its reading, its canvas point and its label.
#pragma once

#include "Domain.h"
#include "ShapeDialog.h"

class QCheckBox;
class QPushButton;

// The twips places of the domain row and the erase row.
struct PolynomialLayout {
    QRect txtValuLow, List1, List2, txtValuHigh;
    QRect eraseLabel, chkCls, cmdEnd, cmdDraw;
};

class PolynomialDialog : public ShapeDialog, protected Plotter {
    Q_OBJECT
protected:
    PolynomialDialog(DrawContext& context, const QString& name, const QString& caption,
                     int clientWidthTwips, int clientHeightTwips, QWidget* parent);

    // Creates the domain controls, the erase label (named and worded as given), chkCls, cmdEnd
    // and cmdDraw, and connects the buttons.
    void makeDomainAndEraseRows(const PolynomialLayout& layout, const QString& eraseLabelName,
                                const QString& eraseText);
    // The end of the load, after the tab order is set: the domain set-up, and the focus in the
    // first coefficient box.
    void finishLoad(QWidget* firstBox);

    // Sets the graph colour, then plots the curve over the domain; the unrestricted curve uses
    // fullStep.
    Outcome plotCurve(const CanvasPointOf& point, double fullStep = SolidStep);

    DomainControls domain_;
    QCheckBox* chkCls = nullptr;
    QPushButton* cmdEnd = nullptr;
    QPushButton* cmdDraw = nullptr;

private:
    void cmdDraw_Click();
    void cmdEnd_Click();
};
