# shellcheck shell=bash
# A private Xvfb for the scripts and the shell tests that need a display
# (scripts/bench, test-arm64, test-package-in-roots, tests/windows). Source it.

# start_xvfb DIR [SCREEN]: starts Xvfb on a display number it picks itself
# (the first free one), with one screen of SCREEN (1024x768x24 by default),
# and returns once a client can use it. Sets XVFB_PID and XVFB_DISPLAY (":N");
# the server's output goes to DIR/xvfb.log. Stop it with stop_xvfb.
# -noreset: by default the server resets when its last client leaves and
# refuses a client connecting meanwhile, which a look for a window (a client
# that comes and goes) can cause while the program is still starting. A
# display that does not answer a client is stopped and another started, up to
# three times.
start_xvfb() {
    local dir=$1 screen=${2:-1024x768x24} attempt deadline
    for attempt in 1 2 3; do
        rm -f "$dir/xvfb.display"
        Xvfb -displayfd 3 -noreset -screen 0 "$screen" -nolisten tcp 3>"$dir/xvfb.display" \
            >"$dir/xvfb.log" 2>&1 &
        XVFB_PID=$!
        deadline=$((SECONDS + 20))
        while [ ! -s "$dir/xvfb.display" ] && [ "$SECONDS" -lt "$deadline" ] &&
            kill -0 "$XVFB_PID" 2>/dev/null; do
            sleep 0.1
        done
        if [ -s "$dir/xvfb.display" ]; then
            XVFB_DISPLAY=:$(head -n1 "$dir/xvfb.display")
            if DISPLAY=$XVFB_DISPLAY timeout 10 xdotool getdisplaygeometry >/dev/null 2>&1 &&
                kill -0 "$XVFB_PID" 2>/dev/null; then
                return 0
            fi
        fi
        echo "Xvfb, attempt $attempt: no display that answers; $(cat "$dir/xvfb.log")" >&2
        stop_xvfb
    done
    return 1
}

# stop_xvfb: ends the Xvfb of start_xvfb, if any, and waits for it.
stop_xvfb() {
    if [ -n "${XVFB_PID:-}" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=
    fi
}
