// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CaseAnalysis.h"

#include "FactPoint.h"
#include "ParametricRecord.h"
#include "SolidDomain.h"
#include "Symbolic.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace parameters {

namespace {

using graphs::GraphRecord;
using graphs::Value;

// Equal values, with a little room where one of them is known only approximately.
int Order(const Value& x, const Value& y)
{
    const Value difference = x - y;
    if (difference.isExact()) {
        return difference.sign();
    }
    const double dx = x.toDouble();
    const double dy = y.toDouble();
    if (std::fabs(dx - dy) <= 1e-9 * std::max({1.0, std::fabs(dx), std::fabs(dy)})) {
        return 0;
    }
    return dx < dy ? -1 : 1;
}

bool Same(const Value& x, const Value& y) { return Order(x, y) == 0; }

// The x over which the curve is solid at one value of the parameter; `bounded` is false where the
// whole curve is solid.
struct Span {
    bool bounded = true;
    bool empty = false;
    std::optional<Value> low;
    std::optional<Value> high;
    bool lowClosed = false;
    bool highClosed = false;

    bool contains(const Value& x) const
    {
        if (empty) {
            return false;
        }
        if (low && (Order(x, *low) < 0 || (Same(x, *low) && !lowClosed))) {
            return false;
        }
        return !(high && (Order(x, *high) > 0 || (Same(x, *high) && !highClosed)));
    }
};

enum class Candidate { Low, High, Vertex };

// What the extreme is at one value of the parameter.
struct Found {
    enum class Kind { None, All, Points };
    Kind kind = Kind::None;
    Value value;
    std::vector<Value> places;          // ascending, distinct
    std::vector<Candidate> candidates;  // every candidate taking the value
};

// The answer over an open interval of the parameter, in its terms.
struct Formula {
    Found::Kind kind = Found::Kind::None;
    Quotient value;
    std::vector<Quotient> places;  // ascending at the interval's sample
    bool atVertex = false;

    bool operator==(const Formula& other) const
    {
        if (kind != other.kind || !(value == other.value) || places.size() != other.places.size()) {
            return false;
        }
        return std::all_of(places.begin(), places.end(), [&](const Quotient& p) {
            return std::find(other.places.begin(), other.places.end(), p) != other.places.end();
        });
    }
};

// The function y = A x^2 + B x + C and its domain, in terms of the parameter.
class Problem {
public:
    Problem(const GraphRecord& record, const Parameters& parameters, const SymbolicGraph& graph,
            Extreme which)
        : record_(record), parameters_(parameters), name_(graph.parameter),
          direction_(which == Extreme::Maximum ? 1 : -1)
    {
        const bool linear = graph.kind == graphs::Kind::Linear;
        a_ = linear ? Poly() : graph.coefficients[0];
        b_ = graph.coefficients[linear ? 0 : 1];
        c_ = graph.coefficients[linear ? 1 : 2];
        low_ = graph.low;
        high_ = graph.high;
    }

    QChar name() const { return name_; }

    // Where the answer's shape may change: the zeros of A and B, of where the vertex meets a
    // bound, of where the two bounds give the same value, and of where the bounds cross.
    std::vector<Value> boundaries() const
    {
        std::vector<Poly> critical{a_, b_};
        const auto addBound = [&](const std::optional<Poly>& bound) {
            if (bound && !a_.is_zero()) {
                critical.push_back(Constant(2) * a_ * *bound + b_);
            }
        };
        addBound(low_);
        addBound(high_);
        if (low_ && high_) {
            critical.push_back(valueAt(*low_) - valueAt(*high_));
            critical.push_back(*high_ - *low_);
        }
        std::vector<Value> out;
        for (const Poly& p : critical) {
            for (const Value& zero : Zeros(p)) {
                if (std::none_of(out.begin(), out.end(), [&](const Value& v) { return Same(v, zero); })) {
                    out.push_back(zero);
                }
            }
        }
        std::sort(out.begin(), out.end(), [](const Value& x, const Value& y) { return Order(x, y) < 0; });
        return out;
    }

    // The domain the draw draws solid at a rational value of the parameter.
    Span spanAt(const Rational& value) const
    {
        Parameters at = parameters_;
        Find(at, name_)->value = value;
        const std::optional<graphs::Interval> solid = graphs::SolidDomain(RecordAt(record_, at));
        Span span;
        if (!solid) {
            span.bounded = false;
            return span;
        }
        span.empty = solid->empty;
        if (solid->low) {
            span.low = Value(*solid->low);
        }
        if (solid->high) {
            span.high = Value(*solid->high);
        }
        span.lowClosed = solid->lowClosed;
        span.highClosed = solid->highClosed;
        return span;
    }

    // At a boundary that is no rational the bounds cannot be equal (they are linear with rational
    // coefficients), so the domain has the shape it has nearby, with the bounds' exact values.
    Span spanAt(const Value& value, const Rational& nearby) const
    {
        if (value.isRational()) {
            return spanAt(value.rationalPart());
        }
        Span span = spanAt(nearby);
        if (span.low && low_) {
            span.low = Evaluate(*low_, value);
        }
        if (span.high && high_) {
            span.high = Evaluate(*high_, value);
        }
        return span;
    }

    Found find(const Value& t, const Span& span) const
    {
        Found out;
        const Value a = Evaluate(a_, t);
        const Value b = Evaluate(b_, t);
        const Value c = Evaluate(c_, t);
        const Value d(direction_);
        if (span.empty) {
            return out;
        }
        if (a.sign() == 0 && b.sign() == 0) {
            out.kind = Found::Kind::All;
            out.value = c;
            return out;
        }
        const auto f = [&](const Value& x) { return (a * x + b) * x + c; };
        // An unbounded side where d f grows without bound.
        const bool noLow = !span.bounded || !span.low;
        const bool noHigh = !span.bounded || !span.high;
        if (a.sign() != 0 ? ((d * a).sign() > 0 && (noLow || noHigh))
                          : ((noHigh && (d * b).sign() > 0) || (noLow && (d * b).sign() < 0))) {
            return out;
        }
        std::vector<std::pair<Candidate, Value>> attained;
        if (span.bounded && span.low && span.lowClosed) {
            attained.emplace_back(Candidate::Low, *span.low);
        }
        if (span.bounded && span.high && span.highClosed) {
            attained.emplace_back(Candidate::High, *span.high);
        }
        if (a.sign() != 0 && (d * a).sign() < 0) {
            const Value vertex = -b / (Value(2) * a);
            if (!span.bounded || span.contains(vertex)) {
                attained.emplace_back(Candidate::Vertex, vertex);
            }
        }
        if (attained.empty()) {
            return out;
        }
        Value best = d * f(attained.front().second);
        for (const auto& [candidate, x] : attained) {
            if (Order(d * f(x), best) > 0) {
                best = d * f(x);
            }
        }
        // An open end whose value is above every attained one: approached, never attained.
        for (const auto& [end, closed] : {std::pair{span.low, span.lowClosed}, std::pair{span.high, span.highClosed}}) {
            if (span.bounded && end && !closed && Order(d * f(*end), best) > 0) {
                return out;
            }
        }
        out.kind = Found::Kind::Points;
        out.value = d * best;
        for (const auto& [candidate, x] : attained) {
            if (Same(d * f(x), best)) {
                out.candidates.push_back(candidate);
                // A structured binding is not captured by a lambda in every compiler the program
                // is built with (the browser's clang 14): a plain reference is.
                const Value& place = x;
                if (std::none_of(out.places.begin(), out.places.end(),
                                 [&](const Value& p) { return Same(p, place); })) {
                    out.places.push_back(place);
                }
            }
        }
        std::sort(out.places.begin(), out.places.end(),
                  [](const Value& x, const Value& y) { return Order(x, y) < 0; });
        return out;
    }

    // The answer found at a value inside an open interval, in the parameter's terms.
    Formula formula(const Found& found, const Value& t) const
    {
        Formula out;
        out.kind = found.kind;
        if (found.kind == Found::Kind::All) {
            out.value = Quotient(c_);
        }
        if (found.kind != Found::Kind::Points) {
            return out;
        }
        std::vector<std::pair<Value, Quotient>> places;
        for (const Candidate candidate : found.candidates) {
            const Quotient place = placeOf(candidate);
            out.atVertex = out.atVertex || candidate == Candidate::Vertex;
            if (std::none_of(places.begin(), places.end(), [&](const auto& p) { return p.second == place; })) {
                places.emplace_back(*place.at(t), place);
            }
        }
        std::sort(places.begin(), places.end(),
                  [](const auto& x, const auto& y) { return Order(x.first, y.first) < 0; });
        for (const auto& place : places) {
            out.places.push_back(place.second);
        }
        out.value = valueOf(found.candidates.front());
        return out;
    }

    // Whether the interval's answer still holds at a boundary: the same value, taken at the same
    // places.
    bool holds(const Formula& formula, const Found& found, const Value& t) const
    {
        if (formula.kind != found.kind) {
            return false;
        }
        if (formula.kind == Found::Kind::None) {
            return true;
        }
        const std::optional<Value> value = formula.value.at(t);
        if (!value || !Same(*value, found.value)) {
            return false;
        }
        if (formula.kind == Found::Kind::All) {
            return true;
        }
        std::vector<Value> places;
        for (const Quotient& place : formula.places) {
            const std::optional<Value> x = place.at(t);
            if (!x) {
                return false;
            }
            if (std::none_of(places.begin(), places.end(), [&](const Value& p) { return Same(p, *x); })) {
                places.push_back(*x);
            }
        }
        return places.size() == found.places.size() &&
               std::all_of(places.begin(), places.end(), [&](const Value& x) {
                   return std::any_of(found.places.begin(), found.places.end(),
                                      [&](const Value& p) { return Same(p, x); });
               });
    }

    QString text(const Formula& formula) const
    {
        switch (formula.kind) {
        case Found::Kind::None:
            return graphs::NoneText();
        case Found::Kind::All:
            return formula.value.text(name_) + QStringLiteral(" (すべてのx)");
        case Found::Kind::Points:
            break;
        }
        QStringList xs;
        for (const Quotient& place : formula.places) {
            xs << place.text(name_);
        }
        return formula.value.text(name_) + QStringLiteral(" (x = ") + xs.join(QStringLiteral(", ")) +
               QStringLiteral(")");
    }

    static QString text(const Found& found)
    {
        switch (found.kind) {
        case Found::Kind::None:
            return graphs::NoneText();
        case Found::Kind::All:
            return found.value.text() + QStringLiteral(" (すべてのx)");
        case Found::Kind::Points:
            break;
        }
        QStringList xs;
        for (const Value& x : found.places) {
            xs << x.text();
        }
        return found.value.text() + QStringLiteral(" (x = ") + xs.join(QStringLiteral(", ")) +
               QStringLiteral(")");
    }

private:
    Poly valueAt(const Poly& x) const { return (a_ * x + b_) * x + c_; }

    Quotient placeOf(Candidate candidate) const
    {
        switch (candidate) {
        case Candidate::Low:
            return Quotient(*low_);
        case Candidate::High:
            return Quotient(*high_);
        case Candidate::Vertex:
            break;
        }
        return Quotient(-b_, Constant(2) * a_);
    }

    Quotient valueOf(Candidate candidate) const
    {
        switch (candidate) {
        case Candidate::Low:
            return Quotient(valueAt(*low_));
        case Candidate::High:
            return Quotient(valueAt(*high_));
        case Candidate::Vertex:
            break;
        }
        // C - B^2 / (4A)
        return Quotient(Constant(4) * a_ * c_ - b_ * b_, Constant(4) * a_);
    }

    const GraphRecord& record_;
    const Parameters& parameters_;
    QChar name_;
    int direction_;
    Poly a_, b_, c_;
    std::optional<Poly> low_, high_;
};

// A rational strictly between two values (lo below hi).
Rational Between(const Value& lo, const Value& hi)
{
    if (lo.isRational() && hi.isRational()) {
        return (lo.rationalPart() + hi.rationalPart()) / 2;
    }
    double a = lo.toDouble();
    double b = hi.toDouble();
    for (int i = 0; i < 60; ++i) {
        const Rational m((a + b) / 2);
        const int below = Order(Value(m), lo);
        const int above = Order(Value(m), hi);
        if (below > 0 && above < 0) {
            return m;
        }
        (below <= 0 ? a : b) = m.convert_to<double>();
    }
    return Rational((a + b) / 2);
}

Rational Below(const Value& v) { return Rational(static_cast<long long>(std::floor(v.toDouble())) - 1); }
Rational Above(const Value& v) { return Rational(static_cast<long long>(std::ceil(v.toDouble())) + 1); }

bool FiniteAndModest(const Value& v) { return std::fabs(v.toDouble()) < 1e15; }

}  // namespace

bool ParameterRange::contains(const Value& value) const
{
    if (low && (Order(value, *low) < 0 || (Same(value, *low) && !lowClosed))) {
        return false;
    }
    return !(high && (Order(value, *high) > 0 || (Same(value, *high) && !highClosed)));
}

QString ParameterRange::text(QChar name) const
{
    const QString less = QStringLiteral(" < ");
    const QString atMost = QStringLiteral(" ≦ ");
    if (low && high && Same(*low, *high)) {
        return QString(name) + QStringLiteral(" = ") + low->text();
    }
    QString out;
    if (low) {
        out += low->text() + (lowClosed ? atMost : less);
    }
    if (low || high) {
        out += name;
    }
    if (high) {
        out += (highClosed ? atMost : less) + high->text();
    }
    return out;
}

std::optional<std::vector<ExtremeCase>> ExtremeCases(const GraphRecord& record,
                                                      const Parameters& parameters, Extreme which)
{
    const std::optional<SymbolicGraph> graph = SymbolicOf(record, parameters);
    if (!graph || (graph->kind != graphs::Kind::Linear && graph->kind != graphs::Kind::Quadratic) ||
        (graph->low && Degree(*graph->low) > 1) || (graph->high && Degree(*graph->high) > 1) ||
        !graphs::SolidDomain(RecordAt(record, parameters))) {
        return std::nullopt;
    }
    const Problem problem(record, parameters, *graph, which);
    const std::vector<Value> boundaries = problem.boundaries();
    if (!std::all_of(boundaries.begin(), boundaries.end(), FiniteAndModest)) {
        return std::nullopt;
    }

    // The open intervals between the boundaries, each with a rational inside it.
    std::vector<Rational> samples;
    if (boundaries.empty()) {
        samples.push_back(0);
    } else {
        samples.push_back(Below(boundaries.front()));
        for (std::size_t i = 0; i + 1 < boundaries.size(); ++i) {
            samples.push_back(Between(boundaries[i], boundaries[i + 1]));
        }
        samples.push_back(Above(boundaries.back()));
    }
    std::vector<Formula> intervals;
    for (const Rational& sample : samples) {
        const Value t(sample);
        intervals.push_back(problem.formula(problem.find(t, problem.spanAt(sample)), t));
    }

    std::vector<ExtremeCase> cases;
    ParameterRange open;  // the case being gathered, from its low end
    // Ends the case of the interval at r, which it includes or not; the next starts at r.
    const auto close = [&](std::size_t interval, const Value& r, bool includes, bool nextIncludes) {
        open.high = r;
        open.highClosed = includes;
        cases.push_back({open, problem.text(intervals[interval])});
        open = ParameterRange{r, nextIncludes, std::nullopt, false};
    };
    for (std::size_t k = 0; k < boundaries.size(); ++k) {
        const Value& r = boundaries[k];
        const Found at = problem.find(r, problem.spanAt(r, samples[k]));
        const Formula& left = intervals[k];
        const Formula& right = intervals[k + 1];
        const bool holdsLeft = problem.holds(left, at, r);
        const bool holdsRight = problem.holds(right, at, r);
        if (left == right && holdsLeft) {
            continue;
        }
        if (holdsLeft && (!holdsRight || !right.atVertex || left.atVertex)) {
            close(k, r, true, false);
        } else if (holdsRight) {
            close(k, r, false, true);
        } else {
            close(k, r, false, false);
            cases.push_back({ParameterRange{r, true, r, true}, Problem::text(at)});
        }
    }
    cases.push_back({open, problem.text(intervals.back())});
    return cases;
}

QString CaseText(const ExtremeCase& extremeCase, QChar name)
{
    const QString range = extremeCase.range.text(name);
    return range.isEmpty() ? extremeCase.answer : range + QStringLiteral(" のとき ") + extremeCase.answer;
}

}  // namespace parameters
