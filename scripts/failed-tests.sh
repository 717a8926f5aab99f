#!/usr/bin/env bash
# Prints every test of the last ctest run in build folder $1 that failed,
# its name and everything it wrote, in full, from ctest's log (which keeps
# the output of every test, also of those that ran in parallel).
set -euo pipefail
log="$1/Testing/Temporary/LastTest.log"
[ -f "$log" ] || exit 0
awk '
    / Testing: /            { name = $0; sub(/^.* Testing: /, "", name); sub(/  # GetParam\(\) = .*$/, "", name)
                              output = ""; collecting = 0; next }
    /^Output:$/             { collecting = 1; getline; next }
    /^<end of output>$/     { collecting = 0; next }
    collecting              { output = output $0 "\n"; next }
    /^Test time = /         { getline; getline; status = $0
                              if (status !~ /^Test Pass/ && status !~ /Skipped/) {
                                  printf "---- FAILED: %s (%s)\n%s---- end of %s\n", name, status, output, name
                              } }
' "$log"
