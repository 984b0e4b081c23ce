# SPDX-License-Identifier: GPL-3.0-or-later
# Runs two builds of a program on the same case and compares their standard
# output, standard error and exit status byte for byte. Sourced by the
# compare_*.sh scripts:
#   compare_init OLD NEW WORK_DIR [verbose]
#                                   the two binaries; WORK_DIR holds their outputs;
#                                   with "verbose" every case that matches is named
#   compare_case NAME INPUT ARG...  runs both with ARG... and INPUT as standard input
#   compare_summary                 prints the count; fails after any difference

compare_init() {
  compare_old="$1"
  compare_new="$2"
  compare_work="$3"
  compare_cases=0
  compare_differences=0
  compare_verbose="${4:-}"
}

compare_run() {
  local side="$1" binary="$2" input="$3"
  shift 3
  local status=0
  "$binary" "$@" <"$input" >"$compare_work/$side.out" 2>"$compare_work/$side.err" || status=$?
  echo "$status" >"$compare_work/$side.status"
}

compare_case() {
  local name="$1" input="$2"
  shift 2
  compare_cases=$((compare_cases + 1))
  compare_run old "$compare_old" "$input" "$@"
  compare_run new "$compare_new" "$input" "$@"
  local stream differing=()
  for stream in out err status; do
    cmp -s "$compare_work/old.$stream" "$compare_work/new.$stream" || differing+=("$stream")
  done
  if ((${#differing[@]} == 0)); then
    if [[ "$compare_verbose" == verbose ]]; then
      echo "same: $name ($(stat -c %s "$compare_work/old.out") bytes)"
    fi
    return 0
  fi
  compare_differences=$((compare_differences + 1))
  echo "DIFFERENT: $name"
  printf '  command:'
  printf ' %q' "$@"
  printf ' <%q\n' "$input"
  for stream in "${differing[@]}"; do
    if [[ "$stream" == status ]]; then
      echo "  exit status: $(cat "$compare_work/old.status") before, $(cat "$compare_work/new.status") now"
    else
      echo "  std$stream: $(cmp "$compare_work/old.$stream" "$compare_work/new.$stream" 2>&1 | head -1)"
      diff "$compare_work/old.$stream" "$compare_work/new.$stream" | head -6 | sed 's/^/    /' || true
    fi
  done
}

compare_summary() {
  echo "$compare_cases cases, $compare_differences different"
  ((compare_differences == 0))
}
