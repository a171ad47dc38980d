// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// 最大値 and 最小値 case by case (場合分け): for a linear or quadratic function whose coefficients
// are polynomials in one parameter, over a domain whose bounds are constants or linear in it, the
// cases that split the parameter's whole real line, each with its value and where it is taken,
// as a textbook answers.
//  - The boundaries are exact: rational, or a + b√n (a decimal marked ≈ only where a boundary is
//    the root of a factor of degree 3 or more).
//  - Neighbouring cases with the same value and the same places are one case.
//  - A boundary value belongs to the case whose formula holds there, written with ≦ on that side;
//    where both neighbours hold, to the case whose extreme is taken at the vertex; where neither
//    holds, it is a case of its own ("a = 1 のとき 3 (x = 0, 2)").
//  - Where the value is not attained (an open end, an unbounded side, nothing drawn solid), the
//    case reads なし; a constant function reads "3 (すべてのx)".
// The domain at each value of the parameter is the domain the draw would draw solid there.
#pragma once

#include "ExactValue.h"
#include "GraphRecord.h"
#include "Parameter.h"

#include <QString>

#include <optional>
#include <vector>

namespace parameters {

enum class Extreme { Maximum, Minimum };

// Values of the parameter: a bound is absent where that side is unbounded; low == high, both
// closed, is the single value.
struct ParameterRange {
    std::optional<graphs::Value> low;
    bool lowClosed = false;
    std::optional<graphs::Value> high;
    bool highClosed = false;

    bool contains(const graphs::Value& value) const;
    // "a < 0", "0 ≦ a ≦ 2", "2 < a", "a = 1"; empty for the whole line.
    QString text(QChar name) const;
};

struct ExtremeCase {
    ParameterRange range;
    QString answer;  // "-a^2 + 3 (x = a)", "3 (x = 0, 2)", "なし", "1 (すべてのx)"
};

// The cases in ascending order of the parameter; nothing for a graph outside that class (no
// parameter, two parameters, a cubic, a bound of degree 2, no domain drawn solid at the current
// value).
std::optional<std::vector<ExtremeCase>> ExtremeCases(const graphs::GraphRecord& record,
                                                      const Parameters& parameters, Extreme which);

// "a < 0 のとき 3 (x = 0)"; the answer alone for a case that covers the whole line.
QString CaseText(const ExtremeCase& extremeCase, QChar name);

}  // namespace parameters
