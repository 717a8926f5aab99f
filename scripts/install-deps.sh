#!/usr/bin/env bash
# Installs with apt-get what building and running TIRK needs, or with
# `test` also what its tests need. Does nothing, and says nothing, when
# everything is there.
#
#   scripts/install-deps.sh        the compiler, CMake, make, pkg-config and
#                                  ncurses with wide characters (./run.sh)
#   scripts/install-deps.sh test   and GoogleTest, tmux (the terminal emulator
#                                  of the end-to-end tests), dpkg-dev and
#                                  lintian (the package and its check),
#                                  man-db, groff-base and mandoc (the manual
#                                  pages), libxml2-utils, librsvg2-bin and
#                                  python3 (the drawing sheet), git (the
#                                  checkout of the run.sh test), and clang
#                                  with libFuzzer (the fuzz targets)
#
# Each package stands with something it brings (a command or a file). On a
# system without apt-get and dpkg, or where a package is not installed
# through them, that is looked for instead: when everything is found, the
# script goes on; otherwise it names what is missing and fails.
set -euo pipefail

# package:what it brings (a command, or an absolute path; | between choices)
run_needs=(g++:g++ cmake:cmake make:make pkg-config:pkg-config
           "libncurses-dev:/usr/include/ncursesw/curses.h|/usr/include/curses.h")
test_needs=("libgtest-dev:/usr/include/gtest/gtest.h" tmux:tmux dpkg-dev:dpkg-shlibdeps lintian:lintian
            man-db:man groff-base:groff mandoc:mandoc libxml2-utils:xmllint librsvg2-bin:rsvg-convert
            python3:python3 git:git clang:clang++
            "libclang-rt-dev:/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-*.a")

needs=("${run_needs[@]}")
case "${1:-run}" in
    run) ;;
    test) needs+=("${test_needs[@]}") ;;
    *) echo "usage: scripts/install-deps.sh [run|test]" >&2; exit 2 ;;
esac

installed() {
    command -v dpkg-query >/dev/null 2>&1 &&
        dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

# Whether one of the choices is there: a command on PATH, or a file (the
# pattern may hold * for a version).
brought() {
    local choice file
    IFS='|' read -r -a choices <<< "$1"
    for choice in "${choices[@]}"; do
        if [[ $choice == /* ]]; then
            for file in $choice; do [ -e "$file" ] && return 0; done
        elif command -v "$choice" >/dev/null 2>&1; then
            return 0
        fi
    done
    return 1
}

missing=()
for need in "${needs[@]}"; do
    package=${need%%:*}
    installed "$package" || brought "${need#*:}" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
    echo "install-deps: missing, and no apt-get to install them: ${missing[*]}" >&2
    echo "install-deps: please install them (or what your system calls them) and try again" >&2
    exit 1
fi
install_command="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1 && { [ -t 0 ] || sudo -n true 2>/dev/null; }; then
    as_root=(sudo)  # asks for the password only on a terminal
else
    echo "install-deps: missing ${missing[*]}; as root, run:" >&2
    echo "    $install_command" >&2
    exit 1
fi

echo "install-deps: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
apt_install() { "${as_root[@]}" apt-get install -y -qq --no-install-recommends "$@" >/dev/null 2>&1; }
if ! "${as_root[@]}" apt-get update -qq >/dev/null; then
    echo "install-deps: apt-get update failed; as root, run:" >&2
    echo "    $install_command" >&2
    exit 1
fi
apt_install "${missing[@]}" && exit 0
# One package this release does not have must not keep the others out.
failed=()
for package in "${missing[@]}"; do
    apt_install "$package" || failed+=("$package")
done
[ ${#failed[@]} -eq 0 ] && exit 0
echo "install-deps: could not install ${failed[*]}; as root, try:" >&2
echo "    $install_command" >&2
exit 1
