// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppState.h"

#include <gtest/gtest.h>

TEST(Flag, EmptyFlagFailsBothTests)
{
    const Flag empty;
    EXPECT_FALSE(empty.isOn());
    EXPECT_FALSE(empty.isOff());
    EXPECT_TRUE(empty.isNotOn());
    EXPECT_TRUE(empty.isNotOff());
    EXPECT_TRUE(Flag::on().isOn() && Flag::on().isNotOff() && !Flag::on().isOff());
    EXPECT_TRUE(Flag::off().isOff() && Flag::off().isNotOn() && !Flag::off().isOn());
    EXPECT_EQ(Flag::fromTicked(true), Flag::on());
    EXPECT_EQ(Flag::fromTicked(false).text(), QStringLiteral("OFF"));
}

TEST(AppState, StartValuesLeaveTheFiveOptionFlagsEmpty)
{
    AppState state;
    AssignStartValues(state);
    for (const Flag* f : {&state.colorFlag, &state.tickFlag, &state.drawnFlag, &state.newFlag,
                          &state.openedFlag, &state.scaleFixed, &state.domainFlag,
                          &state.focusFlag, &state.centerFlag}) {
        EXPECT_TRUE(f->isOff());
    }
    for (const Flag* f : {&state.tickNumberFlag, &state.unitTickFlag, &state.showFormulaFlag,
                          &state.showScaleFlag, &state.dashFlag}) {
        EXPECT_TRUE(f->isEmpty());
    }
    EXPECT_EQ(state.scaleFactor, 1.0);
    EXPECT_EQ(state.graphCount, 0);
    EXPECT_EQ(state.colorIndex, 0);
    EXPECT_TRUE(state.openPath.isEmpty());
    EXPECT_TRUE(state.saveFileName.isEmpty());
}
