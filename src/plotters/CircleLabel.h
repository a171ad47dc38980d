// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The formula label of a circle (x - p)^2 + (y - q)^2 = r^2: one statement whose items follow
// the signs of the centre coordinates (nine forms).
#pragma once

#include "Statement.h"

// p and q are the centre, radius the radius r; the right-hand side is r squared.
Statement CircleLabel(double p, double q, double radius);
