#!/usr/bin/env bash
# A clean-root run stopped with TERM, as CI or a developer stops one: the run
# (scripts/lib/root.sh's root_session and root_run, as scripts/test-in-root
# uses them) must end within seconds, leave no process in the root and nothing
# mounted, and remove the root. The root here is a tiny one that borrows this
# machine's /usr, and the work in it is two long sleeps, one in the
# background; killed, its processes must end all the same. Then the same for
# a stop while the base root is made, and for a run killed then, whose folder
# the next run removes. Needs root for the namespaces, binds and chroot:
# skipped otherwise.
# Usage: root_stop_test.sh PATH/TO/scripts/lib
set -uo pipefail
lib=$1
source "$(dirname "$0")/check.sh"
needs_root "making roots"
# Inside a clean root (scripts/test-in-root runs this suite in one) the kernel
# makes no mount namespace of a chroot's: nothing to test there.
if ! unshare --pid --fork --kill-child --mount --propagation private true 2>/dev/null; then
    echo "SKIP: no PID and mount namespaces here"
    exit 77
fi

work=$(mktemp -d)
root=$work/root
make_root() {
    mkdir -p "$root/usr" "$root/tmp" "$root/etc"
    for dir in bin lib lib64 sbin; do
        ln -s "usr/$dir" "$root/$dir"
    done
}
make_root
cat >"$work/run" <<'SCRIPT'
source "$1/setup.sh"
source "$1/root.sh"
root_session "$2"
root_run "$2" --bind /usr -- /bin/sh -c 'sleep 600 & touch /tmp/started; sleep 601; wait'
SCRIPT

# processes: those whose root is the test's root, one id a line.
processes() {
    bash -c 'source "$1/setup.sh"; source "$1/root.sh"; root_processes "$2"' _ "$lib" "$root"
}
mounts() { grep -F "$root" /proc/*/mountinfo 2>/dev/null | cut -d' ' -f5 | sort -u; }

# stop_within_seconds WHAT: sends TERM to $run, which must end within 15 s.
stop_within_seconds() {
    local start=$SECONDS
    kill -TERM "$run"
    while kill -0 "$run" 2>/dev/null && [ $((SECONDS - start)) -lt 15 ]; do
        sleep 0.1
    done
    if kill -0 "$run" 2>/dev/null; then
        fail "$1 still goes on 15 s after TERM"
    else
        echo "$1 ended $((SECONDS - start)) s after TERM"
    fi
}

# start_run: the run in the background as $run, once its command has started.
start_run() {
    bash "$work/run" "$lib" "$root" >"$work/output" 2>&1 &
    run=$!
    for _ in $(seq 200); do
        [ -e "$root/tmp/started" ] && return 0
        sleep 0.1
    done
    fail "the command in the root did not start: $(cat "$work/output")"
    return 1
}

if start_run; then
    [ "$(processes | wc -l)" -ge 2 ] || fail "the root's processes are not seen: $(processes)"
    stop_within_seconds "the run"
    left=$(processes)
    [ -z "$left" ] || fail "processes left in the root: $(for p in $left; do tr '\0' ' ' <"/proc/$p/cmdline"; echo; done)"
    [ -z "$(mounts)" ] || fail "still mounted: $(mounts)"
    [ ! -e "$root" ] || fail "the root is still there: $(ls -A "$root")"
fi
# Killed, the run can end nothing itself: what runs in the root ends with it.
make_root
if start_run; then
    kill -KILL "$run"
    wait "$run" 2>/dev/null
    for _ in $(seq 50); do
        [ -z "$(processes)" ] && break
        sleep 0.1
    done
    [ -z "$(processes)" ] || fail "processes left in the root of a killed run: $(processes)"
fi

# Whatever failed, nothing of the test stays: its own processes, then the root.
for pid in $(processes) "$run"; do
    kill -KILL "$pid" 2>/dev/null
done
wait "$run" 2>/dev/null
for _ in $(seq 50); do
    [ -z "$(mounts)" ] && break
    sleep 0.1
done
[ -n "$(mounts)" ] || rm -rf --one-file-system "$work"

# The same while a base root is made, which takes minutes on a fresh machine.
# The mmdebstrap here is a stand-in that starts two long sleeps, as the real
# one starts apt and dpkg, in the folder it is given.
cache=$(mktemp -d)
mkdir "$cache/bin"
cat >"$cache/bin/mmdebstrap" <<FAKE
#!/bin/sh
sleep $OWN_SLEEP &
touch "\$TMPDIR/started"
sleep $OWN_SLEEP
FAKE
chmod +x "$cache/bin/mmdebstrap"
making() { own_processes; }
# start_making: a run that makes the trixie base root, in the background as $run,
# once the making has started.
start_making() {
    PATH=$cache/bin:$PATH OPTICA_ROOTS_CACHE=$cache/roots bash -c '
        source "$1/setup.sh"; source "$1/root.sh"
        root_traps; trap "root_end \$?" EXIT
        root_tarball trixie' _ "$lib" >"$cache/output" 2>&1 &
    run=$!
    for _ in $(seq 200); do
        compgen -G "$cache/roots/.making-trixie.*/started" >/dev/null && return 0
        sleep 0.1
    done
    fail "the base root's making did not start: $(cat "$cache/output")"
    return 1
}
# making_ended WHAT: the making's processes must end within 5 s.
making_ended() {
    for _ in $(seq 50); do
        [ -z "$(making)" ] && return 0
        sleep 0.1
    done
    fail "$1: the making's processes are left: $(making)"
}

if start_making; then
    stop_within_seconds "the making of the base root"
    making_ended "stopped"
    [ -z "$(ls -A "$cache/roots")" ] || fail "the making left: $(ls -A "$cache/roots")"
fi
# Killed, the run can remove nothing: its making ends with it, and the next
# run removes the folder it left.
if start_making; then
    kill -KILL "$run"
    wait "$run" 2>/dev/null
    making_ended "killed"
    compgen -G "$cache/roots/.making-trixie.*" >/dev/null || fail "a killed run removed its making"
    OPTICA_ROOTS_CACHE=$cache/roots bash -c 'source "$1/root.sh"; root_orphans_remove' _ "$lib" \
        >/dev/null 2>&1
    [ -z "$(ls -A "$cache/roots")" ] || fail "a killed run's making stays: $(ls -A "$cache/roots")"
fi
end_own_processes
kill -KILL "$run" 2>/dev/null
wait "$run" 2>/dev/null
rm -rf "$cache"

end_checks
