#!/usr/bin/env bash
# Checks that the folders of src/ include each other in one direction only:
#   platform -> page -> roof -> ui -> screens -> sheet -> app
# A file may include headers of its own folder and of folders to the left of
# it, never of one to the right. The roof core (roof/) includes no screen
# code: of platform/ only the services it names below (texts, lines, files,
# code page 437), nothing of the grid or the terminal. The installer
# (install/) is a program of its own: it includes only its own headers, and
# nothing else includes it. Only platform/ may include curses. A folder that
# is not in the order fails too, so that a new folder gets its place here.
# The page description (page/) and its writers know nothing of roofs: they
# lie below roof/ and include of platform/ only what roof/ may.
#
#   scripts/check-layers.sh [SOURCE_ROOT]    (default: the src/ beside scripts/)
#
# Prints every include that breaks the order and exits with 1 if there is one.
set -euo pipefail

root=${1:-"$(cd "$(dirname "$0")/.." && pwd)/src"}
layers=(platform page roof ui screens sheet app)
# The headers of platform/ that the roof core may include, and the page
# description (which writes texts of code page 437 as UTF-8).
roof_services=(platform/text.h platform/text_lines.h platform/files.h platform/cp437.h platform/figure_text.h)
page_services=("${roof_services[@]}" platform/cp437_text.h)

rank_of() {
    local i
    for i in "${!layers[@]}"; do
        if [ "${layers[$i]}" = "$1" ]; then echo "$i"; return; fi
    done
    echo -1
}

# is_one_of HEADER LIST...: whether the header is one of the list.
is_one_of() {
    local header=$1 service
    shift
    for service in "$@"; do
        if [ "$service" = "$header" ]; then return 0; fi
    done
    return 1
}

faults=0
fault() {
    echo "check-layers: $1" >&2
    faults=$((faults + 1))
}

check_include() {
    local file=$1 line_number=$2 own=$3 header=$4
    local target
    case $header in
        */*) target=${header%%/*} ;;
        *) target=$own ;;  # a header beside the file
    esac
    local where="$file:$line_number includes \"$header\""
    if [ "$own" = install ] || [ "$target" = install ]; then
        [ "$own" = "$target" ] || fault "$where: the installer shares no code with TIRK"
        return
    fi
    if [ "$own" = page ] && [ "$target" = platform ] && ! is_one_of "$header" "${page_services[@]}"; then
        fault "$where: the page description knows nothing of roofs, and of platform/ only ${page_services[*]}"
        return
    fi
    if [ "$own" = roof ] && [ "$target" = platform ] && ! is_one_of "$header" "${roof_services[@]}"; then
        fault "$where: the roof core includes no screen code, and of platform/ only ${roof_services[*]}"
        return
    fi
    local own_rank target_rank
    own_rank=$(rank_of "$own")
    target_rank=$(rank_of "$target")
    if [ "$target_rank" -lt 0 ]; then
        fault "$where: folder '$target' has no place in the layer order"
    elif [ "$target_rank" -gt "$own_rank" ]; then
        if [ "$own" = roof ]; then
            fault "$where: the roof core includes no screen code: $target/ lies above it"
        elif [ "$own" = page ]; then
            fault "$where: the page description knows nothing of roofs: $target/ lies above it"
        else
            fault "$where: $own/ may not include $target/, which lies above it"
        fi
    fi
}

check_file() {
    local file=$1
    local relative=${file#"$root"/}
    local own=${relative%%/*}
    if [ "$own" = "$relative" ]; then
        fault "$relative: a source file outside every folder"
        return
    fi
    if [ "$own" != install ] && [ "$(rank_of "$own")" -lt 0 ]; then
        fault "$relative: folder '$own' has no place in the layer order"
        return
    fi
    local line_number=0 line header
    while IFS= read -r line || [ -n "$line" ]; do
        line_number=$((line_number + 1))
        if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
            header=${BASH_REMATCH[1]}
            check_include "$relative" "$line_number" "$own" "$header"
        elif [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(n?curses(w/)?[a-z]*\.h)\> ]]; then
            [ "$own" = platform ] || fault "$relative:$line_number includes <${BASH_REMATCH[1]}>: only platform/ knows the terminal"
        fi
    done < "$file"
}

if [ ! -d "$root" ]; then
    echo "check-layers: no source folder $root" >&2
    exit 2
fi
while IFS= read -r -d '' file; do
    check_file "$file"
done < <(find "$root" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if [ "$faults" -gt 0 ]; then
    echo "check-layers: $faults include(s) against the layer order" >&2
    exit 1
fi
