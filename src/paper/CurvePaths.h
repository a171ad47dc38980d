// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The graphs as smooth outlines in canvas units, for drawing at any resolution: a polynomial is
// exact as cubic Bezier pieces, an ellipse is Bezier arcs within a given tolerance. Only the
// pieces that can show on the canvas (with a margin) are kept, so huge shapes and huge
// coefficients give short paths with coordinates of the canvas's own size. Another part of the
// plane than the canvas's square may be shown (the large view): the outlines then keep to it.
#pragma once

#include <QPainterPath>
#include <QRectF>

#include <vector>

// How far beyond the canvas's 0..4800 units the outlines reach, so that a pen's width at the
// edge is whole. A part of another size shown has a margin of the same share of its width.
constexpr double kOutlineMargin = 100;

// The canvas units shown: the canvas's own square.
constexpr QRectF kCanvasSquare(0, 0, 4800, 4800);

// The curve y = p(x) for start <= x <= end at magnification s. coefficients are p's, highest
// power first, at most four (a cubic). Only what can show in `shown` (canvas units) is kept.
QPainterPath PolynomialPath(const std::vector<double>& coefficients, double s, double start,
                            double end, const QRectF& shown = kCanvasSquare);

// The ellipse around the canvas point (cx, cy) with radii rx (across) and ry (up), canvas units;
// no arc deviates by more than tolerance units from the true curve. Both radii 0 give a path of
// one point (moveTo alone), which the caller draws as a dot.
QPainterPath EllipsePath(double cx, double cy, double rx, double ry, double tolerance,
                         const QRectF& shown = kCanvasSquare);

// The canvas value of p at x: 2400 - 90 s p(x).
double PolynomialCanvasY(const std::vector<double>& coefficients, double s, double x);
