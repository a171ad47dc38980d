// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FactsReport.h"

#include "SolidDomain.h"

namespace graphs {

namespace {

QString GraphName(int index) { return QStringLiteral("グラフ%1").arg(index + 1); }

}  // namespace

QString GraphLine(int index, const GraphRecord& record, const QString& formula)
{
    QString out = GraphName(index) + QStringLiteral(": ") + formula;
    const QString domain = SolidDomainText(record);
    if (!domain.isEmpty()) {
        out += QStringLiteral(" (") + domain + QStringLiteral(")");
    }
    return out;
}

QString PairLine(const Intersection& pair)
{
    return GraphName(pair.first) + QStringLiteral("と") + GraphName(pair.second) + QStringLiteral(": ") +
           pair.text();
}

QString FactsReport(const GraphRecords& records, const Answers& answers, const QStringList& formulas)
{
    QString out;
    for (std::size_t i = 0; i < records.size() && i < answers.facts.size(); ++i) {
        const int index = static_cast<int>(i);
        out += GraphLine(index, records[i], formulas.value(index)) + QLatin1Char('\n');
        for (const Fact& fact : answers.facts[i]) {
            out += fact.name + QStringLiteral(": ") + fact.value + QLatin1Char('\n');
        }
    }
    if (records.size() < 2) {
        return out;
    }
    out += QStringLiteral("交点\n");
    for (const Intersection& pair : answers.intersections) {
        out += PairLine(pair) + QLatin1Char('\n');
    }
    return out;
}

QString FactsReport(const GraphRecords& records, const QStringList& formulas)
{
    return FactsReport(records, AnswersOf(records), formulas);
}

}  // namespace graphs
