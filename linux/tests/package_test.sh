#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package itself: the files it holds, what lintian says,
# and the programs unpacked from it, which then pass the engine's tests.
#   package_test.sh PACKAGE.deb IBUS_TESTS
set -euo pipefail
package="$(realpath "$1")" ibus_tests="$(realpath "$2")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0

# shellcheck source=package_checks.sh
source "$here/package_checks.sh"
check_package "$package" "$here/package-files.txt" ibus libibus-1.0-5 libgtk-3-0 libglib2.0-0 ||
    status=1

# The programs as the package installs them.
root="$work/root"
dpkg-deb -x "$package" "$root"
got="$(printf 'namaste\n' | "$root/usr/bin/vantoli" convert --from roman)"
if [[ "$got" != "नमस्ते" ]]; then
    echo "package: vantoli converts namaste to '$got'" >&2
    status=1
fi
# The system compiles installed schemas (a dpkg trigger); here it is done by hand.
mkdir -p "$work/schemas"
cp "$root/usr/share/glib-2.0/schemas/"*.gschema.xml "$work/schemas/"
glib-compile-schemas --strict "$work/schemas"
# On a display, so that the panel menu's preferences entry can open its window.
VANTOLI_TEST_PREFERENCES="$root/usr/bin/vantoli-preferences" NO_AT_BRIDGE=1 \
    "$here/with-display.sh" "$here/with-ibus.sh" "$root/usr/libexec/ibus-engine-vantoli" \
    "$work/schemas" "$root/usr/share/ibus/component/vantoli.xml" --each-test "$ibus_tests" || status=1
exit "$status"
