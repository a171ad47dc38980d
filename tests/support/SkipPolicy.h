// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a test of this run may skip (GTEST_SKIP), and the run's result with its skips counted.
// A skipped test fails the run, in CI (CI=true) and in `make test`; a developer who lacks a tool
// may allow skips outside CI with KURVIO_ALLOW_SKIPS=1 (cmake/TestSkips.cmake). Every test main
// passes its result through WithSkipsCounted.
#pragma once

namespace testpolicy {

// KURVIO_ALLOW_SKIPS is 1 and CI is not true.
bool SkipsAllowed();

// The result of RUN_ALL_TESTS as it stands when no test skipped or skips are allowed (then the
// line by which ctest reports a skip is printed); 1 when a test skipped and skips are not allowed.
int WithSkipsCounted(int result);

}  // namespace testpolicy
