#!/usr/bin/env bash
# Configures the project in throw-away folders, as a contributor on another
# system would:
#   without_dpkg         a plain configure with only a compiler and Qt: no dpkg,
#                        lintian, AppStream or desktop-file tools on PATH and no
#                        GoogleTest or Google Benchmark. It succeeds and keeps the
#                        install rules; asking for the Debian package fails.
#   missing_test_folder  a test folder without its CMakeLists.txt fails the configure.
# Usage: configure_test.sh CASE SOURCE_DIR
set -uo pipefail
case_name=$1 source=$2

source "$(dirname "$0")/check.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

case $case_name in
without_dpkg)
    # PATH as it is, less the packaging tools: a folder of links to every other
    # program, the first of each name as PATH orders them (ln skips the later ones).
    mkdir "$work/bin"
    IFS=: read -r -a dirs <<<"$PATH"
    for dir in "${dirs[@]}"; do
        [ -d "$dir" ] || continue
        find "$dir" -maxdepth 1 ! -type d -perm /111 ! -name 'dpkg' ! -name 'dpkg-*' \
            ! -name 'lintian*' ! -name appstreamcli ! -name 'desktop-file-*' ! -name file \
            -print0 | xargs -0 -r ln -s -t "$work/bin" 2>/dev/null
    done
    hidden_path=$work/bin
    if PATH=$hidden_path command -v dpkg >/dev/null; then
        fail "dpkg is still on the test's PATH"
    fi
    no_test_libraries=(-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)

    PATH=$hidden_path cmake -S "$source" -B "$work/plain" -G Ninja "${no_test_libraries[@]}" \
        >"$work/plain.log" 2>&1 || fail "the plain configure failed:
$(cat "$work/plain.log")"
    grep -q '^OPTICA_TESTS:BOOL=OFF$' "$work/plain/CMakeCache.txt" ||
        fail "without GoogleTest the tests are not off"
    grep -q 'OPTICA_TESTS is off' "$work/plain.log" || fail "the configure did not say the tests are off"
    # What `cmake --install` puts in place for the desktop, package or not.
    rules=$(cat "$work/plain/packaging/cmake_install.cmake" 2>/dev/null)
    for wanted in share/applications share/metainfo icons/hicolor/scalable/apps \
        icons/hicolor/16x16/apps man/man1 share/doc/optica; do
        grep -q "$wanted" <<<"$rules" || fail "no install rule for $wanted"
    done

    if PATH=$hidden_path cmake -S "$source" -B "$work/package" -G Ninja "${no_test_libraries[@]}" \
        -DOPTICA_DEB_PACKAGE=ON >"$work/package.log" 2>&1; then
        fail "the Debian package was configured without dpkg"
    fi
    ;;
missing_test_folder)
    mkdir "$work/source"
    tar -C "$source" --exclude=./build --exclude=./.git -cf - . | tar -C "$work/source" -xf -
    rm "$work/source/tests/fuzz/CMakeLists.txt"
    if cmake -S "$work/source" -B "$work/build" -G Ninja -DOPTICA_TESTS=ON \
        >"$work/configure.log" 2>&1; then
        fail "the configure passed with tests/fuzz/CMakeLists.txt missing"
    fi
    grep -q 'tests/fuzz/CMakeLists.txt is missing' "$work/configure.log" ||
        fail "the configure did not name the missing folder:
$(cat "$work/configure.log")"
    ;;
*)
    echo "unknown case: $case_name" >&2
    exit 2
    ;;
esac

end_checks "$case_name: all checks"
