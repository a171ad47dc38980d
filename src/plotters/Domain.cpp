#include "Domain.h"

#include "AppState.h"
#include "Canvas.h"
#include "Forms.h"
#include "MessageBox.h"
#include "NumberText.h"
#include "Palette.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPalette>

#include <algorithm>

namespace {

// The x range of the unrestricted curve.
constexpr double kRangeStart = -80;
constexpr double kRangeEnd = 80;

// No magnification shows a point this far from the origin, so a run starts no further out and
// stops there: a bound typed as -1E300 costs no more than the full range, and never hangs on a
// value to which adding the step changes nothing.
constexpr double kFarX = 10000;

// The font size of the domain controls, in points.
constexpr double kDomainPoints = 11.25;

const QString kLess = QStringLiteral("<");
const QString kLessOrEqual = QStringLiteral("<=");
const QString kNoBound = QStringLiteral(" ");

// The text of the selected item, or the empty text when none is selected.
QString ListText(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

bool IsComparison(const QString& text) { return text == kLess || text == kLessOrEqual; }

// The runs of one draw. Bounds are read from their boxes afresh for every run.
class DomainRuns {
public:
    DomainRuns(Canvas& canvas, AppState& state, const DomainControls& controls,
               const CanvasPointOf& point)
        : canvas_(canvas), state_(state), controls_(controls), point_(point)
    {
    }

    double low() const { return ReadNumber(controls_.txtValuLow->text()); }
    double high() const { return ReadNumber(controls_.txtValuHigh->text()); }

    void solid(double start, double end) { PlotRun(canvas_, state_, point_, start, end, SolidStep); }
    void dotted(double start, double end)
    {
        if (state_.dashFlag.isOn()) {
            PlotRun(canvas_, state_, point_, start, end, DottedStep);
        }
    }

    // x >= bound: solid from the bound, dotted up to it.
    template <typename Bound>
    void from(Bound bound)
    {
        solid(bound(), kRangeEnd);
        dotted(kRangeStart, bound());
    }
    // x <= bound: solid up to the bound, dotted from it.
    template <typename Bound>
    void upTo(Bound bound)
    {
        solid(kRangeStart, bound());
        dotted(bound(), kRangeEnd);
    }
    // low <= x <= high: solid between, dotted on both sides.
    void between()
    {
        solid(low(), high());
        dotted(kRangeStart, low());
        dotted(high(), kRangeEnd);
    }

private:
    Canvas& canvas_;
    AppState& state_;
    const DomainControls& controls_;
    const CanvasPointOf& point_;
};

enum class SinglePoint { Allowed, Contradiction };

// Both bounds in use; false when the draw command ends here.
bool PlotTwoSided(DomainRuns& runs, const DomainControls& controls, SinglePoint singlePoint,
                  QWidget* messageParent)
{
    const QString lowText = controls.txtValuLow->text();
    const QString highText = controls.txtValuHigh->text();
    const double low = runs.low();
    const double high = runs.high();
    const auto lowBound = [&runs] { return runs.low(); };
    const auto highBound = [&runs] { return runs.high(); };
    const auto zero = [] { return 0.0; };
    bool contradiction = false;
    if (low == high) {
        if (lowText.isEmpty() && highText.isEmpty()) {
            runs.solid(kRangeStart, kRangeEnd);
        } else if (lowText == QLatin1String("0")) {
            runs.from(zero);
        } else if (highText == QLatin1String("0")) {
            runs.upTo(zero);
        } else if (singlePoint == SinglePoint::Allowed) {
            runs.between();
            return false;
        } else {
            contradiction = true;
        }
    } else if (low < high) {
        if (lowText.isEmpty()) {
            runs.upTo(highBound);
        } else if (highText.isEmpty()) {
            runs.from(lowBound);
        } else {
            runs.between();
        }
    } else if (highText.isEmpty()) {
        runs.from(lowBound);
    } else if (lowText.isEmpty()) {
        runs.upTo(highBound);
    } else {
        contradiction = true;
    }
    if (contradiction) {
        ShowMessage(messageParent, QStringLiteral("数値の大小関係に矛盾があります"),
                    QStringLiteral("数式エラー"), MessageButtons::Ok);
        return false;
    }
    return true;
}

}  // namespace

DomainControls MakeDomainControls(QWidget* dialog, QRect lowTwips, QRect list1Twips,
                                  QRect list2Twips, QRect highTwips)
{
    const auto makeList = [dialog](const QString& name, QRect twips) {
        auto* list = new QListWidget(dialog);
        list->setObjectName(name);
        list->setAccessibleName(name);
        list->setFont(forms::UiFont(kDomainPoints));
        forms::Place(list, twips.x(), twips.y(), twips.width(), twips.height());
        return list;
    };
    return {forms::MakeTextBox(dialog, QStringLiteral("txtValuLow"), lowTwips, kDomainPoints, 0),
            makeList(QStringLiteral("List1"), list1Twips),
            makeList(QStringLiteral("List2"), list2Twips),
            forms::MakeTextBox(dialog, QStringLiteral("txtValuHigh"), highTwips, kDomainPoints, 0)};
}

void SetUpDomainControls(const DomainControls& controls, const AppState& state)
{
    for (QListWidget* list : {controls.List1, controls.List2}) {
        list->clear();
        list->addItems({kLess, kLessOrEqual, kNoBound});
    }
    if (state.domainFlag.isOff()) {
        for (QLineEdit* box : {controls.txtValuLow, controls.txtValuHigh}) {
            box->setEnabled(false);
            QPalette palette = box->palette();
            palette.setColor(QPalette::Base, QColor(PaletteColor(7)));
            box->setPalette(palette);
        }
        controls.List1->setEnabled(false);
        controls.List2->setEnabled(false);
    } else if (state.domainFlag.isOn()) {
        controls.txtValuLow->setEnabled(true);
        controls.txtValuHigh->setEnabled(true);
        controls.List1->setCurrentRow(0);
        controls.List2->setCurrentRow(0);
    }
}

void PlotRun(Canvas& canvas, AppState& state, const CanvasPointOf& point, double start, double end,
             double step)
{
    const double last = std::min(end, kFarX);
    state.plotX = std::max(start, -kFarX);
    while (!(state.plotX > last)) {
        double canvasX = 0;
        double canvasY = 0;
        point(state.plotX, canvasX, canvasY);
        canvas.pset(canvasX, canvasY);
        state.plotX += step;
    }
}

bool PlotOverDomain(Canvas& canvas, AppState& state, const DomainControls& controls,
                    const CanvasPointOf& point, double fullStep, QWidget* messageParent)
{
    if (state.domainFlag.isOff()) {
        PlotRun(canvas, state, point, kRangeStart, kRangeEnd, fullStep);
        return true;
    }
    DomainRuns runs(canvas, state, controls, point);
    const QString lower = ListText(controls.List1);
    const QString upper = ListText(controls.List2);
    if (IsComparison(lower) && IsComparison(upper)) {
        const SinglePoint singlePoint = lower == kLessOrEqual && upper == kLessOrEqual
                                            ? SinglePoint::Allowed
                                            : SinglePoint::Contradiction;
        return PlotTwoSided(runs, controls, singlePoint, messageParent);
    }
    if (IsComparison(lower) && upper == kNoBound) {
        runs.from([&runs] { return runs.low(); });
    } else if (lower == kNoBound && IsComparison(upper)) {
        runs.upTo([&runs] { return runs.high(); });
    } else if (lower == kNoBound && upper == kNoBound) {
        runs.solid(kRangeStart, kRangeEnd);
    }
    return true;
}
