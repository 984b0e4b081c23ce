#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/release's care for the folders and keys it is given: what it
# refuses before anything is built, and that a site folder is replaced only
# whole. The Windows build is stood in for by a cmake on PATH that records its
# calls and leaves an installer where the build would; signing and every
# folder move are real. Usage: pipeline_test.sh RELEASE_SCRIPT TOOL
set -euo pipefail
script="$1"
export VANTOLI_RELEASE_TOOL="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# shellcheck source=test_checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/test_checks.sh"
cd "$work"
mkdir bin
cat >bin/cmake <<'SH'
#!/usr/bin/env bash
echo "$*" >>"$CMAKE_CALLS"
if [[ "$1" == --build && -n "${MAKE_INSTALLER:-}" ]]; then
    mkdir -p "$2/installer"
    printf 'MZ installer bytes' >"$2/installer/$MAKE_INSTALLER"
fi
SH
chmod +x bin/cmake
export PATH="$work/bin:$PATH" CMAKE_CALLS="$work/calls"

"$VANTOLI_RELEASE_TOOL" keygen --secret-key release.key >/dev/null
"$VANTOLI_RELEASE_TOOL" keygen --secret-key other.key >/dev/null
"$VANTOLI_RELEASE_TOOL" public-key --secret-key release.key >pin.pub

release() {  # release WANTED_STATUS NAME ARGUMENTS...: scripts/release 1.0.2 with them
    local want="$1" name="$2"
    shift 2
    : >calls
    check "$name" "$want" env MAKE_INSTALLER="${MAKE_INSTALLER-Vantoli-Setup-1.0.2.exe}" \
        "$script" 1.0.2 --site-host vantoli.example.org --build-dir "$work/build" \
        --key-pin pin.pub --no-setup "$@"
}
nothing_built() { test ! -s calls; }
no_leftovers() { ! compgen -G "$1/.vantoli-release-*" >/dev/null; }

# A folder of the user's own is refused, and with it everything in it is kept.
mkdir -p mine
printf 'thesis' >mine/thesis.docx
cp release.key mine/release.key
release 1 "an --out an earlier release did not make" --key release.key --out mine
expect "its files are kept" test -f mine/thesis.docx
expect "it names the way out" grep -qF -- "--force" err
expect "nothing is built for it" nothing_built
release 1 "an --out that holds the key, even with --force" --key mine/release.key --out mine --force
expect "the key in it is kept" cmp -s mine/release.key release.key
expect "nothing is built for the key's folder" nothing_built
release 1 "an --out inside which the key lies deeper" --key "$work/mine/release.key" --out "$work"
expect "nothing is built for a folder above the key" nothing_built

# Inputs are checked before the build.
release 1 "a missing --words file" --key release.key --out site --words missing.csv
expect "the missing file is named" grep -qF missing.csv err
expect "nothing is built without the starter list" nothing_built
expect "no site folder is made" test ! -e site
printf 'nepali,common,spelling,also_typed_as,notes\nघर,4,ghar,,\n' >bad.csv
release 1 "a starter list the program would refuse" --key release.key --out site --words bad.csv
expect "nothing is built for a bad starter list" nothing_built

# The release key is pinned.
release 1 "a key other than the pinned one" --key other.key --out site
expect "the key is said to differ" grep -qF "not the pinned" err
expect "nothing is built with another key" nothing_built
release 1 "no pinned key" --key release.key --out site --key-pin none.pub
expect "nothing is built without a pin" nothing_built

# A release makes the whole site, marked as its own, and nothing beside it.
release 0 "a first release" --key release.key --out site
expect "the site has the signed update file" test -s site/desktop/update.json
expect "the site has the installer" test -f site/download/Vantoli-Setup-1.0.2.exe
expect "the site is marked as a release's" test -f site/.vantoli-release
expect "the marker is not to be uploaded" bash -c '! grep -qF /.vantoli-release out'
expect "no temporary folder is left" no_leftovers "$work"

# An earlier release's folder is replaced whole, and only once the new one is complete.
printf 'old' >site/stale.txt
rm -rf build
MAKE_INSTALLER="" release 1 "a build that makes no installer" --key release.key --out site
expect "the earlier site stays as it was" test -f site/stale.txt
expect "no half-made site is left" no_leftovers "$work"
release 0 "replacing an earlier release" --key release.key --out site
expect "the earlier site's files are gone" test ! -e site/stale.txt
expect "no earlier site is left aside" no_leftovers "$work"
release 0 "--force replaces a folder of the user's own" --key release.key --out mine --force
expect "the forced folder is the site" test -f mine/desktop/update.json

# --new-key releases with another key and pins it.
release 0 "--new-key" --key other.key --out site --new-key
expect "the new key is pinned" test "$(cat pin.pub)" = "$("$VANTOLI_RELEASE_TOOL" public-key --secret-key other.key)"
release 0 "the newly pinned key" --key other.key --out site

if ((failures)); then
    echo "release pipeline: $failures failed"
    exit 1
fi
echo "release pipeline: all checks passed"
