// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParametricAnswers.h"

#include "CaseAnalysis.h"
#include "FactsReport.h"
#include "ParametricRecord.h"
#include "SolidDomain.h"
#include "Symbolic.h"

namespace parameters {

namespace {

using graphs::Fact;
using graphs::FactKind;
using graphs::GraphRecord;
using graphs::Kind;

bool IsPolynomial(Kind kind) { return kind == Kind::Linear || kind == Kind::Quadratic || kind == Kind::Cubic; }

// A sum's next part: " + a + 1" for "a + 1", " - a^2 + 3" for "-a^2 + 3".
QString Joined(const QString& text)
{
    return text.startsWith(QLatin1Char('-')) ? QStringLiteral(" - ") + text.mid(1)
                                             : QStringLiteral(" + ") + text;
}

// One term c x^power of a sum as it is written there: "x^2", " - 2ax", " + (a + 1)x", " + 3".
QString Term(const Poly& c, int power, bool first, QChar name)
{
    const QString variable = power == 0   ? QString()
                             : power == 1 ? QStringLiteral("x")
                                          : QStringLiteral("x^%1").arg(power);
    const int terms = static_cast<int>(std::count_if(c.data().begin(), c.data().end(),
                                                     [](const Rational& k) { return k != 0; }));
    if (terms > 1) {
        if (power == 0) {
            return first ? PolyText(c, name) : Joined(PolyText(c, name));
        }
        const QString bracketed = QStringLiteral("(") + PolyText(c, name) + QStringLiteral(")") + variable;
        return first ? bracketed : QStringLiteral(" + ") + bracketed;
    }
    const Rational k = c.data().back();
    const bool negative = k < 0;
    const Poly size = negative ? -c : c;
    QString magnitude = PolyText(size, name);
    if (power > 0 && Degree(size) == 0 && size[0] == 1) {
        magnitude.clear();
    } else if (power > 0 && Degree(size) == 0 && boost::multiprecision::denominator(size[0]) != 1) {
        magnitude = QStringLiteral("(") + magnitude + QStringLiteral(")");
    }
    const QString sign = first ? (negative ? QStringLiteral("-") : QString())
                               : (negative ? QStringLiteral(" - ") : QStringLiteral(" + "));
    return sign + magnitude + variable;
}

QString PolynomialFormula(const SymbolicGraph& graph)
{
    QString out = QStringLiteral("y = ");
    const int degree = static_cast<int>(graph.coefficients.size()) - 1;
    bool first = true;
    for (int i = 0; i <= degree; ++i) {
        const Poly& c = graph.coefficients[static_cast<std::size_t>(i)];
        if (c.is_zero()) {
            continue;
        }
        out += Term(c, degree - i, first, graph.parameter);
        first = false;
    }
    return first ? out + QStringLiteral("0") : out;
}

QString Relation(graphs::Relation relation)
{
    return relation == graphs::Relation::LessOrEqual ? QStringLiteral(" ≦ ") : QStringLiteral(" < ");
}

bool IsComparison(graphs::Relation relation)
{
    return relation == graphs::Relation::Less || relation == graphs::Relation::LessOrEqual;
}

// The domain as the graph's dialog took it, its bounds in the parameter's terms: "a ≦ x ≦ a + 1",
// "x > a"; as the answers write it at the current value where no bound holds the parameter.
QString DomainText(const GraphRecord& record, const SymbolicGraph& graph)
{
    const bool parametric = (graph.low && Degree(*graph.low) > 0) || (graph.high && Degree(*graph.high) > 0);
    if (!parametric || !record.domain || !record.domain->domainFlag) {
        return graphs::SolidDomainText(record);
    }
    const graphs::Domain& domain = *record.domain;
    const bool low = graph.low && IsComparison(domain.lower);
    const bool high = graph.high && IsComparison(domain.upper);
    const QChar a = graph.parameter;
    if (low && high) {
        return PolyText(*graph.low, a) + Relation(domain.lower) + QStringLiteral("x") +
               Relation(domain.upper) + PolyText(*graph.high, a);
    }
    if (low) {
        return QStringLiteral("x ") +
               (domain.lower == graphs::Relation::LessOrEqual ? QStringLiteral("≧ ") : QStringLiteral("> ")) +
               PolyText(*graph.low, a);
    }
    if (high) {
        return QStringLiteral("x") + Relation(domain.upper) + PolyText(*graph.high, a);
    }
    return QString();
}

QString Heading(int index, const QString& formula, const QString& domain)
{
    QString out = QStringLiteral("グラフ%1: ").arg(index + 1) + formula;
    if (!domain.isEmpty()) {
        out += QStringLiteral(" (") + domain + QStringLiteral(")");
    }
    return out;
}

QString Point(const QString& x, const QString& y)
{
    return QStringLiteral("(") + x + QStringLiteral(", ") + y + QStringLiteral(")");
}

// (x - p)^2 for p in the parameter's terms: "(x - a)^2", "(x + 2a)^2", "(x - (a + 1))^2", "x^2";
// the same with y.
QString ShiftedSquare(const Poly& p, QChar name, QChar variable = QLatin1Char('x'))
{
    if (p.is_zero()) {
        return QString(variable) + QStringLiteral("^2");
    }
    const int terms = static_cast<int>(std::count_if(p.data().begin(), p.data().end(),
                                                     [](const Rational& k) { return k != 0; }));
    QString inner;
    if (terms > 1) {
        inner = QString(variable) + QStringLiteral(" - (") + PolyText(p, name) + QStringLiteral(")");
    } else if (p.data().back() < 0) {
        inner = QString(variable) + QStringLiteral(" + ") + PolyText(-p, name);
    } else {
        inner = QString(variable) + QStringLiteral(" - ") + PolyText(p, name);
    }
    return QStringLiteral("(") + inner + QStringLiteral(")^2");
}

// y = A (x - p)^2 + q for a constant A.
QString StandardForm(const Rational& a, const Poly& p, const Poly& q, QChar name)
{
    QString out = QStringLiteral("y = ");
    if (a < 0) {
        out += QStringLiteral("-");
    }
    const Rational size = boost::multiprecision::abs(a);
    if (size != 1) {
        const QString number = graphs::Value(size).text();
        out += boost::multiprecision::denominator(size) == 1 ? number
                                                             : QStringLiteral("(") + number + QStringLiteral(")");
    }
    out += ShiftedSquare(p, name);
    if (!q.is_zero()) {
        out += Joined(PolyText(q, name));
    }
    return out;
}

class AnswerWriter {
public:
    AnswerWriter(const GraphRecord& record, const Parameters& parameters, const SymbolicGraph& graph)
        : record_(record), parameters_(parameters), graph_(graph), name_(graph.parameter),
          atValue_(QStringLiteral(" (") + AtValueText(QString(name_), parameters) + QStringLiteral(")"))
    {
        const bool linear = graph.kind == Kind::Linear;
        a_ = linear ? Poly() : graph.coefficients[0];
        b_ = graph.coefficients[linear ? 0 : 1];
        c_ = graph.coefficients[linear ? 1 : 2];
    }

    FactLine line(const Fact& fact) const
    {
        if (const std::optional<QString> value = inTerms(fact.kind)) {
            return {fact.name + QStringLiteral(": ") + *value, {}};
        }
        if (fact.kind == FactKind::Maximum || fact.kind == FactKind::Minimum) {
            if (std::optional<FactLine> cases = extremes(fact)) {
                return *cases;
            }
        }
        return {fact.name + QStringLiteral(": ") + fact.value + atValue_, {}};
    }

private:
    // The fact's value in the parameter's terms, where it has an exact form there.
    std::optional<QString> inTerms(FactKind kind) const
    {
        const bool quadratic = !a_.is_zero();
        const bool constantA = Degree(a_) == 0;
        switch (kind) {
        case FactKind::Slope:
            return quadratic ? std::nullopt : std::optional(PolyText(b_, name_));
        case FactKind::YIntercept:
            return Point(QStringLiteral("0"), PolyText(c_, name_));
        case FactKind::XIntercept:
            if (quadratic || Degree(b_) != 0) {
                return std::nullopt;
            }
            return Point(Quotient(-c_, b_).text(name_), QStringLiteral("0"));
        case FactKind::Vertex:
            if (!quadratic) {
                return std::nullopt;
            }
            return Point(Quotient(-b_, Constant(2) * a_).text(name_),
                         Quotient(Constant(4) * a_ * c_ - b_ * b_, Constant(4) * a_).text(name_));
        case FactKind::Axis:
            if (!quadratic) {
                return std::nullopt;
            }
            return QStringLiteral("x = ") + Quotient(-b_, Constant(2) * a_).text(name_);
        case FactKind::StandardForm:
            if (!quadratic || !constantA) {
                return std::nullopt;
            }
            return StandardForm(a_[0], Quotient(-b_, Constant(2) * a_).numerator(),
                                Quotient(Constant(4) * a_ * c_ - b_ * b_, Constant(4) * a_).numerator(),
                                name_);
        case FactKind::Convexity:
            if (!quadratic || !constantA) {
                return std::nullopt;
            }
            return a_[0] > 0 ? QStringLiteral("下に凸") : QStringLiteral("上に凸");
        default:
            break;
        }
        return std::nullopt;
    }

    std::optional<FactLine> extremes(const Fact& fact) const
    {
        const Extreme which = fact.kind == FactKind::Maximum ? Extreme::Maximum : Extreme::Minimum;
        const std::optional<std::vector<ExtremeCase>> cases = ExtremeCases(record_, parameters_, which);
        if (!cases || cases->empty()) {
            return std::nullopt;
        }
        if (cases->size() == 1) {
            return FactLine{fact.name + QStringLiteral(": ") + CaseText(cases->front(), name_), {}};
        }
        FactLine out{fact.name + QStringLiteral(":"), {}};
        const graphs::Value now(Find(parameters_, name_)->value);
        for (const ExtremeCase& c : *cases) {
            out.cases.push_back({CaseText(c, name_), c.range.contains(now)});
        }
        return out;
    }

    const GraphRecord& record_;
    const Parameters& parameters_;
    const SymbolicGraph& graph_;
    QChar name_;
    QString atValue_;
    Poly a_, b_, c_;
};

GraphAnswer AnswerOf(int index, const GraphRecord& record, const Parameters& parameters,
                     const std::vector<Fact>& facts, const QString& formula)
{
    GraphAnswer answer;
    const std::optional<SymbolicGraph> graph = SymbolicOf(record, parameters);
    const bool inClass = graph && (graph->kind == Kind::Linear || graph->kind == Kind::Quadratic);
    const QString domain = graph ? DomainText(record, *graph) : graphs::SolidDomainText(record);
    answer.heading = Heading(index, graph && IsPolynomial(graph->kind) ? PolynomialFormula(*graph) : formula, domain);
    if (!inClass) {
        answer.atValue = AtValueText(ParametersUsed(record, parameters), parameters);
        for (const Fact& fact : facts) {
            answer.facts.push_back({fact.name + QStringLiteral(": ") + fact.value, {}});
        }
        return answer;
    }
    const AnswerWriter writer(record, parameters, *graph);
    for (const Fact& fact : facts) {
        answer.facts.push_back(writer.line(fact));
    }
    return answer;
}

}  // namespace

QString AtValueText(const QString& letters, const Parameters& parameters)
{
    QStringList values;
    for (const QChar name : letters) {
        if (const Parameter* parameter = Find(parameters, name)) {
            values << QString(name) + QStringLiteral(" = ") + ExactText(parameter->value);
        }
    }
    return values.join(QStringLiteral(", ")) + QStringLiteral(" のとき");
}

std::optional<QString> FormulaInTerms(const GraphRecord& record, const Parameters& parameters)
{
    const std::optional<SymbolicGraph> graph = SymbolicOf(record, parameters);
    if (graph && graph->kind == Kind::Circle) {
        const std::vector<Poly>& k = graph->coefficients;
        return ShiftedSquare(k[1], graph->parameter) + QStringLiteral(" + ") +
               ShiftedSquare(k[2], graph->parameter, QLatin1Char('y')) + QStringLiteral(" = ") +
               PolyText(k[0] * k[0], graph->parameter);
    }
    if (!graph || !IsPolynomial(graph->kind)) {
        return std::nullopt;
    }
    return PolynomialFormula(*graph);
}

QString DomainInTerms(const GraphRecord& record, const Parameters& parameters)
{
    const std::optional<SymbolicGraph> graph = SymbolicOf(record, parameters);
    return graph ? DomainText(record, *graph) : graphs::SolidDomainText(record);
}

std::vector<std::optional<GraphAnswer>> ParametricAnswers(const graphs::GraphRecords& records,
                                                          const Parameters& parameters,
                                                          const graphs::Answers& answers,
                                                          const QStringList& formulas)
{
    std::vector<std::optional<GraphAnswer>> out;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (ParametersUsed(records[i], parameters).isEmpty() || i >= answers.facts.size()) {
            out.emplace_back();
            continue;
        }
        const int index = static_cast<int>(i);
        out.push_back(AnswerOf(index, records[i], parameters, answers.facts[i], formulas.value(index)));
    }
    return out;
}

QString IntersectionsAtValue(const graphs::GraphRecords& records, const Parameters& parameters)
{
    if (records.size() < 2) {
        return QString();
    }
    QString letters;
    for (const Parameter& parameter : parameters) {
        for (const GraphRecord& record : records) {
            if (ParametersUsed(record, parameters).contains(parameter.name) && !letters.contains(parameter.name)) {
                letters += parameter.name;
            }
        }
    }
    return letters.isEmpty() ? QString() : AtValueText(letters, parameters);
}

QString ParametricReport(const graphs::GraphRecords& records, const Parameters& parameters,
                         const graphs::Answers& answers, const QStringList& formulas)
{
    const std::vector<std::optional<GraphAnswer>> parametric =
        ParametricAnswers(records, parameters, answers, formulas);
    if (std::none_of(parametric.begin(), parametric.end(), [](const auto& a) { return a.has_value(); })) {
        return graphs::FactsReport(records, answers, formulas);
    }
    QString out;
    const auto line = [&out](const QString& text) { out += text + QLatin1Char('\n'); };
    for (std::size_t i = 0; i < records.size() && i < answers.facts.size(); ++i) {
        if (!parametric[i]) {
            const int index = static_cast<int>(i);
            line(graphs::GraphLine(index, records[i], formulas.value(index)));
            for (const Fact& fact : answers.facts[i]) {
                line(fact.name + QStringLiteral(": ") + fact.value);
            }
            continue;
        }
        line(parametric[i]->heading);
        if (!parametric[i]->atValue.isEmpty()) {
            line(parametric[i]->atValue);
        }
        for (const FactLine& fact : parametric[i]->facts) {
            line(fact.text);
            for (const CaseLine& c : fact.cases) {
                line(QStringLiteral("  ") + c.text);
            }
        }
    }
    if (records.size() >= 2) {
        line(QStringLiteral("交点"));
        const QString atValue = IntersectionsAtValue(records, parameters);
        if (!atValue.isEmpty()) {
            line(atValue);
        }
        for (const graphs::Intersection& pair : answers.intersections) {
            line(graphs::PairLine(pair));
        }
    }
    return out;
}

}  // namespace parameters
