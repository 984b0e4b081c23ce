#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package from the native build's "linux" install component:
#   build-deb.sh BUILD_DIR VERSION OUTPUT.deb
# Binaries are stripped, the dependencies come from dpkg-shlibdeps, and the
# files belong to root whoever builds it.
set -euo pipefail
build="$(realpath "$1")" version="$2" output="$3"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
arch="$(dpkg --print-architecture)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
root="$work/root"

DESTDIR="$root" cmake --install "$build" --component linux --prefix /usr >/dev/null
binaries=("$root/usr/libexec/ibus-engine-vantoli" "$root/usr/bin/vantoli" "$root/usr/bin/vantoli-preferences")
for binary in "${binaries[@]}"; do
    strip --strip-unneeded --remove-section=.comment --remove-section=.note "$binary"
done

doc="$root/usr/share/doc/vantoli"
install -d -m 755 "$doc"
install -m 644 "$here/copyright" "$doc/copyright"
gzip -9n <"$here/../../desktop/data/notices-word-data.txt" >"$doc/word-data-notices.txt.gz"
sed "s/@VERSION@/$version/" "$here/changelog.in" | gzip -9n >"$doc/changelog.gz"
man="$root/usr/share/man/man1"
install -d -m 755 "$man"
for page in "$here"/*.1; do
    gzip -9n <"$page" >"$man/$(basename "$page").gz"
done
chmod -R u=rwX,go=rX "$root"

# dpkg-shlibdeps reads debian/control from the folder it runs in.
mkdir -p "$work/shlibs/debian"
printf 'Source: vantoli\n\nPackage: vantoli\nArchitecture: any\n' >"$work/shlibs/debian/control"
depends="$(cd "$work/shlibs" && dpkg-shlibdeps -O "${binaries[@]}" 2>/dev/null |
    sed -n 's/^shlibs:Depends=//p')"

mkdir -p "$root/DEBIAN"
size="$(du -sk --exclude=DEBIAN "$root" | cut -f1)"
sed -e "s/@VERSION@/$version/" -e "s/@ARCH@/$arch/" -e "s/@SIZE@/$size/" \
    -e "s/@DEPENDS@/$depends/" "$here/control.in" >"$root/DEBIAN/control"
(cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$root/DEBIAN/md5sums"
chmod 644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"

mkdir -p "$(dirname "$output")"
dpkg-deb --root-owner-group -Zxz --build "$root" "$output" >/dev/null
echo "$output"
