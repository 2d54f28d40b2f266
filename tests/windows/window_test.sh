#!/usr/bin/env bash
# The real optica.exe under wine, on a private Xvfb with a private wine prefix:
#   - its window has the caption and a client area of 563 x 316 under the menu
#     bar (Qt draws the bar inside the Windows client area: 563 wide, and the
#     optical axis 175 rows above the bench's 316th row);
#   - the default scene's pixels equal the Linux window's (the committed
#     picture of the default scene) outside the label line, the window
#     background aside, which is the desktop's system colour;
#   - a drag of the lens with the mouse moves it;
#   - the Opcions menu, opened with the mouse, switches the grid on.
# With SCALE 2, the desktop is set to 200 % (192 dots per inch) and the window
# must be twice as large, its bench equal to the Linux window's at device pixel
# ratio 2 (REFERENCE_PNG then being that picture): as sharp, not blown up. The
# drag and the menu are left to the run at 100 %.
#
#   tests/windows/window_test.sh OPTICA_EXE PROBE_EXE REFERENCE_PNG WORK_DIR [SCALE]
source "$(dirname "$0")/lib.sh"

[ $# -eq 4 ] || [ $# -eq 5 ] || { sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0" >&2; exit 2; }
OPTICA=$1 PROBE=$2 REFERENCE=$3 SCALE=${5:-1}
start_session "$4"

BROWN=808000 GREY=808080 BLACK=000000
# The bench in device pixels.
WIDTH=$((CLIENT_WIDTH * SCALE)) HEIGHT=$((CLIENT_HEIGHT * SCALE))
# The label line: the labels' text at y 20, in the fonts each system has.
LABEL_ROWS="0,$((18 * SCALE)) $((WIDTH - 1)),$((38 * SCALE - 1))"

if [ "$SCALE" -ne 1 ]; then
    # What Windows' display settings write for a scale of the whole desktop.
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $((96 * SCALE)) /f \
        >/dev/null 2>&1 || fail "could not set the desktop to $((96 * SCALE)) dots per inch"
    wineserver -w
fi

wine "$OPTICA" >"$SESSION_DIR/optica.log" 2>&1 &
optica_pid=$!

line=$(window_line)
caption=$(field 1 "$line")
cx=$(field 2 "$line") cy=$(field 3 "$line") cw=$(field 4 "$line") ch=$(field 5 "$line")
echo "window: \"$caption\", client area at $cx,$cy of $cw x $ch"
[ "$caption" = "$TITLE" ] || fail "caption \"$caption\", expected \"$TITLE\""
[ "$cw" -eq "$WIDTH" ] || fail "client area $cw wide, expected $WIDTH"
bar=$((ch - HEIGHT))
[ "$bar" -ge $((10 * SCALE)) ] || fail "client area $ch high leaves $bar rows for the menu bar"

# bench_shot NAME: a screenshot's bench (the client area under the menu bar)
# in SESSION_DIR/NAME.png, and its pixels in SESSION_DIR/NAME.txt.
bench_shot() {
    screenshot "$SESSION_DIR/screen.png"
    convert "$SESSION_DIR/screen.png" -crop "${WIDTH}x${HEIGHT}+$cx+$((cy + bar))" \
        +repage "$SESSION_DIR/$1.png"
    pixels "$SESSION_DIR/$1.png" 0 0 "$WIDTH" "$HEIGHT" >"$SESSION_DIR/$1.txt"
}

# changed NAME X0 Y0 X1 Y1: whether a pixel of that rectangle differs between
# the shot "before" and the shot NAME.
changed() {
    awk -v x0="$2" -v y0="$3" -v x1="$4" -v y1="$5" \
        '$1 < x0 || $1 > x1 || $2 < y0 || $2 > y1 { next }
         NR == FNR { was[$1 " " $2] = $3; next }
         was[$1 " " $2] != $3 { found = 1; exit }
         END { exit !found }' "$SESSION_DIR/before.txt" "$SESSION_DIR/$1.txt"
}

# near NAME X Y COLOUR: whether the colour is within one pixel of (X, Y).
near() {
    awk -v x="$2" -v y="$3" -v c="$4" \
        '$1 >= x - 1 && $1 <= x + 1 && $2 >= y - 1 && $2 <= y + 1 && $3 == c { found = 1 }
         END { exit !found }' "$SESSION_DIR/$1.txt"
}

# wait_for DESCRIPTION CHECK...: takes bench shots until every CHECK (a near
# call, "!" in front for an absent colour) holds, for up to two minutes, a
# ceiling for a loaded machine.
wait_for() {
    local description=$1 check ok deadline=$((SECONDS + 120))
    shift
    while [ "$SECONDS" -lt "$deadline" ]; do
        bench_shot now
        ok=1
        for check in "$@"; do
            # shellcheck disable=SC2086
            eval "$check" || { ok=0; break; }
        done
        [ "$ok" -eq 1 ] && return 0
        sleep 0.5
    done
    fail "$description: \"$check\" does not hold"
}

# The bench's top row is the client area's top plus the menu bar: the optical
# axis, the one long black horizontal line, has its top row at bench y 175.
axis_row() {
    awk -v black="$BLACK" -v from=$((20 * SCALE)) -v to=$((90 * SCALE)) \
        '$1 >= from && $1 <= to && $3 == black { n[$2]++ }
         END { for (y in n) if (n[y] == to - from + 1 && (top == "" || y + 0 < top)) top = y + 0
               if (top != "") print top }' "$SESSION_DIR/now.txt"
}
wait_for "the default scene" "[ \"\$(axis_row)\" = $((175 * SCALE)) ]" \
    "near now $((300 * SCALE)) $((100 * SCALE)) $BROWN"
echo "bench: $WIDTH x $HEIGHT under a menu bar of $bar rows"

# The default scene against the Linux window's, in which the bench is the
# picture's bottom 316 rows; each background becomes the same colour.
reference_height=$(identify -format %h "$REFERENCE")
convert "$REFERENCE" -crop "${WIDTH}x${HEIGHT}+0+$((reference_height - HEIGHT))" \
    +repage "$SESSION_DIR/linux.png"
background() { convert "$1" -format "%[hex:p{2,$((310 * SCALE))}]" info: | cut -c1-6; }
wine_background=$(background "$SESSION_DIR/now.png")
linux_background=$(background "$SESSION_DIR/linux.png")
echo "background: #$wine_background under wine, #$linux_background in the Linux picture"
convert "$SESSION_DIR/now.png" -fill "#$linux_background" -opaque "#$wine_background" \
    -fill black -draw "rectangle $LABEL_ROWS" "$SESSION_DIR/wine-masked.png"
convert "$SESSION_DIR/linux.png" -fill black -draw "rectangle $LABEL_ROWS" "$SESSION_DIR/linux-masked.png"
differing=$(compare -metric AE "$SESSION_DIR/wine-masked.png" "$SESSION_DIR/linux-masked.png" \
    "$SESSION_DIR/difference.png" 2>&1 >/dev/null || true)
[ "$differing" = 0 ] ||
    fail "$differing pixels of the default scene differ from Linux's (see $SESSION_DIR/difference.png)"
echo "default scene: equal to the Linux window's outside the label line"
if [ "$SCALE" -ne 1 ]; then
    kill -0 "$optica_pid" 2>/dev/null || fail "optica ended: $(cat "$SESSION_DIR/optica.log")"
    echo "PASS"
    exit 0
fi

# client X Y: screen coordinates of a bench point.
client() { echo "$((cx + $1)) $((cy + bar + $2))"; }

# The lens, from x 300 to 350, with the left button.
# shellcheck disable=SC2046
xdotool mousemove --sync $(client 300 250) mousedown 1 \
    mousemove $(client 310 250) mousemove $(client 320 250) mousemove $(client 330 250) \
    mousemove $(client 340 250) mousemove $(client 350 250) mouseup 1
wait_for "the lens dragged to x 350" "near now 350 100 $BROWN" "! near now 300 100 $BROWN"
echo "drag: the lens followed to x 350"

# The menu with the mouse: a click on "Opcions" at the bar's left end opens it
# under the bar, and a click on its first item, "Trama", switches the grid on.
bench_shot before
xdotool mousemove --sync "$((cx + 20))" "$((cy + bar / 2))" click 1
# Its first item, "Trama", shows at the bench's top left.
wait_for "the menu opened" "changed now 20 0 120 30"
xdotool mousemove --sync "$((cx + 40))" "$((cy + bar + 13))" click 1
wait_for "the grid switched on" "near now 25 110 $GREY" "near now 40 250 $GREY" "! near now 37 110 $GREY"
echo "menu: Trama switched the grid on"
kill -0 "$optica_pid" 2>/dev/null || fail "optica ended: $(cat "$SESSION_DIR/optica.log")"
echo "PASS"
