#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions per key, counted by callgrind: runs key_cost under callgrind
# with collection off except around each measured key, one dump per key, and
# prints the distribution of the dumps' totals.
#   key_instructions.sh KEY_COST engine|service|first [starter|words]
set -euo pipefail
key_cost="$1"
mode="$2"
typing="${3:-starter}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/cg.%p" \
  "$key_cost" "$mode" 1 "$typing" >/dev/null 2>"$out/valgrind.log"
# Each dump's "totals:" line holds its instruction count. The final dump at exit
# collected nothing that a key did not already report.
for f in "$out"/cg.*; do
  awk '/^totals:/ { print $2 }' "$f"
done | awk '$1 > 0' | sort -n | awk -v mode="$mode" '
  { v[NR] = $1; sum += $1 }
  END {
    if (NR == 0) { print "no dumps"; exit 1 }
    printf "%s: %d keys, instructions mean %.2f M, median %.2f M, p90 %.2f M, p99 %.2f M, max %.2f M\n",
      mode, NR, sum / NR / 1e6, v[int(0.5 * (NR - 1) + 1.5)] / 1e6, v[int(0.9 * (NR - 1) + 1.5)] / 1e6,
      v[int(0.99 * (NR - 1) + 1.5)] / 1e6, v[NR] / 1e6
  }'
