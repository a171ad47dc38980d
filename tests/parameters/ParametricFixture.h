// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Graph records as a dialog draws them with a parameter declared: their texts as typed, their
// numbers at the parameter's value.
#pragma once

#include "ParametricRecord.h"
#include "SolidDomain.h"

#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

inline parameters::Parameters ParameterA(const graphs::Rational& value = 1)
{
    return {parameters::Parameter{QLatin1Char('a'), value}};
}

// The record of a graph drawn from these texts (the coefficients, then for a polynomial the low
// and the high bound) with the domain entry on.
inline graphs::GraphRecord ParametricRecord(graphs::Kind kind, const QStringList& texts,
                                            const parameters::Parameters& declared,
                                            graphs::Relation lower = graphs::Relation::LessOrEqual,
                                            graphs::Relation upper = graphs::Relation::LessOrEqual)
{
    graphs::GraphRecord record;
    record.kind = kind;
    record.redrawing.parametricTexts = texts;
    if (kind == graphs::Kind::Linear || kind == graphs::Kind::Quadratic ||
        kind == graphs::Kind::Cubic) {
        record.domain = graphs::MakeDomain(QString(), QString(), lower, upper, true, false);
    }
    return parameters::RecordAt(record, declared);
}
