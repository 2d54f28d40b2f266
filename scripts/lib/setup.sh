# Shared by the scripts under scripts/: system packages and the CMake build trees.
# Source it; it sets ROOT to the project folder.

set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# What building and running the program needs.
RUN_PACKAGES=(g++ cmake ninja-build qt6-base-dev)
# What building the Debian package needs on top: dpkg-shlibdeps for its
# dependencies, and file, with which CPack finds the binaries to look at.
PACKAGE_PACKAGES=(dpkg-dev file)
# The formatter and linter: one chosen release rather than the system's default,
# since each release formats and flags some code differently and the verdict
# must not depend on the machine. Debian 12 and 13 both ship it.
LINT_LLVM=19
LINT_PACKAGES=("clang-format-$LINT_LLVM" "clang-tidy-$LINT_LLVM")
# What the tests of build/test need on top: test and benchmark libraries, a
# virtual X server with tools to drive it and read the screen and the
# clipboard, a font, the package's build and its checkers, Xlib for the
# benchmarks' window timer, a headless Wayland compositor with Qt's Wayland
# plugin for the native Wayland window, the accessibility bus with its Python
# client and a session bus for reading the window as a screen reader does, and
# the screen reader Orca, which listens to the window in a test of its own.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev
               xvfb xauth xdotool xclip imagemagick x11-utils fonts-dejavu-core
               "${PACKAGE_PACKAGES[@]}" lintian desktop-file-utils appstream libx11-dev
               weston qt6-wayland at-spi2-core python3-pyatspi dbus-daemon orca)
# build/sanitize on top: the distribution's default clang with its sanitizer
# and libFuzzer run-times, and the symbolizer that names the functions in their
# reports (lsan.supp needs the names).
SANITIZE_PACKAGES=(clang libclang-rt-dev llvm)
# Cross-building for arm64 on top of RUN_PACKAGES: the cross compiler, the
# arm64 Qt (the host's supplies moc and the other tools), and dpkg-dev, which
# names the host's library folder and reads the arm64 libraries' dependencies.
ARM64_BUILD_PACKAGES=(g++-aarch64-linux-gnu dpkg-dev qt6-base-dev:arm64)
# Running the arm64 tests here: the emulator, the arm64 test libraries, and
# what checks the programs, their window, their pictures and the package.
ARM64_TEST_PACKAGES=(qemu-user libgtest-dev:arm64 libgmock-dev:arm64
                     file xvfb xdotool fonts-dejavu-core imagemagick
                     lintian desktop-file-utils appstream)
# Cross-building for Windows on top of RUN_PACKAGES (whose Qt tools serve the
# cross build): the MinGW-w64 compiler with posix threads, what scripts/build-qt-windows
# needs to fetch and check Qt's source, the icon's renderer and packer, and makensis.
WINDOWS_BUILD_PACKAGES=(g++-mingw-w64-x86-64-posix qt6-base-dev-tools dpkg-dev
                        debian-archive-keyring gpgv perl librsvg2-bin imagemagick nsis)
# Running the Windows tests here: wine (the wine package gives the wine command),
# GoogleTest's source, a virtual X server with tools to drive and read it, a
# font, and unzip for the portable package.
WINDOWS_TEST_PACKAGES=(wine wine64 googletest xvfb xauth xdotool x11-utils imagemagick
                       fonts-dejavu-core unzip)

# The WebAssembly build (scripts/web): Debian's emscripten (with node and the
# acorn module its optimiser needs), and GoogleTest's sources for the tests
# built with it. Its tests (scripts/test-web) add Chromium and its driver,
# Firefox ESR (driven by npm's puppeteer-core, see npm_tools), the
# accessibility checker axe-core (npm too), a native compiler for the
# reference run of the same events, and for the screen reader's test the
# screen reader Orca with the accessibility bus (and its Python binding, to
# adjust the sliders as assistive technologies do), a session bus, a virtual X
# server for a real Chromium window and xdotool for its keys.
WEB_PACKAGES=(emscripten nodejs node-acorn esbuild googletest cmake ninja-build)
WEB_TEST_PACKAGES=(chromium chromium-driver python3-selenium firefox-esr fonts-dejavu-core g++
                   orca at-spi2-core python3-pyatspi dbus-daemon xvfb xdotool)

# web_node: how to run Node for emscripten's output. Node 18 and later carry a
# fetch that emscripten 3.1.6's loader mistakes for a browser's; the flag turns
# it off where Node knows it.
web_node() {
    if node --no-experimental-fetch -e 0 2>/dev/null; then
        echo "$(command -v node);--no-experimental-fetch"
    else
        command -v node
    fi
}

# web_tree [TARGET...]: builds the targets of build/web, or everything, with
# Emscripten's toolchain (the web preset); emscripten's optimiser finds Debian's
# acorn through NODE_PATH, and the tests run under Node. The same-calls test
# compares with a native build of the call log in build/web-native, which its
# fixture, the test web.native_call_log, builds first.
web_tree() {
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    build_tree web "-DCMAKE_CROSSCOMPILING_EMULATOR=$(web_node)" -- "$@"
}

# npm_tools: installs the npm packages listed in scripts/lib/npm-tools.txt,
# each at its exact version, into build/npm (node_modules there), again only
# when the list changed. Browsers come from Debian, never from npm.
npm_tools() {
    local dir="$ROOT/build/npm" wanted
    wanted=$(grep -v -e '^#' -e '^$' "$ROOT/scripts/lib/npm-tools.txt") || return 1
    [ "$(cat "$dir/.optica-tools" 2>/dev/null)" = "$wanted" ] && return 0
    command -v npm >/dev/null || ensure_packages npm
    mkdir -p "$dir" || return 1
    # shellcheck disable=SC2086  # one package a word
    PUPPETEER_SKIP_DOWNLOAD=1 npm install --prefix "$dir" --save-exact --no-audit --no-fund \
        --loglevel=error $wanted >&2 || return 1
    printf '%s' "$wanted" >"$dir/.optica-tools"
}

# project_setting NAME: the value of `set(NAME VALUE)` in the top-level
# CMakeLists.txt, where the application id and the icon sizes are written once.
project_setting() {
    sed -n "s/^set($1 \\(.*\\))\$/\\1/p" "$ROOT/CMakeLists.txt"
}

# package_installed NAME[:ARCH]: whether NAME is installed for ARCH (the host's
# when not given) or as an "Architecture: all" package, which serves every one.
# Asking for NAME alone would list one status per installed architecture, and
# NAME:ARCH never matches an "all" package, so read every instance and pick.
package_installed() {
    local name=${1%%:*} arch=${1#*:} instances
    [ "$arch" = "$1" ] && arch=$(dpkg --print-architecture)
    instances=$(dpkg-query -W -f='${Architecture} ${db:Status-Status}\n' "$name" 2>/dev/null) || true
    grep -qx -e "$arch installed" -e "all installed" <<<"$instances"
}

# missing_packages PKG...: prints, one a line, those that package_installed rejects.
missing_packages() {
    local pkg
    for pkg in "$@"; do
        package_installed "$pkg" || echo "$pkg"
    done
}

# ensure_packages PKG...: each PKG is NAME for the host or NAME:ARCH for another
# architecture (enabled in dpkg on the way). Installs what is missing when root,
# otherwise prints the exact commands that would and stops.
ensure_packages() {
    local missing=() new_archs=() known_archs pkg arch
    mapfile -t missing < <(missing_packages "$@")
    [ ${#missing[@]} -eq 0 ] && return 0
    known_archs=$(dpkg --print-architecture; dpkg --print-foreign-architectures)
    for pkg in "${missing[@]}"; do
        arch=${pkg#*:}
        if [ "$arch" != "$pkg" ] && ! grep -qx "$arch" <<<"$known_archs"; then
            new_archs+=("$arch")
            known_archs+=$'\n'$arch
        fi
    done
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing ${missing[*]}" >&2
        export DEBIAN_FRONTEND=noninteractive
        for arch in "${new_archs[@]}"; do
            dpkg --add-architecture "$arch"
        done
        # Waits for another apt or dpkg run to finish rather than failing at once.
        apt-get -o DPkg::Lock::Timeout=900 update -qq >&2
        apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}" >&2
    else
        echo "Some system packages are missing. Install them with:" >&2
        for arch in "${new_archs[@]}"; do
            echo "  sudo dpkg --add-architecture $arch" >&2
        done
        [ ${#new_archs[@]} -gt 0 ] && echo "  sudo apt-get update" >&2
        echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
}

# as_checkout_owner COMMAND...: runs COMMAND as the user who owns the
# checkout, with that user's home, so that what it writes under build/ stays
# theirs when a script runs as root (with sudo) and the next run without sudo
# can write there too; runs it as is when the caller is that user or not root.
as_checkout_owner() {
    local uid gid home
    uid=$(stat -c %u "$ROOT")
    gid=$(stat -c %g "$ROOT")
    if [ "$(id -u)" -ne 0 ] || [ "$uid" -eq 0 ]; then
        "$@"
        return
    fi
    home=$(getent passwd "$uid" | cut -d: -f6) || home=/
    if getent passwd "$uid" >/dev/null; then
        HOME=$home setpriv --reuid="$uid" --regid="$gid" --init-groups "$@"
    else
        HOME=$home setpriv --reuid="$uid" --regid="$gid" --clear-groups "$@"
    fi
}

# build_tree PRESET [CMAKE_OPTION...] [-- TARGET...]: configures build/PRESET
# through the configure preset of that name in CMakePresets.json, as
# `cmake --preset` does for a contributor or an IDE, when the tree is new or its
# preset or options changed; then builds the targets, or everything,
# incrementally. Callers may run it with set -e off (as `build_tree ... || exit 1`
# does), so every failure returns explicitly, and the stamp that skips the next
# configure is written only after one succeeded.
build_tree() {
    local preset=$1
    shift
    local cmake_options=() targets=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        cmake_options+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    targets=("$@")
    local dir="$ROOT/build/$preset"
    local options="$dir/.optica-options" wanted
    wanted="$preset ${cmake_options[*]} $(sha256sum <"$ROOT/CMakePresets.json")" || return 1
    if [ ! -f "$dir/CMakeCache.txt" ] || [ "$(cat "$options" 2>/dev/null)" != "$wanted" ]; then
        rm -f "$options"
        (cd "$ROOT" && cmake --preset "$preset" "${cmake_options[@]}" >/dev/null) || return 1
        printf '%s' "$wanted" >"$options" || return 1
    fi
    cmake --build "$dir" --parallel "$(nproc)" ${targets[@]:+--target "${targets[@]}"}
}
