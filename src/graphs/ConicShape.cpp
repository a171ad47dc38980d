// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConicShape.h"

namespace graphs {

Rational CoefficientOf(const GraphRecord& record, std::size_t i)
{
    return i < record.coefficients.size() ? record.coefficients[i] : Rational(0);
}

ConicShape ConicShapeOf(const GraphRecord& record)
{
    const bool circle = record.kind == Kind::Circle;
    ConicShape shape;
    shape.semiX = boost::multiprecision::abs(CoefficientOf(record, 0));
    shape.semiY = circle ? shape.semiX : Rational(boost::multiprecision::abs(CoefficientOf(record, 1)));
    shape.centreX = CoefficientOf(record, circle ? 1 : 2);
    shape.centreY = CoefficientOf(record, circle ? 2 : 3);
    return shape;
}

}  // namespace graphs
