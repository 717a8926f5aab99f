// The outline file: a building's outline as text, read into an Outline.
//
// One statement a line; '#' starts a comment that runs to the line's end;
// blank lines are ignored; words are separated by blanks or tabs; keywords
// may be written in any case, and their umlauts also as "oe" and "ue":
//   Traufhöhe Z        the height of the eaves in metres (default 0)
//   Neigung W          the pitch in degrees of every side that names none,
//                      wherever in the file the line stands; at most once
//   X Y                a corner in metres, and after it what the side from
//   X Y W              this corner to the next one is: nothing (the pitch of
//   X Y Giebel         `Neigung`), a pitch in degrees, a gable wall, or a
//   X Y Krüppelwalm H [W]   half-hip: a gable wall H metres high above the
//                      eaves, above it a hip face at W (default `Neigung`)
// The last corner joins the first; the corners may run either way round.
// Numbers take a decimal point or a decimal comma ("2.5", "2,5", "-3",
// ".5"), no exponent and no thousands mark. Coordinates, the height of the
// eaves and the height of a half-hip are rounded to the centimetre (half a
// centimetre away from zero), on the decimal digits as typed, so the
// rounding is exact; a line whose value the rounding changed gets a note.
// Pitches are kept as typed.
//
// The keywords are recognised in UTF-8, in Latin-1 (ISO 8859-1 and -15,
// Windows-1252, the Latin character sets of ISO 8859 that have ö and ü) and
// in code page 437, whatever the locale: only the keywords' letters matter,
// and these character sets agree on every other byte a statement may hold.
// A byte-order mark at the start is passed over. Comments may hold any bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "roof/roof_outline.h"

// The kinds of problem that make a file no outline, in the order a reading
// meets them.
enum OutlineProblemKind {
    OUTLINE_FILE_NOT_OPENED,        // no ordinary file could be opened (line 0)
    OUTLINE_FILE_TOO_LARGE,         // more than OUTLINE_FILE_LIMIT bytes (line 0)
    OUTLINE_FILE_NOT_A_WORD,        // word: neither a number nor a keyword
    OUTLINE_FILE_MISPLACED_WORD,    // word: a keyword or number where none belongs
    OUTLINE_FILE_MISSING_NUMBER,    // word: the word that wants a number after it
    OUTLINE_FILE_TWO_EAVE_HEIGHTS,  // a second `Traufhöhe`; other_line: the first
    OUTLINE_FILE_TWO_PITCHES,       // a second `Neigung`; other_line: the first
    OUTLINE_FILE_OUT_OF_RANGE,      // word: a coordinate or height beyond the data file's ±327.67 m
    OUTLINE_FILE_PITCH_RANGE,       // word: a pitch not more than 0 and less than 90 degrees
    OUTLINE_FILE_HALF_HIP_HEIGHT,   // word: a half-hip's height not at least 1 cm
    OUTLINE_FILE_TOO_MANY_CORNERS,  // the 100th corner: more corners than a data file has points
    OUTLINE_FILE_DOUBLED_CORNER,    // the corner was typed before, in other_line
    OUTLINE_FILE_SHORT_SIDE,        // the side of this line ends less than 1 cm away, in other_line
    OUTLINE_FILE_TOO_FEW_CORNERS,   // fewer than 3 corners (line: the file's last line)
    OUTLINE_FILE_NO_PITCH,          // this line's side names no pitch, and no `Neigung` was given
    OUTLINE_FILE_ONLY_GABLES,       // every side is a gable wall: no roof (line: the last corner)
    OUTLINE_FILE_SIDES_TOUCH,       // this line's side crosses, touches or overlaps the side of other_line
};

// Why a file is no outline. `line` counts from 1 (0: the file as a whole);
// `other_line` is the second line a problem names, else 0; `word` is the
// word at fault as the file has it (bytes, to be shown in a visible form),
// else empty.
struct OutlineProblem {
    OutlineProblemKind kind;
    int line;
    int other_line;
    std::string word;
};

// What reading an outline gave.
struct OutlineRead {
    bool read;                      // the outline is complete and sound; else `problem` says why
    Outline outline;                // the corners and sides, when read
    std::vector<int> corner_lines;  // the line of each corner (and of the side that starts there)
    std::vector<int> rounded_lines; // the lines whose values were rounded to the centimetre
    OutlineProblem problem;         // when not read
};

// The largest outline file read: far more than 99 corners with comments.
inline constexpr std::size_t OUTLINE_FILE_LIMIT = 1 << 20;

// Reads the text of an outline file.
OutlineRead read_outline_text(std::string_view text);

// Reads the outline file at `path`, any path.
OutlineRead read_outline_file(const char* path);

// The German text of a problem (UTF-8), without the line, the word and the
// full stop: "Seiten kreuzen oder berühren sich (Zeile 2)".
std::string outline_problem_text(const OutlineProblem& problem);
