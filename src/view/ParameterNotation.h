// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the large view writes a graph that uses a parameter: in the parameter's terms where the
// graph is a polynomial or a circle in one parameter, "y = x² − 2ax + 3 (0 ≦ x ≦ 2) (a = 1)",
// otherwise as its label at the current value, "(x − 1)² + 4y² = 4 (a = 1)", the values of its
// parameters after it in either case.
#pragma once

#include "GraphRecord.h"
#include "MathText.h"
#include "Parameter.h"

#include <QString>

#include <vector>

namespace view {

struct TermsLabel {
    MathText text;  // empty for a graph without a parameter: it keeps its own label
    QString plain;  // the same as one line, in the answers' notation: "y = x^2 - 2ax + 3 (a = 1)"
};

// One label for each record.
std::vector<TermsLabel> TermsLabels(const graphs::GraphRecords& records, const parameters::Parameters& declared);

}  // namespace view
