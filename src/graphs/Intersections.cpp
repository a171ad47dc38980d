// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Intersections.h"

#include "ConicShape.h"
#include "IntegerPolynomial.h"
#include "PointList.h"
#include "Polynomial.h"
#include "RealRoots.h"
#include "SolidDomain.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace graphs {

namespace {

// The least common multiple of the denominators.
Integer Common(const std::vector<Rational>& values)
{
    Integer l = 1;
    for (const Rational& v : values) {
        const Integer& d = boost::multiprecision::denominator(v);
        if (d != 1 && l % d != 0) {
            l = CommonMultiple(l, d);
        }
    }
    return l;
}

// d p with d = Common(p's coefficients): integers, lowest power first.
IntegerPolynomial IntegerMultiple(const Polynomial& p)
{
    const Integer d = Common(p.coefficients());
    IntegerPolynomial out;
    for (const Rational& c : p.coefficients()) {
        out.push_back(boost::multiprecision::numerator(c) * (d / boost::multiprecision::denominator(c)));
    }
    return out;
}

// xx X^2 + yy Y^2 + x X + y Y + c = 0: every conic the program draws, its axes parallel to the
// coordinate axes.
struct ConicForm {
    Rational xx, yy, x, y, c;

    Rational operator()(const Rational& px, const Rational& py) const
    {
        return xx * px * px + yy * py * py + x * px + y * py + c;
    }
    // The same conic with the roles of X and Y exchanged.
    ConicForm swapped() const { return {yy, xx, y, x, c}; }
    // A positive multiple of G(X, g(X)), the conic along the curve Y = g(X): the same roots,
    // worked out in integers, since fractions of large numbers cost a common divisor at every
    // step.
    Polynomial along(const Polynomial& g) const
    {
        // With G = d g and the conic's coefficients times L all integers, d^2 L G(X, g(X)) =
        // d^2 xx' X^2 + yy' G^2 + d^2 x' X + d y' G + d^2 c'.
        const IntegerPolynomial scaled = IntegerMultiple(g);
        const Integer d = Common(g.coefficients());
        const Integer l = Common({xx, yy, x, y, c});
        const auto whole = [&l](const Rational& r) {
            return boost::multiprecision::numerator(r) * (l / boost::multiprecision::denominator(r));
        };
        const Integer d2 = d * d;
        std::vector<Integer> out(std::max<std::size_t>(3, 2 * scaled.size()), Integer(0));
        for (std::size_t i = 0; i < scaled.size(); ++i) {
            for (std::size_t j = 0; j < scaled.size(); ++j) {
                out[i + j] += whole(yy) * scaled[i] * scaled[j];
            }
            out[i] += d * whole(y) * scaled[i];
        }
        out[2] += d2 * whole(xx);
        out[1] += d2 * whole(x);
        out[0] += d2 * whole(c);
        return Polynomial(std::vector<Rational>(out.begin(), out.end()));
    }
    // G(h, Y) as a polynomial in Y, for a rational h.
    Polynomial acrossAt(const Rational& h) const
    {
        return Polynomial({xx * h * h + x * h + c, y, yy});
    }
};

// A graph as the intersection code sees it.
struct Curve {
    enum class Type { Function, Vertical, Conic, Point } type = Type::Function;
    Polynomial f;                   // Function: y = f(x)
    std::optional<Interval> domain;  // Function: the solid domain
    Rational h;                     // Vertical: x = h
    ConicForm conic;                // Conic
    Rational px, py;                // Point (a circle of radius 0), and a conic's centre
    Rational semiX, semiY;          // Conic: its semi-axes

    bool outside(const Value& x) const { return type == Type::Function && domain && !domain->contains(x); }
};

Curve CurveOf(const GraphRecord& record)
{
    Curve curve;
    switch (record.kind) {
    case Kind::Linear:
    case Kind::Quadratic:
    case Kind::Cubic:
        curve.f = Polynomial::FromHighestFirst(record.coefficients);
        curve.domain = SolidDomain(record);
        return curve;
    case Kind::VerticalLine:
        curve.type = Curve::Type::Vertical;
        curve.h = CoefficientOf(record, 0);
        return curve;
    case Kind::Circle:
    case Kind::Ellipse:
        break;
    }
    const ConicShape shape = ConicShapeOf(record);
    curve.semiX = shape.semiX;
    curve.semiY = shape.semiY;
    curve.px = shape.centreX;
    curve.py = shape.centreY;
    if (curve.semiX == 0 || curve.semiY == 0) {
        curve.type = Curve::Type::Point;
        return curve;
    }
    curve.type = Curve::Type::Conic;
    // B^2 (X - p)^2 + A^2 (Y - q)^2 - A^2 B^2
    const Rational a2 = curve.semiX * curve.semiX;
    const Rational b2 = curve.semiY * curve.semiY;
    curve.conic = {b2, a2, -2 * b2 * curve.px, -2 * a2 * curve.py,
                   b2 * curve.px * curve.px + a2 * curve.py * curve.py - a2 * b2};
    return curve;
}

Touch TouchOf(int multiplicity) { return multiplicity > 1 ? Touch::Graph : Touch::No; }

// The points (x, g(x)) at the roots x of p.
std::vector<FactPoint> AlongRoots(const Polynomial& p, const Polynomial& g, bool swap)
{
    std::vector<FactPoint> points;
    if (p.isZero()) {
        return points;
    }
    RootImages images(g, p);
    for (const Root& root : RealRoots(p)) {
        const Value other = images.at(root.x);
        points.push_back(swap ? MakePoint(other, root.x, TouchOf(root.multiplicity))
                              : MakePoint(root.x, other, TouchOf(root.multiplicity)));
    }
    return points;
}

// The points of the conic above x (a value), where y solves yy y^2 + y_ y + c(x) = 0.
void ConicAbove(const ConicForm& g, const Value& x, int xMultiplicity, std::vector<FactPoint>& out)
{
    if (x.isRational()) {
        for (const Root& root : RealRoots(g.acrossAt(x.rationalPart()))) {
            const int multiplicity = std::max(xMultiplicity, root.multiplicity);
            out.push_back(MakePoint(x, root.x, TouchOf(multiplicity)));
        }
        return;
    }
    const Value c = Value(g.xx) * x * x + Value(g.x) * x + Value(g.c);
    const Value discriminant = Value(g.y * g.y) - Value(4 * g.yy) * c;
    if (discriminant.sign() < 0) {
        return;
    }
    const Value half(1 / (2 * g.yy));
    if (discriminant.sign() == 0) {
        out.push_back(MakePoint(x, Value(-g.y) * half, Touch::Graph));
        return;
    }
    // y = (-y_ ± √D) / (2 yy) with D = d0 + d1√n: a root of ((2 yy y + y_)^2 - d0)^2 - d1^2 n,
    // which may still have an exact form (D may be a square in the field of x).
    const Polynomial shifted({g.y, 2 * g.yy});
    const Polynomial square = shifted * shifted - Polynomial({discriminant.rationalPart()});
    const Polynomial quartic = square * square -
                               Polynomial({discriminant.surdCoefficient() * discriminant.surdCoefficient() *
                                           Rational(discriminant.radicand())});
    const Value root = SquareRootOf(discriminant);
    for (const int sign : {-1, 1}) {
        const Value y = discriminant.isRational()
                            ? Value::Surd(-g.y * half.rationalPart(), sign * half.rationalPart(),
                                          discriminant.rationalPart())
                            : AsRootOf((Value(-g.y) + Value(sign) * root) * half, quartic);
        out.push_back(MakePoint(x, y, TouchOf(xMultiplicity)));
    }
}

Intersection FunctionFunction(const Curve& a, const Curve& b)
{
    Intersection out;
    const Polynomial difference = a.f - b.f;
    if (difference.isZero()) {
        // One function: the graphs share the x that both draw solid.
        if (!a.domain && !b.domain) {
            out.coincide = true;
            return out;
        }
        const Interval shared = Common(a.domain.value_or(Interval{}), b.domain.value_or(Interval{}));
        if (shared.empty) {
            return out;
        }
        if (shared.low && shared.high && *shared.low == *shared.high) {
            out.points.push_back(MakePoint(*shared.low, a.f(*shared.low)));
            return out;
        }
        out.coincide = true;
        out.piece = shared;
        return out;
    }
    // y from the graph of lower degree.
    const Polynomial& lower = a.f.degree() <= b.f.degree() ? a.f : b.f;
    RootImages images(lower, difference);
    for (const Root& root : RealRoots(difference)) {
        FactPoint point = MakePoint(root.x, images.at(root.x), TouchOf(root.multiplicity));
        point.outsideDomain = a.outside(root.x) || b.outside(root.x);
        out.points.push_back(point);
    }
    return out;
}

Intersection FunctionVertical(const Curve& a, const Curve& v)
{
    Intersection out;
    FactPoint point = MakePoint(v.h, a.f(Value(v.h)));
    point.outsideDomain = a.outside(Value(v.h));
    out.points.push_back(point);
    return out;
}

Intersection FunctionConic(const Curve& a, const Curve& c)
{
    // y is exact wherever it has an exact form, even where x has none: a parabola and a circle
    // about its axis meet at y = (-1 ± √5)/2 while x is a root of an irreducible quartic.
    Intersection out;
    const Polynomial equation = c.conic.along(a.f);
    RootImages images(a.f, equation);
    for (const Root& root : RealRoots(equation)) {
        FactPoint point = MakePoint(root.x, images.at(root.x), TouchOf(root.multiplicity));
        point.outsideDomain = a.outside(root.x);
        out.points.push_back(point);
    }
    return out;
}

Intersection VerticalConic(const Curve& v, const Curve& c)
{
    Intersection out;
    ConicAbove(c.conic, Value(v.h), 1, out.points);
    return out;
}

Intersection ConicConic(const Curve& a, const Curve& b)
{
    Intersection out;
    const ConicForm& g1 = a.conic;
    const ConicForm& g2 = b.conic;
    if (a.px == b.px && a.py == b.py && a.semiX == b.semiX && a.semiY == b.semiY) {
        out.coincide = true;
        return out;
    }
    // Take Y^2 out: g2.yy g1 - g1.yy g2 = u X^2 + v X + k Y + w. With k != 0, Y = g(X) on every
    // common point, and each root of g1 along it is one point with its multiplicity.
    const auto eliminate = [](const ConicForm& p, const ConicForm& q) {
        return ConicForm{q.yy * p.xx - p.yy * q.xx, 0, q.yy * p.x - p.yy * q.x,
                         q.yy * p.y - p.yy * q.y, q.yy * p.c - p.yy * q.c};
    };
    for (const bool swap : {false, true}) {
        const ConicForm p = swap ? g1.swapped() : g1;
        const ConicForm q = swap ? g2.swapped() : g2;
        const ConicForm line = eliminate(p, q);
        if (line.y != 0) {
            const Polynomial g({-line.c / line.y, -line.x / line.y, -line.xx / line.y});
            out.points = AlongRoots(p.along(g), g, swap);
            return out;
        }
    }
    // Both eliminations leave X alone: the common points lie above the roots of u X^2 + v X + w.
    const ConicForm line = eliminate(g1, g2);
    const Polynomial h({line.c, line.x, line.xx});
    for (const Root& root : RealRoots(h)) {
        ConicAbove(g1, root.x, root.multiplicity, out.points);
    }
    return out;
}

// A circle of radius 0 meets a curve where its centre lies on it.
bool OnCurve(const Curve& curve, const Rational& x, const Rational& y)
{
    switch (curve.type) {
    case Curve::Type::Function:
        return curve.f(x) == y;
    case Curve::Type::Vertical:
        return curve.h == x;
    case Curve::Type::Conic:
        return curve.conic(x, y) == 0;
    case Curve::Type::Point:
        return curve.px == x && curve.py == y;
    }
    return false;
}

Intersection PointCurve(const Curve& point, const Curve& curve)
{
    Intersection out;
    if (curve.type == Curve::Type::Point && OnCurve(curve, point.px, point.py)) {
        out.coincide = true;
    } else if (OnCurve(curve, point.px, point.py)) {
        FactPoint p = MakePoint(point.px, point.py);
        p.outsideDomain = curve.outside(Value(point.px));
        out.points.push_back(p);
    }
    return out;
}

Intersection Ordered(const Curve& a, const Curve& b)
{
    using Type = Curve::Type;
    if (a.type == Type::Point) {
        return PointCurve(a, b);
    }
    if (a.type == Type::Function) {
        switch (b.type) {
        case Type::Function:
            return FunctionFunction(a, b);
        case Type::Vertical:
            return FunctionVertical(a, b);
        case Type::Conic:
            return FunctionConic(a, b);
        case Type::Point:
            break;
        }
    }
    if (a.type == Type::Vertical) {
        if (b.type == Type::Vertical) {
            Intersection out;
            out.coincide = a.h == b.h;
            return out;
        }
        return VerticalConic(a, b);
    }
    return ConicConic(a, b);
}

}  // namespace

QString Intersection::text() const
{
    if (coincide) {
        return piece ? QStringLiteral("一致 (") + IntervalText(*piece) + QStringLiteral(")") : QStringLiteral("一致");
    }
    return PointsText(points);
}

Intersection Intersect(const GraphRecord& first, const GraphRecord& second)
{
    const Curve a = CurveOf(first);
    const Curve b = CurveOf(second);
    // The order of the kinds: function, vertical line, conic; a point goes first.
    const auto rank = [](const Curve& c) {
        return c.type == Curve::Type::Point ? -1 : static_cast<int>(c.type);
    };
    // Two curves of one kind go in the order of their coefficients, so that a pair is solved the
    // same way whichever is asked first (where the numbers are too large to solve exactly, the
    // decimals may otherwise differ).
    const bool inOrder = rank(a) != rank(b) ? rank(a) < rank(b)
                                            : !std::lexicographical_compare(
                                                  second.coefficients.begin(), second.coefficients.end(),
                                                  first.coefficients.begin(), first.coefficients.end());
    Intersection out = inOrder ? Ordered(a, b) : Ordered(b, a);
    SortPoints(out.points);
    return out;
}

std::vector<Intersection> Intersections(const GraphRecords& records)
{
    std::vector<Intersection> out;
    for (std::size_t i = 0; i < records.size(); ++i) {
        for (std::size_t j = i + 1; j < records.size(); ++j) {
            Intersection pair = Intersect(records[i], records[j]);
            pair.first = static_cast<int>(i);
            pair.second = static_cast<int>(j);
            out.push_back(std::move(pair));
        }
    }
    return out;
}

}  // namespace graphs
