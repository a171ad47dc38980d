// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Module1.h"

#include "AppState.h"
#include "Canvas.h"
#include "MessageBox.h"
#include "Statement.h"

namespace {

void WriteLabels(Canvas& canvas, std::span<const AnchoredText> labels)
{
    for (const AnchoredText& label : labels) {
        WriteStatement(canvas, label.x, label.y,
                       {StatementItem::Text(QString::fromLatin1(label.text))});
    }
}

}  // namespace

void Module1::ClearFigure()
{
    canvas_.clear();
    canvas_.setBackground(QImage());
    state_.graphCount = 0;
    state_.graphRecords.clear();
    state_.writtenPoints.clear();
}

void Module1::CheckGraphLimit()
{
    if (state_.graphCount < 4) {
        return;
    }
    // The shape dialogs close once the warning is dismissed.
    TellMessage(nullptr, QStringLiteral("グラフは同時に4つまでしか表示できません"),
                QStringLiteral("警告"), [closer = closer_] {
                    if (closer != nullptr) {
                        closer->unloadShapeDialogs();
                    }
                });
}

void Module1::DrawTicks()
{
    for (const QLineF& mark : TickMarks(state_.scaleFactor, TickSize::FiveUnits)) {
        canvas_.line(mark.x1(), mark.y1(), mark.x2(), mark.y2());
    }
    if (state_.tickNumberFlag.isOn()) {
        DrawTickNumbers();
    }
    if (state_.unitTickFlag.isOn()) {
        DrawUnitTicks();
    }
}

void Module1::DrawUnitTicks()
{
    for (const QLineF& mark : TickMarks(state_.scaleFactor, TickSize::Unit)) {
        canvas_.line(mark.x1(), mark.y1(), mark.x2(), mark.y2());
    }
}

void Module1::DrawTickNumbers()
{
    WriteLabels(canvas_, TickNumbers(state_.scaleFactor));
}
