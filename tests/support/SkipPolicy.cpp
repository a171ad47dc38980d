// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SkipPolicy.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace testpolicy {

namespace {

bool Is(const char* name, const char* value)
{
    const char* set = std::getenv(name);
    return set != nullptr && std::strcmp(set, value) == 0;
}

}  // namespace

bool SkipsAllowed()
{
    return Is("KURVIO_ALLOW_SKIPS", "1") && !Is("CI", "true");
}

int WithSkipsCounted(int result)
{
    const int skipped = ::testing::UnitTest::GetInstance()->skipped_test_count();
    if (skipped == 0) {
        return result;
    }
    if (SkipsAllowed()) {
        std::printf("%s\n", KURVIO_SKIP_LINE);
        std::fflush(stdout);
        return result;
    }
    std::fprintf(stderr,
                 "%d test(s) skipped, and a skip fails the run (outside CI, KURVIO_ALLOW_SKIPS=1 "
                 "lets a test whose tool is missing skip)\n",
                 skipped);
    return 1;
}

}  // namespace testpolicy
