#!/usr/bin/env bash
# Checks that a changed converter writes exactly the bytes of a reference
# build: both `vantoli convert` binaries run every mode on the two generated
# benchmark texts and on random lines, and the outputs are compared with cmp.
#   compare_convert.sh REFERENCE_VANTOLI VANTOLI BUILD_DIR
# BUILD_DIR holds bench_text and random_lines (core/bench under the build).
set -euo pipefail
reference="$1"
candidate="$2"
bench="$3/core/bench"
bytes="${VANTOLI_BENCH_BYTES:-10000000}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

"$bench/bench_text" roman "$bytes" "$data/roman.txt"
"$bench/bench_text" preeti "$bytes" "$data/preeti.txt"
for seed in 1 2 3; do
  "$bench/random_lines" "$seed" 2000000 "$data/random$seed.txt"
done

failed=0
for input in "$data"/*.txt; do
  for mode in roman roman-classic preeti traditional; do
    "$reference" convert --from "$mode" "$input" >"$data/expected" 2>&1 || echo "exit $?" >>"$data/expected"
    "$candidate" convert --from "$mode" "$input" >"$data/actual" 2>&1 || echo "exit $?" >>"$data/actual"
    if cmp -s "$data/expected" "$data/actual"; then
      echo "same: $mode on $(basename "$input") ($(stat -c %s "$data/expected") bytes)"
    else
      echo "DIFFERENT: $mode on $(basename "$input"): $(cmp "$data/expected" "$data/actual" | head -1)"
      failed=1
    fi
  done
done
exit "$failed"
