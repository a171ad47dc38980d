// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The formula of a drawn graph as one line of plain text, for the windows and reports that name
// the graphs: the same formula that the graph's label writes on the canvas, from the same label
// builders, without the blanks of the canvas's number print form ("y = x^2 - 2x - 3").
#pragma once

#include "GraphRecord.h"
#include "Statement.h"

#include <QString>

// The statement's characters tidied: each number in its print form without the blanks around it,
// one blank between items, none between a coefficient and what it multiplies ("2x", "4(x - 5)^2"),
// none after "(" or before ")" and around "^".
QString FormulaLine(const Statement& statement);

// The items of the record's formula label as its dialog writes it on the canvas, from its
// coefficients taken as the reals the draw used.
Statement FormulaLabel(const graphs::GraphRecord& record);

// The formula of the record's label as one tidy line.
QString FormulaText(const graphs::GraphRecord& record);
