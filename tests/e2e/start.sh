#!/usr/bin/env bash
# The program starts, its main window appears with its caption, and it keeps running.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_init start

e2e_start_main
sleep 0.5
e2e_app_running || e2e_fail "the program ended after its main window appeared"
e2e_log "main window $MAIN is up"
