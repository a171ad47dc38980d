// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FactsReport.h"

#include "Intersections.h"
#include "KeyFacts.h"

namespace graphs {

namespace {

QString GraphName(int index) { return QStringLiteral("グラフ%1").arg(index + 1); }

}  // namespace

QString FactsReport(const GraphRecords& records, const QStringList& formulas)
{
    QString out;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const int index = static_cast<int>(i);
        out += GraphName(index) + QStringLiteral(": ") + formulas.value(index) + QLatin1Char('\n');
        for (const Fact& fact : KeyFacts(records[i])) {
            out += fact.name + QStringLiteral(": ") + fact.value + QLatin1Char('\n');
        }
    }
    if (records.size() < 2) {
        return out;
    }
    out += QStringLiteral("交点\n");
    for (const Intersection& pair : Intersections(records)) {
        out += GraphName(pair.first) + QStringLiteral(" と") + GraphName(pair.second) +
               QStringLiteral(": ") + pair.text() + QLatin1Char('\n');
    }
    return out;
}

}  // namespace graphs
