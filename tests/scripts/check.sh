# shellcheck shell=bash
# Shared by the script tests: a failed check is reported and counted, and the
# test ends with "all cases pass" or a failure once every check ran. Source it.

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# needs_root WHAT: skips the test (ctest's SKIP_RETURN_CODE 77) unless root.
needs_root() {
    if [ "$(id -u)" -ne 0 ]; then
        echo "SKIP: $1 needs root"
        exit 77
    fi
}

# end_checks [WHAT]: ends the test, passing when no check failed.
end_checks() {
    if [ "$failures" -eq 0 ]; then
        echo "${1:-all cases} pass"
        exit 0
    fi
    exit 1
}

# The long-running stand-ins of a test sleep for OWN_SLEEP seconds, a number
# that no other run's processes use: the test's process id after the point.
# Their ids are how it finds and ends its own, and only its own.
OWN_SLEEP=86400.$$

# own_processes: the ids of the processes that sleep for OWN_SLEEP, one a line.
own_processes() {
    local dir args
    for dir in /proc/[0-9]*; do
        mapfile -d '' args 2>/dev/null <"$dir/cmdline" || continue
        if [ "${args[*]}" = "sleep $OWN_SLEEP" ]; then
            echo "${dir#/proc/}"
        fi
    done
    return 0
}

# end_own_processes: kills them.
end_own_processes() {
    local pid
    for pid in $(own_processes); do
        kill -KILL "$pid" 2>/dev/null
    done
    return 0
}

# standin PATH BODY: an executable bash script at PATH (under $bin, the test's
# folder of stand-ins, when the name has no slash): a tool's stand-in.
standin() {
    local path=$1
    [[ $path == */* ]] || path=$bin/$path
    mkdir -p "$(dirname "$path")"
    printf '#!/bin/bash\n%s\n' "$2" >"$path"
    chmod +x "$path"
}
