#!/usr/bin/env bash
# Builds static x86_64-w64-mingw32 libsodium and utf8proc into $VANTOLI_MINGW_PREFIX
# from Debian's source packages. apt gets a private source list derived from the
# machine's own apt sources, so the system's lists stay untouched.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/paths.sh"

sodium_version="$(dpkg-query -W -f='${source:Version}' libsodium-dev)"
utf8proc_version="$(dpkg-query -W -f='${source:Version}' libutf8proc-dev)"
stamp="$mingw_prefix/.built-$sodium_version-$utf8proc_version"
[[ -f "$stamp" ]] && exit 0

work="$vantoli_cache/mingw-src"
apt_dir="$work/apt"
rm -rf "$work"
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
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists" -o DPkg::Lock::Timeout=900)
apt-get "${apt_opts[@]}" update -q
cd "$work/src"
apt-get "${apt_opts[@]}" source -q "libsodium=$sodium_version" "utf8proc=$utf8proc_version"

jobs="$(nproc)"
# The libraries are installed into a staging folder under their final paths
# (DESTDIR) and replace the prefix only once both are built: a failed build
# leaves the previous prefix as it was.
stage="$work/stage"
mkdir -p "$work/logs"

# Runs one build step with its output kept in a log; a failure shows the log
# and stops the script.
step() {
  local name="$1" log
  shift
  log="$work/logs/$name.log"
  if ! "$@" >"$log" 2>&1; then
    echo "setup: $name failed: $*" >&2
    echo "setup: the last lines of $log:" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
}

sodium_dir="$(find "$work/src" -maxdepth 1 -type d -name 'libsodium-*' | head -1)"
utf8proc_dir="$(find "$work/src" -maxdepth 1 -type d -name 'utf8proc-*' | head -1)"
[[ -n "$sodium_dir" && -n "$utf8proc_dir" ]] || {
  echo "setup: apt-get source gave no libsodium or utf8proc folder in $work/src" >&2
  exit 1
}

cd "$sodium_dir"
step libsodium-autoreconf autoreconf -ivf
step libsodium-configure ./configure --host=x86_64-w64-mingw32 --prefix="$mingw_prefix" \
  --disable-shared --enable-static --disable-dependency-tracking CC=x86_64-w64-mingw32-gcc-posix
step libsodium-make make -j"$jobs"
step libsodium-install make install DESTDIR="$stage"
cd "$work"

step utf8proc-configure cmake -S "$utf8proc_dir" -B "$work/utf8proc-build" -G Ninja \
  -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_C_COMPILER=x86_64-w64-mingw32-gcc-posix \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DUTF8PROC_ENABLE_TESTING=OFF \
  -DCMAKE_INSTALL_PREFIX="$mingw_prefix"
step utf8proc-build cmake --build "$work/utf8proc-build"
step utf8proc-install env DESTDIR="$stage" cmake --install "$work/utf8proc-build"

touch "$stage$mingw_prefix/$(basename "$stamp")"
rm -rf "$mingw_prefix.old"
if [[ -e "$mingw_prefix" ]]; then
  mv "$mingw_prefix" "$mingw_prefix.old"
fi
mkdir -p "$(dirname "$mingw_prefix")"
mv "$stage$mingw_prefix" "$mingw_prefix"
rm -rf "$mingw_prefix.old" "$stage"
echo "setup: built MinGW libsodium $sodium_version and utf8proc $utf8proc_version"
