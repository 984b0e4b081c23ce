#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a Debian package from one of the native build's install components:
#   build-deb.sh BUILD_DIR VERSION OUTPUT.deb [PACKAGE]
# PACKAGE "vantoli" (the default: the IBus engine, the preferences window and
# the converter, component "linux") or "vantoli-fcitx5" (the Fcitx 5 addon,
# component "fcitx5"), each from the same source "vantoli". Binaries are
# stripped, the dependencies come from dpkg-shlibdeps, and the files belong to
# root whoever builds it.
set -euo pipefail
build="$(realpath "$1")" version="$2" output="$3" package="${4:-vantoli}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
arch="$(dpkg --print-architecture)"
multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
root="$work/root"

case "$package" in
    vantoli)
        component=linux control="$here/control.in"
        binaries=("$root/usr/libexec/ibus-engine-vantoli" "$root/usr/bin/vantoli" "$root/usr/bin/vantoli-preferences")
        ;;
    vantoli-fcitx5)
        component=fcitx5 control="$here/control-fcitx5.in"
        binaries=("$root/usr/lib/$multiarch/fcitx5/libvantoli.so")
        ;;
    *)
        echo "build-deb.sh: no package '$package'" >&2
        exit 2
        ;;
esac

DESTDIR="$root" cmake --install "$build" --component "$component" --prefix /usr >/dev/null
for binary in "${binaries[@]}"; do
    strip --strip-unneeded --remove-section=.comment --remove-section=.note "$binary"
done

# Both carry the engine and its word data, so both carry their notices.
doc="$root/usr/share/doc/$package"
install -d -m 755 "$doc"
install -m 644 "$here/copyright" "$doc/copyright"
gzip -9n <"$here/../../desktop/data/notices-word-data.txt" >"$doc/word-data-notices.txt.gz"
sed "s/@VERSION@/$version/" "$here/changelog.in" | gzip -9n >"$doc/changelog.gz"
if [[ "$package" == vantoli ]]; then
    man="$root/usr/share/man/man1"
    install -d -m 755 "$man"
    for page in "$here"/*.1; do
        gzip -9n <"$page" >"$man/$(basename "$page").gz"
    done
fi
# A loaded library is not a program: read-only like the rest.
chmod -R u=rwX,go=rX "$root"
[[ "$package" == vantoli ]] || chmod 644 "${binaries[@]}"

# dpkg-shlibdeps reads debian/control from the folder it runs in.
mkdir -p "$work/shlibs/debian"
printf 'Source: vantoli\n\nPackage: %s\nArchitecture: any\n' "$package" >"$work/shlibs/debian/control"
depends="$(cd "$work/shlibs" && dpkg-shlibdeps -O "${binaries[@]}" 2>/dev/null |
    sed -n 's/^shlibs:Depends=//p')"

mkdir -p "$root/DEBIAN"
size="$(du -sk --exclude=DEBIAN "$root" | cut -f1)"
sed -e "s/@VERSION@/$version/" -e "s/@ARCH@/$arch/" -e "s/@SIZE@/$size/" \
    -e "s/@DEPENDS@/$depends/" "$control" >"$root/DEBIAN/control"
(cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$root/DEBIAN/md5sums"
chmod 644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"

mkdir -p "$(dirname "$output")"
dpkg-deb --root-owner-group -Zxz --build "$root" "$output" >/dev/null
echo "$output"
