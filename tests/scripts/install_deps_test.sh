#!/usr/bin/env bash
# Runs scripts/install-deps.sh on a PATH of stand-in commands, as on a
# system without apt-get and dpkg: with every command of a set there it goes
# on silently, with one missing it names the package and fails, and nothing
# is ever installed.
set -euo pipefail

source "$(dirname "$0")/support/skip_test.sh"
script="$(cd "$(dirname "$0")/../.." && pwd)/scripts/install-deps.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/install-deps-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

# A PATH holding the shell tools the script itself uses and stand-ins for
# the named commands.
make_path() {
    local dir=$work/$1 tool
    shift
    mkdir -p "$dir"
    for tool in bash env grep id; do ln -s "$(command -v "$tool")" "$dir/$tool"; done
    for tool in "$@"; do printf '#!/bin/sh\nexit 0\n' > "$dir/$tool"; chmod +x "$dir/$tool"; done
    echo "$dir"
}

# expect NAME WANTED_STATUS TEXT_IN_OUTPUT PATH ARGUMENT...
expect() {
    local name=$1 wanted=$2 text=$3 path=$4 status=0 output
    shift 4
    output=$(PATH=$path bash "$script" "$@" 2>&1) || status=$?
    if [ "$status" -ne "$wanted" ]; then
        echo "FAIL $name: exit status $status, wanted $wanted"; echo "$output"; failures=$((failures + 1))
    elif [ -z "$text" ] && [ -n "$output" ]; then
        echo "FAIL $name: said something: $output"; failures=$((failures + 1))
    elif [ -n "$text" ] && [[ $output != *"$text"* ]]; then
        echo "FAIL $name: output lacks '$text': $output"; failures=$((failures + 1))
    fi
}

# The ncurses header is looked for on the real system; where it is
# missing, the build set cannot be complete in this test.
if [ ! -e /usr/include/ncursesw/curses.h ] && [ ! -e /usr/include/curses.h ]; then
    skip_test "no ncurses header on this system to stand for a complete set"
fi

build_tools=(g++ cmake make pkg-config)
expect "build tools there, no apt-get" 0 "" "$(make_path all "${build_tools[@]}")"
expect "cmake missing, no apt-get" 1 "missing, and no apt-get to install them: cmake" \
    "$(make_path no-cmake g++ make pkg-config)"
expect "test tools missing, no apt-get" 1 "tmux" "$(make_path only-build "${build_tools[@]}")" test
expect "a wrong argument" 2 "usage:" "$(make_path wrong "${build_tools[@]}")" everything

[ "$failures" -eq 0 ] && echo "install-deps: all cases passed"
exit $((failures > 0))
