#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that a refactor leaves every output of the vantoli tool as it was:
# both binaries run `keys`, `suggest`, `convert` and `word-data` on a fixed set
# of cases (every mode and scheme and option, learned picks and My words from
# small files with odd lines, long lines, bad input and bad arguments), and
# their standard output, standard error and exit status are compared.
#   compare_tool_output.sh OLD_VANTOLI NEW_VANTOLI
set -euo pipefail
# shellcheck source=compare_outputs.sh
source "$(dirname "${BASH_SOURCE[0]}")/compare_outputs.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
files="$work/files"
mkdir "$files" "$work/outputs"
compare_init "$1" "$2" "$work/outputs"

# Learned picks: loose keys and words, with lines the reader skips, a repeated
# key, CR LF and no line end at the end of the file.
printf 'kam\tकम\nnamaste\tनष्ट\nGar\tघरि\r\n\tनमस्ते\nnokey\ntrail\t\n\nkam\tकाम्\nxyz\tक\tख\nmaya\tमाया' \
  >"$files/learned.tsv"
printf 'kam\t\xff\xfe\n' >"$files/learned-invalid.tsv"
: >"$files/empty.txt"
# My words: words with spellings, comments, ASCII-only and blank lines, tabs,
# CR LF, a repeated word, spellings that are not all letters, a long line.
{
  printf 'नमस्कार namaskar namaskaar\n# टिप्पणी tippani\nascii only words\n\n'
  printf '  घरबार\tgharbar 123 ghar-baar\r\nकाठमाडौं kathmandu ktm\nनमस्कार namaskaar\n'
  printf 'झ्याल jhyal\t\tjhyaal\nक\n'
  printf 'लामो'
  for i in $(seq 300); do printf ' lamo%s' "$(printf '%*s' $((i % 7 + 1)) '' | tr ' ' a)"; done
  printf '\nअन्तिम antim'
} >"$files/my-words.txt"
printf 'नमस्कार namaskar\n\xc3\x28 bad\n' >"$files/my-words-invalid.txt"

# Text to convert: Romanized, Preeti and Traditional keys, Devanagari, braces,
# separators, control characters, CR LF and a CR inside a line.
printf 'namaste nepal\r\nma {Google} ma kaam garchhu.\nk+a kaa\rkha 123 | || ~\n\tघर ghar\x01\x7f\n{open brace\n}close}\nlast line without end' \
  >"$files/text.txt"
printf 'gd:\\ g]kfn\nk|m ;fy] /fd| 5\n\\ ]] {} ~!@#$%%^&*()_+\n' >"$files/preeti.txt"
printf 'line one\nline two \xe0\xa4\nline three\n' >"$files/invalid.txt"
printf 'abc\xc0\x80\n' >"$files/overlong.txt"
# Long lines: one of 2 MiB words with spaces (converted in pieces), one of
# 1.5 MiB without a space or tab (refused).
head -c 2097152 /dev/zero | tr '\0' 'k' | fold -w 97 | tr '\n' ' ' >"$files/long-words.txt"
printf '\n' >>"$files/long-words.txt"
{
  printf 'before\n'
  head -c 1572864 /dev/zero | tr '\0' 'a'
  printf '\nafter\n'
} >"$files/long-unbroken.txt"
cp "$files/text.txt" "$files/--dashed.txt"
printf 'nepali,common,spelling,also_typed_as,notes\nघर,3,ghar,,\nनमस्ते,1,namaste,namaskar namastey,greeting\n"काम, ""quoted""",2,kaam,kam,\nबिग्रेको,x,bigreko,,\nअनि,+4,ani,,\n' \
  >"$files/starter.csv"
printf 'काम\t2\tkaam,kam\nनमस्ते\t+1\tnamaste, namastey\n# टिप्पणी\nघर\n\t3\nबाटो\tx\tbato\n' >"$files/list.tsv"
printf 'namaste\nghar\nkaam\n\nxyz\nbato\n' >"$files/spellings.txt"
printf 'नमस्ते\nघर\tghar gharr\nकाम\t kaam\n\nabc\n' >"$files/words.txt"

# keys: sequences of key presses, each run in every mode, scheme and option.
sequences=(
  "n a m a s t e space"
  "k a a m space g a r enter"
  "s h r e e backspace backspace e escape"
  "n e p a l . . . space"
  "{ G o o g l e } space"
  "k a m up up down 2 3 space"
  "g h a r numpad1 numpad5 numpad. tab"
  "K A M shift f5 left right ctrl+a"
  "a a i A u U r ^ ~ | | space"
  "1 2 3 ! @ # space"
  "x y z backspace backspace backspace backspace"
)
options=(
  ""
  "--english"
  "--caps"
  "--suggestions on"
  "--suggestions on --count 1"
  "--suggestions on --count 0"
  "--suggestions on --count 255 --caps"
  "--suggestions off --count 9"
)
for mode in roman traditional preeti; do
  for scheme in standard classic; do
    for option in "${options[@]}"; do
      for sequence in "${sequences[@]}"; do
        # shellcheck disable=SC2086 # options and keys are separate words
        compare_case "keys $mode $scheme $option" /dev/null \
          keys --mode "$mode" --scheme "$scheme" $option $sequence
      done
    done
  done
done
many_keys=()
for i in $(seq 1500); do many_keys+=(n a m a s t e space); done
compare_case "keys: a long run of keys" /dev/null keys --suggestions on "${many_keys[@]}"

# suggest: spellings with every option and word file.
spellings=(namaste ghar kaam kam shree nepal... "ka{" a xyz namaskar kathmandu lamoaaa
  "$(printf 'ab%.0s' $(seq 200))")
suggest_options=(
  ""
  "--explain"
  "--scheme classic --explain"
  "--count 1 --explain"
  "--count 0"
  "--count 12 --space-as-typed --explain"
  "--space-as-typed"
  "--learned $files/learned.tsv --explain"
  "--learned $files/learned.tsv --space-as-typed --explain"
  "--my-words $files/my-words.txt --explain"
  "--my-words $files/my-words.txt --learned $files/learned.tsv --scheme classic --explain"
  "--my-words $files/empty.txt --learned $files/empty.txt --explain"
  "--learned=$files/learned.tsv --count=3 --explain"
)
for option in "${suggest_options[@]}"; do
  # shellcheck disable=SC2086
  compare_case "suggest $option" /dev/null suggest $option "${spellings[@]}"
done

# convert: every mode on every file, on standard input, and on several files.
for mode in roman roman-classic preeti traditional; do
  for file in text preeti invalid overlong long-words long-unbroken empty; do
    compare_case "convert $mode $file" /dev/null convert --from "$mode" "$files/$file.txt"
  done
  compare_case "convert $mode from standard input" "$files/text.txt" convert --from "$mode"
  compare_case "convert $mode from -- files" /dev/null \
    convert --from="$mode" -- "$files/--dashed.txt" "$files/preeti.txt"
  compare_case "convert $mode stops at the bad file" /dev/null \
    convert --from "$mode" "$files/text.txt" "$files/invalid.txt" "$files/preeti.txt"
done

# word-data: the word rules on standard input.
compare_case "word-data keys" "$files/words.txt" word-data keys
compare_case "word-data starter" "$files/starter.csv" word-data starter
compare_case "word-data suggest" "$files/spellings.txt" word-data suggest
compare_case "word-data suggest with files" "$files/spellings.txt" \
  word-data suggest --starter "$files/starter.csv" --word-list "$files/list.tsv" --count 3

# Bad input and bad arguments.
bad=(
  ""
  "--help"
  "--version"
  "frobnicate"
  "keys"
  "keys --help"
  "keys --mode"
  "keys --mode bogus a"
  "keys --mode=roman a"
  "keys --scheme fancy a"
  "keys --suggestions maybe a"
  "keys --count 256 a"
  "keys --count abc a"
  "keys --count= a"
  "keys --count 0042 a"
  "keys --english=yes a"
  "keys --bogus a"
  "keys space nosuchkey"
  "keys ctrl+1"
  "keys -- a --help"
  "suggest"
  "suggest --help"
  "suggest --mode roman kam"
  "suggest --scheme fancy kam"
  "suggest --explain=1 kam"
  "suggest ka@m"
  "suggest --learned"
  "suggest --learned $files/missing.tsv kam"
  "suggest --learned $files/learned-invalid.tsv kam"
  "suggest --my-words $files/my-words-invalid.txt kam"
  "suggest --my-words $files kam"
  "convert"
  "convert --help"
  "convert --from"
  "convert --from bogus"
  "convert --from roman --bogus"
  "convert --from roman $files/missing.txt"
  "convert --from roman $files"
  "word-data"
  "word-data --help"
  "word-data bogus"
  "word-data suggest --starter $files/missing.csv"
)
for arguments in "${bad[@]}"; do
  # shellcheck disable=SC2086
  compare_case "arguments: $arguments" /dev/null $arguments
done
compare_case "keys: a spelling with a character that has no key" /dev/null keys é
compare_case "suggest: a spelling with a character that has no key" /dev/null suggest "नमस्ते"
compare_case "suggest: an empty spelling" /dev/null suggest ""

compare_summary
