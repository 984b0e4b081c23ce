#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The engine started by hand (without --ibus) registers its own component, so
# a daemon that has no component file for it types with it:
#   by_hand_test.sh IBUS_TESTS
# Run by with-ibus.sh with no component file.
set -euo pipefail
"$VANTOLI_TEST_ENGINE" &
engine=$!
trap 'kill "$engine" 2>/dev/null || true; wait "$engine" 2>/dev/null || true' EXIT
# As a user does once it has registered: the engine is picked (the daemon
# refuses an engine it does not know yet). The exit code of "ibus engine"
# also reports the keyboard layout it could not set without a display, so
# the daemon is asked which engine it now has.
for _ in $(seq 100); do
    ibus engine vantoli >/dev/null 2>&1 || true
    if [[ "$(ibus engine 2>/dev/null)" == vantoli ]]; then
        break
    fi
    sleep 0.1
done
export VANTOLI_ENGINE_PARENT_PID=$$
"$1" --gtest_filter='*NamasteAndSpace*:*PreeditAndCandidates*'
# It answers to --help and refuses what it does not know.
"$VANTOLI_TEST_ENGINE" --help | grep -q -- --ibus
if "$VANTOLI_TEST_ENGINE" --no-such-switch 2>/dev/null; then
    echo "an unknown switch was accepted" >&2
    exit 1
fi
