// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Other processors and C libraries: nothing leaves the state for the loops to pay.
#include "VectorState.h"

void CleanVectorState() {}
