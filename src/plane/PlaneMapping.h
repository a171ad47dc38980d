// The mathematical plane on the canvas: the origin at the canvas point (2400, 2400), one unit
// 90 canvas units at magnification 100 %, multiplied by the magnification s; y points up.
#pragma once

namespace plane {

constexpr double kOrigin = 2400.0;
constexpr double kUnit = 90.0;

constexpr double CanvasX(double s, double x) { return kOrigin + kUnit * s * x; }
constexpr double CanvasY(double s, double y) { return kOrigin - kUnit * s * y; }
constexpr double CanvasLength(double s, double r) { return kUnit * s * r; }

}  // namespace plane
