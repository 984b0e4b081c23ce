# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# What every Vantoli package is checked for, sourced by the package tests:
# the files it holds, what it depends on and what lintian says.

# check_package PACKAGE FILE_LIST NEEDED...: PACKAGE holds every file that
# FILE_LIST names and nothing else, its Depends names each NEEDED package, and
# lintian finds no error in it. Says on stderr what is wrong; fails when anything is.
check_package() {
    local package="$1" list="$2" files depends needed report result=0
    shift 2

    if ! files="$(dpkg-deb --contents "$package" | awk '$1 !~ /^d/ { print $6 }' | sort)"; then
        echo "package: dpkg-deb cannot list $package" >&2
        return 1
    fi
    if ! diff -u "$list" - <<<"$files"; then
        echo "package: the files differ from $(basename "$list")" >&2
        result=1
    fi

    if ! depends="$(dpkg-deb --field "$package" Depends)"; then
        echo "package: dpkg-deb cannot read the Depends of $package" >&2
        return 1
    fi
    for needed in "$@"; do
        if ! grep -q "\(^\|, \)$needed\b" <<<"$depends"; then
            echo "package: Depends lacks $needed" >&2
            result=1
        fi
    done

    if ! report="$(lintian --fail-on error --tag-display-limit 0 "$package" 2>&1)"; then
        echo "package: lintian reports errors" >&2
        result=1
    fi
    if [[ -n "$report" ]]; then
        printf 'lintian: %s\n' "${report//$'\n'/$'\nlintian: '}"
    fi
    return "$result"
}
