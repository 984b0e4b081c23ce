#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one Windows test program under Wine in the test prefix. A persistent
# wineserver, warmed up with its helper processes detached from our standard
# streams, keeps each run fast and stops ctest from waiting on Wine's helpers
# (a helper started by the program itself would inherit its output pipe).
# Runs that start at the same moment warm up one at a time, so none of them
# can be the one whose program starts the helpers.
source "$(dirname "${BASH_SOURCE[0]}")/paths.sh"
export WINEPREFIX="$VANTOLI_WINEPREFIX" WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
exec 9>"$WINEPREFIX/.vantoli-warm-up.lock"
flock 9
wineserver -p </dev/null >/dev/null 2>&1 9>&-
wine cmd /c exit </dev/null >/dev/null 2>&1 9>&-
flock -u 9
exec 9>&-
exec wine "$@"
