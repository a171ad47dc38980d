#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program starts, its main window appears with its caption, and it keeps running.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_init start

e2e_start_main
e2e_expect_running "after the main window appeared"
e2e_log "main window $MAIN is up"
