#!/usr/bin/env bash
# Builds TIRK and starts it on a data directory of the user's own, so that
# saved data sets and DIR.FIL never land in the checkout: TIRK_TEXT where it
# is set, otherwise ${XDG_DATA_HOME:-$HOME/.local/share}/tirk/. That
# directory is made on first use, and the shipped help file and samples are
# copied into it where they are missing; a file the user has is never
# overwritten.
set -euo pipefail
cd "$(dirname "$0")"
checkout=$PWD
# Only what building and running TIRK needs; the test tools are
# test.sh's business.
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# TIRK and what `cmake --install build` and the package take from the build
# folder (the stripped programs, the compressed manual pages), nothing else.
cmake --build build -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target tirk installed_files >/dev/null

if [ -n "${TIRK_TEXT+set}" ]; then
    exec "$checkout/build/tirk"
fi

# A relative XDG_DATA_HOME names no fixed place, so it is passed over for the
# usual ~/.local/share.
data_home=${XDG_DATA_HOME:-}
case "$data_home" in
    /*) ;;
    *) data_home="$HOME/.local/share" ;;
esac
data_dir="$data_home/tirk"
if [ ! -d "$data_dir" ]; then
    mkdir -p "$data_dir"
    echo "run.sh: TIRK keeps your data sets in $data_dir/"
fi
for file in HSCRN.TXT EINFACH.DAT BEISPIEL.DAT; do
    [ -e "$data_dir/$file" ] || cp "data/$file" "$data_dir/$file"
done
cd "$data_dir"
TIRK_TEXT="$data_dir/" exec "$checkout/build/tirk"
