#!/usr/bin/env bash
# Runs scripts/check-layers.sh with the table of doc/layers.txt on small
# source trees: one that keeps the table must pass, and each tree with one
# wrong include must fail and name the file of that include. Tables with a
# circle or a row naming no folder must fail whatever the tree, and the
# table that doc/DEVELOPING.md shows must be the one the check reads.
set -euo pipefail

source_root="$(cd "$(dirname "$0")/../.." && pwd)"
checker="$source_root/scripts/check-layers.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/check-layers-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

# A tree in which every folder includes only itself and the folders below it,
# and the roof only the platform's services.
make_good_tree() {
    local tree=$1
    mkdir -p "$tree"/{platform,page,roof,ui,screens,sheet,cad,commands,app/program,install}
    printf '#include <cstdio>\n#include <curses.h>\n' > "$tree/platform/terminal.cpp"
    printf '#include "platform/cp437_text.h"\n#include <string>\n' > "$tree/page/svg.cpp"
    printf '#include "platform/files.h"\n#include "platform/text.h"\n#include <vector>\n' > "$tree/roof/tables.h"
    printf '#include "roof/tables.h"\n#include "platform/terminal.h"\n' > "$tree/ui/menu.cpp"
    printf '#include "ui/menu.h"\n#include "roof/tables.h"\n#include "screens/table.h"\n' > "$tree/screens/editor.cpp"
    printf '#include "roof/tables.h"\n#include "page/svg.h"\n' > "$tree/sheet/page.cpp"
    printf '#include "roof/tables.h"\n#include "cad/model.h"\n' > "$tree/cad/files.cpp"
    printf '#include "sheet/page.h"\n#include "cad/files.h"\n#include "platform/files.h"\n' > "$tree/commands/sheet.cpp"
    printf '#include "screens/editor.h"\n#include "sheet/page.h"\n#include "ui/menu.h"\n' > "$tree/app/main.cpp"
    printf '#include "commands/sheet.h"\n#include "app/startup.h"\n' > "$tree/app/program/main.cpp"
    printf '#include "dialogue.h"\n#include "install/state.h"\n' > "$tree/install/installer.cpp"
}

# expect_result NAME WANTED_STATUS FILE_NAMED_IN_OUTPUT -- after the tree
# NAME was made in $work/NAME.
expect_result() {
    local name=$1 wanted=$2 named=$3 status=0 output
    output=$("$checker" "$work/$name" 2>&1) || status=$?
    if [ "$status" -ne "$wanted" ]; then
        echo "FAIL $name: exit status $status, wanted $wanted"; echo "$output"
        failures=$((failures + 1))
    elif [ -n "$named" ] && ! grep -q -- "$named" <<<"$output"; then
        echo "FAIL $name: the report does not name $named"; echo "$output"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

# with_fault NAME FILE TEXT: the good tree with TEXT added to FILE.
with_fault() {
    local name=$1 file=$2 text=$3
    make_good_tree "$work/$name"
    mkdir -p "$(dirname "$work/$name/$file")"
    printf '%s\n' "$text" >> "$work/$name/$file"
}

make_good_tree "$work/good"
expect_result good 0 ""
expect_result missing_tree 2 ""

# One fault per case: the file it is added to, the added line, the exit
# status wanted and what the report must name.
while IFS='|' read -r name file text wanted named; do
    with_fault "$name" "$file" "$text"
    expect_result "$name" "$wanted" "$named"
done <<'CASES'
upward|ui/menu.cpp|#include "screens/editor.h"|1|ui/menu.cpp:3
roof_up|roof/tables.h|  #  include "app/main_loop.h"|1|roof/tables.h:4
roof_includes_ui|roof/volume.cpp|#include "ui/program_state.h"|1|the roof core includes no screen code
roof_includes_screens|roof/file.cpp|#include "screens/data_file.h"|1|roof/file.cpp:1
roof_includes_the_grid|roof/volume.cpp|#include "platform/text_screen.h"|1|the roof core includes no screen code
roof_includes_the_terminal|roof/tables.h|#include "platform/terminal.h"|1|roof/tables.h:4
roof_includes_code_page_437|roof/text.cpp|#include "platform/cp437.h"|0|
roof_includes_curses|roof/volume.cpp|#include <curses.h>|1|only platform/ knows the terminal
platform_up|platform/terminal.cpp|#include "roof/tables.h"|1|platform/terminal.cpp
into_installer|app/main.cpp|#include "install/state.h"|1|app/main.cpp
out_of_installer|install/installer.cpp|#include "roof/tables.h"|1|install/installer.cpp
unknown_target|screens/editor.cpp|#include "extras/thing.h"|1|extras
old_folder|app/main.cpp|#include "model/editor.h"|1|folder 'model' has no place
unknown_folder|extras/thing.cpp|#include "roof/tables.h"|1|extras
curses_above_platform|ui/menu.cpp|#include <ncursesw/curses.h>|1|ui/menu.cpp
sheet_below_app|app/main.cpp|#include "sheet/sheet.h"|0|
screens_up_to_sheet|screens/file.cpp|#include "sheet/sheet.h"|1|screens/file.cpp
sheet_up_to_app|sheet/page.cpp|#include "app/main_loop.h"|1|sheet/page.cpp:3
page_includes_the_roof|page/svg.cpp|#include "roof/tables.h"|1|the page description knows nothing of roofs
page_includes_the_sheet|page/svg.cpp|#include "sheet/views.h"|1|page/svg.cpp:3
page_includes_the_grid|page/svg.cpp|#include "platform/text_screen.h"|1|page/svg.cpp:3
roof_includes_utf8_texts|roof/text.cpp|#include "platform/cp437_text.h"|1|roof/text.cpp:1
sheet_reads_the_state|sheet/views.cpp|#include "ui/program_state.h"|1|never the screen's state
sheet_includes_a_screen|sheet/page.cpp|#include "screens/point_editor.h"|1|sheet/page.cpp:3
cad_reads_the_state|cad/files.cpp|#include "ui/program_state.h"|1|cad/files.cpp:3
cad_includes_the_sheet|cad/files.cpp|#include "sheet/views.h"|1|cad/files.cpp:3
forms_include_the_layout|commands/sheet.cpp|#include "ui/screen_layout.h"|1|the command-line forms include no screen
forms_include_the_start|commands/sheet.cpp|#include "app/command_line.h"|1|commands/sheet.cpp:4
forms_include_curses|commands/sheet.cpp|#include <curses.h>|1|only platform/ knows the terminal
sheet_includes_the_forms|sheet/page.cpp|#include "commands/sheet.h"|1|sheet/page.cpp:3
entry_point_in_app|app/program/main.cpp|#include "screens/editor.h"|0|
entry_point_up|app/program/main.cpp|#include "install/state.h"|1|app/program/main.cpp:3
CASES

# expect_table NAME WANTED_TEXT -- the good tree checked against the table
# given on standard input must fail and say WANTED_TEXT.
expect_table() {
    local name=$1 wanted=$2 status=0 output
    cat > "$work/$name.txt"
    output=$("$checker" "$work/good" "$work/$name.txt" 2>&1) || status=$?
    if [ "$status" -ne 1 ] || ! grep -q -- "$wanted" <<<"$output"; then
        echo "FAIL $name: exit status $status, wanted 1 and \"$wanted\""; echo "$output"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

# The real table with one row changed.
changed_table() {
    sed -E "s|^$1 .*|$1 $2|" "$source_root/doc/layers.txt"
}

changed_table roof "platform/text.h platform/cp437.h ui" | expect_table circle_through_ui "roof -> ui -> roof"
changed_table platform "curses app" | expect_table circle_through_all "platform -> app"
changed_table sheet "platform roof page model" | expect_table row_names_no_folder "names 'model', which has no row"
grep -v '^cad ' "$source_root/doc/layers.txt" | expect_table folder_without_row "folder 'cad' has no place"

# doc/DEVELOPING.md shows the table between the lines ```layers and ```.
shown=$(sed -n '/^```layers$/,/^```$/p' "$source_root/doc/DEVELOPING.md" | sed '1d;$d')
if [ "$shown" = "$(cat "$source_root/doc/layers.txt")" ]; then
    echo "ok   developing_shows_the_table"
else
    echo "FAIL developing_shows_the_table: doc/DEVELOPING.md does not show doc/layers.txt as it is"
    diff <(echo "$shown") "$source_root/doc/layers.txt" || true
    failures=$((failures + 1))
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
