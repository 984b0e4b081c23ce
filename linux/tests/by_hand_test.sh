#!/usr/bin/env bash
# The engine started by hand (without --ibus) registers its own component, so
# a daemon that has no component file for it types with it:
#   by_hand_test.sh IBUS_TESTS
# Run by with-ibus.sh with no component file.
set -euo pipefail
"$VANTOLI_TEST_ENGINE" &
engine=$!
trap 'kill "$engine" 2>/dev/null || true; wait "$engine" 2>/dev/null || true' EXIT
export VANTOLI_ENGINE_PARENT_PID=$$
"$1" --gtest_filter='*NamasteAndSpace*:*PreeditAndCandidates*'
# It answers to --help and refuses what it does not know.
"$VANTOLI_TEST_ENGINE" --help | grep -q -- --ibus
if "$VANTOLI_TEST_ENGINE" --no-such-switch 2>/dev/null; then
    echo "an unknown switch was accepted" >&2
    exit 1
fi
