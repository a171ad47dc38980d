// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Locus.h"

#include <cmath>

namespace parameters {

namespace {

using graphs::Kind;

bool IsComparison(graphs::Relation relation)
{
    return relation == graphs::Relation::Less || relation == graphs::Relation::LessOrEqual;
}

// p(q(a)) for the polynomial p, highest power first, in x.
Poly Composed(const std::vector<Poly>& highestFirst, const Poly& q)
{
    Poly out;
    for (const Poly& c : highestFirst) {
        out = out * q + c;
    }
    return out;
}

bool Moves(const MovingPoint& point)
{
    return !point.x.isPolynomial() || !point.y.isPolynomial() || Degree(point.x.numerator()) > 0 ||
           Degree(point.y.numerator()) > 0;
}

std::optional<Poly> Bound(const graphs::GraphRecord& record, const SymbolicGraph& graph, KeyPoint point)
{
    if (!record.domain || !record.domain->domainFlag) {
        return std::nullopt;
    }
    const bool low = point == KeyPoint::LowEnd;
    const std::optional<Poly>& bound = low ? graph.low : graph.high;
    return bound && IsComparison(low ? record.domain->lower : record.domain->upper) ? bound : std::nullopt;
}

}  // namespace

QString KeyPointName(KeyPoint point)
{
    switch (point) {
    case KeyPoint::Vertex:
        return QStringLiteral("頂点");
    case KeyPoint::YIntercept:
        return QStringLiteral("y切片");
    case KeyPoint::XIntercept:
        return QStringLiteral("x切片");
    case KeyPoint::Centre:
        return QStringLiteral("中心");
    case KeyPoint::LowEnd:
        return QStringLiteral("定義域の左端");
    case KeyPoint::HighEnd:
        return QStringLiteral("定義域の右端");
    }
    return QString();
}

std::optional<MovingPoint> PointInTerms(const graphs::GraphRecord& record, const SymbolicGraph& graph,
                                        KeyPoint point)
{
    const std::vector<Poly>& k = graph.coefficients;
    const bool polynomial = graph.kind == Kind::Linear || graph.kind == Kind::Quadratic || graph.kind == Kind::Cubic;
    switch (point) {
    case KeyPoint::Vertex: {
        if (graph.kind != Kind::Quadratic || k[0].is_zero()) {
            return std::nullopt;
        }
        const Poly& a = k[0];
        const Poly& b = k[1];
        const Poly& c = k[2];
        return MovingPoint{Quotient(-b, Constant(2) * a), Quotient(Constant(4) * a * c - b * b, Constant(4) * a)};
    }
    case KeyPoint::YIntercept:
        if (!polynomial) {
            return std::nullopt;
        }
        return MovingPoint{Quotient(Poly()), Quotient(k.back())};
    case KeyPoint::XIntercept:
        // A line's: where its slope is a non-zero constant, so that it always has one.
        if (graph.kind != Kind::Linear || Degree(k[0]) != 0) {
            return std::nullopt;
        }
        return MovingPoint{Quotient(-k[1], k[0]), Quotient(Poly())};
    case KeyPoint::Centre:
        if (graph.kind == Kind::Circle) {
            return MovingPoint{Quotient(k[1]), Quotient(k[2])};
        }
        if (graph.kind == Kind::Ellipse) {
            return MovingPoint{Quotient(k[2]), Quotient(k[3])};
        }
        return std::nullopt;
    case KeyPoint::LowEnd:
    case KeyPoint::HighEnd: {
        const std::optional<Poly> bound = polynomial ? Bound(record, graph, point) : std::nullopt;
        if (!bound) {
            return std::nullopt;
        }
        return MovingPoint{Quotient(*bound), Quotient(Composed(k, *bound))};
    }
    }
    return std::nullopt;
}

std::vector<KeyPoint> MovingKeyPoints(const graphs::GraphRecord& record, const SymbolicGraph& graph)
{
    std::vector<KeyPoint> out;
    for (const KeyPoint point : {KeyPoint::Vertex, KeyPoint::Centre, KeyPoint::YIntercept, KeyPoint::XIntercept,
                                 KeyPoint::LowEnd, KeyPoint::HighEnd}) {
        const std::optional<MovingPoint> moving = PointInTerms(record, graph, point);
        if (moving && Moves(*moving)) {
            out.push_back(point);
        }
    }
    return out;
}

std::optional<QString> LocusEquation(const MovingPoint& point)
{
    if (!Moves(point) || !point.x.isPolynomial() || !point.y.isPolynomial()) {
        return std::nullopt;
    }
    const Poly& x = point.x.numerator();
    const Poly& y = point.y.numerator();
    if (Degree(x) <= 0) {
        return QStringLiteral("x = ") + PolyText(x, QLatin1Char('x'));
    }
    if (Degree(x) != 1) {
        return std::nullopt;
    }
    // a = (x - p0) / p1, put into y.
    const Rational p0 = x[0];
    const Rational p1 = x[1];
    const Poly a(std::vector<Rational>{-p0 / p1, 1 / p1});
    std::vector<Poly> highestFirst;
    for (int power = Degree(y); power >= 0; --power) {
        highestFirst.push_back(Constant(y[static_cast<std::size_t>(power)]));
    }
    return QStringLiteral("y = ") + PolyText(Composed(highestFirst, a), QLatin1Char('x'));
}

std::vector<std::vector<QPointF>> LocusPath(const MovingPoint& point, const Parameter& parameter)
{
    std::vector<std::vector<QPointF>> out(1);
    const int last = LastPosition(parameter);
    const int samples = std::min(last, kLocusSamples);
    const Rational span = parameter.maximum - parameter.minimum;
    const auto valueAt = [&](int i) {
        return samples == last ? ValueAt(parameter, i) : parameter.minimum + span * i / samples;
    };
    // The sign of the denominators, so that a pole between two samples breaks the path too.
    const auto sign = [](const Quotient& q, const Rational& value) {
        return Evaluate(q.denominator(), graphs::Value(value)).toDouble() > 0;
    };
    std::optional<std::pair<bool, bool>> signs;
    for (int i = 0; i <= samples; ++i) {
        const Rational value = valueAt(i);
        const std::optional<graphs::Value> x = point.x.at(graphs::Value(value));
        const std::optional<graphs::Value> y = point.y.at(graphs::Value(value));
        const std::pair<bool, bool> now{sign(point.x, value), sign(point.y, value)};
        const bool pole = !x || !y || (signs && *signs != now);
        signs = now;
        if (pole && !out.back().empty()) {
            out.emplace_back();
        }
        if (!x || !y) {
            continue;
        }
        const QPointF p(x->toDouble(), y->toDouble());
        if (std::isfinite(p.x()) && std::isfinite(p.y())) {
            out.back().push_back(p);
        }
    }
    if (out.back().empty()) {
        out.pop_back();
    }
    return out;
}

}  // namespace parameters
