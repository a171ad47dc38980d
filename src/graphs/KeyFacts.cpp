// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyFacts.h"

#include "ConicShape.h"
#include "Polynomial.h"
#include "PointList.h"
#include "RealRoots.h"
#include "SolidDomain.h"

#include <QStringList>

#include <algorithm>

#include <optional>

namespace graphs {

namespace {

Fact TextFact(FactKind kind, const QString& name, const QString& value)
{
    return Fact{kind, name, value, {}};
}

Fact PointsFact(FactKind kind, const QString& name, std::vector<FactPoint> points)
{
    SortPoints(points);
    return Fact{kind, name, PointsText(points), std::move(points)};
}

// The facts of one polynomial graph, with its domain.
class PolynomialFacts {
public:
    PolynomialFacts(const Polynomial& f, const std::optional<Interval>& domain)
        : f_(f), domain_(domain)
    {
    }

    // (x, f(x)), marked where it lies outside the domain.
    FactPoint point(const Value& x, Touch touch = Touch::No) const { return point(x, f_(x), touch); }
    FactPoint point(const Value& x, const Value& y, Touch touch = Touch::No) const
    {
        FactPoint p = MakePoint(x, y, touch);
        p.outsideDomain = domain_ && !domain_->contains(x);
        return p;
    }

    Fact yIntercept() const
    {
        return PointsFact(FactKind::YIntercept, QStringLiteral("y切片"), {point(Value(0))});
    }

    Fact xIntercepts() const
    {
        const QString name = QStringLiteral("x切片");
        if (f_.isZero()) {
            return TextFact(FactKind::XIntercept, name, QStringLiteral("x軸と一致"));
        }
        std::vector<FactPoint> points;
        for (const Root& root : RealRoots(f_)) {
            points.push_back(point(root.x, 0, root.multiplicity > 1 ? Touch::Axis : Touch::No));
        }
        return PointsFact(FactKind::XIntercept, name, std::move(points));
    }

    // 最大値 and 最小値 over the domain, where there is one.
    void extremes(std::vector<Fact>& out) const
    {
        if (!domain_) {
            return;
        }
        out.push_back(extreme(FactKind::Maximum, QStringLiteral("最大値"), 1));
        out.push_back(extreme(FactKind::Minimum, QStringLiteral("最小値"), -1));
    }

private:
    // The largest value of direction * f over the domain, where it is attained.
    Fact extreme(FactKind kind, const QString& name, int direction) const
    {
        const Interval& domain = *domain_;
        if (domain.empty) {
            return TextFact(kind, name, NoneText());
        }
        if (f_.degree() < 1) {
            const QString value = Value(f_[0]).text() + QStringLiteral(" (すべてのx)");
            return TextFact(kind, name, value);
        }
        // Where f may take its extreme value: the closed ends and the critical points inside.
        std::vector<Value> attained;
        for (const Root& root : RealRoots(f_.derivative())) {
            if (domain.contains(root.x)) {
                attained.push_back(root.x);
            }
        }
        for (const auto& end : {domain.low, domain.high}) {
            if (end && domain.contains(Value(*end)) &&
                std::none_of(attained.begin(), attained.end(),
                             [&](const Value& x) { return x == Value(*end); })) {
                attained.push_back(Value(*end));
            }
        }
        // An unbounded side where direction * f grows without bound has no extreme value.
        const int leadingSign = f_.leading() > 0 ? direction : -direction;
        const bool oddDegree = f_.degree() % 2 == 1;
        if ((!domain.high && leadingSign > 0) ||
            (!domain.low && (oddDegree ? leadingSign < 0 : leadingSign > 0))) {
            return TextFact(kind, name, NoneText());
        }
        std::optional<Value> best;
        for (const Value& x : attained) {
            const Value y = Value(direction) * f_(x);
            if (!best || *best < y) {
                best = y;
            }
        }
        // An open end whose value is above every attained one: approached, never attained.
        for (const auto& end : {domain.low, domain.high}) {
            if (end && !domain.contains(Value(*end))) {
                const Value y = Value(direction) * f_(Value(*end));
                if (!best || *best < y) {
                    return TextFact(kind, name, NoneText());
                }
            }
        }
        if (!best) {
            return TextFact(kind, name, NoneText());
        }
        std::vector<FactPoint> points;
        for (const Value& x : attained) {
            if (Value(direction) * f_(x) == *best) {
                points.push_back(point(x));
            }
        }
        SortPoints(points);
        QStringList xs;
        for (const FactPoint& p : points) {
            xs << p.xText;
        }
        const QString value = (Value(direction) * *best).text() + QStringLiteral(" (x = ") +
                              xs.join(QStringLiteral(", ")) + QStringLiteral(")");
        return Fact{kind, name, value, std::move(points)};
    }

    const Polynomial& f_;
    const std::optional<Interval>& domain_;
};

// "(x - 1)^2", "(x + 3/2)^2" or "x^2".
QString ShiftedSquare(const Rational& p)
{
    if (p == 0) {
        return QStringLiteral("x^2");
    }
    return QStringLiteral("(x ") + (p > 0 ? QStringLiteral("- ") : QStringLiteral("+ ")) +
           Value(boost::multiprecision::abs(p)).text() + QStringLiteral(")^2");
}

// "y = a(x - p)^2 + q" as a textbook writes it: "y = 2(x - 1)^2 + 1", "y = -x^2 + 4",
// "y = (1/10)(x - 3/2)^2 - 9/40": a coefficient that is no integer stands in brackets, so that
// it is not read as dividing what follows.
QString StandardForm(const Rational& a, const Rational& p, const Rational& q)
{
    QString out = QStringLiteral("y = ");
    if (a < 0) {
        out += QStringLiteral("-");
    }
    if (boost::multiprecision::abs(a) != 1) {
        const QString coefficient = Value(boost::multiprecision::abs(a)).text();
        const bool whole = std::all_of(coefficient.begin(), coefficient.end(), [](QChar c) { return c.isDigit(); });
        out += whole ? coefficient : QStringLiteral("(") + coefficient + QStringLiteral(")");
    }
    out += ShiftedSquare(p);
    if (q != 0) {
        out += (q > 0 ? QStringLiteral(" + ") : QStringLiteral(" - ")) + Value(boost::multiprecision::abs(q)).text();
    }
    return out;
}

void LinearFacts(const PolynomialFacts& facts, const Polynomial& f, std::vector<Fact>& out)
{
    out.push_back(TextFact(FactKind::Slope, QStringLiteral("傾き"), Value(f[1]).text()));
    out.push_back(facts.yIntercept());
    out.push_back(facts.xIntercepts());
}

void QuadraticFacts(const PolynomialFacts& facts, const Polynomial& f, std::vector<Fact>& out)
{
    const Rational a = f[2];
    const Rational p = -f[1] / (2 * a);
    const Rational q = f(p);
    out.push_back(PointsFact(FactKind::Vertex, QStringLiteral("頂点"), {facts.point(Value(p))}));
    out.push_back(TextFact(FactKind::Axis, QStringLiteral("軸"), QStringLiteral("x = ") + Value(p).text()));
    out.push_back(TextFact(FactKind::StandardForm, QStringLiteral("標準形"), StandardForm(a, p, q)));
    out.push_back(TextFact(FactKind::Convexity, QStringLiteral("凸の向き"),
                           a > 0 ? QStringLiteral("下に凸") : QStringLiteral("上に凸")));
    out.push_back(facts.yIntercept());
    out.push_back(facts.xIntercepts());
}

void CubicFacts(const PolynomialFacts& facts, const Polynomial& f, std::vector<Fact>& out)
{
    out.push_back(facts.yIntercept());
    out.push_back(facts.xIntercepts());
    // Two distinct critical points exactly when b^2 - 3ac > 0; the first is the maximum for
    // a > 0.
    std::vector<FactPoint> maximum;
    std::vector<FactPoint> minimum;
    const std::vector<Root> critical = RealRoots(f.derivative());
    if (critical.size() == 2) {
        const bool rising = f.leading() > 0;
        maximum.push_back(facts.point(critical[rising ? 0 : 1].x));
        minimum.push_back(facts.point(critical[rising ? 1 : 0].x));
    }
    out.push_back(PointsFact(FactKind::LocalMaximum, QStringLiteral("極大"), std::move(maximum)));
    out.push_back(PointsFact(FactKind::LocalMinimum, QStringLiteral("極小"), std::move(minimum)));
    const Rational inflection = -f[2] / (3 * f[3]);
    out.push_back(
        PointsFact(FactKind::Inflection, QStringLiteral("変曲点"), {facts.point(Value(inflection))}));
}

std::vector<Fact> PolynomialGraphFacts(const GraphRecord& record)
{
    const Polynomial f = Polynomial::FromHighestFirst(record.coefficients);
    const std::optional<Interval> domain = SolidDomain(record);
    const PolynomialFacts facts(f, domain);
    std::vector<Fact> out;
    if (f.degree() <= 1) {
        LinearFacts(facts, f, out);
    } else if (f.degree() == 2) {
        QuadraticFacts(facts, f, out);
    } else {
        CubicFacts(facts, f, out);
    }
    facts.extremes(out);
    return out;
}

// Where a conic meets an axis: the points whose coordinate t along the axis solves
// (t - centre)^2 = square, the other coordinate being 0.
std::vector<FactPoint> AxisPoints(const Rational& centre, const Rational& square, bool onXAxis)
{
    std::vector<FactPoint> points;
    if (square < 0) {
        return points;
    }
    const Touch touch = square == 0 ? Touch::Axis : Touch::No;
    for (const int sign : {-1, 1}) {
        const Value t = Value::Surd(centre, sign, square);
        points.push_back(onXAxis ? MakePoint(t, Value(0), touch) : MakePoint(Value(0), t, touch));
        if (square == 0) {
            break;
        }
    }
    return points;
}

std::vector<Fact> ConicFacts(const GraphRecord& record)
{
    const bool circle = record.kind == Kind::Circle;
    const auto [semiX, semiY, p, q] = ConicShapeOf(record);
    std::vector<Fact> out;
    out.push_back(PointsFact(FactKind::Centre, QStringLiteral("中心"), {MakePoint(p, q)}));
    if (circle) {
        out.push_back(TextFact(FactKind::Radius, QStringLiteral("半径"), Value(semiX).text()));
    } else {
        out.push_back(PointsFact(FactKind::Vertices, QStringLiteral("頂点"),
                                 {MakePoint(Rational(p - semiX), q), MakePoint(Rational(p + semiX), q),
                                  MakePoint(p, Rational(q - semiY)), MakePoint(p, Rational(q + semiY))}));
        std::vector<FactPoint> foci;
        const Rational gap = semiX * semiX - semiY * semiY;
        if (gap > 0) {
            foci = {MakePoint(Value::Surd(p, -1, gap), q), MakePoint(Value::Surd(p, 1, gap), q)};
        } else if (gap < 0) {
            foci = {MakePoint(p, Value::Surd(q, -1, -gap)), MakePoint(p, Value::Surd(q, 1, -gap))};
        } else {
            foci = {MakePoint(p, q)};
        }
        out.push_back(PointsFact(FactKind::Foci, QStringLiteral("焦点"), std::move(foci)));
    }
    // On the x axis (y = 0): (x - p)^2 = A^2 (1 - q^2 / B^2); on the y axis likewise.
    const auto square = [](const Rational& along, const Rational& across,
                            const Rational& other) -> Rational {
        if (across == 0) {
            return other == 0 ? Rational(0) : Rational(-1);
        }
        return along * along * (1 - other * other / (across * across));
    };
    out.push_back(PointsFact(FactKind::XAxisPoints, QStringLiteral("x軸との交点"),
                             AxisPoints(p, square(semiX, semiY, q), true)));
    out.push_back(PointsFact(FactKind::YAxisPoints, QStringLiteral("y軸との交点"),
                             AxisPoints(q, square(semiY, semiX, p), false)));
    return out;
}

}  // namespace

std::vector<Fact> KeyFacts(const GraphRecord& record)
{
    switch (record.kind) {
    case Kind::Linear:
    case Kind::Quadratic:
    case Kind::Cubic:
        return PolynomialGraphFacts(record);
    case Kind::VerticalLine:
        return {PointsFact(FactKind::XIntercept, QStringLiteral("x切片"),
                           {MakePoint(CoefficientOf(record, 0), 0)})};
    case Kind::Circle:
    case Kind::Ellipse:
        return ConicFacts(record);
    }
    return {};
}

}  // namespace graphs
