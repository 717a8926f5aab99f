#!/usr/bin/env bash
# Makes the pictures of the drawing sheet that the README shows, of BEISPIEL
# (a hip roof) and of WINKEL (an L-shaped roof of two gable wings, 12 x 16 m,
# the test data set tests/sheet/WINKEL.DAT): builds TIRK, writes each sheet
# with tirk --sheet and renders it with rsvg-convert (librsvg2-bin, installed
# by scripts/install-deps.sh test) into doc/sheet-beispiel.png and
# doc/sheet-winkel.png. The title block shows the date of the data file; that
# of BEISPIEL is filled in as a user would, that of WINKEL is left to be
# filled in by hand. The third picture, doc/sheet-umriss.png, is of the roof
# tirk --roof works out from the outline doc/winkel-umriss.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j 6 --target tirk >/dev/null
mkdir -p doc
# picture DATA PNG [OPTION TEXT ...]
picture() {
    local data=$1 png=$2
    shift 2
    build/tirk --sheet "$data" -o - "$@" |
        rsvg-convert --dpi-x 110 --dpi-y 110 --background-color white -o "$png"
    echo "$png"
}
picture data/BEISPIEL.DAT doc/sheet-beispiel.png \
    --projekt "Neubau Einfamilienhaus, Hauptstraße 12, Musterstadt" \
    --bauherr "Familie Müller" --bearbeiter "J. Weiß"
picture tests/sheet/WINKEL.DAT doc/sheet-winkel.png
roof=$(mktemp -d)
trap 'rm -rf "$roof"' EXIT
build/tirk --roof doc/winkel-umriss.txt -o "$roof/WINKEL.DAT"
picture "$roof/WINKEL.DAT" doc/sheet-umriss.png --projekt "Winkelhaus aus dem Grundriss (doc/winkel-umriss.txt)"
