#!/usr/bin/env bash
# Prints every test of the last ctest run in build folder $1 that skipped,
# with the reason it gave. ctest names skipped tests but does not show why;
# the reasons stand in its log, below GoogleTest's "Skipped" line.
set -euo pipefail
log="$1/Testing/Temporary/LastTest.log"
[ -f "$log" ] || exit 0
awk '
    / Testing: / { name = $0; sub(/^.* Testing: /, "", name) }
    reason_next  { print "skipped: " name ": " $0; reason_next = 0 }
    /: Skipped$/ { reason_next = 1 }
' "$log"
