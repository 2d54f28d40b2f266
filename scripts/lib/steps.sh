# shellcheck shell=bash
# Named steps for the test scripts: each prints its name, runs, and has its wall
# time listed when the script ends, however it ends. Source it after setup.sh.

timings=()
# step NAME FUNCTION: runs FUNCTION and notes its wall time.
step() {
    local start=$SECONDS status=0
    echo "== $1" >&2
    "$2" || status=$?
    timings+=("$(printf '%-24s %5ds' "$1" $((SECONDS - start)))")
    return "$status"
}
print_timings() {
    echo "== time per step" >&2
    printf '   %s\n' "${timings[@]}" >&2
    echo "   total                    $((SECONDS))s" >&2
}
trap print_timings EXIT
