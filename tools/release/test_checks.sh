# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The checks the release tests make, sourced by them. Each failure is said
# and counted in `failures`, and the test goes on to its next check.
failures=0

# check NAME EXPECTED_STATUS COMMAND...: runs COMMAND with its output in the
# files out and err, and fails unless it exits with EXPECTED_STATUS.
check() {
    local name="$1" want="$2"
    shift 2
    local got=0
    "$@" >out 2>err || got=$?
    if [[ "$got" != "$want" ]]; then
        echo "FAIL $name: exit $got, wanted $want"; cat err
        failures=$((failures + 1))
    fi
}

# expect NAME CONDITION...: fails unless CONDITION holds.
expect() {
    local name="$1"; shift
    if ! "$@"; then echo "FAIL $name"; failures=$((failures + 1)); fi
}
