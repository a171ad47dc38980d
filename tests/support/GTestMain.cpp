// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the test executables that need no Qt (the graphs tests, the fuzz replays):
// GoogleTest's own, where a skipped test fails as in TestMain.cpp.
#include "SkipPolicy.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    testpolicy::FailSkippedTests();
    return RUN_ALL_TESTS();
}
