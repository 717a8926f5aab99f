#!/usr/bin/env bash
# Runs scripts/failed-tests.sh and scripts/skipped-tests.sh, which ./test.sh
# uses for its report, on a ctest log of five tests: one that passed, one
# that failed, one that GoogleTest skipped, one of a parameterised suite
# that skipped a part and then failed, and a script that skipped (its exit
# status 77, which ctest logs as passed). The failed ones are printed by the
# first, in full; only the skipped ones, with their reasons, by the second. The
# names leave out GoogleTest's dump of the parameter.
set -euo pipefail

scripts="$(cd "$(dirname "$0")/../.." && pwd)/scripts"
work=$(mktemp -d "${TMPDIR:-/tmp}/test-reports-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Testing/Temporary"

# entry NUMBER NAME STATUS OUTPUT...: one test as ctest logs it.
entry() {
    local number=$1 name=$2 status=$3
    shift 3
    printf '%s/3 Testing: %s\n%s/3 Test: %s\nCommand: "t"\nDirectory: /\n"%s" start time: now\nOutput:\n' \
        "$number" "$name" "$number" "$name" "$name"
    printf -- '----------------------------------------------------------\n'
    printf '%s\n' "$@"
    printf '<end of output>\nTest time =   0.00 sec\n'
    printf -- '----------------------------------------------------------\n'
    printf '%s\n"%s" end time: now\n' "$status" "$name"
    printf -- '----------------------------------------------------------\n\n'
}
{
    printf 'Start testing: now\n'
    printf -- '----------------------------------------------------------\n'
    entry 1 A.Passes "Test Passed." "[ RUN      ] A.Passes" "[       OK ] A.Passes"
    entry 2 A.Fails "Test Failed." "[ RUN      ] A.Fails" "first line of its output" "t.cpp:4: Failure" \
        "" "last line of its output"
    entry 3 A.Skips "Test Pass Reason:" "[ RUN      ] A.Skips" "t.cpp:5: Skipped" "needs an ordinary user"
    entry 4 "P/B.Half/device  # GetParam() = 4-byte object <07-00 00-00>" "Test Failed." "t.cpp:9: Skipped" \
        "needs root" "t.cpp:12: Failure"
    entry 5 s_script "Test Passed." "s_test.sh: Skipped" "no tool to read it with"
} > "$work/Testing/Temporary/LastTest.log"

failures=0
failed=$(bash "$scripts/failed-tests.sh" "$work")
wanted_failed='---- FAILED: A.Fails (Test Failed.)
[ RUN      ] A.Fails
first line of its output
t.cpp:4: Failure

last line of its output
---- end of A.Fails
---- FAILED: P/B.Half/device (Test Failed.)
t.cpp:9: Skipped
needs root
t.cpp:12: Failure
---- end of P/B.Half/device'
if [ "$failed" != "$wanted_failed" ]; then
    echo "FAIL failed-tests.sh printed:"; echo "$failed"; failures=$((failures + 1))
fi
skipped=$(bash "$scripts/skipped-tests.sh" "$work")
if [ "$skipped" != "skipped: A.Skips: needs an ordinary user
skipped: s_script: no tool to read it with" ]; then
    echo "FAIL skipped-tests.sh printed:"; echo "$skipped"; failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "test reports: all cases passed"
exit $((failures > 0))
