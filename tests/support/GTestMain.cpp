// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the test executables that need no Qt (the graphs tests, the fuzz replays):
// GoogleTest's own, with the run's skips counted as TestMain.cpp counts them.
#include "SkipPolicy.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    return testpolicy::WithSkipsCounted(RUN_ALL_TESTS());
}
