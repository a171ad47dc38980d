// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A point that the answers name (a vertex, an intercept, an intersection): its coordinates as the
// report writes them and as plane coordinates, and its marks.
#pragma once

#include <QString>

namespace graphs {

// Whether the point is a touching point, and the word the report uses for it.
enum class Touch {
    No,
    Axis,   // a graph touches an axis here (a double root): "接する"
    Graph,  // two graphs touch here: "接点"
};

struct FactPoint {
    QString xText;  // exact ("3/2", "1 - √2") or approximate ("≈1.260")
    QString yText;
    // The plane coordinates, for marking the point and for snapping to it; always finite (beyond
    // the range of a real, the largest finite one with its sign).
    double x = 0;
    double y = 0;
    Touch touch = Touch::No;
    bool outsideDomain = false;  // outside the domain of a graph it belongs to: "（定義域外）"

    friend bool operator==(const FactPoint&, const FactPoint&) = default;
};

// "(x, y)" followed by its marks, each in full-width brackets: "(3, 0)（定義域外）",
// "(1, 0)（接する）", "(2, 1)（接点）（定義域外）".
QString PointText(const FactPoint& point);

// The word for what does not exist: "なし".
QString NoneText();

}  // namespace graphs
