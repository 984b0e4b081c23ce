#!/usr/bin/env bash
# Runs one Windows test program under Wine in the test prefix. A persistent
# wineserver, warmed up with its helpers detached from our standard streams,
# keeps each run fast and stops ctest from waiting on Wine's helper processes.
source "$(dirname "${BASH_SOURCE[0]}")/paths.sh"
export WINEPREFIX="$VANTOLI_WINEPREFIX" WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
wineserver -p
wine cmd /c exit </dev/null >/dev/null 2>&1
exec wine "$@"
