# SPDX-License-Identifier: GPL-3.0-or-later
# Fetches Debian source packages with apt, through a private source list
# derived from the machine's own apt sources, so the system's lists stay
# untouched. Source it, then: fetch_debian_sources WORK_DIR PACKAGE=VERSION...
# (the sources are unpacked into WORK_DIR/src).
fetch_debian_sources() {
  local work="$1"
  shift
  local apt_dir="$work/apt" f
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/sources.list.d" "$work/src"
  : >"$apt_dir/sources.list"
  shopt -s nullglob
  for f in /etc/apt/sources.list.d/*.sources; do
    sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    if [[ -f "$f" ]]; then
      sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$apt_dir/sources.list"
    fi
  done
  shopt -u nullglob
  local apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists" -o DPkg::Lock::Timeout=900)
  apt-get "${apt_opts[@]}" update -q
  (cd "$work/src" && apt-get "${apt_opts[@]}" source -q "$@")
}

# The folder apt-get source unpacked PACKAGE into, under WORK_DIR/src; stops
# the script when there is none. unpacked_dir WORK_DIR PACKAGE
unpacked_dir() {
  local dir
  dir="$(find "$1/src" -maxdepth 1 -type d -name "$2-*" | head -1)"
  if [[ -z "$dir" ]]; then
    echo "setup: apt-get source gave no $2 folder in $1/src" >&2
    exit 1
  fi
  echo "$dir"
}

# Moves a finished build (BUILT, its files under their final paths) to PREFIX.
# The previous prefix is kept aside until the move is done, so a failure
# leaves a prefix in place. replace_prefix BUILT PREFIX
replace_prefix() {
  local built="$1" prefix="$2"
  rm -rf "$prefix.old"
  if [[ -e "$prefix" ]]; then
    mv "$prefix" "$prefix.old"
  fi
  mkdir -p "$(dirname "$prefix")"
  mv "$built" "$prefix"
  rm -rf "$prefix.old"
}

# Runs one build step with its output kept in WORK_DIR/logs/NAME.log; a
# failure shows the log and stops the script. step WORK_DIR NAME COMMAND...
step() {
  local work="$1" name="$2" log
  shift 2
  mkdir -p "$work/logs"
  log="$work/logs/$name.log"
  if ! "$@" >"$log" 2>&1; then
    echo "setup: $name failed: $*" >&2
    echo "setup: the last lines of $log:" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
}
