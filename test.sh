#!/usr/bin/env bash
# Builds TIRK and its installer twice (plain, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test on both builds; then, where
# clang has libFuzzer, runs every fuzz target for 20 seconds.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
echo "== include order of src/"
scripts/check-layers.sh
jobs=$(nproc)
for variant in plain sanitized; do
  if [ "$variant" = plain ]; then
    dir=build; options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
  else
    dir=build-asan; options=(-DCMAKE_BUILD_TYPE=Debug -DTIRK_SANITIZE=ON)
  fi
  echo "== $variant build in $dir"
  cmake -S . -B "$dir" "${options[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
  scripts/skipped-tests.sh "$dir"
done
echo "== fuzz targets, 20 s each"
scripts/fuzz.sh 20
