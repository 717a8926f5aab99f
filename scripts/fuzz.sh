#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang in build-fuzz/ and
# runs all of them at once for SECONDS seconds each (default 60). The corpus
# of each target grows in build-fuzz/fuzzing/corpus/ from run to run; the
# seeds are the shipped files of data/ and tests/fuzz/seeds/. Findings land
# in build-fuzz/fuzzing/findings/TARGET/, and the run then fails. Where clang
# has no libFuzzer the script says so and does nothing.
#
# It prints one line per target: the executions, the coverage, the features
# and "clean" or "FINDING, see LOG". With -v before SECONDS it also shows
# the build and what it is doing; otherwise the build's output goes to
# build-fuzz/fuzzing/logs/build.log and is shown only when the build fails.
set -euo pipefail
cd "$(dirname "$0")/.."
verbose=no
if [ "${1:-}" = -v ]; then verbose=yes; shift; fi
seconds=${1:-60}
source_dir=$PWD
build=build-fuzz
work=$build/fuzzing

targets=(data_file help_file plane_text terminal_keys program installer command_forms emergency replacement command_line
         outline_roof outline_file)
declare -A max_len=([data_file]=4096 [help_file]=4096 [plane_text]=64 [terminal_keys]=32
                    [program]=1024 [installer]=256 [command_forms]=4096 [emergency]=1024 [replacement]=16 [command_line]=512
                    [outline_roof]=512 [outline_file]=2048)

if ! command -v clang++ >/dev/null 2>&1 ||
   ! echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' |
     clang++ -x c++ -fsanitize=fuzzer -o /dev/null - >/dev/null 2>&1; then
    echo "fuzz: skipped: no clang++ with libFuzzer (-fsanitize=fuzzer) on this machine"
    exit 0
fi

# say TEXT: a line for -v only.
say() { if [ "$verbose" = yes ]; then echo "$@"; fi; }

mkdir -p "$work/logs"
build_log=$work/logs/build.log
say "== fuzz build in $build"
if ! { CC=clang CXX=clang++ cmake -S . -B "$build" -DTIRK_FUZZ=ON -DBUILD_TESTING=OFF \
           -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${targets[@]/%/_fuzz}"; } \
       > "$build_log" 2>&1; then
    echo "fuzz: the build failed, see $build_log:"
    tail -n 30 "$build_log"
    exit 1
fi
if [ "$verbose" = yes ]; then cat "$build_log"; fi

# The seeds: the shipped files for the readers; the plane lines of the
# shipped data sets, behind a byte that allows all 99 points; key streams
# and installer dialogues of tests/fuzz/seeds.
rm -rf "$work/seeds"
for target in "${targets[@]}"; do
    mkdir -p "$work/seeds/$target" "$work/corpus/$target" "$work/findings/$target" "$work/logs"
    [ -d "tests/fuzz/seeds/$target" ] && cp "tests/fuzz/seeds/$target"/* "$work/seeds/$target/"
done
cp data/*.DAT "$work/seeds/data_file/"
cp data/*.DAT "$work/seeds/command_forms/"
cp tests/fuzz/seeds/program/* "$work/seeds/emergency/"
cp data/HSCRN.TXT "$work/seeds/help_file/"
n=0
for data_set in data/*.DAT; do
    tr -d '\r' < "$data_set" | sed -n '/^PLANE$/,/^exit$/p' | sed '1d;$d' | while IFS= read -r line; do
        printf 'c%s' "$line" > "$work/seeds/plane_text/$(basename "$data_set" .DAT)-$((n++))"
    done
done

say "== fuzzing ${targets[*]} for $seconds s each"
declare -A pid
for target in "${targets[@]}"; do
    "$build/tests/fuzz/${target}_fuzz" -max_total_time="$seconds" -max_len="${max_len[$target]}" \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -dict="tests/fuzz/dictionaries/$target.dict" \
        -artifact_prefix="$source_dir/$work/findings/$target/" \
        "$work/corpus/$target" "$work/seeds/$target" > "$work/logs/$target.log" 2>&1 &
    pid[$target]=$!
done

failed=0
for target in "${targets[@]}"; do
    if wait "${pid[$target]}"; then result=clean; else result="FINDING, see $work/logs/$target.log"; failed=1; fi
    log=$work/logs/$target.log
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    counters=$(sed -n 's/.*(\([0-9]*\) inline 8-bit counters).*/\1/p' "$log" | head -1)
    coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    features=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    printf '%-14s %10s runs  coverage %11s  features %6s  %s\n' "$target" "${executions:-?}" \
        "${coverage:-?}/${counters:-?}" "${features:-?}" "$result"
done
if [ "$failed" -ne 0 ]; then
    for target in "${targets[@]}"; do
        grep -l -E 'ERROR|fuzz finding' "$work/logs/$target.log" >/dev/null 2>&1 &&
            { echo "== $target"; grep -E -A12 'ERROR|fuzz finding' "$work/logs/$target.log" | head -40; }
    done
    exit 1
fi
