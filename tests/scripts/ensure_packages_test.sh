#!/usr/bin/env bash
# shellcheck disable=SC2016  # the inner scripts expand their own arguments
# The package check of scripts/lib/setup.sh against this machine's real dpkg
# database, which may hold a second architecture. Installs nothing: the one run
# of ensure_packages happens as an unprivileged user with apt-get shadowed.
# Usage: ensure_packages_test.sh PATH/TO/setup.sh
set -uo pipefail
setup_sh=$1
# shellcheck source=/dev/null
source "$setup_sh"
set +e

source "$(dirname "$0")/check.sh"

host=$(dpkg --print-architecture)
foreign=$(dpkg --print-foreign-architectures | head -n1)
# A package installed for the host and a second architecture at once, the case
# where dpkg-query prints one status per architecture: Qt's when the arm64
# build is set up, any other otherwise.
dual=
if [ -n "$foreign" ]; then
    for name in qt6-base-dev $(dpkg-query -W -f='${Package}\n' | sort | uniq -d); do
        if [ "$(dpkg-query -W -f='${db:Status-Status}' "$name:$host" 2>/dev/null)" = installed ] &&
            [ "$(dpkg-query -W -f='${db:Status-Status}' "$name:$foreign" 2>/dev/null)" = installed ]; then
            dual=$name
            break
        fi
    done
fi

# expected package: dpkg is installed for the host only, on every Debian.
cases=(
    "found dpkg"
    "found fonts-dejavu-core"
    "found fonts-dejavu-core:${foreign:-arm64}"
    "missing dpkg:${foreign:-arm64}"
    "missing optica-no-such-package"
    "missing optica-no-such-package:$host"
)
if [ -n "$dual" ]; then
    cases+=("found $dual" "found $dual:$host" "found $dual:$foreign")
else
    echo "SKIP: no package is installed for two architectures here"
fi

for case in "${cases[@]}"; do
    read -r expected pkg <<<"$case"
    reported=$(missing_packages "$pkg")
    case $expected in
    found) [ -z "$reported" ] || fail "$pkg is installed but reported missing: '$reported'" ;;
    missing) [ "$reported" = "$pkg" ] || fail "$pkg is not installed but reported '$reported'" ;;
    esac
done
if [ -n "$dual" ]; then
    reported=$(missing_packages dpkg "$dual" optica-no-such-package "$dual:$foreign" dpkg:"$foreign")
    [ "$reported" = $'optica-no-such-package\n'"dpkg:$foreign" ] ||
        fail "a mixed list reported '$reported'"
fi

# An unprivileged user is told the exact commands and nothing is installed. An
# architecture no Debian machine enables here shows the dpkg step as well.
unknown_arch=
for arch in s390x mips64el ppc64el riscv64; do
    if [ "$arch" != "$host" ] && ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
        unknown_arch=$arch
        break
    fi
done
sandbox=$(mktemp -d)
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox/lib" "$sandbox/bin"
cp "$setup_sh" "$sandbox/lib/setup.sh"
for tool in apt-get apt sudo; do
    printf '#!/bin/sh\ntouch %s/ran-%s\nexit 1\n' "$sandbox" "$tool" >"$sandbox/bin/$tool"
    chmod +x "$sandbox/bin/$tool"
done
chmod -R a+rX "$sandbox"
chmod a+w "$sandbox"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env)
fi
output=$("${as_user[@]}" env PATH="$sandbox/bin:/usr/bin:/bin" bash -c \
    'source "$1/lib/setup.sh"; ensure_packages dpkg optica-no-such-package "optica-no-such-package:$2"' \
    _ "$sandbox" "$unknown_arch" 2>&1)
status=$?
expected="Some system packages are missing. Install them with:
  sudo dpkg --add-architecture $unknown_arch
  sudo apt-get update
  sudo apt-get install -y --no-install-recommends optica-no-such-package optica-no-such-package:$unknown_arch"
[ "$status" -ne 0 ] || fail "ensure_packages succeeded for a user with packages missing"
[ "$output" = "$expected" ] || fail "ensure_packages printed:
$output
instead of:
$expected"
ls "$sandbox"/ran-* >/dev/null 2>&1 && fail "ensure_packages ran $(cd "$sandbox" && echo ran-*)"

output=$("${as_user[@]}" env PATH="$sandbox/bin:/usr/bin:/bin" bash -c \
    'source "$1/lib/setup.sh"; ensure_packages dpkg fonts-dejavu-core && echo ok' _ "$sandbox" 2>&1)
[ "$output" = ok ] || fail "ensure_packages with nothing missing printed '$output'"

end_checks
