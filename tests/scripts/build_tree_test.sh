#!/usr/bin/env bash
# build_tree of scripts/lib/setup.sh on a throw-away project whose configure
# fails on demand. The scripts call it as `build_tree NAME || exit 1`, where
# set -e is off inside it: a failed configure must still fail it and leave no
# stamp, so that the next run configures again; a successful one is not
# repeated until the options or the presets change.
# Usage: build_tree_test.sh PATH/TO/setup.sh
set -uo pipefail
setup_sh=$1

source "$(dirname "$0")/check.sh"

sandbox=$(mktemp -d)
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox/scripts/lib"
cp "$setup_sh" "$sandbox/scripts/lib/setup.sh"
cat >"$sandbox/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.22)
project(sandbox NONE)
file(APPEND ${CMAKE_SOURCE_DIR}/configures "${SANDBOX_OPTION}\n")
if(EXISTS ${CMAKE_SOURCE_DIR}/broken)
  message(FATAL_ERROR "broken on purpose")
endif()
add_custom_target(mark ALL COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_SOURCE_DIR}/built)
EOF
cat >"$sandbox/CMakePresets.json" <<'EOF'
{
  "version": 3,
  "configurePresets": [
    {"name": "tree", "generator": "Ninja", "binaryDir": "${sourceDir}/build/${presetName}"}
  ]
}
EOF
stamp="$sandbox/build/tree/.optica-options"

# run [OPTION...]: build_tree as the scripts call it; its status.
run() {
    rm -f "$sandbox/built"
    bash -c 'source "$1/scripts/lib/setup.sh"; shift; build_tree tree "$@" || exit 1' \
        _ "$sandbox" "$@" >"$sandbox/output" 2>&1
}
configures() { wc -l <"$sandbox/configures" 2>/dev/null || echo 0; }

touch "$sandbox/broken"
run && fail "a failed configure did not fail build_tree"
[ -e "$stamp" ] && fail "a failed configure left the stamp: $(cat "$stamp")"
run && fail "the second run after a failed configure succeeded"
[ "$(configures)" -eq 2 ] || fail "the second run after a failed configure did not configure again"

rm "$sandbox/broken"
run || fail "a good configure failed: $(cat "$sandbox/output")"
[ -e "$stamp" ] || fail "a good configure left no stamp"
[ -e "$sandbox/built" ] || fail "build_tree configured but did not build"
[ "$(configures)" -eq 3 ] || fail "the tree was not configured again once mended"
run || fail "a run with nothing changed failed"
[ "$(configures)" -eq 3 ] || fail "a run with nothing changed configured again"
[ -e "$sandbox/built" ] || fail "a run with nothing changed did not build"

run -DSANDBOX_OPTION=on || fail "a run with a new option failed"
[ "$(tail -n1 "$sandbox/configures")" = on ] || fail "a new option did not reach the configure"
sed -i 's/"tree"/ "tree"/' "$sandbox/CMakePresets.json"
run -DSANDBOX_OPTION=on || fail "a run with changed presets failed"
[ "$(configures)" -eq 5 ] || fail "changed presets did not configure the tree again"

# A failed configure of a tree that was good before drops the old stamp too:
# its cache is now half-written.
touch "$sandbox/broken"
run -DSANDBOX_OPTION=again && fail "a failed reconfigure did not fail build_tree"
[ -e "$stamp" ] && fail "a failed reconfigure kept the stamp"

end_checks
