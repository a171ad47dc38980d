// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Domain.h"

#include "AppState.h"
#include "Canvas.h"
#include "MessageBox.h"
#include "NumberText.h"

#include <algorithm>

namespace {

// The x range of the unrestricted curve.
constexpr double kRangeStart = -80;
constexpr double kRangeEnd = 80;

// No magnification shows a point this far from the origin, so a run starts no further out and
// stops there: a bound typed as -1E300 costs no more than the full range, and never hangs on a
// value to which adding the step changes nothing.
constexpr double kFarX = 10000;

bool IsComparison(Relation relation)
{
    return relation == Relation::Less || relation == Relation::LessOrEqual;
}

// The runs of one draw.
class DomainRuns {
public:
    DomainRuns(Canvas& canvas, AppState& state, const DomainInput& domain,
               const CanvasPointOf& point)
        : canvas_(canvas), state_(state), domain_(domain), point_(point)
    {
    }

    double low() const { return ReadNumber(domain_.low); }
    double high() const { return ReadNumber(domain_.high); }

    void solid(double start, double end) { PlotRun(canvas_, state_, point_, start, end, SolidStep); }
    void dotted(double start, double end)
    {
        if (domain_.dashFlag.isOn()) {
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
    const DomainInput& domain_;
    const CanvasPointOf& point_;
};

enum class SinglePoint { Allowed, Contradiction };

// Both bounds in use; false when the draw command ends here.
bool PlotTwoSided(DomainRuns& runs, const DomainInput& domain, SinglePoint singlePoint,
                  QWidget* messageParent)
{
    const QString& lowText = domain.low;
    const QString& highText = domain.high;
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

bool PlotOverDomain(Canvas& canvas, AppState& state, const DomainInput& domain,
                    const CanvasPointOf& point, double fullStep, QWidget* messageParent)
{
    if (domain.domainFlag.isOff()) {
        PlotRun(canvas, state, point, kRangeStart, kRangeEnd, fullStep);
        return true;
    }
    DomainRuns runs(canvas, state, domain, point);
    const Relation lower = domain.lower;
    const Relation upper = domain.upper;
    if (IsComparison(lower) && IsComparison(upper)) {
        const SinglePoint singlePoint =
            lower == Relation::LessOrEqual && upper == Relation::LessOrEqual
                ? SinglePoint::Allowed
                : SinglePoint::Contradiction;
        return PlotTwoSided(runs, domain, singlePoint, messageParent);
    }
    if (IsComparison(lower) && upper == Relation::Blank) {
        runs.from([&runs] { return runs.low(); });
    } else if (lower == Relation::Blank && IsComparison(upper)) {
        runs.upTo([&runs] { return runs.high(); });
    } else if (lower == Relation::Blank && upper == Relation::Blank) {
        runs.solid(kRangeStart, kRangeEnd);
    }
    return true;
}
