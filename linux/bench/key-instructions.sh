#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions per key in the IBus daemon and in Vantoli's engine, which do
# not depend on the machine's load (docs/performance.md):
#   linux/bench/key-instructions.sh BUILD_DIR [ENGINE]
# One session of the key-time benchmark types 200 keys, another 1,200, with
# the daemon and the engine under callgrind; the difference of the totals over
# 1,000 is what a key costs, start-up and the first keys' loading taken out.
# ENGINE is another build of the engine (a before and an after).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(realpath "$1")"
engine="$(realpath "${2:-$build/linux/ibus/ibus-engine-vantoli}")"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/vantoli-key-instructions.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin"
# The daemon is found on PATH and the engine through its component file.
cat >"$scratch/bin/ibus-daemon" <<WRAP
#!/bin/sh
exec valgrind --tool=callgrind --callgrind-out-file="\$VANTOLI_CALLGRIND_OUT/daemon.%p.out" "$(command -v ibus-daemon)" "\$@"
WRAP
cat >"$scratch/bin/engine" <<WRAP
#!/bin/sh
exec valgrind --tool=callgrind --callgrind-out-file="\$VANTOLI_CALLGRIND_OUT/engine.%p.out" "$engine" "\$@"
WRAP
chmod +x "$scratch/bin/ibus-daemon" "$scratch/bin/engine"

session() {
    local out="$scratch/$1"
    mkdir "$out"
    echo "0 $1" | VANTOLI_CALLGRIND_OUT="$out" PATH="$scratch/bin:$PATH" \
        "$here/../tests/with-ibus.sh" "$scratch/bin/engine" "$build/linux/schemas" \
        "$build/linux/vantoli.xml" sh -c '"$0" & exec "$@"' "$build/linux/bench/vantoli-bench-panel" \
        "$build/linux/bench/key_time_bench" serve ibus vantoli 1200 >"$out/keys" 2>/dev/null
    if [[ "$(grep -c '^[0-9]' "$out/keys")" != "$1" ]]; then
        echo "key-instructions.sh: the session of $1 keys did not type them all" >&2
        exit 1
    fi
    # The engine writes its counts as it exits, after the daemon has gone.
    for _ in $(seq 300); do
        if grep -qs '^totals: ' "$out"/daemon.*.out && grep -qs '^totals: ' "$out"/engine.*.out; then
            return
        fi
        sleep 0.1
    done
    echo "key-instructions.sh: no counts from the session of $1 keys" >&2
    exit 1
}
# The sum over the process's files (the daemon may start the engine more than once).
total() {
    cat "$scratch/$1/$2".*.out | awk '/^totals: / { sum += $2 } END { print sum }'
}
session 200
session 1200
for process in daemon engine; do
    awk -v name="$process" -v a="$(total 200 "$process")" -v b="$(total 1200 "$process")" \
        'BEGIN { printf "%s: %.2f M instructions per key\n", name, (b - a) / 1000 / 1e6 }'
done
