#!/usr/bin/env bash
# Makes the picture of the start screen that the README shows,
# doc/start-screen.png: builds TIRK, starts it in a private tmux server on an
# 80 x 25 terminal, captures the screen with its colours
# (`tmux capture-pane -e -p`), turns that into SVG with
# scripts/screen-to-svg.py and renders it with rsvg-convert (tmux, python3
# and librsvg2-bin are installed by scripts/install-deps.sh test). TIRK runs
# on an empty scratch data folder under TMPDIR, which is removed again.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "${CMAKE_BUILD_PARALLEL_LEVEL:-4}" --target tirk >/dev/null

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tirk-picture-XXXXXX")
socket=$scratch/tmux.socket
cleanup() {
    tmux -S "$socket" kill-server 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
mkdir "$scratch/data"
tmux -S "$socket" -f /dev/null new-session -d -x 80 -y 25 \
    env -i PATH="$PATH" HOME="$scratch" TERM=xterm-256color LANG=C.UTF-8 TIRK_TEXT="$scratch/data/" \
    "$PWD/build/tirk"
for _ in $(seq 100); do
    tmux -S "$socket" capture-pane -p | grep -q 'ECKPUNKT            F1' && break
    sleep 0.1
done
tmux -S "$socket" capture-pane -e -p > "$scratch/screen.txt"
python3 scripts/screen-to-svg.py 80 25 < "$scratch/screen.txt" > "$scratch/screen.svg"
mkdir -p doc
rsvg-convert --background-color black -o doc/start-screen.png "$scratch/screen.svg"
echo doc/start-screen.png
