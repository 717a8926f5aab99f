#!/usr/bin/env bash
# Checks the includes of src/ against the table of doc/layers.txt: a file
# may include headers of its own folder and of the folders (or the single
# headers) that its folder's row names, and only platform/ may include
# curses. A folder of src/ that is not in the table fails, so that a new
# folder gets its row; a table in which a folder reaches itself through the
# rows of others fails too, so that the folders stay in one order.
#
#   scripts/check-layers.sh [SOURCE_ROOT [TABLE]]
#       (default: the src/ beside scripts/ and doc/layers.txt)
#
# Prints every include against the table and exits with 1 if there is one.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
root=${1:-"$here/src"}
table=${2:-"$here/doc/layers.txt"}

declare -A allowed=()  # folder -> what its row names, blank-separated
declare -A reason=()   # folder -> why, from the text after "--"

faults=0
fault() {
    echo "check-layers: $1" >&2
    faults=$((faults + 1))
}

read_table() {
    local line folder rest
    while IFS= read -r line || [ -n "$line" ]; do
        line=${line%%#*}
        [[ $line =~ ^[[:space:]]*$ ]] && continue
        read -r folder rest <<<"$line"
        if [[ $rest == *--* ]]; then
            reason[$folder]=$(sed -E 's/^[[:space:]]+|[[:space:]]+$//g' <<<"${rest#*--}")
            rest=${rest%%--*}
        fi
        allowed[$folder]=$(xargs <<<"$rest")
    done < "$table"
}

# is_allowed FOLDER ENTRY: whether the row of FOLDER names ENTRY.
is_allowed() {
    local entry
    for entry in ${allowed[$1]}; do
        if [ "$entry" = "$2" ]; then return 0; fi
    done
    return 1
}

# The folders a row names, its single headers by their folder.
row_folders() {
    local entry
    for entry in ${allowed[$1]}; do
        [ "$entry" = curses ] || echo "${entry%%/*}"
    done | sort -u
}

# reaches FROM TARGET PATH: whether TARGET lies in the rows reached from FROM.
reaches() {
    local from=$1 target=$2 path=$3 next
    for next in $(row_folders "$from"); do
        if [ "$next" = "$target" ]; then echo "$path $next"; return 0; fi
        case " $path " in *" $next "*) continue ;; esac
        reaches "$next" "$target" "$path $next" && return 0
    done
    return 1
}

check_table() {
    local folder next circle
    for folder in "${!allowed[@]}"; do
        for next in $(row_folders "$folder"); do
            [ -n "${allowed[$next]+set}" ] || fault "$table: the row of $folder/ names '$next', which has no row"
        done
        if circle=$(reaches "$folder" "$folder" "$folder"); then
            fault "$table: the folders include each other in a circle: ${circle// / -> }"
        fi
    done
}

check_include() {
    local file=$1 line_number=$2 own=$3 header=$4
    local target
    case $header in
        */*) target=${header%%/*} ;;
        *) return ;;  # a header beside the file
    esac
    [ "$target" = "$own" ] && return
    local where="$file:$line_number includes \"$header\""
    if [ -z "${allowed[$target]+set}" ]; then
        fault "$where: folder '$target' has no place in the table of layers"
    elif ! is_allowed "$own" "$target" && ! is_allowed "$own" "$header"; then
        fault "$where: ${reason[$own]:-$own/ may not include $target/}; $own/ may include: ${allowed[$own]:-only itself}"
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
    if [ -z "${allowed[$own]+set}" ]; then
        fault "$relative: folder '$own' has no place in the table of layers"
        return
    fi
    local line_number=0 line
    while IFS= read -r line || [ -n "$line" ]; do
        line_number=$((line_number + 1))
        if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
            check_include "$relative" "$line_number" "$own" "${BASH_REMATCH[1]}"
        elif [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(n?curses(w/)?[a-z]*\.h)\> ]]; then
            is_allowed "$own" curses ||
                fault "$relative:$line_number includes <${BASH_REMATCH[1]}>: only platform/ knows the terminal"
        fi
    done < "$file"
}

if [ ! -d "$root" ]; then
    echo "check-layers: no source folder $root" >&2
    exit 2
fi
if [ ! -f "$table" ]; then
    echo "check-layers: no table of layers $table" >&2
    exit 2
fi
read_table
check_table
while IFS= read -r -d '' file; do
    check_file "$file"
done < <(find "$root" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if [ "$faults" -gt 0 ]; then
    echo "check-layers: $faults include(s) against the table of layers" >&2
    exit 1
fi
