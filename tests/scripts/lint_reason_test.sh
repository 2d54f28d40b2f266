#!/usr/bin/env bash
# scripts/lint shows why clang-tidy could not check a file (its standard
# error), and fails; the progress and the count of warnings that every run
# prints are left out. clang-format and clang-tidy are stand-ins, in a
# throw-away checkout.
# Usage: lint_reason_test.sh PATH/TO/SOURCE
set -uo pipefail
source_dir=$1
source "$(dirname "$0")/check.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
checkout=$work/checkout
bin=$work/bin
mkdir -p "$checkout/src" "$checkout/build/test" "$bin"
cp -r "$source_dir/scripts" "$checkout/"
echo 'int main() { return 0; }' >"$checkout/src/main.cpp"
echo '[]' >"$checkout/build/test/compile_commands.json"
git -C "$checkout" init -q && git -C "$checkout" add src scripts
llvm=$(sed -n 's/^LINT_LLVM=//p' "$source_dir/scripts/lib/setup.sh")
standin dpkg-query 'echo "all installed"'
standin "clang-format-$llvm" 'exit 0'
standin "clang-tidy-$llvm" 'echo "[1/1] Processing file $4." >&2
echo "12 warnings generated." >&2
echo "Skipping $4. Compile command not found." >&2; exit 1'

if PATH=$bin:$PATH "$checkout/scripts/lint" >"$work/lint.log" 2>&1; then
    fail "lint passed with a file clang-tidy could not check"
fi
grep -q "Skipping .*main.cpp. Compile command not found." "$work/lint.log" ||
    fail "clang-tidy's reason is not shown: $(cat "$work/lint.log")"
! grep -q -e "warnings generated" -e "Processing file" "$work/lint.log" ||
    fail "every run's progress or warnings' count is shown: $(cat "$work/lint.log")"
end_checks
