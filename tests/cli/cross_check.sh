#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build of the vantoli tool, run under Wine, writes exactly what
# the native build writes for the same input. Skipped (77) without the exe.
# Usage: cross_check.sh NATIVE_TOOL WINDOWS_TOOL WINE_RUNNER
native="$(realpath "$1")"
exe="$(realpath -m "$2")"
wine_runner="$3"
if [[ ! -f "$exe" ]]; then
  echo "skipped: $exe is not built"
  exit 77
fi
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Mixed text: CR LF and LF lines, a lone CR, Devanagari, Latin with accents,
# addresses, braces, digits and dots, C1 controls (Windows-1252 in Preeti),
# a character outside the BMP, and no LF at the end.
printf '%b' \
  'namaste sathi, kaaThmaaDauM 123.45 a.. b.\r\n' \
  'नमस्ते world — “quoted” é ü ß 𝄞\n' \
  'see https://Example.com/a?b=c or www.x.org, mail user@example.com\r\n' \
  '{Vantoli} k{}a {{ {open \\ back/slash "q" '"'"'s'"'"'\n' \
  'g]kfn lk|o wd{ cf} sF+ \xc2\x89 \xc2\x80\tkm Km qm\r\n' \
  'ka/ha 1/2 k/a ha** ka* ~`!@#$%^&*()_+=-[]|;:<>?\r inside\n' \
  '\n\r\n' \
  'last line without its end' >mixed.txt

# compare NAME [ARG...]: both tools, same arguments, standard input from $stdin.
compare() {
  local name="$1"
  shift
  runner=()
  tool="$native"
  tool_run "$@"
  mv out native.out
  local native_status=$status
  runner=("$wine_runner")
  tool="$exe"
  tool_run "$@"
  [[ "$status" == "$native_status" ]] || fail "$name: exit status $status under Wine, $native_status natively"
  if ! cmp native.out out; then
    fail "$name: standard output differs"
    diff <(od -c native.out) <(od -c out) >&2
  fi
  [[ -s out ]] || fail "$name: no output"
}

for mode in roman roman-classic preeti traditional; do
  compare "convert $mode, file" convert --from "$mode" mixed.txt
  stdin=mixed.txt compare "convert $mode, standard input" convert --from "$mode"
done
compare "convert, the same file twice" convert --from roman mixed.txt mixed.txt

key_runs=(
  'n a m a s t e space'
  '{ a * ? " \ } space enter'
  'k a 1 , n a m a @ n a m escape backspace'
  '--scheme classic h a * * space k / h a tab'
  '--caps k A m numpad1 numpad. numpad/ ctrl+c shift left'
  '--mode traditional k K ` ~ = + * ? " \ numpad* numpad- 1 ! space enter'
  '--mode preeti s f l k | o { g ] k f n space .'
  '--english a * ? " \ { } ~ f5 enter'
)
for run in "${key_runs[@]}"; do
  read -ra args <<<"$run"
  compare "keys $run" keys "${args[@]}"
done

# Suggestions rank the same built-in words the same way, scores included.
printf 'mero\tमेरी\n' >learned.tsv
printf 'झ्याउरे jhyaure\n' >my-words.txt
suggest_runs=(
  '--explain nepal mero ma ma. ma.. a tapai kathmandu ghar namaste'
  '--explain --count 9 --space-as-typed --learned learned.tsv --my-words my-words.txt mero jhyaure'
  '--scheme classic --count 3 ka ha pani'
  '--explain --count 9 bankle kitaabharuma gharharuko ramrosaga saptariko'
  '--explain --no-word-forms bankle kitaabharuma'
  '--suggestions on --count 7 m e r o down down space n e p a l 3'
)
for ((i = 0; i < ${#suggest_runs[@]}; i++)); do
  read -ra args <<<"${suggest_runs[i]}"
  if ((i == ${#suggest_runs[@]} - 1)); then
    compare "keys ${suggest_runs[i]}" keys "${args[@]}"
  else
    compare "suggest ${suggest_runs[i]}" suggest "${args[@]}"
  fi
done
finish
