// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A graph record and the parameters: the texts it was drawn from, the record at the parameters'
// values, and the graph in terms of its one parameter.
#pragma once

#include "GraphRecord.h"
#include "Parameter.h"
#include "Symbolic.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace parameters {

// The number of coefficients of a record of that kind.
int CoefficientCount(graphs::Kind kind);

// The texts its dialog handed to its plotter when the record's graph was drawn, in the order of
// Redrawing::parametricTexts: texts that the number rule reads as its exact coefficients (and so
// as the reals the draw used), then for a polynomial its bound texts as the draw read them.
QStringList PlotterTexts(const graphs::GraphRecord& record);

// The texts the record was drawn from: its parametric texts as typed where it has them,
// otherwise its plotter texts.
QStringList RecordTexts(const graphs::GraphRecord& record);

// The letters of the declared parameters that the record's texts use, in declaration order.
QString ParametersUsed(const graphs::GraphRecord& record, const Parameters& parameters);

// The record with its numbers read from its parametric texts at the parameters' values, as its
// dialog reads them: each coefficient exactly, the domain from the bound texts as the plotters
// read them. A record without parametric texts is returned as it is.
graphs::GraphRecord RecordAt(const graphs::GraphRecord& record, const Parameters& parameters);

// A graph in terms of one parameter: every coefficient and bound as a polynomial in it (a text
// without the parameter as the constant the number rule reads).
struct SymbolicGraph {
    QChar parameter;
    graphs::Kind kind = graphs::Kind::Linear;
    std::vector<Poly> coefficients;  // in the record's order
    std::optional<Poly> low;         // absent where the bound text is empty
    std::optional<Poly> high;
};

// The graph in terms of its parameter; nothing unless its texts use exactly one parameter.
std::optional<SymbolicGraph> SymbolicOf(const graphs::GraphRecord& record,
                                        const Parameters& parameters);

}  // namespace parameters
