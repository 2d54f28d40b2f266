# Clean minimal Debian roots, for what must run on a system with nothing of
# this machine's in it: a base tarball per release made by mmdebstrap and kept
# outside the repository, unpacked into a fresh root for each run. Source it
# after setup.sh.

# Where the base tarballs are kept, and after how many days one is made again
# so that a root does not start from packages long superseded.
ROOTS_CACHE=${OPTICA_ROOTS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/optica/roots}
ROOTS_MAX_AGE_DAYS=${OPTICA_ROOTS_MAX_AGE_DAYS:-7}
DEBIAN_MIRROR=${OPTICA_DEBIAN_MIRROR:-http://deb.debian.org/debian}
DEBIAN_SECURITY_MIRROR=${OPTICA_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}
ROOT_PACKAGES=(mmdebstrap debian-archive-keyring)

# require_root: stops unless run as root, which mmdebstrap, chroot and the
# binds need.
require_root() {
    if [ "$(id -u)" -ne 0 ]; then
        echo "$(basename "$0") must run as root: it makes roots, binds into them and chroots" >&2
        exit 1
    fi
}

# root_tarball SUITE: sets ROOT_TARBALL to the base tarball of that Debian
# release (bookworm, trixie, ...), making it first when it is missing or stale.
# The root is mmdebstrap's minbase, apt included, with the release's usual
# sources: what a minimal install has before anything is added. Making it takes
# minutes; it runs as root_run does, so root_stop ends it at once, and in a
# folder of its own that goes however it ends (one that a killed run left is
# removed by the next). Callers run it in a condition, where set -e is off: it
# checks each command itself.
ROOT_TARBALL=
ROOT_MAKING=
root_tarball() {
    local suite=$1 tarball="$ROOTS_CACHE/$1.tar" stamp status=0
    ROOT_TARBALL=$tarball
    if [ -f "$tarball" ] && [ -z "$(find "$tarball" -mtime "+$ROOTS_MAX_AGE_DAYS")" ]; then
        return 0
    fi
    mkdir -p "$ROOTS_CACHE" || return 1
    root_orphans_remove
    # The folder's name holds its maker, so that the next run can tell when
    # that one is gone.
    stamp=$(process_stamp $$) || return 1
    ROOT_MAKING=$(mktemp -d "$ROOTS_CACHE/.making-$suite.$stamp.XXXXXX") || return 1
    echo "== making the $suite base root ($tarball)" >&2
    # mmdebstrap builds the root in TMPDIR and picks the output's format by
    # its ending; its binds die with the mount namespace, and it ends when
    # this script ends, even killed.
    TMPDIR=$ROOT_MAKING setpriv --pdeathsig KILL \
        unshare --pid --fork --kill-child --mount --propagation private \
        mmdebstrap --quiet --variant=minbase "$suite" "$ROOT_MAKING/$suite.tar" \
        "deb $DEBIAN_MIRROR $suite main" \
        "deb $DEBIAN_MIRROR $suite-updates main" \
        "deb $DEBIAN_SECURITY_MIRROR $suite-security main" >&2 &
    ROOT_RUN_PID=$!
    wait "$ROOT_RUN_PID" || status=$?
    ROOT_RUN_PID=
    if [ "$status" -eq 0 ]; then
        mv "$ROOT_MAKING/$suite.tar" "$tarball" || status=1
    fi
    root_making_remove || status=1
    return "$status"
}

# process_stamp PID: the process's id and start time, which together name it
# even once the id is given to another process.
process_stamp() {
    local stat fields
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    # The fields after the command's name, which may hold spaces: the state,
    # then on to the start time, the 22nd field.
    read -ra fields <<<"${stat##*) }"
    echo "$1-${fields[19]}"
}

# root_making_remove: deletes the folder of a base root being made, once its
# processes are gone; fails, saying so, when it cannot.
root_making_remove() {
    [ -n "$ROOT_MAKING" ] || return 0
    local deadline=$((SECONDS + 10))
    until rm -rf --one-file-system "$ROOT_MAKING" 2>/dev/null; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "could not remove $ROOT_MAKING, a base root being made:" \
                "$(rm -rf --one-file-system "$ROOT_MAKING" 2>&1)" >&2
            ROOT_MAKING=
            return 1
        fi
        sleep 0.1
    done
    ROOT_MAKING=
}

# root_orphans_remove: deletes the base roots being made whose maker has
# ended without removing them (killed, or the machine stopped); those of runs
# still going stay. Says so when one cannot go, and goes on.
root_orphans_remove() {
    local dir stamp
    for dir in "$ROOTS_CACHE"/.making-*; do
        [ -d "$dir" ] || continue
        # .making-SUITE.PID-START.XXXXXX
        stamp=${dir##*/}
        stamp=${stamp#.making-*.}
        stamp=${stamp%.*}
        if [ "$(process_stamp "${stamp%%-*}")" = "$stamp" ]; then
            continue
        fi
        echo "== removing $dir, left by a run that ended" >&2
        rm -rf --one-file-system "$dir" || echo "could not remove $dir" >&2
    done
    return 0
}

# root_unpack TARBALL DIR: a root made from the tarball in DIR (which must be
# empty or missing), able to resolve names as this machine does.
root_unpack() {
    mkdir -p "$2"
    tar --numeric-owner -xpf "$1" -C "$2"
    cp -L /etc/resolv.conf "$2/etc/resolv.conf"
}

# root_command DIR [--bind PATH]... -- COMMAND...: sets ROOT_COMMAND to the
# command that runs COMMAND as root inside the root, with /sys, /dev and each
# PATH of this machine bound in and a /proc of its own. It runs in a mount
# namespace and a PID namespace of its own: the binds never reach this
# machine, and when that command (unshare) ends, however it ends, the kernel
# ends every process in the root with it. It does not stop for TERM or INT
# while COMMAND runs: end it with KILL. It ends, too, when the script that
# started it ends, even killed.
root_command() {
    local dir=$1
    shift
    ROOT_COMMAND=(setpriv --pdeathsig KILL
                  unshare --pid --fork --kill-child --mount --propagation private
                  "$ROOT/scripts/lib/chroot-run" "$dir" "$@")
}

# root_run DIR [--bind PATH]... -- COMMAND...: runs that command and waits for
# it. It waits in the background, so that this script's INT and TERM traps run
# at once rather than when COMMAND ends; root_stop then ends it.
ROOT_RUN_PID=
root_run() {
    local dir=$1 status=0
    root_command "$@"
    "${ROOT_COMMAND[@]}" &
    ROOT_RUN_PID=$!
    wait "$ROOT_RUN_PID" || status=$?
    ROOT_RUN_PID=
    if grep -qF " $dir/" /proc/self/mountinfo; then
        echo "still mounted under $dir:" >&2
        grep -F " $dir/" /proc/self/mountinfo >&2
        return 1
    fi
    return "$status"
}

# root_stop: ends a root_run or a root_tarball in progress, every process in
# its namespace with it; fails when the folder of a base root being made
# cannot go.
root_stop() {
    if [ -n "$ROOT_RUN_PID" ]; then
        kill -KILL "$ROOT_RUN_PID" 2>/dev/null || true
        wait "$ROOT_RUN_PID" 2>/dev/null || true
        ROOT_RUN_PID=
    fi
    root_making_remove
}

# root_processes DIR: the processes whose root is DIR, one id a line.
root_processes() {
    find /proc -mindepth 2 -maxdepth 2 -name root -lname "$1" 2>/dev/null | cut -d/ -f3
    return 0
}

# root_traps: INT, TERM and HUP end the script at once, through its EXIT trap.
root_traps() {
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

# root_session DIR [keep]: for a script that works in one root. However the
# script ends (INT, TERM and HUP end it at once), a root_run in progress ends
# with every process in the root, and the root is removed unless kept.
root_session() {
    ROOT_SESSION_DIR=$1
    root_traps
    if [ "${2:-}" = keep ]; then
        trap 'root_end $?' EXIT
    else
        trap 'root_end $? "$ROOT_SESSION_DIR"' EXIT
    fi
}

# root_end STATUS [DIR...]: for an EXIT trap, STATUS being the script's: ends
# a root_run or a root_tarball in progress, removes each root DIR, and exits
# with STATUS, or with 1 if that was 0 and something could not be ended or
# removed.
root_end() {
    local status=$1 dir
    shift
    root_stop || [ "$status" -ne 0 ] || status=1
    for dir in "$@"; do
        root_remove "$dir" || [ "$status" -ne 0 ] || status=1
    done
    exit "$status"
}

# root_remove DIR: deletes a root, never crossing into a mount left inside it,
# once the last process in it has ended (the kernel ends them when their
# namespace's first process ends, which takes a moment). Fails, saying why,
# when something is mounted in it or a process still runs there after 10 s.
root_remove() {
    [ -d "$1" ] || return 0
    local deadline=$((SECONDS + 10))
    while [ -n "$(root_processes "$1")" ]; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "not removing $1: processes still run in it: $(root_processes "$1" | xargs)" >&2
            return 1
        fi
        sleep 0.1
    done
    if grep -qF " $1/" /proc/self/mountinfo; then
        echo "not removing $1: something is still mounted in it" >&2
        return 1
    fi
    rm -rf --one-file-system "$1"
}
