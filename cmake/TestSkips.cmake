# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How a test skips. A skipped test is a failure, in CI (CI=true) and in `make test` after
# install-deps; only a developer who sets KURVIO_ALLOW_SKIPS=1 outside CI lets a test whose tool
# is missing skip. The choice is made when the test runs:
#  - a GoogleTest case (GTEST_SKIP): the tests' main adds a failure to a skipped test unless skips
#    are allowed (tests/support/SkipPolicy.h), so that GoogleTest's "[  SKIPPED ]", by which ctest
#    reports a skip, appears only where skips are allowed;
#  - a test script: kurvio_skip (tests/support/skips.sh) fails, or, where skips are allowed,
#    prints KURVIO_SKIP_LINE and ends with 77. ctest takes a script's skip from that line alone
#    (KURVIO_SKIP_RULE, on every test script that may skip), never from an exit code.
set(KURVIO_SKIP_LINE "Skips allowed by KURVIO_ALLOW_SKIPS=1")
set(KURVIO_SKIP_RULE SKIP_REGULAR_EXPRESSION "${KURVIO_SKIP_LINE}")
set(KURVIO_SKIPS_SH ${PROJECT_SOURCE_DIR}/tests/support/skips.sh)
