#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that a changed converter writes exactly the bytes of a reference
# build: both `vantoli convert` binaries run every mode on the two generated
# benchmark texts and on random lines, and their outputs are compared.
#   compare_convert.sh REFERENCE_VANTOLI VANTOLI BUILD_DIR
# BUILD_DIR holds bench_text and random_lines (core/bench under the build).
set -euo pipefail
# shellcheck source=compare_outputs.sh
source "$(dirname "${BASH_SOURCE[0]}")/compare_outputs.sh"
bench="$3/core/bench"
bytes="${VANTOLI_BENCH_BYTES:-10000000}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
compare_init "$1" "$2" "$data" verbose

"$bench/bench_text" roman "$bytes" "$data/roman.txt"
"$bench/bench_text" preeti "$bytes" "$data/preeti.txt"
for seed in 1 2 3; do
  "$bench/random_lines" "$seed" 2000000 "$data/random$seed.txt"
done

for input in "$data"/*.txt; do
  for mode in roman roman-classic preeti traditional; do
    compare_case "$mode on $(basename "$input")" /dev/null convert --from "$mode" "$input"
  done
done
compare_summary
