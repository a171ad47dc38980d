// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParametricRecord.h"

#include "ExactNumber.h"
#include "ParametricText.h"
#include "SolidDomain.h"

namespace parameters {

using graphs::GraphRecord;
using graphs::Kind;

int CoefficientCount(Kind kind)
{
    switch (kind) {
    case Kind::Linear:
        return 2;
    case Kind::Quadratic:
    case Kind::Circle:
        return 3;
    case Kind::Cubic:
    case Kind::Ellipse:
        return 4;
    case Kind::VerticalLine:
        return 1;
    }
    return 0;
}

QStringList RecordTexts(const GraphRecord& record)
{
    return record.redrawing.parametricTexts.isEmpty() ? PlotterTexts(record)
                                                      : record.redrawing.parametricTexts;
}

QStringList PlotterTexts(const GraphRecord& record)
{
    QStringList texts;
    for (const Rational& c : record.coefficients) {
        texts << ExactText(c);
    }
    if (record.domain) {
        texts << record.domain->lowText << record.domain->highText;
    }
    return texts;
}

QString ParametersUsed(const GraphRecord& record, const Parameters& parameters)
{
    QString used;
    for (const QString& text : record.redrawing.parametricTexts) {
        if (const auto parametric = ReadParametric(text, parameters);
            parametric && !used.contains(parametric->parameter)) {
            used += parametric->parameter;
        }
    }
    QString ordered;
    for (const Parameter& parameter : parameters) {
        if (used.contains(parameter.name)) {
            ordered += parameter.name;
        }
    }
    return ordered;
}

GraphRecord RecordAt(const GraphRecord& record, const Parameters& parameters)
{
    const QStringList& texts = record.redrawing.parametricTexts;
    if (texts.isEmpty()) {
        return record;
    }
    GraphRecord out = record;
    const int n = CoefficientCount(record.kind);
    out.coefficients.clear();
    for (int i = 0; i < n; ++i) {
        out.coefficients.push_back(graphs::ReadExact(ReadableText(texts.value(i), parameters)));
    }
    if (record.domain) {
        const graphs::Domain& domain = *record.domain;
        out.domain = graphs::MakeDomain(ReadableText(texts.value(n), parameters),
                                        ReadableText(texts.value(n + 1), parameters), domain.lower,
                                        domain.upper, domain.domainFlag, domain.dashFlag);
    }
    return out;
}

std::optional<SymbolicGraph> SymbolicOf(const GraphRecord& record, const Parameters& parameters)
{
    const QString used = ParametersUsed(record, parameters);
    if (used.size() != 1) {
        return std::nullopt;
    }
    const Parameters one{*Find(parameters, used.front())};
    const auto read = [&one](const QString& text) {
        const std::optional<ParametricText> parametric = ReadParametric(text, one);
        return parametric ? parametric->polynomial : Constant(graphs::ReadExact(text));
    };
    const QStringList& texts = record.redrawing.parametricTexts;
    SymbolicGraph out;
    out.parameter = used.front();
    out.kind = record.kind;
    const int n = CoefficientCount(record.kind);
    for (int i = 0; i < n; ++i) {
        out.coefficients.push_back(read(texts.value(i)));
    }
    if (record.domain) {
        if (!texts.value(n).isEmpty()) {
            out.low = read(texts.value(n));
        }
        if (!texts.value(n + 1).isEmpty()) {
            out.high = read(texts.value(n + 1));
        }
    }
    return out;
}

}  // namespace parameters
