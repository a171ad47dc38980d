// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlaneLayout.h"

#include "PlaneMapping.h"

#include <cstdint>

namespace {

constexpr AnchoredText kAxisLetters[] = {{"x", 4700, 2450}, {"y", 2150, 200}, {"0", 2250, 2450}};

// Anchors of the tick numbers, x axis first, each table in its writing order.
constexpr AnchoredText kLabels100[] = {
    {"5", 2810, 2450},   {"10", 3200, 2450},  {"15", 3650, 2450},  {"20", 4100, 2450},
    {"25", 4450, 2450},  {"-5", 1800, 2450},  {"-10", 1300, 2450}, {"-15", 850, 2450},
    {"-20", 400, 2450},  {"-25", -50, 2450},  {"5", 2250, 1880},   {"10", 2150, 1430},
    {"15", 2150, 950},   {"20", 2150, 500},   {"25", 2150, 50},    {"-5", 2150, 2800},
    {"-10", 2050, 3220}, {"-15", 2050, 3680}, {"-20", 2050, 4130}, {"-25", 2050, 4570},
};
constexpr AnchoredText kLabels200[] = {
    {"5", 3250, 2450}, {"10", 4100, 2450}, {"-5", 1390, 2450}, {"-10", 420, 2450},
    {"5", 2200, 1420}, {"10", 2100, 500},  {"-5", 2100, 3230}, {"-10", 2030, 4120},
};
constexpr AnchoredText kLabels50[] = {
    {"10", 2750, 2450},  {"20", 3200, 2450},  {"30", 3660, 2450},  {"40", 4100, 2450},
    {"50", 4540, 2450},  {"-10", 1760, 2450}, {"-20", 1320, 2450}, {"-30", 860, 2450},
    {"-40", 400, 2450},  {"-50", -50, 2450},  {"10", 2150, 1860},  {"20", 2150, 1400},
    {"30", 2150, 950},   {"40", 2150, 500},   {"50", 2150, 60},    {"-10", 2050, 2780},
    {"-20", 2050, 3220}, {"-30", 2050, 3660}, {"-40", 2050, 4110}, {"-50", 2050, 4560},
};

}  // namespace

std::array<QLineF, 2> AxisLines()
{
    using plane::kOrigin;
    return {QLineF(20, kOrigin, 4780, kOrigin), QLineF(kOrigin, 20, kOrigin, 4780)};
}

std::span<const AnchoredText> AxisLetters()
{
    return kAxisLetters;
}

std::span<const AnchoredText> TickNumbers(double s)
{
    if (s == 1) {
        return kLabels100;
    }
    if (s == 2) {
        return kLabels200;
    }
    if (s == 0.5) {
        return kLabels50;
    }
    return {};
}

std::vector<QLineF> TickMarks(double s, TickSize size)
{
    const bool five = size == TickSize::FiveUnits;
    const double near = five ? 2370 : 2385;
    const double far = five ? 2430 : 2415;
    std::vector<QLineF> marks;
    for (std::int16_t k = -60; k <= 60; k = static_cast<std::int16_t>(k + (five ? 5 : 1))) {
        // The tick at k on the x axis and, as the plane is symmetric, at -k on the y axis.
        const double p = plane::CanvasX(s, k);
        marks.emplace_back(p, near, p, far);
        marks.emplace_back(near, p, far, p);
    }
    return marks;
}

bool FormulaAnchor(int graphCount, double& x, double& y)
{
    if (graphCount < 1 || graphCount > 4) {
        return false;
    }
    x = 100;
    y = 100 + 200 * (graphCount - 1);
    return true;
}
