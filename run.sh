#!/usr/bin/env bash
# Builds TIRK and starts it on the shipped data folder.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target tirk >/dev/null
TIRK_TEXT="$PWD/data/" exec build/tirk
