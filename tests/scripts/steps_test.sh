#!/usr/bin/env bash
# The steps of scripts/lib/steps.sh, in throw-away scripts: a step ends at its
# first failing command (what follows it in the step never runs), the next
# step still runs, the script fails at the end and lists the failed step with
# every step's time; a --stop step that fails ends the script there; and a
# step called in a condition, where set -e cannot work, stops the script.
# Usage: steps_test.sh PATH/TO/scripts/lib
set -uo pipefail
lib=$1

source "$(dirname "$0")/check.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run BODY: a script that sources the libraries and then runs BODY; its
# status, and its output in $work/output. Markers land in $work.
run() {
    rm -f "$work"/ran-*
    cat >"$work/script" <<EOF
source "$lib/setup.sh"
source "$lib/steps.sh"
mark() { touch "$work/ran-\$1"; }
broken() { false; mark after-false; }
piped() { false | cat; mark after-pipe; }
unset_var() { echo "\$no_such_variable"; mark after-unset; }
good() { mark good; }
$1
EOF
    mkdir -p "$work/tmp"
    TMPDIR=$work/tmp bash "$work/script" >"$work/output" 2>&1
}
ran() { [ -e "$work/ran-$1" ]; }

for broken in broken piped unset_var; do
    run "step first $broken
step second good
steps_end"
    status=$?
    [ "$status" -ne 0 ] || fail "$broken: the script passed with a failed step"
    ran "after-${broken#unset_var}" && fail "$broken: the step went on after its failing command"
    ran after-false && fail "$broken: the step went on after false"
    ran after-pipe && fail "$broken: the step went on after a failing pipe"
    ran after-unset && fail "$broken: the step went on after an unset variable"
    ran good || fail "$broken: the step after the failed one did not run"
    grep -q 'failed: first' "$work/output" || fail "$broken: the failed step is not named:
$(cat "$work/output")"
    grep -Eq '^ +second +[0-9]+s$' "$work/output" || fail "$broken: no time for the second step"
done

run "step first good
step second good
steps_end"
[ $? -eq 0 ] || fail "two good steps failed the script: $(cat "$work/output")"
grep -Eq '^ +total +[0-9]+s$' "$work/output" || fail "no total time: $(cat "$work/output")"

run "step --stop first broken
step second good
steps_end"
[ $? -ne 0 ] || fail "a failed --stop step did not fail the script"
ran good && fail "the step after a failed --stop step ran"

# The end of the log repeats what failed: a test that ctest marked failed,
# with its output, though many lines came after it; else the step's last lines.
run "ctest_like() { echo ' 3/9 Test  #4: web.browser.Fit ...***Failed  1.2 sec'; echo 'FAIL: the frame is too small'; seq 1 200; false; }
late_error() { seq 1 100; echo 'error: no such file'; false; }
step first ctest_like
step second late_error
steps_end"
report=$(sed -n '/^== what failed in first$/,$p' "$work/output")
grep -q 'web.browser.Fit .*Failed' <<<"$report" || fail "the failed test is not repeated at the end: $report"
grep -q 'FAIL: the frame is too small' <<<"$report" || fail "the failed test's output is not repeated: $report"
grep -q '^== what failed in second$' <<<"$report" || fail "the second failed step has no summary: $report"
grep -q 'error: no such file' <<<"$report" || fail "a failed step's last lines are not repeated: $report"
[ -z "$(ls -A "$work/tmp")" ] || fail "the steps' logs were left behind: $(ls -A "$work/tmp")"

# Quick steps that pass leave no log either, however late their copy of the
# output starts (it once made the log again after its removal).
run "for i in \$(seq 1 300); do step quick\$i true; done
steps_end"
[ $? -eq 0 ] || fail "quick steps failed the script: $(tail "$work/output")"
[ -z "$(ls -A "$work/tmp")" ] || fail "passed steps left $(ls -A "$work/tmp" | wc -l) logs"

# A step in a condition would run its command with set -e ignored.
run "step first broken || true
steps_end"
[ $? -ne 0 ] || fail "a step called in a condition passed"
ran after-false && fail "a step called in a condition went on after false"

# A script stopped by a failing command outside the steps still lists them.
run "step first good
false
step second good"
[ $? -ne 0 ] || fail "a failing command between steps did not stop the script"
grep -Eq '^ +first +[0-9]+s$' "$work/output" || fail "the times are not listed after a stop"

end_checks
