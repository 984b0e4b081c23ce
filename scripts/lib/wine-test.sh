#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one Windows test program under Wine (through wine-run.sh) for ctest.
# Under heavy load Wine now and then fails to start a program at all: it exits
# at once with a failure, having printed nothing, or only its launcher's own
# complaint ("Application could not be started…"). Such a run is started once
# more, saying so; a program that printed anything keeps its result.
set -uo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
for attempt in 1 2; do
    "$here/wine-run.sh" "$@" | tee "$out"
    status=${PIPESTATUS[0]}
    printed="$(grep -v -e '^Application could not be started, or no application associated with the specified file\.\r\?$' \
        -e '^ShellExecuteEx failed: ' -e '^\s*$' "$out")"
    if ((status == 0)) || [[ -n "$printed" ]] || ((attempt == 2)); then
        exit "$status"
    fi
    echo "wine-test: $(basename "$1") exited with status $status before printing anything;" \
        "starting it once more" >&2
done
