// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DomainPlan.h"

#include "NumberText.h"

#include <algorithm>
#include <utility>

namespace {

// The x range of the unrestricted curve.
constexpr double kRangeStart = -80;
constexpr double kRangeEnd = 80;

bool IsComparison(Relation relation)
{
    return relation == Relation::Less || relation == Relation::LessOrEqual;
}

// The runs of one draw, collected in plotting order.
class DomainRuns {
public:
    explicit DomainRuns(const DomainInput& domain) : domain_(domain) {}

    double low() const { return ReadNumber(domain_.low); }
    double high() const { return ReadNumber(domain_.high); }

    void solid(double start, double end, double step = SolidStep)
    {
        plan_.runs.push_back({DomainRun::Kind::Solid, start, end, step});
    }
    void dotted(double start, double end)
    {
        if (domain_.dashFlag.isOn()) {
            plan_.runs.push_back({DomainRun::Kind::Dotted, start, end, DottedStep});
        }
    }

    // x >= bound: solid from the bound, dotted up to it.
    void from(double bound)
    {
        solid(bound, kRangeEnd);
        dotted(kRangeStart, bound);
    }
    // x <= bound: solid up to the bound, dotted from it.
    void upTo(double bound)
    {
        solid(kRangeStart, bound);
        dotted(bound, kRangeEnd);
    }
    // low <= x <= high: solid between, dotted on both sides.
    void between()
    {
        solid(low(), high());
        dotted(kRangeStart, low());
        dotted(high(), kRangeEnd);
    }

    DomainPlan finish(DomainPlan::End end)
    {
        plan_.end = end;
        return std::move(plan_);
    }

private:
    const DomainInput& domain_;
    DomainPlan plan_;
};

enum class SinglePoint { Allowed, Contradiction };

// Both bounds in use.
DomainPlan PlanTwoSided(DomainRuns& runs, const DomainInput& domain, SinglePoint singlePoint)
{
    const QString& lowText = domain.low;
    const QString& highText = domain.high;
    const double low = runs.low();
    const double high = runs.high();
    if (low == high) {
        if (lowText.isEmpty() && highText.isEmpty()) {
            runs.solid(kRangeStart, kRangeEnd);
        } else if (lowText == QLatin1String("0")) {
            runs.from(0.0);
        } else if (highText == QLatin1String("0")) {
            runs.upTo(0.0);
        } else if (singlePoint == SinglePoint::Allowed) {
            runs.between();
            return runs.finish(DomainPlan::End::SinglePoint);
        } else {
            return runs.finish(DomainPlan::End::Contradiction);
        }
    } else if (low < high) {
        if (lowText.isEmpty()) {
            runs.upTo(high);
        } else if (highText.isEmpty()) {
            runs.from(low);
        } else {
            runs.between();
        }
    } else if (highText.isEmpty()) {
        runs.from(low);
    } else if (lowText.isEmpty()) {
        runs.upTo(high);
    } else {
        return runs.finish(DomainPlan::End::Contradiction);
    }
    return runs.finish(DomainPlan::End::Continue);
}

}  // namespace

DomainPlan PlanDomain(const DomainInput& domain, double fullStep)
{
    DomainRuns runs(domain);
    if (domain.domainFlag.isOff()) {
        runs.solid(kRangeStart, kRangeEnd, fullStep);
        return runs.finish(DomainPlan::End::Continue);
    }
    const Relation lower = domain.lower;
    const Relation upper = domain.upper;
    if (IsComparison(lower) && IsComparison(upper)) {
        const SinglePoint singlePoint =
            lower == Relation::LessOrEqual && upper == Relation::LessOrEqual
                ? SinglePoint::Allowed
                : SinglePoint::Contradiction;
        return PlanTwoSided(runs, domain, singlePoint);
    }
    if (IsComparison(lower) && upper == Relation::Blank) {
        runs.from(runs.low());
    } else if (lower == Relation::Blank && IsComparison(upper)) {
        runs.upTo(runs.high());
    } else if (lower == Relation::Blank && upper == Relation::Blank) {
        runs.solid(kRangeStart, kRangeEnd);
    }
    return runs.finish(DomainPlan::End::Continue);
}
