// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rebuild.h"

#include "AppState.h"
#include "Canvas.h"
#include "DomainPlan.h"
#include "DrawCommand.h"
#include "MarkLayer.h"
#include "Module1.h"
#include "NumberText.h"
#include "ParametricRecord.h"
#include "frmCircle.h"
#include "frmDiFunction.h"
#include "frmMonoFunction.h"
#include "frmSphere.h"
#include "frmTriFunction.h"
#include "frmX.h"

#include <memory>

namespace {

using graphs::GraphRecord;
using graphs::Kind;

bool IsPolynomial(Kind kind)
{
    return kind == Kind::Linear || kind == Kind::Quadratic || kind == Kind::Cubic;
}

PolynomialInput PolynomialInputOf(const GraphRecord& record, const QStringList& texts)
{
    const int n = parameters::CoefficientCount(record.kind);
    const graphs::Domain& domain = *record.domain;
    return {texts.first(n),
            {texts.value(n), texts.value(n + 1), domain.lower, domain.upper,
             Flag::fromTicked(domain.domainFlag), Flag::fromTicked(domain.dashFlag)}};
}

std::unique_ptr<Plotter> MakePlotter(DrawContext& context, const GraphRecord& record,
                                     const QStringList& t)
{
    switch (record.kind) {
    case Kind::Linear:
        return std::make_unique<MonoFunctionPlotter>(context, PolynomialInputOf(record, t), nullptr);
    case Kind::Quadratic:
        return std::make_unique<DiFunctionPlotter>(context, PolynomialInputOf(record, t), nullptr);
    case Kind::Cubic:
        return std::make_unique<TriFunctionPlotter>(context, PolynomialInputOf(record, t), nullptr);
    case Kind::VerticalLine:
        return std::make_unique<XPlotter>(context, t.value(0));
    case Kind::Circle:
        return std::make_unique<CirclePlotter>(
            context, CircleInput{t.value(0), t.value(1), t.value(2)}, nullptr);
    case Kind::Ellipse:
        // The record keeps tate first; the dialog's input has yoko first.
        return std::make_unique<EllipsePlotter>(
            context, EllipseInput{t.value(1), t.value(0), t.value(2), t.value(3)}, nullptr);
    }
    return nullptr;
}

bool TextsDrawable(const GraphRecord& record, const QStringList& t)
{
    if (IsPolynomial(record.kind) && record.domain &&
        PlanDomain(PolynomialInputOf(record, t).domain, SolidStep).end != DomainPlan::End::Continue) {
        return false;
    }
    switch (record.kind) {
    case Kind::Cubic:
        return CubicCoefficientAccepted(ReadNumber(t.value(0)));
    case Kind::Circle:
        return RadiusAccepted(ReadNumber(t.value(0)));
    case Kind::Ellipse:
        return SemiAxesAccepted(ReadNumber(t.value(1)), ReadNumber(t.value(0)));
    case Kind::Linear:
    case Kind::Quadratic:
    case Kind::VerticalLine:
        break;
    }
    return true;
}

// The state a graph's draw read when it was drawn: its slot and colour, its magnification, and
// the options it kept (the options in force where it kept none).
void SetUpDraw(AppState& scratch, const AppState& state, const GraphRecord& record)
{
    scratch.graphCount = static_cast<std::int16_t>(record.slot - 1);
    // With colours on the formula label takes the graph's colour too; with them off both are
    // black, which a colour index of 0 gives as well.
    scratch.colorFlag = Flag::on();
    scratch.colorIndex = static_cast<std::int16_t>(record.color);
    scratch.scaleFactor = record.magnification;
    const graphs::DrawnOptions options =
        record.redrawing.options.value_or(DrawnOptionsOf(state, record.kind));
    scratch.tickFlag = Flag::fromTicked(options.ticks);
    scratch.tickNumberFlag = Flag::fromTicked(options.tickNumbers);
    scratch.unitTickFlag = Flag::fromTicked(options.unitTicks);
    scratch.showFormulaFlag = Flag::fromTicked(options.formula);
    scratch.showScaleFlag = Flag::fromTicked(options.scale);
    scratch.centerFlag = Flag::fromTicked(options.marks);
    scratch.focusFlag = Flag::fromTicked(options.marks);
}

}  // namespace

bool Drawable(const GraphRecord& record)
{
    return TextsDrawable(record, parameters::PlotterTexts(record));
}

std::vector<int> RebuildCanvas(Canvas& canvas, AppState& state)
{
    for (GraphRecord& record : state.graphRecords) {
        record = parameters::RecordAt(record, state.parameters);
    }
    // The draws run on a copy of the state, so that the document's counters and records stay.
    AppState scratch = state;
    Module1 module(scratch, canvas);
    DrawContext context{scratch, module, canvas, nullptr};
    canvas.clear();
    std::vector<int> leftOut;
    for (std::size_t i = 0; i < state.graphRecords.size(); ++i) {
        const GraphRecord& record = state.graphRecords[i];
        const QStringList texts = parameters::PlotterTexts(record);
        if (!TextsDrawable(record, texts)) {
            leftOut.push_back(static_cast<int>(i));
            continue;
        }
        SetUpDraw(scratch, state, record);
        const std::unique_ptr<Plotter> plotter = MakePlotter(context, record, texts);
        RunDrawCommand(context, false, *plotter);
    }
    WriteMarksAgain(canvas, state.graphRecords);
    return leftOut;
}
