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
  [[ -f "$f" ]] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$apt_dir/sources.list"
done
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists" -o DPkg::Lock::Timeout=900)
apt-get "${apt_opts[@]}" update -q
cd "$work/src"
apt-get "${apt_opts[@]}" source -q "libsodium=$sodium_version" "utf8proc=$utf8proc_version"

jobs="$(nproc)"
rm -rf "$mingw_prefix"
mkdir -p "$mingw_prefix"

sodium_dir="$(find . -maxdepth 1 -type d -name 'libsodium-*' | head -1)"
(
  cd "$sodium_dir"
  autoreconf -ivf >/dev/null 2>&1
  ./configure --host=x86_64-w64-mingw32 --prefix="$mingw_prefix" --disable-shared --enable-static \
    --disable-dependency-tracking CC=x86_64-w64-mingw32-gcc-posix >/dev/null
  make -j"$jobs" >/dev/null
  make install >/dev/null
)

utf8proc_dir="$(find . -maxdepth 1 -type d -name 'utf8proc-*' | head -1)"
cmake -S "$utf8proc_dir" -B "$work/utf8proc-build" -G Ninja \
  -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_C_COMPILER=x86_64-w64-mingw32-gcc-posix \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DUTF8PROC_ENABLE_TESTING=OFF \
  -DCMAKE_INSTALL_PREFIX="$mingw_prefix" >/dev/null
cmake --build "$work/utf8proc-build" >/dev/null
cmake --install "$work/utf8proc-build" >/dev/null

touch "$stamp"
echo "setup: built MinGW libsodium $sodium_version and utf8proc $utf8proc_version"
