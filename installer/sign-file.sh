#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Signs a Windows program or DLL in place with Authenticode (osslsigncode).
# Usage: sign-file.sh PFX PASSWORD_FILE TIMESTAMP_URL SITE_URL FILE
# PASSWORD_FILE and TIMESTAMP_URL may be "-" (no password, no timestamp).
set -euo pipefail
pfx="$1" password_file="$2" timestamp="$3" site="$4" file="$5"
args=(sign -pkcs12 "$pfx" -h sha256 -n "Vantoli" -i "$site")
if [[ "$password_file" != - ]]; then
    args+=(-readpass "$password_file")
else
    args+=(-pass "")
fi
if [[ "$timestamp" != - ]]; then
    args+=(-ts "$timestamp")
fi
rm -f "$file.signed"
osslsigncode "${args[@]}" -in "$file" -out "$file.signed" >/dev/null
mv -f "$file.signed" "$file"
