# Shared by scripts/run and scripts/test: system packages and the CMake build.
# Source it; it sets ROOT to the project folder.

set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# What building and running the program needs.
RUN_PACKAGES=(g++ cmake ninja-build qt6-base-dev)
# What the tests need on top: test and benchmark libraries, a virtual X server
# with tools to drive it and read the screen, a font, clang for libFuzzer, and
# Xlib for the benchmarks' window timer.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev
               xvfb xauth xdotool imagemagick x11-utils fonts-dejavu-core
               clang-14 libclang-rt-14-dev libx11-dev)

# ensure_packages PKG...: installs what is missing when root, otherwise prints
# the one command that would and stops.
ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        if [ "$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null)" != installed ]; then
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

# build_tree DIR [CMAKE_OPTION...]: configures DIR once, then builds incrementally.
build_tree() {
    local dir="$ROOT/build/$1"
    shift
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    fi
    cmake --build "$dir" --parallel "$(nproc)"
}
