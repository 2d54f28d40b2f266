#!/usr/bin/env bash
# as_checkout_owner of scripts/lib/setup.sh, with which the scripts that run
# as root (sudo scripts/test-package-in-roots) build: in a throw-away checkout
# owned by another user, what the command writes under build/ must belong to
# that user, so that the next run without sudo can write there; in a checkout
# owned by root the command runs as root. Needs root: skipped otherwise.
# Usage: checkout_owner_test.sh PATH/TO/setup.sh
set -uo pipefail
setup_sh=$1
source "$(dirname "$0")/check.sh"
needs_root "changing users"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"

# checkout OWNER: a checkout in $work/OWNER owned by OWNER; writes a release
# tree and a package there as root does through as_checkout_owner, and
# prints the owners of what it wrote and the user it ran as.
checkout() {
    local dir=$work/$1
    mkdir -p "$dir/scripts/lib"
    cp "$setup_sh" "$dir/scripts/lib/setup.sh"
    chown -R "$1:" "$dir"
    bash -c 'cd "$1" && source scripts/lib/setup.sh
             as_checkout_owner sh -c "mkdir -p build/release build/package &&
                 touch build/release/optica build/package/optica.deb && id -un" ' _ "$dir" \
        >"$work/$1.user" 2>&1 || fail "$1: the command failed: $(cat "$work/$1.user")"
    (cd "$dir" && find build -printf '%u %p\n')
}

user=nobody
owners=$(checkout "$user")
[ "$(cat "$work/$user.user")" = "$user" ] || fail "in $user's checkout it ran as $(cat "$work/$user.user")"
grep -q ' build/package/optica.deb$' <<<"$owners" || fail "nothing was written: $owners"
others=$(grep -v "^$user " <<<"$owners")
[ -z "$others" ] || fail "in $user's checkout, not $user's: $others"

owners=$(checkout root)
[ "$(cat "$work/root.user")" = root ] || fail "in root's checkout it ran as $(cat "$work/root.user")"
[ -z "$(grep -v '^root ' <<<"$owners")" ] || fail "in root's checkout, not root's: $owners"

end_checks
