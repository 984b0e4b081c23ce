#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz preset and runs every libFuzzer target briefly on a scratch
# copy of its seed corpus (the repository is never written). Exits non-zero
# when a target crashes, leaks, hits undefined behaviour or breaks an
# invariant; the input that did it is kept under <build>/fuzz-artifacts/.
#   VANTOLI_FUZZ_SECONDS    seconds per target (default 15)
#   VANTOLI_FUZZ_BUILD_DIR  build folder (default: the preset's, build/fuzz)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/paths.sh"
cd "$repo_root"

seconds="${VANTOLI_FUZZ_SECONDS:-15}"
if [[ -n "${VANTOLI_FUZZ_BUILD_DIR:-}" ]]; then
  build="$VANTOLI_FUZZ_BUILD_DIR"
  cmake --preset fuzz -B "$build"
  cmake --build "$build"
else
  build="$repo_root/build/fuzz"
  cmake --preset fuzz
  cmake --build --preset fuzz
fi

artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
failed=()
# Each target as its binary below the build folder and its seed folder.
targets=(
  core/fuzz/fuzz_roman core/fuzz/corpus/fuzz_roman
  core/fuzz/fuzz_preeti core/fuzz/corpus/fuzz_preeti
  core/fuzz/fuzz_rule_data core/fuzz/corpus/fuzz_rule_data
  core/fuzz/fuzz_engine core/fuzz/corpus/fuzz_engine
  core/fuzz/fuzz_learned_picks core/fuzz/corpus/fuzz_learned_picks
  core/fuzz/fuzz_my_words core/fuzz/corpus/fuzz_my_words
  core/fuzz/fuzz_starter_list core/fuzz/corpus/fuzz_starter_list
  core/fuzz/fuzz_rank core/fuzz/corpus/fuzz_rank
  web/fuzz/fuzz_document_conversion web/fuzz/corpus/fuzz_document_conversion
  signed_files/fuzz/fuzz_signed_file signed_files/fuzz/corpus/fuzz_signed_file
  settings/fuzz/fuzz_address settings/fuzz/corpus/fuzz_address
)
for ((t = 0; t < ${#targets[@]}; t += 2)); do
  binary="$build/${targets[t]}"
  target="$(basename "$binary")"
  corpus="$work/$target"
  mkdir -p "$corpus"
  cp "${targets[t + 1]}"/* "$corpus"/
  args=(-max_total_time="$seconds" -timeout=10 -artifact_prefix="$artifacts/$target-")
  case "$target" in
    fuzz_roman) args+=(-dict=core/fuzz/roman.dict) ;;
    # Two bytes a step: up to 128 key presses and calls, from the first run on.
    fuzz_engine) args+=(-max_len=256 -len_control=0) ;;
    fuzz_rule_data)
      # The shipped rule files are the best seeds; they stay where they are.
      cp desktop/data/*.json "$corpus"/
      args+=(-dict=core/fuzz/rule_data.dict)
      ;;
  esac
  echo "run-fuzzers: $target for ${seconds}s"
  if "$binary" "${args[@]}" "$corpus" >"$work/$target.log" 2>&1; then
    grep -E '^#[0-9]+.*DONE' "$work/$target.log" | tail -n 1 || true
  else
    echo "run-fuzzers: $target FAILED; the end of its log:" >&2
    tail -n 60 "$work/$target.log" >&2
    failed+=("$target")
  fi
done

if ((${#failed[@]})); then
  echo "run-fuzzers: failed: ${failed[*]} (inputs in $artifacts)" >&2
  exit 1
fi
echo "run-fuzzers: all targets ran ${seconds}s without a finding"
