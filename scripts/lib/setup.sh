# Shared by scripts/run, scripts/test and scripts/package: system packages and the CMake build.
# Source it; it sets ROOT to the project folder.

set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# What building and running the program needs.
RUN_PACKAGES=(g++ cmake ninja-build qt6-base-dev)
# What building the Debian package needs on top: dpkg-shlibdeps for its
# dependencies, and file, with which CPack finds the binaries to look at.
PACKAGE_PACKAGES=(dpkg-dev file)
# What the tests need on top: test and benchmark libraries, a virtual X server
# with tools to drive it and read the screen, a font, clang for libFuzzer, and
# the package's build and checkers.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev
               xvfb xauth xdotool imagemagick x11-utils fonts-dejavu-core
               clang-14 libclang-rt-14-dev
               "${PACKAGE_PACKAGES[@]}" lintian desktop-file-utils appstream)

# ensure_packages PKG...: installs what is missing when root, otherwise prints
# the one command that would and stops. A package counts when installed for
# this machine's architecture or for all; another architecture's copy does not.
ensure_packages() {
    local missing=() pkg native status
    native=$(dpkg --print-architecture)
    for pkg in "$@"; do
        status=$(dpkg-query -W -f='${db:Status-Status} ${Architecture}\n' "$pkg" 2>/dev/null || true)
        if ! grep -qx -e "installed $native" -e "installed all" <<<"$status"; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing ${missing[*]}" >&2
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq >&2
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
    else
        echo "Some system packages are missing. Install them with:" >&2
        echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
}

# build_tree DIR [CMAKE_OPTION...]: configures DIR when it is new or its options
# changed, then builds incrementally.
build_tree() {
    local dir="$ROOT/build/$1"
    shift
    local options="$dir/.optica-options"
    if [ ! -f "$dir/CMakeCache.txt" ] || [ "$(cat "$options" 2>/dev/null)" != "$*" ]; then
        cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
        printf '%s' "$*" >"$options"
    fi
    cmake --build "$dir" --parallel "$(nproc)"
}
