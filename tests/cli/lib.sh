# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Helpers of the vantoli tool tests: each test runs in a scratch folder of its
# own and runs the real tool, through a runner (Wine) when one is given.
set -uo pipefail

# Wine converts the arguments from the locale's character set.
export LC_ALL=C.UTF-8

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0

# tool_run [ARG...]: runs $tool (through the command in the array $runner)
# with standard input from the file $stdin (empty when unset) into the files
# out and err, and keeps its exit status.
tool_run() {
  # shellcheck disable=SC2154
  "${runner[@]}" "$tool" "$@" <"${stdin:-/dev/null}" >out 2>err
  status=$?
}

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# expect_output CASE TEXT: standard output is TEXT with its backslash escapes
# (printf %b), byte for byte.
expect_output() {
  printf '%b' "$2" >want
  if ! cmp -s want out; then
    fail "$1: standard output differs (expected, then actual)"
    od -c want >&2
    od -c out >&2
  fi
}

expect_status() {
  [[ "$status" == "$2" ]] || fail "$1: exit status $status, expected $2"
}

# expect_error_names CASE TEXT: standard error mentions TEXT.
expect_error_names() {
  if ! grep -qF -- "$2" err; then
    fail "$1: standard error does not mention '$2'"
    cat err >&2
  fi
}

finish() {
  if ((failures > 0)); then
    echo "$failures failure(s)" >&2
    exit 1
  fi
  echo "passed"
}
