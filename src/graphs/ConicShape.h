// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A circle or ellipse record as a centre and two semi-axes.
#pragma once

#include "GraphRecord.h"

namespace graphs {

struct ConicShape {
    Rational semiX;  // the semi-axis along x, >= 0
    Rational semiY;
    Rational centreX;
    Rational centreY;
};

// The shape of a circle (r, centre) or ellipse (semi-axes, centre) record; missing coefficients
// read as 0.
ConicShape ConicShapeOf(const GraphRecord& record);

// The record's coefficient i, 0 where the record has none.
Rational CoefficientOf(const GraphRecord& record, std::size_t i);

}  // namespace graphs
