// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What グラフの情報 says of a graph that uses a parameter: its formula and domain in the parameter's
// terms ("y = x^2 - 2ax + 3 (a ≦ x ≦ a + 1)"), and its facts in those terms where an exact form
// exists: 頂点 (a, -a^2 + 3), 軸 x = a, 標準形 y = (x - a)^2 - a^2 + 3, y切片, 傾き, and 最大値 and
// 最小値 case by case (CaseAnalysis). A fact without such a form is given at the current value,
// followed by "(a = 1 のとき)"; a graph beyond the linear and quadratic functions in one parameter
// has all its facts at the current value, after the line 「a = 1 のとき」. The intersections of such
// graphs are those at the current value, after the same line.
#pragma once

#include "Answers.h"
#include "GraphRecord.h"
#include "Parameter.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace parameters {

struct CaseLine {
    QString text;          // "a < 0 のとき 3 (x = 0)"
    bool current = false;  // the case of the parameters' current values
};

struct FactLine {
    QString text;                // "頂点: (a, -a^2 + 3)", or the name alone with cases: "最小値:"
    std::vector<CaseLine> cases;
};

struct GraphAnswer {
    QString heading;  // "グラフ1: y = x^2 - 2ax + 3 (0 ≦ x ≦ 2)"
    QString atValue;  // "a = 1 のとき" before facts that are all at the current value; else empty
    std::vector<FactLine> facts;
};

// "a = 1 のとき", "a = 1, k = -2 のとき" for the parameters the letters name, at their values.
QString AtValueText(const QString& letters, const Parameters& parameters);

// The formula of a polynomial graph or a circle in the parameter's terms: "y = x^2 - 2ax + 3",
// "y = (a + 1)x - a", "(x - a)^2 + (y - 2a)^2 = 4". Nothing for another graph or one without a
// parameter.
std::optional<QString> FormulaInTerms(const graphs::GraphRecord& record, const Parameters& parameters);

// The domain of such a graph as the heading writes it, its bounds in the parameter's terms:
// "a ≦ x ≦ a + 1", "0 ≦ x ≦ 2"; empty where the whole curve is solid.
QString DomainInTerms(const graphs::GraphRecord& record, const Parameters& parameters);

// For each record, its answer where it uses a parameter, else nothing (its facts are shown as
// always). formulas[i] is the formula of records[i] as its label writes it.
std::vector<std::optional<GraphAnswer>> ParametricAnswers(const graphs::GraphRecords& records,
                                                          const Parameters& parameters,
                                                          const graphs::Answers& answers,
                                                          const QStringList& formulas);

// "a = 1 のとき" where a graph that uses a parameter is among two or more graphs: the
// intersections are those at the current value. Empty otherwise.
QString IntersectionsAtValue(const graphs::GraphRecords& records, const Parameters& parameters);

// The copied text of グラフの情報: graphs::FactsReport's, with each graph that uses a parameter as
// its answer says, the cases of a fact on lines of their own indented by two blanks under the
// fact's name, and the line 「a = 1 のとき」 after 交点 where IntersectionsAtValue says so. The same
// as graphs::FactsReport where no graph uses a parameter.
QString ParametricReport(const graphs::GraphRecords& records, const Parameters& parameters,
                         const graphs::Answers& answers, const QStringList& formulas);

}  // namespace parameters
