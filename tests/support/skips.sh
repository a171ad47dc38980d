# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The one way a test script skips when a tool it needs is missing. Source it, then call
# kurvio_skip REASON.
#
# A skip is a failure: in CI (CI=true) and in `make test`, whose install-deps has installed every
# tool. A developer who lacks a tool and cannot install it may allow skips outside CI with
# KURVIO_ALLOW_SKIPS=1; the script then prints the line that ctest takes for a skip
# (KURVIO_SKIP_LINE in cmake/TestSkips.cmake) and ends with 77.

# Whether a missing tool may skip the test here.
kurvio_skips_allowed() { [ "${KURVIO_ALLOW_SKIPS:-}" = 1 ] && [ "${CI:-}" != true ]; }

# kurvio_skip REASON: ends the test, as skipped when skips are allowed and as failed otherwise.
kurvio_skip() {
  if kurvio_skips_allowed; then
    echo "SKIP: $*"
    echo "Skips allowed by KURVIO_ALLOW_SKIPS=1"
    exit 77
  fi
  echo "FAIL: $* (a missing tool fails the test; outside CI, KURVIO_ALLOW_SKIPS=1 lets it skip)" >&2
  exit 1
}

# kurvio_need_tools TOOL...: skips (as above) unless every tool is on the PATH.
kurvio_need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || kurvio_skip "$tool is not installed"
  done
}
