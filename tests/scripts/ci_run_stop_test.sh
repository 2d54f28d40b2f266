#!/usr/bin/env bash
# A stopped .ci/run leaves no Qt build behind: Ctrl+C (INT to its process
# group), INT, TERM or HUP to the run alone, and KILL, which nothing can trap,
# each end the background build of the static Qt for Windows. The run works in a
# throw-away checkout whose steps and Qt build are stand-ins: the build sleeps
# for this test's own duration (check.sh), by which the test finds it.
# Usage: ci_run_stop_test.sh PATH/TO/SOURCE
set -uo pipefail
source_dir=$1
source "$(dirname "$0")/check.sh"

work=$(mktemp -d)
checkout=$work/checkout
bin=$work/bin
trap 'end_own_processes; [ -f "$work/step.pid" ] && kill -KILL "$(cat "$work/step.pid")" 2>/dev/null
      rm -rf "$work"' EXIT
mkdir -p "$checkout/scripts" "$bin"
cp -r "$source_dir/.ci" "$checkout/"
cp -r "$source_dir/scripts/lib" "$checkout/scripts/"
standin "$bin/dpkg-query" 'echo "all installed"'
standin "$checkout/scripts/build-qt-windows" "exec sleep $OWN_SLEEP"
# The first step runs until it is ended; the others pass at once.
standin "$checkout/scripts/test" "echo \$\$ >$work/step.pid; exec sleep 86399"
for s in test-arm64 test-web test-in-root test-package-in-roots test-windows; do
    standin "$checkout/scripts/$s" 'exit 0'
done

# until_true WHAT COMMAND...: waits for COMMAND to succeed, 30 s at most.
until_true() {
    local what=$1 i
    shift
    for i in $(seq 300); do
        "$@" && return 0
        sleep 0.1
    done
    fail "$what"
    return 1
}
build_runs() { [ -n "$(own_processes)" ]; }
build_gone() { [ -z "$(own_processes)" ]; }
# ended PID: the child PID has ended (it is gone, or a zombie until waited for).
ended() { [ ! -e "/proc/$1" ] || [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" = Z ]; }

# stop NAME SIGNAL TARGET: starts the run in a process group of its own (INT
# as a terminal leaves it), waits for its first step and the Qt build, sends
# SIGNAL to the run alone (TARGET run, or run-then-step) or to its group
# (TARGET group), and requires the build to end.
stop() {
    local name=$1 signal=$2 target=$3 run
    rm -f "$work/step.pid"
    PATH=$bin:$PATH setsid perl -e '$SIG{INT} = "DEFAULT"; exec @ARGV' \
        "$checkout/.ci/run" >"$work/$name.log" 2>&1 &
    run=$!
    until_true "$name: the run's first step never started" test -s "$work/step.pid" &&
        until_true "$name: the Qt build never started" build_runs || return
    case $target in
    group) kill -"$signal" -- -"$run" ;;
    run) kill -"$signal" "$run" ;;
    # The signal to the run alone, then the step under way ends by itself:
    # the run must not go on to the next step.
    run-then-step) kill -"$signal" "$run" && kill -TERM "$(cat "$work/step.pid")" ;;
    esac
    until_true "$name: the run goes on: $(cat "$work/$name.log")" ended "$run" ||
        kill -KILL "$run"
    wait "$run"
    until_true "$name: the Qt build still runs after the run ended: $(cat "$work/$name.log")" \
        build_gone
    kill -KILL "$(cat "$work/step.pid")" 2>/dev/null
    end_own_processes
}

stop ctrl-c INT group
stop int INT run-then-step
stop term TERM run
stop hup HUP run
stop kill KILL run
end_checks
