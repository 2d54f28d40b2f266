# shellcheck shell=bash
# Named steps for the scripts that run many checks (.ci/run, test-arm64,
# test-windows): each prints its name, stops at its first failing command, and
# has its wall time listed when the script ends, however it ends. Source it
# after setup.sh.
#
#   step NAME COMMAND [ARG...]         a failure is noted and the next step runs
#   step --stop NAME COMMAND [ARG...]  a failure ends the script: what follows needs it
#   steps_end                          ends the script, failing if a step failed
#
# A CI log is often read from its end only: so the end repeats, for each
# failed step, the tests that failed with the first lines of their output (or
# the step's last lines if no test is named), then lists every step's time.
#
# Bash ignores `set -e` inside a function called as `f || ...` or `if f`, and
# in everything that function calls, subshells included. So COMMAND runs in a
# subshell with `set -e` from a plain statement, never from a condition, and
# step itself must not be called in one: it stops the script when called so.
# A step's variables do not reach later steps.

step_times=()
failed_steps=()
failed_logs=()
step() {
    local stop=0 name start=$SECONDS status log log_fd
    if [ "$1" = --stop ]; then
        stop=1
        shift
    fi
    name=$1
    shift
    set +e
    # In a condition this subshell would go on past its failing first command.
    (set -e; false; exit 3)
    if [ $? -eq 3 ]; then
        echo "step \"$name\" called in a condition, where set -e cannot work" >&2
        exit 2
    fi
    echo "== $name" >&2
    log=$(mktemp)
    # Opened here, once: tee writes through this descriptor, so a tee that
    # starts only after a passed step's log was removed cannot make it again.
    exec {log_fd}>"$log"
    # Not a pipe, which would wait for whatever the step left holding it.
    (set -e; "$@") > >(tee "/dev/fd/$log_fd" >&2) 2>&1
    status=$?
    exec {log_fd}>&-
    set -e
    step_times+=("$(printf '%-32s %5ds' "$name" $((SECONDS - start)))")
    if [ "$status" -eq 0 ]; then
        rm -f "$log"
        return
    fi
    failed_steps+=("$name")
    failed_logs+=("$log")
    echo "== $name: failed (status $status)" >&2
    if [ "$stop" -eq 1 ]; then
        exit 1
    fi
}

steps_end() {
    if [ ${#failed_steps[@]} -gt 0 ]; then
        exit 1
    fi
    exit 0
}

# failures LOG: what failed in a step's output, in at most 80 lines: each
# test marked failed by ctest, with the lines that follow it up to the next
# test's, and ctest's list of the failed; else the step's last 20 lines.
failures() {
    awk '
        /\*\*\*(Failed|Timeout|Exception|Not Run)/ { found = 1; grab = 30; print; next }
        /The following tests FAILED/ { found = 1; list = 1 }
        list { print; next }
        grab > 0 {
            if ($0 ~ /^ *Start +[0-9]+: / || $0 ~ /^ *[0-9]+\/[0-9]+ Test +#/) grab = 0
            else { print; grab-- }
        }
        END { exit !found }' "$1" | head -n 80 ||
        tail -n 20 "$1"
}

steps_report() {
    local failed i
    for i in "${!failed_logs[@]}"; do
        echo "== what failed in ${failed_steps[$i]}" >&2
        failures "${failed_logs[$i]}" | sed 's/^/   /' >&2
        rm -f "${failed_logs[$i]}"
    done
    echo "== time per step" >&2
    printf '   %s\n' "${step_times[@]}" >&2
    printf '   %-32s %5ds\n' total "$SECONDS" >&2
    for failed in "${failed_steps[@]}"; do
        echo "   failed: $failed" >&2
    done
}
trap steps_report EXIT
