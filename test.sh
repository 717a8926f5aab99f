#!/usr/bin/env bash
# Installs the test tools, checks the include order, builds TIRK and its
# installer twice (plain, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test on both builds; then, where
# clang has libFuzzer, runs every fuzz target for 20 seconds.
#
# It prints one line per stage with its result and time, then the name and
# the whole output of every failed test, the skipped tests with their
# reasons, and a summary with the space the build folders take. The full
# output of each stage is kept in build/test-logs/STAGE.log. The last line
# counts the tests, fuzz targets and other stages: "N passed, N failed".
# The exit status is 0 when nothing failed.
set -uo pipefail
cd "$(dirname "$0")"
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
logs=build/test-logs
mkdir -p "$logs"

passed=0
failed=0
stage_lines=()
failure_reports=()
skipped_lines=()

# Runs a stage with its output into its log; prints and remembers its line.
# stage NAME COMMAND...
stage() {
    local name=$1 start=$SECONDS status=0
    shift
    "$@" > "$logs/$name.log" 2>&1 < /dev/null || status=$?
    finish_stage "$name" "$status" "$start" "$(stage_result "$name" "$status")"
    return "$status"
}

stage_result() {
    if [ "$2" -eq 0 ]; then echo ok; else echo "FAILED, see $logs/$1.log"; fi
}

# finish_stage NAME STATUS START RESULT [COUNTED]: COUNTED=no when the
# stage's tests were counted already.
finish_stage() {
    local line
    line=$(printf '%-22s %-52s %5ss' "$1" "$4" "$((SECONDS - $3))")
    echo "$line"
    stage_lines+=("$line")
    if [ "${5:-yes}" = yes ]; then
        if [ "$2" -eq 0 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
    fi
    if [ "$2" -ne 0 ] && [ "${5:-yes}" = yes ]; then
        failure_reports+=("---- $1 failed; the end of $logs/$1.log:"$'\n'"$(tail -n 40 "$logs/$1.log")")
    fi
}

# Runs ctest in the build folder and counts its tests.
run_tests() {
    local name=$1 dir=$2 start=$SECONDS status=0 total=0 failures=0 skips=0
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" > "$logs/$name.log" 2>&1 < /dev/null || status=$?
    total=$(sed -n 's/.* tests failed out of \([0-9]*\)$/\1/p' "$logs/$name.log" | tail -1)
    failures=$(sed -n 's/.*tests passed, \([0-9]*\) tests failed out of.*/\1/p' "$logs/$name.log" | tail -1)
    skips=$(grep -c -E 'Test +#[0-9]+: .*\*\*\*Skipped' "$logs/$name.log")
    if [ -z "$total" ]; then  # ctest found no tests or did not run
        finish_stage "$name" 1 "$start" "FAILED, no tests ran, see $logs/$name.log"
        return 1
    fi
    passed=$((passed + total - failures - skips))
    failed=$((failed + failures))
    local result="$((total - failures - skips)) passed, $failures failed, $skips skipped"
    [ "$status" -ne 0 ] && [ "$failures" -eq 0 ] && { result="$result, ctest failed"; failed=$((failed + 1)); }
    finish_stage "$name" "$status" "$start" "$result" no
    [ "$failures" -gt 0 ] && failure_reports+=("$(scripts/failed-tests.sh "$dir")")
    local line
    while IFS= read -r line; do skipped_lines+=("$line ($name)"); done < <(scripts/skipped-tests.sh "$dir")
    return "$status"
}

run_fuzzing() {
    local start=$SECONDS status=0 clean findings
    scripts/fuzz.sh 20 > "$logs/fuzz.log" 2>&1 < /dev/null || status=$?
    if grep -q '^fuzz: skipped: ' "$logs/fuzz.log"; then
        finish_stage fuzz 0 "$start" "skipped" no
        skipped_lines+=("$(sed -n 's/^fuzz: skipped: /fuzz targets: /p' "$logs/fuzz.log")")
        return 0
    fi
    clean=$(grep -c -E ' clean$' "$logs/fuzz.log")
    findings=$(grep -c -E ' FINDING, see ' "$logs/fuzz.log")
    if [ "$clean" -eq 0 ] && [ "$findings" -eq 0 ]; then
        finish_stage fuzz 1 "$start" "FAILED, see $logs/fuzz.log"
        return 1
    fi
    passed=$((passed + clean))
    failed=$((failed + findings))
    finish_stage fuzz "$status" "$start" "$clean targets clean, $findings with findings, 20 s each" no
    grep -E ' clean$| FINDING, see ' "$logs/fuzz.log" | sed 's/^/    /'
    [ "$findings" -gt 0 ] && failure_reports+=("---- fuzz findings:"$'\n'"$(sed -n '/^== /,$p' "$logs/fuzz.log")")
    return "$status"
}

echo "== TIRK tests: one line per stage (full output in $logs/)"
stage test-tools scripts/install-deps.sh test
stage include-order scripts/check-layers.sh
for variant in plain sanitized; do
    if [ "$variant" = plain ]; then
        dir=build; options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
    else
        dir=build-asan; options=(-DCMAKE_BUILD_TYPE=Debug -DTIRK_SANITIZE=ON)
    fi
    if stage "$variant-configure" cmake -S . -B "$dir" "${options[@]}" &&
       stage "$variant-build" cmake --build "$dir" -j "$jobs"; then
        run_tests "$variant-tests" "$dir"
    fi
done
run_fuzzing

for report in "${failure_reports[@]}"; do
    echo
    echo "$report"
done
if [ ${#skipped_lines[@]} -gt 0 ]; then
    echo
    echo "== skipped, with the reasons"
    printf '%s\n' "${skipped_lines[@]}"
fi
# The build folders stay for the next run; say what they take.
folders=()
for folder in build build-asan build-fuzz; do [ -d "$folder" ] && folders+=("$folder"); done

echo
echo "== summary"
printf '%s\n' "${stage_lines[@]}"
if [ ${#folders[@]} -gt 0 ]; then
    echo "The build folders (${folders[*]}) take $(du -sch "${folders[@]}" 2>/dev/null | tail -n 1 | cut -f 1);" \
         "rm -rf ${folders[*]} removes them."
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
