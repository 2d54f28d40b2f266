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
