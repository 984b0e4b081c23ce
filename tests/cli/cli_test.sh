#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Behaviour of the vantoli tool as a process.
# Usage: cli_test.sh GROUP TOOL [RUNNER...]
group="$1"
tool="$(realpath "$2")"
runner=("${@:3}")
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Every case goes through standard input and through a file, which take
# different paths on Windows.
line_ends() {
  local cases=(
    "LF" 'ka\nkha\n' 'क\nख\n'
    "CR LF" 'ka\r\nkha\r\n' 'क\r\nख\r\n'
    "no LF at the end" 'ka\r\nkha' 'क\r\nख'
    "lone CR inside a line" '{a\rb}\r\n{c\rd}' 'a\rb\r\nc\rd'
    "each line converted alone" '{a\nb}\n' '{अ\nब्}\n'
    "empty lines" '\n\r\n\n' '\n\r\n\n'
    "empty input" '' ''
  )
  for ((i = 0; i < ${#cases[@]}; i += 3)); do
    printf '%b' "${cases[i + 1]}" >input.txt
    stdin=input.txt tool_run convert --from roman
    expect_status "${cases[i]} (standard input)" 0
    expect_output "${cases[i]} (standard input)" "${cases[i + 2]}"
    tool_run convert --from roman input.txt
    expect_status "${cases[i]} (file)" 0
    expect_output "${cases[i]} (file)" "${cases[i + 2]}"
  done
}

files() {
  printf 'ka\n' >a.txt
  printf 'kha' >b.txt
  printf 'ga\r\n' >c.txt
  tool_run convert --from roman a.txt b.txt c.txt
  expect_status "several files" 0
  expect_output "several files, in order, each ending where it ends" 'क\nखग\r\n'

  printf 'namaste\n' >'नमस्ते.txt'
  tool_run convert --from roman 'नमस्ते.txt'
  expect_status "UTF-8 file name" 0
  expect_output "UTF-8 file name" 'नमस्ते\n'

  printf 'ka\n' >--from
  tool_run convert --from roman -- --from
  expect_status "file named like an option after --" 0
  expect_output "file named like an option after --" 'क\n'
}

modes() {
  local cases=(
    roman 'namaste ka/ha\n' 'नमस्ते क/ह\n'
    roman-classic 'namaste ka/ha\n' 'नमस्ते कह\n'
    preeti 'g]kfn\n' 'नेपाल\n'
    traditional 'k K é\n' 'प फ é\n'
  )
  for ((i = 0; i < ${#cases[@]}; i += 3)); do
    printf '%b' "${cases[i + 1]}" >input.txt
    tool_run convert --from "${cases[i]}" input.txt
    expect_status "mode ${cases[i]}" 0
    expect_output "mode ${cases[i]}" "${cases[i + 2]}"
  done
}

# As a filter in a pipe, convert answers each line before it waits for the
# next one.
streaming() {
  local word line expected=(क ख)
  coproc converter { "${runner[@]}" "$tool" convert --from roman 2>err; }
  for word in ka kha; do
    printf '%s\n' "$word" >&"${converter[1]}"
    if ! IFS= read -r -t 60 line <&"${converter[0]}"; then
      fail "streaming: no answer to '$word' while the input stays open"
      break
    fi
    [[ "$line" == "${expected[0]}" ]] || fail "streaming: '$word' gave '$line'"
    expected=("${expected[@]:1}")
  done
  local input_fd="${converter[1]}"
  exec {input_fd}>&-
  # shellcheck disable=SC2154
  wait "$converter_PID"
  status=$?
  expect_status "streaming" 0
}

# Usage errors: status 2, the culprit named, nothing on standard output.
usage_errors() {
  local cases=(
    "unknown command" "frobnicate" "frobnicate"
    "no command" "" "COMMAND"
    "unknown option before the command" "--bogus" "--bogus"
    "unknown option" "convert --from roman --bogus" "--bogus"
    "unknown convert mode" "convert --from klingon" "klingon"
    "missing --from" "convert" "--from"
    "option without its value" "convert --from" "--from"
    "unknown keys mode" "keys --mode typewriter a" "typewriter"
    "unknown scheme" "keys --scheme fancy a" "fancy"
    "flag with a value" "keys --caps=yes a" "--caps"
    "unknown key" "keys n foo" "foo"
    "space is a name, not a character" "keys n a_b" "a_b"
    "no KEY" "keys --mode roman" "KEY"
  )
  for ((i = 0; i < ${#cases[@]}; i += 3)); do
    read -ra args <<<"${cases[i + 1]}"
    tool_run "${args[@]}"
    expect_status "${cases[i]}" 2
    expect_error_names "${cases[i]}" "${cases[i + 2]}"
    expect_output "${cases[i]}" ''
  done
  tool_run keys 'a b'
  expect_status "argument with a space" 2
  expect_error_names "argument with a space" "'a b'"
}

# Input errors: status 1, file (and line) named, the lines before complete.
input_errors() {
  printf 'ka\n' >a.txt
  tool_run convert --from roman a.txt missing.txt
  expect_status "missing file" 1
  expect_error_names "missing file" "missing.txt"
  expect_output "missing file: earlier files written" 'क\n'

  mkdir folder
  tool_run convert --from roman folder
  expect_status "folder" 1
  expect_error_names "folder" "folder"

  printf 'ka\r\nkha\nk\xffa\nga\n' >bad.txt
  tool_run convert --from roman a.txt bad.txt
  expect_status "invalid UTF-8 in a file" 1
  expect_error_names "invalid UTF-8 in a file" "bad.txt: line 3"
  expect_output "invalid UTF-8 in a file: lines before it" 'क\nक\r\nख\n'

  printf 'ka\nkh\xc3' >truncated.txt
  stdin=truncated.txt tool_run convert --from preeti
  expect_status "invalid UTF-8 on standard input" 1
  expect_error_names "invalid UTF-8 on standard input" "standard input: line 2"

  "${runner[@]}" "$tool" keys a >/dev/full 2>err
  status=$?
  expect_status "standard output full" 1
  expect_error_names "standard output full" "standard output"

  # Endless input into a full standard output stops at the first failed write.
  yes namaste | timeout 30 "${runner[@]}" "$tool" convert --from roman >/dev/full 2>err
  status=$?
  expect_status "endless input, standard output full" 1
  expect_error_names "endless input, standard output full" "cannot write standard output"
}

help() {
  local command
  for command in "" convert keys suggest; do
    read -ra args <<<"$command --help"
    tool_run "${args[@]}"
    expect_status "help of '$command'" 0
    [[ "$(head -c 14 out)" == "Usage: vantoli" ]] || fail "help of '$command' does not start with its usage"
    [[ -s err ]] && fail "help of '$command' wrote to standard error"
  done
  tool_run keys --bogus --help
  expect_status "--help after an unknown option" 0
}

keys() {
  local cases=(
    "n a m a s t e space"
    'update\tन्\nupdate\tन\nupdate\tनम्\nupdate\tनम\nupdate\tनमस्\nupdate\tनमस्त्\nupdate\tनमस्ते\ncommit\tनमस्ते \teaten\n'
    "--mode traditional k" 'commit\tप\teaten\n'
    "enter" 'pass\n'
    "n a m ctrl+c" 'update\tन्\nupdate\tन\nupdate\tनम्\ncommit\tनम्\treplay\n'
    "n a m backspace escape" 'update\tन्\nupdate\tन\nupdate\tनम्\nupdate\tन\ncommit\tन\teaten\n'
    "k a left tab" 'update\tक्\nupdate\tक\ncommit\tक\treplay\npass\n'
    "n shift a" 'update\tन्\npass\nupdate\tन\n'
    "a M" 'update\tअ\nupdate\tअं\n'
    "--scheme classic a M" 'update\tअ\nupdate\tअम्\n'
    "--mode preeti s f space" 'update\tक\nupdate\tका\ncommit\tका \teaten\n'
    "--mode traditional --caps k" 'commit\tफ\teaten\n'
    "--caps --english a A" 'commit\tA\teaten\ncommit\ta\teaten\n'
    "--english space numpad0 numpad9 numpad* numpad+ numpad- numpad. numpad/ f5 up down right"
    'commit\t \teaten\ncommit\t0\teaten\ncommit\t9\teaten\ncommit\t*\teaten\ncommit\t+\teaten\ncommit\t-\teaten\ncommit\t.\teaten\ncommit\t/\teaten\npass\npass\npass\npass\n'
  )
  for ((i = 0; i < ${#cases[@]}; i += 2)); do
    read -ra args <<<"${cases[i]}"
    tool_run keys "${args[@]}"
    expect_status "keys ${cases[i]}" 0
    expect_output "keys ${cases[i]}" "${cases[i + 1]}"
  done
}

suggest() {
  tool_run suggest --count 3 mero
  expect_status "suggest" 0
  [[ "$(wc -l <out)" -le 3 ]] || fail "suggest --count 3 printed more than three entries"
  grep -qE $'^1\\*\t[^\t]+$' out || fail "suggest: the first entry is not the selected one"
  cp out plain.out

  tool_run suggest --count 3 mero nepal
  expect_status "two spellings" 0
  [[ "$(sed -n "$(($(wc -l <plain.out) + 1))p" out)" == "" ]] || fail "lists are not separated by an empty line"

  printf 'mero\tमेरी\n' >learned.tsv
  tool_run suggest --learned learned.tsv mero
  expect_status "suggest --learned" 0
  [[ "$(head -1 out)" == $'1*\tमेरी' ]] || fail "the learned word is not first: $(head -1 out)"
  cmp -s learned.tsv <(printf 'mero\tमेरी\n') || fail "suggest changed the learned file"

  printf 'ठ्ठक्ष्म xyzzyq\n' >my-words.txt
  tool_run suggest xyzzyq
  grep -q 'ठ्ठक्ष्म' out && fail "a word only in my words was suggested without --my-words"
  tool_run suggest --my-words my-words.txt xyzzyq
  expect_status "suggest --my-words" 0
  grep -qE $'^[0-9]\\*?\tठ्ठक्ष्म$' out || fail "my words are not suggested"

  tool_run suggest --space-as-typed nepal
  grep -qE $'^[0-9]\\*\t[^\t]+\tas typed$' out || fail "--space-as-typed does not select the as-typed entry"
  tool_run suggest nepal
  grep -qE $'^[0-9]\t[^\t]+\tas typed$' out || fail "the as-typed entry is not marked"

  tool_run suggest --explain nepal
  grep -qE $'^1\\*\tनेपाल\t0\\.[0-9]{3}\t[0-9]+\tstarter$' out ||
    fail "--explain: no score, rank and source on the word lines"
  grep -qE $'^[0-9]\t[^\t]+\t[0-9.]+\t[0-9]+\tlist$' out || fail "--explain: no word of the list"
  grep -qE $'^[0-9]\t[^\t]+\tas typed$' out || fail "--explain: the as-typed line carries a score"

  # Stem + ending forms and verb forms that the word data does not hold, and
  # where they come from.
  local forms=(
    saptariko "सप्तरीको" "form: सप्तरी + को"
    kitaabharuma "किताबहरूमा" "form: किताब + हरूमा"
    samatchha "समात्छ" "form: समात्नु + ्छ"
  )
  for ((i = 0; i < ${#forms[@]}; i += 3)); do
    tool_run suggest --explain "${forms[i]}"
    [[ "$(head -1 out | cut -f1,2,5)" == $'1*\t'"${forms[i + 1]}"$'\t'"${forms[i + 2]}" ]] ||
      fail "--explain ${forms[i]}: ${forms[i + 1]} is not the composed default"
    tool_run suggest --no-word-forms "${forms[i]}"
    grep -q "${forms[i + 1]}" out && fail "--no-word-forms ${forms[i]} still offers ${forms[i + 1]}"
  done
  tool_run suggest --explain gharma
  [[ "$(grep -c $'\tघरमा\t' out)" == 1 ]] || fail "a form the list holds is not one entry"
  grep -q $'\tघरमा\t.*\tlist$' out || fail "a form the list holds is not the list's entry"

  # A number before the word: जना (persons) before the tied जान (to go).
  tool_run suggest --explain jana
  [[ "$(head -1 out | cut -f2)" == "जान" ]] || fail "jana without --before: $(head -1 out)"
  grep -q 'moved by the word before' out && fail "a word moved without --before"
  tool_run suggest --explain --before 'उनका ४ ' jana
  expect_status "suggest --before" 0
  [[ "$(head -1 out)" == $'1*\tजना\t0.000\t663\tstarter\tmoved by the word before' ]] ||
    fail "--before a number does not move जना first: $(head -1 out)"
  [[ "$(sed -n 2p out | cut -f2)" == "जान" ]] || fail "--before dropped or moved the tied word"
  # Windows hands a program its arguments in UTF-16, which holds no such bytes.
  if ((${#runner[@]} == 0)); then
    tool_run suggest --before $'\xff' jana
    expect_status "suggest --before with bytes that are not UTF-8" 2
  fi

  tool_run keys --suggestions on m e r o down space
  expect_status "keys --suggestions on" 0
  [[ "$(tail -1 out)" == "commit"$'\t'"$(sed -n 2p plain.out | cut -f2) "$'\t'"eaten" ]] ||
    fail "Down and Space do not commit the second entry: $(tail -1 out)"
  tool_run keys --suggestions off m e r o down
  [[ "$(tail -1 out)" == $'commit\tमेरो\treplay' ]] || fail "--suggestions off still lists words"

  local errors=(
    2 "no SPELLING" "suggest"
    2 "without a key" "suggest namasté"
    2 "--count" "suggest --count x mero"
    2 "unknown value" "keys --suggestions maybe a"
    1 "missing.txt" "suggest --my-words missing.txt mero"
  )
  for ((i = 0; i < ${#errors[@]}; i += 3)); do
    read -ra args <<<"${errors[i + 2]}"
    tool_run "${args[@]}"
    expect_status "${errors[i + 2]}" "${errors[i]}"
    expect_error_names "${errors[i + 2]}" "${errors[i + 1]}"
  done
  printf '\xff\n' >bad.txt
  tool_run suggest --learned bad.txt mero
  expect_status "invalid UTF-8 learned file" 1
  expect_error_names "invalid UTF-8 learned file" "bad.txt"
}

# With Nepali off a key types its own character, so every printable ASCII
# character must come back as itself: the key each one names is the right one,
# and the arguments reach the program unchanged ("*" and "?" unexpanded
# although this folder holds files, quotes and backslashes kept).
every_character() {
  local chars=() code c
  touch a.txt b.txt
  for ((code = 0x21; code <= 0x7e; code++)); do
    printf -v c '%b' "\\x$(printf '%x' "$code")"
    chars+=("$c")
  done
  tool_run keys --english "${chars[@]}"
  expect_status "every character" 0
  printf 'commit\t%s\teaten\n' "${chars[@]}" >want
  cmp -s want out || { fail "every character: standard output differs"; diff want out >&2; }
}

word_data() {
  printf 'तपाईं\ttapai tapain tapaai\r\nनेपाल\n' >input.txt
  stdin=input.txt tool_run word-data keys
  expect_status "word-data keys" 0
  expect_output "word-data keys: derived spelling, loose and strict keys in filing order" \
    'तपाईं\ttapaaiin\ttapain tapEn tapE tapEn tapai tapE\ttapAIn tapEn tapE tapEn tapAi tapE\nनेपाल\tnepaal\tnepal\tnepAl\n'

  printf 'nepali,common,spelling,also_typed_as,notes\r\nघर,1,ghar,ghara,home\r\n\r\nघर,4,ghar,,\r\n' >starter.csv
  stdin=starter.csv tool_run word-data starter
  expect_status "word-data starter" 0
  expect_output "word-data starter: the verdict, then every row" 'rejected\n2\trow\tघर\t1\tghar\tghara\thome\n4\trejected\n'

  printf 'nepali,common,spelling,also_typed_as,notes\nझ्याप्प,1,qqzzxx,,\n' >starter.csv
  printf '# list\nघर\t2\n' >list.tsv
  printf 'qqzzxx\nghar\nk2\n' >input.txt
  stdin=input.txt tool_run word-data suggest --starter starter.csv --word-list list.tsv
  expect_status "word-data suggest" 0
  expect_output "word-data suggest: the lists over the given files" \
    'झ्याप्प\t=qqzzxx\nघर\t=घर्\n\n'

  printf 'jana\njana\t४ \njana\tघर \n' >input.txt
  stdin=input.txt tool_run word-data suggest --count 3
  expect_status "word-data suggest with the text before" 0
  expect_output "word-data suggest: a TAB and the text before reorders tied words" \
    'जान\tजना\t=जन\nजना\tजान\t=जन\nजान\tजना\t=जन\n'
  for _ in $(seq 40); do printf 'घर जना। म आएँ तिमी गयौ उनी बसे हामी खायौं।\n'; done >running.txt
  printf 'jana\tघर \n' >input.txt
  stdin=input.txt tool_run word-data suggest --count 3 --running-text running.txt --before-words 5
  expect_status "word-data suggest --running-text" 0
  expect_output "word-data suggest: the words before as counted in the given text" 'जना\tजान\t=जन\n'
  stdin=input.txt tool_run word-data suggest --count 3 --running-text running.txt
  expect_output "word-data suggest: no word is a context unless asked" 'जान\tजना\t=जन\n'
  stdin=input.txt tool_run word-data suggest --running-text running.txt --before-words x
  expect_status "word-data suggest --before-words x" 2
  printf 'jana\t४ \n' >input.txt
  stdin=input.txt tool_run word-data suggest --count 3 --before-rule 0,0,0
  expect_output "word-data suggest --before-rule: a weight of 0 moves nothing" 'जान\tजना\t=जन\n'
  for rule in 0.1 0.1,0.1 a,0,0 0.1,-1,0 0,0,0,0; do
    stdin=input.txt tool_run word-data suggest --before-rule "$rule"
    expect_status "word-data suggest --before-rule $rule" 2
  done

  tool_run word-data
  expect_status "word-data without a mode" 2
  stdin=input.txt tool_run word-data suggest --word-list missing.tsv
  expect_status "word-data suggest with a missing file" 1
}

# A line of any length is converted in pieces cut after a space or tab, so
# memory stays bounded; a stretch of 1 MiB without either is refused.
long_lines() {
  local words=400000   # 3.2 MB on one line
  yes "namaste " | head -n "$words" | tr -d '\n' >long.txt
  tool_run convert --from roman long.txt
  expect_status "a long line" 0
  yes "नमस्ते " | head -n "$words" | tr -d '\n' >want
  cmp -s want out || fail "a long line: standard output differs from the words converted one by one"

  head -c 1100000 /dev/zero | tr '\0' 'a' >word.txt
  printf 'ka\n' >>word.txt
  tool_run convert --from roman word.txt
  expect_status "a word of 1 MiB" 1
  expect_error_names "a word of 1 MiB" "word.txt: line 1 has more than 1048576 bytes without a space or tab"

  # Natively also the memory: about 20 MB on one line within 150 MB of address
  # space, where holding the line and its conversion whole needs far more.
  if ((${#runner[@]} == 0)); then
    status=$( (ulimit -v 150000
      yes "g;fg " | head -n 3500000 | tr -d '\n' | "$tool" convert --from preeti >/dev/null 2>err
      echo "${PIPESTATUS[3]}"))
    expect_status "17 MB of Preeti on one line in bounded memory" 0
    status=$( (ulimit -v 150000
      yes "namaste " | head -n 2500000 | tr -d '\n' | "$tool" convert --from roman >/dev/null 2>err
      echo "${PIPESTATUS[3]}"))
    expect_status "20 MB of Romanized text on one line in bounded memory" 0
  fi
}

# Without word forms the lists are the ones the ranking gave before forms were
# composed, byte for byte, but for the word the typed letters spell exactly,
# which the ranking now puts before the words that outranked it (it applies
# with forms and without; "bhanne" gives भन्ने before भने): the fixture is
# `suggest --explain` over every starter spelling and the typing of common
# forms, made before forms and made again with that rule and the word list of
# 50,000 words.
lists_without_forms() {
  local fixture
  fixture="$(dirname "${BASH_SOURCE[0]}")/fixture"
  mapfile -t spellings <"$fixture/suggest-spellings.txt"
  tool_run suggest --no-word-forms --explain "${spellings[@]}"
  expect_status "suggest --no-word-forms --explain" 0
  cut -f1-4 out >explained
  cmp -s explained "$fixture/suggest-lists.txt" ||
    fail "suggest --no-word-forms --explain: the scores and ranks differ from the lists before forms"
  tool_run suggest --no-word-forms "${spellings[@]}"
  expect_status "suggest --no-word-forms" 0
  awk -F'\t' -v OFS='\t' 'NF == 4 { print $1, $2; next } { print }' \
    "$fixture/suggest-lists.txt" >want
  cmp -s want out || fail "suggest --no-word-forms: the lists differ from the lists before forms"
}

case "$group" in
  line_ends | files | modes | streaming | usage_errors | input_errors | help | keys | suggest | lists_without_forms | every_character | word_data | long_lines) "$group" ;;
  *) echo "unknown group $group" >&2; exit 2 ;;
esac
finish
