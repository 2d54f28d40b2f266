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
# Bash ignores `set -e` inside a function called as `f || ...` or `if f`, and
# in everything that function calls, subshells included. So COMMAND runs in a
# subshell with `set -e` from a plain statement, never from a condition, and
# step itself must not be called in one: it stops the script when called so.
# A step's variables do not reach later steps.

step_times=()
failed_steps=()
step() {
    local stop=0 name start=$SECONDS status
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
    (set -e; "$@")
    status=$?
    set -e
    step_times+=("$(printf '%-32s %5ds' "$name" $((SECONDS - start)))")
    if [ "$status" -ne 0 ]; then
        failed_steps+=("$name")
        echo "== $name: failed (status $status)" >&2
        if [ "$stop" -eq 1 ]; then
            exit 1
        fi
    fi
}

steps_end() {
    if [ ${#failed_steps[@]} -gt 0 ]; then
        exit 1
    fi
    exit 0
}

steps_report() {
    local failed
    echo "== time per step" >&2
    printf '   %s\n' "${step_times[@]}" >&2
    printf '   %-32s %5ds\n' total "$SECONDS" >&2
    for failed in "${failed_steps[@]}"; do
        echo "   failed: $failed" >&2
    done
}
trap steps_report EXIT
