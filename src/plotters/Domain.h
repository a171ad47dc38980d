// The domain of x of the three polynomial dialogs: the set-up of their domain controls on load,
// and the rule that turns those controls into solid runs inside the domain and dotted runs
// outside it.
#pragma once

#include <QRect>

#include <functional>

class Canvas;
class QLineEdit;
class QListWidget;
class QWidget;
struct AppState;

// The step of every solid run and of every dotted run, in mathematical units.
constexpr double SolidStep = 0.01;
constexpr double DottedStep = 0.3;

// The four domain controls, present on each polynomial dialog with these names.
struct DomainControls {
    QLineEdit* txtValuLow = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QLineEdit* txtValuHigh = nullptr;
};

// The canvas point (canvas x, canvas y) of a polynomial's point at x.
using CanvasPointOf = std::function<void(double x, double& canvasX, double& canvasY)>;

// Creates the four controls in the dialog at their twips rectangles, named as above: text boxes
// without a length limit and list boxes, in the 11.25-point dialog font.
DomainControls MakeDomainControls(QWidget* dialog, QRect lowTwips, QRect list1Twips,
                                  QRect list2Twips, QRect highTwips);

// Fills both lists with "<", "<=", " " and enables or disables the controls from domainFlag.
void SetUpDomainControls(const DomainControls& controls, const AppState& state);

// One run: plotX goes from start by repeated addition of step while it is not above end; each
// value sets one pixel in the canvas's current colour. A start or end beyond 10 000 units from
// the origin, where no magnification shows a point, is taken at that distance.
void PlotRun(Canvas& canvas, AppState& state, const CanvasPointOf& point, double start, double end,
             double step);

// Plots the curve as the domain controls and the flags ask. Returns false when the draw command
// ends here: after the contradiction message, or after a single-point domain.
bool PlotOverDomain(Canvas& canvas, AppState& state, const DomainControls& controls,
                    const CanvasPointOf& point, double fullStep, QWidget* messageParent);
