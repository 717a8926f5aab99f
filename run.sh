#!/usr/bin/env bash
# Builds TIRK and starts it as an installed TIRK starts, on its data folder:
# TIRK_TEXT where it is set and not empty, else the per-user data folder
# ${XDG_DATA_HOME:-~/.local/share}/tirk/, which TIRK makes on its first
# start with the help file and the samples and names in one line. The
# program itself applies that rule (see "Where your data lives" in the
# README); it runs in the checkout, which is no TIRK folder, so that saved
# data sets and DIR.FIL never land there.
set -euo pipefail
cd "$(dirname "$0")"
# Only what building and running TIRK needs; the test tools are
# test.sh's business.
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# TIRK, what `cmake --install build` and the package take from the build
# folder (the stripped programs, the compressed manual pages), and TIRK laid
# out as installed in build/run/; nothing else.
cmake --build build -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target tirk installed_files run_tree >/dev/null
exec build/run/bin/tirk
