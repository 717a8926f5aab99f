#!/usr/bin/env bash
# Makes the picture of the drawing sheet of BEISPIEL that the README shows:
# builds TIRK, writes the sheet with tirk --sheet and renders it with
# rsvg-convert (librsvg2-bin, installed by scripts/install-deps.sh) into
# doc/sheet-beispiel.png. The title block shows the date of data/BEISPIEL.DAT.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target tirk >/dev/null
mkdir -p doc
build/tirk --sheet data/BEISPIEL.DAT -o - |
    rsvg-convert --dpi-x 110 --dpi-y 110 --background-color white -o doc/sheet-beispiel.png
echo "doc/sheet-beispiel.png"
