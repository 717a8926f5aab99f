#!/usr/bin/env bash
# Installs with apt-get what building and testing TIRK needs on a Debian
# system: the compiler, CMake, ncurses with wide characters, GoogleTest,
# tmux (the terminal emulator of the end-to-end tests), dpkg-dev (the
# package's dependencies), man-db, groff-base and mandoc (the manual page is
# shown and checked), and for the tests of the drawing sheet libxml2-utils
# (an XML checker), librsvg2-bin (an SVG renderer), python3, python3-ezdxf
# (reads the CAD files back) and poppler-utils (reads the PDF sheet back). Does
# nothing, and says nothing, when everything is there.
set -euo pipefail

packages=(g++ cmake make pkg-config libncurses-dev libgtest-dev tmux bash dpkg-dev man-db groff-base mandoc
          libxml2-utils librsvg2-bin python3 python3-ezdxf poppler-utils)

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
    echo "install-deps: this is no Debian system (no apt-get); please install: ${packages[*]}" >&2
    exit 1
fi

missing=()
for package in "${packages[@]}"; do
    installed "$package" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

install_command="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "install-deps: missing ${missing[*]}; as root, run:" >&2
    echo "    $install_command" >&2
    exit 1
fi

echo "install-deps: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
if ! "${as_root[@]}" apt-get update -qq ||
   ! "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null; then
    echo "install-deps: the installation failed; as root, run:" >&2
    echo "    $install_command" >&2
    exit 1
fi
