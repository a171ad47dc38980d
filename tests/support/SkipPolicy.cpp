// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SkipPolicy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace testpolicy {

namespace {

bool Is(const char* name, const char* value)
{
    const char* set = std::getenv(name);
    return set != nullptr && std::strcmp(set, value) == 0;
}

// Turns a skip into a failure when the test ends, while the test is still the one that failures
// are reported for.
class SkipFails : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        if (test.result() != nullptr && test.result()->Skipped()) {
            ADD_FAILURE() << "the test skipped, and a skip fails the run (outside CI, "
                             "KURVIO_ALLOW_SKIPS=1 lets a test whose tool is missing skip)";
        }
    }
};

}  // namespace

bool SkipsAllowed()
{
    return Is("KURVIO_ALLOW_SKIPS", "1") && !Is("CI", "true");
}

void FailSkippedTests()
{
    if (SkipsAllowed()) {
        return;
    }
    // After the printer in the list: GoogleTest tells the listeners of a test's end in the
    // reverse order, so this one is told before the printer reports the test.
    ::testing::UnitTest::GetInstance()->listeners().Append(new SkipFails);
}

}  // namespace testpolicy
