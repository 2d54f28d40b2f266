#!/usr/bin/env bash
# A step that fails in each script of many steps (test-windows, test-arm64,
# test-in-root, test-package-in-roots) fails the script and leaves nothing
# behind: no process, no folder, nothing mounted. The scripts run from a copy
# of scripts/ in a throw-away checkout, their heavy tools (wine, qemu, Xvfb,
# mmdebstrap, the package's build, ...) stand-ins there or on PATH; the
# long-running stand-ins sleep for this test's own duration (check.sh), by
# which it finds what is left. test-windows and test-arm64 are sourced and
# run single steps. The clean roots need root, and the kernel's PID and mount
# namespaces for a run in a root: without them those cases are skipped.
# Usage: failing_steps_test.sh PATH/TO/SOURCE
set -uo pipefail
source_dir=$1
source "$(dirname "$0")/check.sh"

work=$(mktemp -d)
checkout=$work/checkout
bin=$work/bin
tmp=$work/tmp
cache=$work/roots
trap 'end_own_processes; rm -rf --one-file-system "$work"' EXIT
mkdir -p "$checkout" "$bin" "$tmp"
cp -r "$source_dir/scripts" "$source_dir/CMakeLists.txt" "$source_dir/CMakePresets.json" \
    "$checkout/"
# What a script that uses the clean roots' library sources.
libs="source '$checkout/scripts/lib/setup.sh'; source '$checkout/scripts/lib/root.sh'"

# What a long-running program's stand-in does: sleeps until it is ended.
forever="exec sleep $OWN_SLEEP"

# Every package counts as installed, so that no script calls apt.
standin dpkg-query 'echo "all installed"'

# run NAME COMMAND...: runs COMMAND with the stand-ins first on PATH and
# $tmp as the temporary folder; it must fail. Its output is in $work/NAME.log.
run() {
    local name=$1
    shift
    if PATH=$bin:$PATH TMPDIR=$tmp OPTICA_ROOTS_CACHE=$cache "$@" >"$work/$name.log" 2>&1; then
        fail "$name: passed, with a step that fails: $(cat "$work/$name.log")"
    fi
}

# steps NAME SCRIPT STEP_FUNCTION...: sources the script and runs each
# function as a step of its own.
steps() {
    local name=$1 body="source '$checkout/scripts/$2'"$'\n' f
    shift 2
    for f in "$@"; do
        body+="step $f $f"$'\n'
    done
    run "$name" bash -c "${body}steps_end"
    for f in "$@"; do
        grep -q "== $f: failed" "$work/$name.log" ||
            fail "$name: the step $f did not fail: $(cat "$work/$name.log")"
    done
}

# nothing_left NAME [PATH...]: no stand-in still runs, the temporary folder
# is empty, nothing is mounted under the work folder, no half-made base root
# is in the cache, and no PATH exists. Clears what it finds for the next case.
nothing_left() {
    local name=$1 path left
    shift
    left=$(own_processes)
    if [ -n "$left" ]; then
        fail "$name: processes left: $(for p in $left; do tr '\0' ' ' <"/proc/$p/cmdline"; done)"
        end_own_processes
    fi
    if [ -n "$(ls -A "$tmp")" ]; then
        fail "$name: left in the temporary folder: $(ls -A "$tmp")"
    fi
    if compgen -G "$cache/.making-*" >/dev/null; then
        fail "$name: a half-made base root is left: $(ls -A "$cache")"
    fi
    for path in "$@"; do
        [ ! -e "$path" ] || fail "$name: $path is left"
    done
    left=$(grep -lF " $work/" /proc/[0-9]*/mountinfo 2>/dev/null)
    [ -z "$left" ] || fail "$name: processes with a mount under $work: $(xargs <<<"$left")"
    rm -rf --one-file-system "${tmp:?}"/* "$cache"
}

# ---- test-windows: a wine server of a prefix lives until killed.
standin wineserver "
server=$work/wineserver.\$(echo \"\$WINEPREFIX\" | md5sum | cut -c1-8)
case \$1 in
-p) sleep $OWN_SLEEP </dev/null >/dev/null 2>&1 & echo \$! >\"\$server\"
    echo \"\$WINEPREFIX\" >>$work/wineservers ;;
-k|-w) [ -f \"\$server\" ] || exit 0
    pid=\$(cat \"\$server\")
    [ \"\$1\" = -w ] || kill \"\$pid\" 2>/dev/null
    while kill -0 \"\$pid\" 2>/dev/null; do sleep 0.05; done
    rm -f \"\$server\" ;;
esac"
# wineboot starts the prefix's server, makes the prefix and fails; wine
# knows its version and fails at anything else.
standin wineboot 'mkdir -p "$WINEPREFIX/drive_c"; wineserver -p; exit 1'
standin wine '[ "$1" = --version ] && echo wine-9.0 && exit 0; exit 1'
windows=$checkout/build/windows
steps windows-prefix test-windows wine_prefix
nothing_left windows-prefix "$windows/wine-template"
mkdir -p "$windows/wine-template"
steps windows-suites test-windows run_tests
nothing_left windows-suites "$windows/wine-ctest"
[ "$(cat "$work/wineservers")" = "$windows/wine-template"$'\n'"$windows/wine-ctest" ] ||
    fail "test-windows: the wine servers started: $(cat "$work/wineservers")"
! compgen -G "$work/wineserver.*" >/dev/null || fail "test-windows: a wine server was never stopped"

# ---- test-arm64: the program under qemu runs until ended; its window never
# comes; the native screenshot tool and the package's unpacking fail.
standin Xvfb "echo 99 >&3; $forever"
standin xdotool '[ "$1" = getdisplaygeometry ] && echo 1024 768'
standin qemu-aarch64 "$forever"
standin cmake '[ "$1" = --preset ] && mkdir -p "build/$2"; exit 0'
standin "$checkout/build/tools/tools/screenshots/optica_screenshots" \
    'touch "$1/default.png"; exit 1'
standin "$checkout/scripts/package" "touch $work/optica.deb; echo $work/optica.deb"
standin "$checkout/tests/package/check_deb.sh" 'exit 0'
standin dpkg-deb '[ "$1" = -f ] && echo arm64 && exit 0
[ "$1" = -x ] && mkdir -p "$3/usr/bin" && touch "$3/usr/bin/optica"; exit 1'
steps arm64 test-arm64 start_on_xvfb compare_screenshots package
nothing_left arm64
grep -q "no window titled" "$work/arm64.log" ||
    fail "arm64: the window step never looked for a window"

# ---- the clean roots.
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: the clean roots need root"
    end_checks
fi

# A root that cannot be removed when the run ends fails a run that passed,
# and the roots after it still go.
kept=$tmp/optica-kept
mkdir -p "$kept/mnt" "$tmp/optica-other/etc"
if mount -t tmpfs optica-test "$kept/mnt" 2>/dev/null; then
    run unremovable bash -c "$libs
        trap 'root_end \$? \"$kept\" \"$tmp/optica-other\"' EXIT; exit 0"
    grep -q "not removing $kept: something is still mounted" "$work/unremovable.log" ||
        fail "unremovable: $(cat "$work/unremovable.log")"
    umount "$kept/mnt"
    rm -rf "$kept"
else
    echo "SKIP: no tmpfs can be mounted here, for a root that cannot be removed"
    rm -rf "$kept" "$tmp/optica-other"
fi
nothing_left unremovable

if ! unshare --pid --fork --kill-child --mount --propagation private true 2>/dev/null; then
    echo "SKIP: no PID and mount namespaces here, for a run in a root"
    end_checks
fi

# root_tarball_in_condition NAME: makes the trixie base root the way the
# scripts do, in a condition, with the stand-ins; it must fail.
root_tarball_in_condition() {
    run "$1" bash -c "$libs
        if root_tarball trixie; then exit 0; fi; exit 1"
}
# mmdebstrap (--quiet --variant=minbase SUITE OUTPUT ...) makes a root of two
# empty folders, but none for bookworm, and writes nothing outside the folder
# it is given.
standin mmdebstrap "case \$4 in
$work/*) ;;
*) echo \"\$4\" >$work/mmdebstrap-outside; exit 1 ;;
esac
sleep $OWN_SLEEP </dev/null >/dev/null 2>&1 &
mkdir -p \"\$TMPDIR/root/etc\" \"\$TMPDIR/root/tmp\"
[ \"\$3\" = bookworm ] && exit 1
tar -C \"\$TMPDIR/root\" -cf \"\$4\" ."

standin mktemp 'case "$*" in *.making-*) exit 1 ;; esac; exec /usr/bin/mktemp "$@"'
root_tarball_in_condition no-making-folder
[ ! -e "$work/mmdebstrap-outside" ] ||
    fail "no making folder: mmdebstrap wrote at $(cat "$work/mmdebstrap-outside")"
nothing_left no-making-folder
rm "$bin/mktemp"

standin mv 'case "$2" in *.tar) exit 1 ;; esac; exec /bin/mv "$@"'
root_tarball_in_condition no-move
nothing_left no-move "$cache/trixie.tar"
rm "$bin/mv"

# The half-made base root of a run that was killed goes; one whose maker
# still runs stays.
live=$(bash -c "source '$checkout/scripts/lib/root.sh'; process_stamp $$")
mkdir -p "$cache/.making-trixie.4194304-1.dead00/root" "$cache/.making-trixie.$live.live00"
PATH=$bin:$PATH TMPDIR=$tmp OPTICA_ROOTS_CACHE=$cache bash -c "$libs; root_tarball trixie" \
    >"$work/orphans.log" 2>&1 || fail "orphans: no base root: $(cat "$work/orphans.log")"
[ ! -e "$cache/.making-trixie.4194304-1.dead00" ] ||
    fail "orphans: a killed run's half-made root stays"
[ -e "$cache/.making-trixie.$live.live00" ] || fail "orphans: a running maker's folder was removed"
[ -f "$cache/trixie.tar" ] || fail "orphans: no base root made: $(cat "$work/orphans.log")"
rmdir "$cache/.making-trixie.$live.live00"
nothing_left orphans

# test-in-root: no base root (mmdebstrap fails), then a root in which the
# command cannot start (it has no shell).
run in-root-no-base bash "$checkout/scripts/test-in-root" bookworm
nothing_left in-root-no-base
standin git '[ "$3" = bundle ] && touch "${*: -2:1}"; echo 0000000'
run in-root bash "$checkout/scripts/test-in-root" trixie
grep -q "scripts/test in a clean trixie root" "$work/in-root.log" ||
    fail "in-root: no run in the root: $(cat "$work/in-root.log")"
nothing_left in-root

# test-package-in-roots: the build tree's window shows; then no base root for
# bookworm, and on trixie apt cannot start in the root.
standin "$checkout/build/release/src/app/optica" "$forever"
standin xdotool '[ "$1" = search ] && echo 1; exit 0'
standin xprop 'echo "_NET_WM_NAME = \"Òptica geomètrica - Lent convergent\""'
standin import 'touch "${*: -1}"'
standin compare 'exit 0'
run package-in-roots bash "$checkout/scripts/test-package-in-roots" bookworm trixie
grep -q "apt could not install the package on trixie" "$work/package-in-roots.log" ||
    fail "package-in-roots: no root was tried: $(cat "$work/package-in-roots.log")"
nothing_left package-in-roots
# The window shows, but its picture cannot be taken, or not copied out: the
# run fails there, before any root.
for broken in import cp; do
    if [ "$broken" = import ]; then
        standin import 'exit 1'
    else
        standin import 'touch "${*: -1}"'
        standin cp 'case "$*" in *.png*) exit 1 ;; esac; exec /bin/cp "$@"'
    fi
    run "package-in-roots-$broken" bash "$checkout/scripts/test-package-in-roots" trixie
    grep -q "picture could not be" "$work/package-in-roots-$broken.log" ||
        fail "package-in-roots-$broken: $(cat "$work/package-in-roots-$broken.log")"
    ! grep -q "in a clean trixie root" "$work/package-in-roots-$broken.log" ||
        fail "package-in-roots-$broken: went on to the roots"
    nothing_left "package-in-roots-$broken"
done
rm "$bin/cp"

end_checks
