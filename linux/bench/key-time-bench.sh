#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The key-time benchmark through real daemons (docs/performance.md):
#   linux/bench/key-time-bench.sh BUILD_DIR [ibus|fcitx5] [PRESSES] [ROUNDS]
# Vantoli and the floor each get a private D-Bus session with a daemon of
# their own: for IBus an ibus-daemon that starts Vantoli's engine from its
# component file, or one that the floor engine registers with; for Fcitx 5 a
# fcitx5 that loads the addon or the floor addon. One driver has both type
# the same keys, in turns. VANTOLI_BENCH_IBUS_ENGINE names another build of
# the IBus engine to measure against the same floor (a before and an after).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
tests="$here/../tests"
build="$(realpath "$1")" framework="${2:-ibus}" presses="${3:-7398}" rounds="${4:-10}"
bench="$build/linux/bench/key_time_bench"
schemas="$build/linux/schemas"
case "$framework" in
    ibus)
        # Each session has a panel of its own, a process of its own as on a desktop.
        panel="$build/linux/bench/vantoli-bench-panel"
        vantoli=("$tests/with-ibus.sh" "${VANTOLI_BENCH_IBUS_ENGINE:-$build/linux/ibus/ibus-engine-vantoli}" "$schemas"
                 "$build/linux/vantoli.xml" sh -c '"$0" & exec "$@"' "$panel"
                 "$bench" serve ibus vantoli "$presses")
        # Started by hand, the floor engine registers its own component.
        floor=("$tests/with-ibus.sh" "$build/linux/bench/vantoli-floor-engine" "$schemas" -
               sh -c '"$0" & "$VANTOLI_TEST_ENGINE" & exec "$@"' "$panel"
               "$bench" serve ibus vantoli-floor "$presses")
        ;;
    fcitx5)
        vantoli=("$tests/with-fcitx5.sh" "$build/linux/fcitx5" "$build/linux/fcitx5/share" "$schemas"
                 "$bench" serve fcitx5 vantoli "$presses")
        floor=(env VANTOLI_FCITX5_IM=vantoli-floor "$tests/with-fcitx5.sh" "$build/linux/bench"
               "$here/share" "$schemas" "$bench" serve fcitx5 vantoli-floor "$presses")
        ;;
    *)
        echo "key-time-bench.sh: ibus or fcitx5, not '$framework'" >&2
        exit 2
        ;;
esac
"$bench" drive "$framework" "$presses" "$rounds" "${vantoli[@]}" -- "${floor[@]}" 2>/dev/null
