// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The formula label of the vertical line x = h: the items of its one text statement.
#pragma once

#include "Statement.h"

// The items "x =" and h.
Statement XLabel(double h);
