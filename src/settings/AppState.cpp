// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppState.h"

void AssignStartValues(AppState& state)
{
    state.colorFlag = Flag::off();
    state.tickFlag = Flag::off();
    state.drawnFlag = Flag::off();
    state.newFlag = Flag::off();
    state.openedFlag = Flag::off();
    state.scaleFixed = Flag::off();
    state.scaleFactor = 1;
    state.domainFlag = Flag::off();
    state.focusFlag = Flag::off();
    state.centerFlag = Flag::off();
}
