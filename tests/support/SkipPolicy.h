// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a test of this run may skip (GTEST_SKIP). A skipped test fails, in CI (CI=true) and in
// `make test`; a developer who lacks a tool may allow skips outside CI with KURVIO_ALLOW_SKIPS=1
// (cmake/TestSkips.cmake). Every test main calls FailSkippedTests after InitGoogleTest.
#pragma once

namespace testpolicy {

// KURVIO_ALLOW_SKIPS is 1 and CI is not true.
bool SkipsAllowed();

// Where skips are not allowed, every test that ends skipped gets a failure, added before
// GoogleTest's printer reports the test: the run fails, and the printer says FAILED, never the
// "[  SKIPPED ]" by which ctest would report a skip.
void FailSkippedTests();

}  // namespace testpolicy
