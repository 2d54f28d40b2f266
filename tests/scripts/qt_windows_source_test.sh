#!/usr/bin/env bash
# scripts/build-qt-windows when apt cannot fetch Qt's source: a network error
# (no index, or an index that lists the version and a download that fails)
# says so and keeps the source files already downloaded; a version that the
# archive's index no longer lists says so and names the ones it has. apt,
# dpkg-query and the lock are stand-ins; the cache is a folder of the test's.
# Usage: qt_windows_source_test.sh PATH/TO/SOURCE
set -uo pipefail
source_dir=$1
source "$(dirname "$0")/check.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin=$work/bin
mkdir -p "$bin"
# Every package is installed, at version 6.8.2+dfsg-9: no apt install.
standin dpkg-query 'case "$*" in *db:Status*) echo "all installed" ;; *) echo "6.8.2+dfsg-9" ;; esac'
standin apt-get 'case " $* " in
*" update "*) exit "${APT_UPDATE_STATUS:-0}" ;;
*" source "*) echo "E: Failed to fetch" >&2; exit 100 ;;
esac; exit 1'
standin apt-cache 'for v in $APT_SOURCE_VERSIONS; do printf "Package: qt6-base\nVersion: %s\n\n" "$v"; done'

# run NAME WANT_SAID: build-qt-windows fails, says WANT_SAID, and keeps the
# downloaded file.
run() {
    local name=$1 want=$2 cache=$work/$1/cache
    mkdir -p "$cache/optica/qt-windows/source/6.8.2+dfsg-9"
    touch "$cache/optica/qt-windows/source/6.8.2+dfsg-9/qt6-base_6.8.2+dfsg.orig.tar.xz"
    if PATH=$bin:$PATH HOME=$work/$name XDG_CACHE_HOME=$cache \
        bash "$source_dir/scripts/build-qt-windows" >"$work/$name.log" 2>&1; then
        fail "$name: passed: $(cat "$work/$name.log")"
    fi
    grep -qF -- "$want" "$work/$name.log" || fail "$name: not said \"$want\": $(cat "$work/$name.log")"
    [ -f "$cache/optica/qt-windows/source/6.8.2+dfsg-9/qt6-base_6.8.2+dfsg.orig.tar.xz" ] ||
        fail "$name: the downloaded source was deleted"
}

APT_UPDATE_STATUS=100 run no-update "apt-get update failed): is the network up?"
APT_SOURCE_VERSIONS="" run no-index "apt has no index of Debian's sources"
APT_SOURCE_VERSIONS="6.8.2+dfsg-8 6.8.2+dfsg-9" run download "the archive lists it, but apt-get source failed"
APT_SOURCE_VERSIONS="6.8.2+dfsg-11" run gone "no longer has the source of qt6-base 6.8.2+dfsg-9"
grep -qF "it has 6.8.2+dfsg-11" "$work/gone.log" || fail "gone: the archive's versions are not named"
end_checks
