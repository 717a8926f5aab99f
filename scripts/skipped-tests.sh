#!/usr/bin/env bash
# Prints every test of the last ctest run in build folder $1 that skipped,
# with the reason it gave. ctest names skipped tests but does not show why;
# the reasons stand in its log, below GoogleTest's "Skipped" line. A test
# that skipped a part and then failed counts as failed, not skipped.
set -euo pipefail
log="$1/Testing/Temporary/LastTest.log"
[ -f "$log" ] || exit 0
awk '
    / Testing: /    { name = $0; sub(/^.* Testing: /, "", name); sub(/  # GetParam\(\) = .*$/, "", name); reason = "" }
    reason_next     { if (reason == "") reason = $0; reason_next = 0 }
    /: Skipped$/    { reason_next = 1 }
    /^Test time = / { getline; getline
                      if (reason != "" && $0 !~ /^Test Failed/) print "skipped: " name ": " reason
                      reason = "" }
' "$log"
