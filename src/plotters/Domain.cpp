// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Domain.h"

#include "AppState.h"
#include "Canvas.h"
#include "MessageBox.h"
#include "VectorState.h"

#include <algorithm>

void PlotRun(Canvas& canvas, AppState& state, const CanvasPointOf& point, double start, double end,
             double step)
{
    const double last = std::min(end, kFarthestX);
    state.plotX = std::max(start, -kFarthestX);
    CleanVectorState();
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
    const DomainPlan plan = PlanDomain(domain, fullStep);
    if (plan.end == DomainPlan::End::Contradiction) {
        TellMessage(messageParent, QStringLiteral("数値の大小関係に矛盾があります"),
                    QStringLiteral("数式エラー"));
        return false;
    }
    for (const DomainRun& run : plan.runs) {
        PlotRun(canvas, state, point, run.start, run.end, run.step);
    }
    return plan.end == DomainPlan::End::Continue;
}
