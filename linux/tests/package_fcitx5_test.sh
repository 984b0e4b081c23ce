#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Fcitx 5 package: the files it holds, its dependencies, what
# lintian says, and the addon unpacked from it, which then passes the addon's
# tests under a real fcitx5.
#   package_fcitx5_test.sh PACKAGE.deb FCITX5_TESTS SCHEMA_DIR
set -euo pipefail
package="$(realpath "$1")" fcitx5_tests="$(realpath "$2")" schemas="$(realpath "$3")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0

# shellcheck source=package_checks.sh
source "$here/package_checks.sh"
check_package "$package" "$here/package-files-fcitx5.txt" fcitx5 vantoli libfcitx5core7 || status=1

# The addon as the package installs it, found where Fcitx looks on the system.
root="$work/root"
dpkg-deb -x "$package" "$root"
"$here/with-fcitx5.sh" "$root/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/fcitx5" \
    "$root/usr/share" "$schemas" "$fcitx5_tests" || status=1
exit "$status"
