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
