# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How a test skips. A skipped test is a failure, in CI (CI=true) and in `make test` after
# install-deps; only a developer who sets KURVIO_ALLOW_SKIPS=1 outside CI lets a test whose tool
# is missing skip. The choice is made when the test runs, by the only two things that skip: the
# shell helper tests/support/skips.sh (kurvio_skip) and the tests' main (a GTEST_SKIP), which
# print KURVIO_SKIP_LINE when skips are allowed and fail the test otherwise. ctest reports a test
# as skipped by that line alone (KURVIO_SKIP_RULE, set on every test): neither an exit code such
# as 77 nor GoogleTest's own "[  SKIPPED ]" makes a skip.
set(KURVIO_SKIP_LINE "Skips allowed by KURVIO_ALLOW_SKIPS=1")
set(KURVIO_SKIP_RULE SKIP_REGULAR_EXPRESSION "${KURVIO_SKIP_LINE}")
set(KURVIO_SKIPS_SH ${PROJECT_SOURCE_DIR}/tests/support/skips.sh)
