// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Module1.h"

#include "AppState.h"
#include "Canvas.h"
#include "MessageBox.h"
#include "PlaneMapping.h"
#include "Statement.h"

#include <cstdint>

namespace {

struct TickLabel {
    const char* text;
    double x;
    double y;
};

// Anchors of the tick numbers, x axis first, each table in its writing order.
constexpr TickLabel kLabels100[] = {
    {"5", 2810, 2450},   {"10", 3200, 2450},  {"15", 3650, 2450},  {"20", 4100, 2450},
    {"25", 4450, 2450},  {"-5", 1800, 2450},  {"-10", 1300, 2450}, {"-15", 850, 2450},
    {"-20", 400, 2450},  {"-25", -50, 2450},  {"5", 2250, 1880},   {"10", 2150, 1430},
    {"15", 2150, 950},   {"20", 2150, 500},   {"25", 2150, 50},    {"-5", 2150, 2800},
    {"-10", 2050, 3220}, {"-15", 2050, 3680}, {"-20", 2050, 4130}, {"-25", 2050, 4570},
};
constexpr TickLabel kLabels200[] = {
    {"5", 3250, 2450}, {"10", 4100, 2450}, {"-5", 1390, 2450}, {"-10", 420, 2450},
    {"5", 2200, 1420}, {"10", 2100, 500},  {"-5", 2100, 3230}, {"-10", 2030, 4120},
};
constexpr TickLabel kLabels50[] = {
    {"10", 2750, 2450},  {"20", 3200, 2450},  {"30", 3660, 2450},  {"40", 4100, 2450},
    {"50", 4540, 2450},  {"-10", 1760, 2450}, {"-20", 1320, 2450}, {"-30", 860, 2450},
    {"-40", 400, 2450},  {"-50", -50, 2450},  {"10", 2150, 1860},  {"20", 2150, 1400},
    {"30", 2150, 950},   {"40", 2150, 500},   {"50", 2150, 60},    {"-10", 2050, 2780},
    {"-20", 2050, 3220}, {"-30", 2050, 3660}, {"-40", 2050, 4110}, {"-50", 2050, 4560},
};

template <std::size_t N>
void WriteLabels(Canvas& canvas, const TickLabel (&labels)[N])
{
    for (const TickLabel& label : labels) {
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
}

void Module1::CheckGraphLimit()
{
    if (state_.graphCount < 4) {
        return;
    }
    ShowMessage(nullptr, QStringLiteral("グラフは同時に4つまでしか表示できません"),
                QStringLiteral("警告"), MessageButtons::Ok);
    if (closer_ != nullptr) {
        closer_->unloadShapeDialogs();
    }
}

void Module1::DrawTicks()
{
    const double s = state_.scaleFactor;
    for (std::int16_t k = -60; k <= 60; k += 5) {
        // The tick at k on the x axis and, as the plane is symmetric, at -k on the y axis.
        const double p = plane::CanvasX(s, k);
        canvas_.line(p, 2370, p, 2430);
        canvas_.line(2370, p, 2430, p);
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
    const double s = state_.scaleFactor;
    for (std::int16_t k = -60; k <= 60; ++k) {
        const double p = plane::CanvasX(s, k);
        canvas_.line(p, 2385, p, 2415);
        canvas_.line(2385, p, 2415, p);
    }
}

void Module1::DrawTickNumbers()
{
    const double s = state_.scaleFactor;
    if (s == 1) {
        WriteLabels(canvas_, kLabels100);
    } else if (s == 2) {
        WriteLabels(canvas_, kLabels200);
    } else if (s == 0.5) {
        WriteLabels(canvas_, kLabels50);
    }
}
