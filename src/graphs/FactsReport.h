// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The facts and intersections of all graphs as plain text, to paste into a worksheet.
#pragma once

#include "GraphRecord.h"

#include <QString>
#include <QStringList>

namespace graphs {

// One line "グラフN: <formula>" per graph (N counts from 1 in drawing order), each followed by
// one line "name: value" per fact; then, with two graphs or more, the line "交点" and one line
// "グラフM とグラフN: ..." per pair. formulas[i] is the formula of records[i] as its label writes
// it ("y = x^2 - 2x - 3"); a missing formula is left empty. Every line ends with "\n".
QString FactsReport(const GraphRecords& records, const QStringList& formulas);

}  // namespace graphs
