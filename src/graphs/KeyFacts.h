// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a textbook asks about one graph: its key points and values, exactly where an exact form
// exists, with the maximum and minimum over its domain.
#pragma once

#include "FactPoint.h"
#include "GraphRecord.h"

#include <QString>

#include <vector>

namespace graphs {

// The facts, by kind, with the name the report gives them. A polynomial record whose leading
// coefficients are 0 has the facts of the polynomial it is (a quadratic with a = 0 is a line).
enum class FactKind {
    Slope,          // 傾き: "2"                                  (line)
    YIntercept,     // y切片: "(0, -3)"                           (line, quadratic, cubic)
    XIntercept,     // x切片: "(-1, 0), (3, 0)", "(1, 0)（接する）", "なし"; the constant line
                    //        y = 0 lies on the x axis: "x軸と一致"   (polynomials, vertical line)
    Vertex,         // 頂点: "(1, -4)"                            (quadratic)
    Axis,           // 軸: "x = 1"                                (quadratic)
    StandardForm,   // 標準形: "y = (x - 1)^2 - 4"                (quadratic)
    Convexity,      // 凸の向き: "下に凸" or "上に凸"               (quadratic)
    LocalMaximum,   // 極大: "(-1, 2)" or "なし"                  (cubic)
    LocalMinimum,   // 極小: "(1, -2)" or "なし"                  (cubic)
    Inflection,     // 変曲点: "(0, 0)"                           (cubic)
    Centre,         // 中心: "(2, -1)"                            (circle, ellipse)
    Radius,         // 半径: "3"                                  (circle)
    Vertices,       // 頂点: the four ends of the axes            (ellipse)
    Foci,           // 焦点: "(1 - √5, -2), (1 + √5, -2)"; a circle has one, its centre (ellipse)
    XAxisPoints,    // x軸との交点: where the curve meets the x axis, "（接する）" where it touches,
                    //        "なし"                              (circle, ellipse)
    YAxisPoints,    // y軸との交点: the same for the y axis        (circle, ellipse)
    Maximum,        // 最大値 over the domain: "0 (x = -1)", "なし" where not attained
    Minimum,        // 最小値 over the domain: "-4 (x = 1)"     (polynomials with a domain)
};

struct Fact {
    FactKind kind = FactKind::Slope;
    QString name;   // "頂点", "x切片", ...
    QString value;  // the value as the report writes it after "name: "
    // The points the fact names, in the order written: the intercepts, the vertex, the points
    // where a maximum is taken. Empty for values that are no points (傾き, 軸, 標準形, 半径, ...)
    // and for "なし".
    std::vector<FactPoint> points;
};

// The facts of one graph, in the order the report lists them.
//  - Points outside the domain (as the draw drew it solid) are marked （定義域外）.
//  - 最大値 and 最小値 appear only for a polynomial with a domain; an open or unbounded end does
//    not attain its value, so there it reads なし.
std::vector<Fact> KeyFacts(const GraphRecord& record);

}  // namespace graphs
