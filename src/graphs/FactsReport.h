// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The facts and intersections of all graphs as plain text, to paste into a worksheet.
#pragma once

#include "Answers.h"
#include "GraphRecord.h"

#include <QString>
#include <QStringList>

namespace graphs {

// "グラフN: <formula>", followed by the domain where the graph has one: "グラフ1: y = x^2 - 2x - 3
// (-1 ≦ x < 2)". formula is the formula as the graph's label writes it ("y = x^2 - 2x - 3").
QString GraphLine(int index, const GraphRecord& record, const QString& formula);

// "グラフMとグラフN: " and what they share.
QString PairLine(const Intersection& pair);

// One GraphLine per graph (N counts from 1 in drawing order), each followed by one line
// "name: value" per fact; then, with two graphs or more, the line "交点" and one PairLine per
// pair. formulas[i] is the formula of records[i]; a missing formula is left empty. Every line
// ends with "\n".
QString FactsReport(const GraphRecords& records, const Answers& answers, const QStringList& formulas);
QString FactsReport(const GraphRecords& records, const QStringList& formulas);

}  // namespace graphs
