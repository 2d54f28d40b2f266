# shellcheck shell=bash
# Shared by the Windows tests: a private Xvfb and a private wine prefix for each
# test, both stopped when the test ends, and what reads the windows and the screen.
# Source it; each test then calls start_session DIR once.

set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"

# The caption and the client area as the core defines them, for every shell.
core_value() {
    sed -n "s/^inline constexpr $1 $2 = \(.*\);\$/\1/p" \
        "$(dirname "${BASH_SOURCE[0]}")/../../src/$3"
}
TITLE=$(core_value std::string_view Caption drawing/window_frame.h)
TITLE=${TITLE#\"} TITLE=${TITLE%\"}
CLIENT_WIDTH=$(core_value int ClientWidth bench/client_area.h)
CLIENT_HEIGHT=$(core_value int ClientHeight bench/client_area.h)
if [ -z "$TITLE" ] || [ -z "$CLIENT_WIDTH" ] || [ -z "$CLIENT_HEIGHT" ]; then
    echo "FAIL: the caption or the client area is not where the core defines it" >&2
    exit 1
fi
export LC_ALL=C.UTF-8 WINEDEBUG=-all
# No Mono or Gecko prompt on a new prefix: optica needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml="

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# start_session DIR: Xvfb (room for the window at 200 %) on a display it picks itself, and a wine prefix in
# DIR/prefix, a copy of $WINE_TEMPLATE when set (a prefix that wineboot made
# once, which saves its half minute), else made here. Both end with the script.
start_session() {
    SESSION_DIR=$1
    rm -rf "$SESSION_DIR"
    mkdir -p "$SESSION_DIR"
    trap stop_session EXIT
    start_xvfb "$SESSION_DIR" 1600x1000x24 || fail "Xvfb did not start"
    export DISPLAY=$XVFB_DISPLAY
    export WINEPREFIX=$SESSION_DIR/prefix
    if [ -n "${WINE_TEMPLATE:-}" ]; then
        cp -a "$WINE_TEMPLATE" "$WINEPREFIX"
    else
        wineboot -i >/dev/null 2>&1
    fi
}

stop_session() {
    local status=$?
    [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null || true
    stop_xvfb
    wait 2>/dev/null || true
    return "$status"
}

# window_line: the probe's line for optica's window (caption, client x, y,
# width, height, program path; tab-separated), waiting up to two minutes for
# it, a ceiling for a loaded machine.
window_line() {
    local line deadline=$((SECONDS + 120))
    while [ "$SECONDS" -lt "$deadline" ]; do
        line=$(wine "$PROBE" 2>/dev/null | tr -d '\r' | grep -F "Lent convergent" | head -1 || true)
        if [ -n "$line" ]; then
            echo "$line"
            return 0
        fi
        sleep 0.5
    done
    fail "no window of optica after two minutes; windows: $(wine "$PROBE" 2>/dev/null | tr -d '\r')"
}

# field N LINE: the Nth tab-separated field.
field() {
    cut -f"$1" <<<"$2"
}

# screenshot FILE: the whole screen.
screenshot() {
    import -window root "$1"
}

# pixels FILE X Y W H: "x y RRGGBB" for each pixel of the rectangle, relative to it.
pixels() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 rgb:- | od -An -v -tx1 -w3 |
        awk -v w="$4" '{ printf "%d %d %s\n", (NR - 1) % w, int((NR - 1) / w), toupper($1 $2 $3) }'
}
