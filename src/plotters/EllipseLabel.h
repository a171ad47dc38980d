// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The formula label of an ellipse yoko^2 (x - cx)^2 + tate^2 (y - cy)^2 = (yoko tate)^2: one
// statement in which a coefficient of 1 or -1 is left out and the centre enters as "(x -" and
// its value, "(x +" and its magnitude, or a bare x^2 (the same for y). Where the y term has no
// coefficient, some sign combinations write the y bracket with the program's own irregular
// blanks (") ^ 2 = " and a closing empty text); they are kept as they are.
#pragma once

#include "Statement.h"

Statement EllipseLabel(double yoko, double tate, double cx, double cy);
