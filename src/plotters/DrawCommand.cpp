// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawCommand.h"

#include "AppState.h"
#include "Canvas.h"
#include "Module1.h"

namespace {

constexpr int kBlack = 0;

void DrawAxes(Canvas& canvas)
{
    for (const QLineF& axis : AxisLines()) {
        canvas.line(axis.x1(), axis.y1(), axis.x2(), axis.y2(), kBlack);
    }
    canvas.setForeColor(kBlack);
    for (const AnchoredText& letter : AxisLetters()) {
        WriteStatement(canvas, letter.x, letter.y,
                       {StatementItem::Text(QString::fromLatin1(letter.text))});
    }
}

}  // namespace

graphs::DrawnOptions DrawnOptionsOf(const AppState& state, graphs::Kind kind)
{
    const bool marks = kind == graphs::Kind::Circle    ? state.centerFlag.isOn()
                       : kind == graphs::Kind::Ellipse ? state.focusFlag.isOn()
                                                       : false;
    return {state.tickFlag.isOn(),        state.tickNumberFlag.isOn(), state.unitTickFlag.isOn(),
            state.showFormulaFlag.isOn(), state.showScaleFlag.isOn(),  marks};
}

int GraphColor(const AppState& state)
{
    return state.colorFlag.isNotOff() ? state.colorIndex : kBlack;
}

bool RunDrawCommand(DrawContext& context, bool erase, Plotter& plotter,
                    const QStringList& parametricTexts)
{
    AppState& state = context.state;
    Canvas& canvas = context.canvas;
    if (context.listener != nullptr) {
        context.listener->drawStarting();
    }
    struct Ending {
        DrawListener* listener;
        ~Ending()
        {
            if (listener != nullptr) {
                listener->drawEnded();
            }
        }
    } ending{context.listener};
    if (plotter.checkBeforeErase() == Outcome::End) {
        return false;
    }
    if (erase) {
        context.module.ClearFigure();
    }
    context.module.CheckGraphLimit();
    if (state.graphCount > 3) {
        return false;
    }
    if (plotter.checkBeforeAxes() == Outcome::End) {
        return false;
    }
    DrawAxes(canvas);
    if (state.tickFlag.isOn()) {
        context.module.DrawTicks();
    }
    if (plotter.plot() == Outcome::End) {
        return false;
    }
    state.graphCount = static_cast<std::int16_t>(state.graphCount + 1);
    graphs::GraphRecord record = plotter.record();
    record.color = GraphColor(state);
    record.slot = state.graphCount;
    record.magnification = state.scaleFactor;
    if (!state.parameters.empty()) {
        record.redrawing.options = DrawnOptionsOf(state, record.kind);
    }
    record.redrawing.parametricTexts = parametricTexts;
    state.graphRecords.push_back(std::move(record));
    if (state.showFormulaFlag.isOn()) {
        canvas.setForeColor(state.colorFlag.isOn() ? state.colorIndex : kBlack);
        double x = 0;
        double y = 0;
        if (FormulaAnchor(state.graphCount, x, y)) {
            WriteStatement(canvas, x, y, plotter.formulaLabel());
        }
    }
    if (state.showScaleFlag.isOn()) {
        canvas.pset(3800, 100, 15);
        canvas.setForeColor(kBlack);
        canvas.print(StatementText({StatementItem::Text(QStringLiteral("倍率")),
                                    StatementItem::Number(state.scaleFactor * 100),
                                    StatementItem::Text(QStringLiteral("%"))}));
    }
    if (state.colorFlag.isOn()) {
        state.colorIndex = static_cast<std::int16_t>(state.colorIndex == 14 ? 0 : state.colorIndex + 1);
    }
    state.drawnFlag = Flag::on();
    state.scaleFixed = Flag::on();
    if (context.listener != nullptr) {
        context.listener->graphDrawn();
    }
    return true;
}
