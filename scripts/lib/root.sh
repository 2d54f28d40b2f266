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

# root_tarball SUITE: prints the base tarball of that Debian release (bookworm,
# trixie, ...), making it first when it is missing or stale. The root is
# mmdebstrap's minbase, apt included, with the release's usual sources: what a
# minimal install has before anything is added.
root_tarball() {
    local suite=$1 tarball="$ROOTS_CACHE/$1.tar"
    if [ -f "$tarball" ] && [ -z "$(find "$tarball" -mtime "+$ROOTS_MAX_AGE_DAYS")" ]; then
        echo "$tarball"
        return 0
    fi
    mkdir -p "$ROOTS_CACHE"
    echo "== making the $suite base root ($tarball)" >&2
    # mmdebstrap picks the output's format by its ending, hence .new.tar; in
    # a mount namespace of its own, so that its binds die with it.
    unshare --mount --propagation private \
        mmdebstrap --quiet --variant=minbase "$suite" "$ROOTS_CACHE/$suite.new.tar" \
        "deb $DEBIAN_MIRROR $suite main" \
        "deb $DEBIAN_MIRROR $suite-updates main" \
        "deb $DEBIAN_SECURITY_MIRROR $suite-security main" >&2 || return 1
    mv "$ROOTS_CACHE/$suite.new.tar" "$tarball"
    echo "$tarball"
}

# root_unpack TARBALL DIR: a root made from the tarball in DIR (which must be
# empty or missing), able to resolve names as this machine does.
root_unpack() {
    mkdir -p "$2"
    tar --numeric-owner -xpf "$1" -C "$2"
    cp -L /etc/resolv.conf "$2/etc/resolv.conf"
}

# root_run DIR [--bind PATH]... -- COMMAND...: runs COMMAND as root inside the
# root, with /proc, /sys, /dev and each PATH of this machine bound in. The
# binds live in a mount namespace of their own and are undone on every way
# out, so nothing stays mounted here.
root_run() {
    local dir=$1 status=0
    shift
    unshare --mount --propagation private "$ROOT/scripts/lib/chroot-run" "$dir" "$@" || status=$?
    if grep -qF " $dir/" /proc/self/mountinfo; then
        echo "still mounted under $dir:" >&2
        grep -F " $dir/" /proc/self/mountinfo >&2
        return 1
    fi
    return "$status"
}

# root_remove DIR: deletes a root, never crossing into a mount left inside it.
root_remove() {
    [ -d "$1" ] || return 0
    if grep -qF " $1/" /proc/self/mountinfo; then
        echo "not removing $1: something is still mounted in it" >&2
        return 1
    fi
    rm -rf --one-file-system "$1"
}
