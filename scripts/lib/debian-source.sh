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
