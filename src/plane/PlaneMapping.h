// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The mathematical plane on the canvas: the origin at the canvas point (2400, 2400), one unit
// 90 canvas units at magnification 100 %, multiplied by the magnification s; y points up.
//
// The grouping of these products is part of the picture: in floating point another order of the
// same factors can move a point by a pixel, or, with huge coefficients, lose the origin
// altogether. So every plotter builds its points from these functions only, in these forms: a
// length is (90 s) r, a point's x is 2400 + (90 s) x, and a polynomial's y is
//   2400 - CanvasTerm(s, a, x^n) - ... - CanvasTerm(s, z, x) - CanvasLength(s, constant),
// each term ((coefficient s) 90) x^k, subtracted one after the other from the left.
#pragma once

namespace plane {

constexpr double kOrigin = 2400.0;
constexpr double kUnit = 90.0;

constexpr double CanvasX(double s, double x) { return kOrigin + kUnit * s * x; }
constexpr double CanvasY(double s, double y) { return kOrigin - kUnit * s * y; }
constexpr double CanvasLength(double s, double r) { return kUnit * s * r; }

// One term of a polynomial's canvas y: ((coefficient s) 90) power.
constexpr double CanvasTerm(double s, double coefficient, double power)
{
    return ((coefficient * s) * kUnit) * power;
}

}  // namespace plane
