#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The subcommand as a real process (in the Windows build under Wine):
# key files, what it refuses, and that its files carry valid signatures of
# exactly the payload it describes. Usage: release_test.sh TOOL [EMULATOR]
set -euo pipefail
tool=("${@:2}" "$1")  # the emulator, when given, runs the tool
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# shellcheck source=test_checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/test_checks.sh"
cd "$work"

check keygen 0 "${tool[@]}" keygen --secret-key secret.key
public="$(tr -d '\r\n' <out)"
expect "public key is 44 Base64 characters" test "${#public}" -eq 44
expect "secret key not printed" bash -c "! grep -qF '$(tr -d '\r\n' <secret.key)' out err"
if (($# == 1)); then
    expect "secret key readable by its owner only" test "$(stat -c %a secret.key)" = 600
fi
check "keygen refuses an existing file" 1 "${tool[@]}" keygen --secret-key secret.key
check public-key 0 "${tool[@]}" public-key --secret-key secret.key
expect "public-key repeats the key" test "$(tr -d '\r\n' <out)" = "$public"
echo "not a key" >bad.key
check "a bad secret key file" 1 "${tool[@]}" public-key --secret-key bad.key
check "a missing secret key" 2 "${tool[@]}" public-key
check "an unknown command" 2 "${tool[@]}" sign --secret-key secret.key

printf 'MZ installer bytes' >setup.exe
cat >release.json <<'JSON'
{"version": "1.0.2", "published": "2026-12-01", "summary": "नयाँ सुझाव",
 "installer_url": "https://updates.example.invalid/Vantoli-Setup-1.0.2.exe",
 "notes_url": "https://updates.example.invalid/notes/1.0.2", "important": true}
JSON
check sign-update 0 "${tool[@]}" sign-update --secret-key secret.key --installer setup.exe release.json
cp out update.json
python3 - "$public" update.json setup.exe <<'PY' || failures=$((failures + 1))
import base64, hashlib, json, sys
# The payload the tool describes, independently of its own reader.
env = json.load(open(sys.argv[2], encoding="utf-8"))
payload = json.loads(env["payload"])
installer = open(sys.argv[3], "rb").read()
want = {"product": "Vantoli for Windows", "channel": "stable", "version": "1.0.2",
        "published": "2026-12-01", "summary": "नयाँ सुझाव",
        "installer_url": "https://updates.example.invalid/Vantoli-Setup-1.0.2.exe",
        "installer_sha256": hashlib.sha256(installer).hexdigest(),
        "installer_size": len(installer),
        "notes_url": "https://updates.example.invalid/notes/1.0.2", "important": True}
assert list(payload) == list(want) and payload == want, payload
assert len(base64.b64decode(env["signature"], validate=True)) == 64
PY
for bad in '"installer_url": "http://updates.example.invalid/x.exe"' '"version": "1.0"' '"extra": 1' '"important": "yes"'; do
    python3 -c "import json,sys; d=json.load(open('release.json')); d.update(json.loads('{'+sys.argv[1]+'}')); json.dump(d, open('bad.json','w'))" "$bad"
    check "sign-update refuses $bad" 1 "${tool[@]}" sign-update --secret-key secret.key --installer setup.exe bad.json
done
: >empty.exe
check "sign-update refuses an empty installer" 1 "${tool[@]}" sign-update --secret-key secret.key --installer empty.exe release.json

printf 'nepali,common,spelling,also_typed_as,notes\r\nनमस्ते,1,namaste,namaskar,greeting\r\n' >starter.csv
check sign-words 0 "${tool[@]}" sign-words --secret-key secret.key --version 2026120100 --published 2026-12-01 starter.csv
python3 - out starter.csv <<'PY' || failures=$((failures + 1))
import hashlib, json, sys
env = json.load(open(sys.argv[1], encoding="utf-8"))
payload = json.loads(env["payload"])
csv = open(sys.argv[2], "rb").read()
assert list(payload) == ["product", "kind", "format", "version", "published", "sha256", "starter_words"]
assert payload["starter_words"].encode() == csv and payload["sha256"] == hashlib.sha256(csv).hexdigest()
assert payload["version"] == 2026120100 and payload["format"] == 1 and payload["kind"] == "words"
PY
check "sign-words refuses the built-in version" 1 "${tool[@]}" sign-words --secret-key secret.key --version 2026113008 --published x starter.csv
check "sign-words refuses a version out of range" 1 "${tool[@]}" sign-words --secret-key secret.key --version 2100010100 --published x starter.csv
check "sign-words refuses a non-number" 2 "${tool[@]}" sign-words --secret-key secret.key --version 12x --published x starter.csv
printf 'nepali,common,spelling,also_typed_as,notes\nघर,4,ghar,,\n' >bad.csv
check "sign-words refuses a bad row" 1 "${tool[@]}" sign-words --secret-key secret.key --version 2026120100 --published x bad.csv

# The settings program's download limits: nothing larger is made.
refused() {  # refused NAME LIMIT_TEXT COMMAND...: exit 1 naming the limit
    local name="$1" limit="$2"
    shift 2
    check "$name" 1 "$@"
    expect "$name names the limit" grep -qF "limit of $limit bytes" err
    expect "$name writes nothing" test ! -s out
}
summary_of() {  # summary_of LENGTH: release.json with a summary of LENGTH characters
    python3 -c "import json,sys; d=json.load(open('release.json')); d['summary']='x'*int(sys.argv[1]); json.dump(d, open('long.json','w'))" "$1"
}
summary_of 60000
check "a 60,000-character summary fits" 0 "${tool[@]}" sign-update --secret-key secret.key --installer setup.exe long.json
expect "an update file within 65,536 bytes" test "$(wc -c <out)" -le 65536
summary_of 70000
refused "a 70,000-character summary" 65,536 "${tool[@]}" sign-update --secret-key secret.key --installer setup.exe long.json
notes_csv() {  # notes_csv LENGTH: a starter list whose one row has notes of LENGTH bytes
    { printf 'nepali,common,spelling,also_typed_as,notes\n'; printf 'घर,2,ghar,,'; head -c "$1" /dev/zero | tr '\0' x; printf '\n'; } >big.csv
}
notes_csv 4000000
check "a 4,000,000-byte starter list fits" 0 "${tool[@]}" sign-words --secret-key secret.key --version 2026120100 --published x big.csv
expect "a word list file within 4,194,304 bytes" test "$(wc -c <out)" -le 4194304
notes_csv 4300000
refused "a 4.3 MB starter list" 4,194,304 "${tool[@]}" sign-words --secret-key secret.key --version 2026120100 --published x big.csv
truncate -s 209715201 huge.exe
refused "an installer one byte over 200 MiB" 209,715,200 "${tool[@]}" sign-update --secret-key secret.key --installer huge.exe release.json
rm -f huge.exe big.csv
truncate -s 300000000 huge.exe
refused "an installer far over 200 MiB, refused before it is read" 209,715,200 "${tool[@]}" sign-update --secret-key secret.key --installer huge.exe release.json
expect "the installer is named" grep -qF "huge.exe is 300,000,000 bytes" err
rm -f huge.exe
{ cat secret.key; head -c 5000 /dev/zero | tr '\0' A; } >long.key
refused "a secret key file of 5,000 bytes" 4,096 "${tool[@]}" public-key --secret-key long.key
if (($# == 1)); then
    # An endless file: the key is read with a small cap, never to its end.
    refused "an endless secret key file" 4,096 timeout 20 "${tool[@]}" public-key --secret-key /dev/zero
fi
mkdir folder.exe
check "an installer that is a folder" 1 "${tool[@]}" sign-update --secret-key secret.key --installer folder.exe release.json
expect "the folder is named" grep -qF "folder.exe is a folder" err

if ((failures)); then
    echo "release tool: $failures failed"
    exit 1
fi
echo "release tool: all checks passed"
