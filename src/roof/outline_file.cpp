#include "roof/outline_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/cp437.h"
#include "platform/files.h"
#include "roof/outline_roof.h"
#include "roof/roof_tables.h"

namespace {

// Centimetres, as the data file keeps coordinates; whole numbers, so the
// tests of crossing sides are exact.
using Centimetres = long long;
constexpr Centimetres LOWEST_CENTIMETRES = -32768;   // the data file's column, -327.68 m
constexpr Centimetres HIGHEST_CENTIMETRES = 32767;   // 327.67 m
constexpr double SHORTEST_SIDE_METRES = 0.01;

// A number as it was typed.
struct Number {
    double value;             // the value as typed
    Centimetres centimetres;  // rounded to the centimetre, half away from zero
    bool rounded;             // digits beyond the centimetre were not all 0
    bool in_range;            // the centimetres fit a column of the data file
};

// More integer digits than any value in range has; beyond them a number is
// only known to be out of range.
constexpr int INTEGER_DIGITS_KEPT = 9;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads "[+-]digits[.,digits]" or "[+-][.,]digits"; false for anything else.
bool read_number(std::string_view word, Number& number) {
    std::size_t i = 0;
    const bool negative = !word.empty() && word[0] == '-';
    if (!word.empty() && (word[0] == '-' || word[0] == '+')) ++i;
    long long whole = 0;
    int whole_digits = 0, fraction_digits = 0;
    int cents = 0;      // the first two decimals
    int next_digit = 0; // the third decimal
    bool beyond = false;
    int significant_digits = 0;  // of the whole part, from its first that is not 0
    for (; i < word.size() && is_digit(word[i]); ++i, ++whole_digits) {
        if (whole == 0 && word[i] == '0') continue;
        if (++significant_digits <= INTEGER_DIGITS_KEPT) whole = whole * 10 + (word[i] - '0');
    }
    if (i < word.size() && (word[i] == '.' || word[i] == ',')) {
        for (++i; i < word.size() && is_digit(word[i]); ++i, ++fraction_digits) {
            const int digit = word[i] - '0';
            if (fraction_digits < 2) cents = cents * 10 + digit;
            else if (fraction_digits == 2) next_digit = digit;
            if (fraction_digits >= 2 && digit != 0) beyond = true;
        }
    }
    if (i != word.size() || whole_digits + fraction_digits == 0) return false;
    if (fraction_digits == 1) cents *= 10;
    const Centimetres magnitude = whole * 100 + cents + (next_digit >= 5 ? 1 : 0);
    // The value as typed, to the nearest double.
    std::string plain(word.substr(word[0] == '+' ? 1 : 0));
    for (char& c : plain)
        if (c == ',') c = '.';
    number.value = negative ? -HUGE_VAL : HUGE_VAL;  // where it is too large for a double
    std::from_chars(plain.data(), plain.data() + plain.size(), number.value);
    number.centimetres = negative ? -magnitude : magnitude;
    number.rounded = beyond;
    number.in_range = significant_digits <= INTEGER_DIGITS_KEPT && number.centimetres >= LOWEST_CENTIMETRES &&
                      number.centimetres <= HIGHEST_CENTIMETRES;
    return true;
}

enum WordKind { WORD_NUMBER, WORD_EAVE_HEIGHT, WORD_PITCH, WORD_GABLE, WORD_HALF_HIP, WORD_OTHER };

// The word in lower-case ASCII, ö and ü as "oe" and "ue", read as UTF-8
// where it is UTF-8 and byte by byte as Latin-1 or code page 437 where it is
// not; any other character becomes a byte no keyword has.
std::string folded(std::string_view word) {
    constexpr char NO_LETTER = '\x01';
    std::string letters;
    for (std::size_t i = 0; i < word.size();) {
        char32_t ch = 0;
        std::size_t taken = decode_utf8(word.data() + i, word.size() - i, &ch);
        if (taken == 0) {
            ch = static_cast<unsigned char>(word[i]);
            taken = 1;
            // Code page 437's umlauts lie where Latin-1 has control characters.
            if (ch == 0x94 || ch == 0x99) ch = U'ö';
            if (ch == 0x81 || ch == 0x9A) ch = U'ü';
        }
        i += taken;
        if (ch >= 'A' && ch <= 'Z') letters += static_cast<char>(ch - 'A' + 'a');
        else if (ch >= 'a' && ch <= 'z') letters += static_cast<char>(ch);
        else if (ch == U'ö' || ch == U'Ö') letters += "oe";
        else if (ch == U'ü' || ch == U'Ü') letters += "ue";
        else letters += NO_LETTER;
    }
    return letters;
}

WordKind word_kind(std::string_view word) {
    Number number;
    if (read_number(word, number)) return WORD_NUMBER;
    const std::string letters = folded(word);
    if (letters == "traufhoehe") return WORD_EAVE_HEIGHT;
    if (letters == "neigung") return WORD_PITCH;
    if (letters == "giebel") return WORD_GABLE;
    if (letters == "krueppelwalm") return WORD_HALF_HIP;
    return WORD_OTHER;
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The words of a line before its comment.
std::vector<std::string_view> words_of(std::string_view line) {
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && is_blank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !is_blank(line[i])) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// A corner as read: rounded, and as typed for the length of its sides.
struct Corner {
    Centimetres x, y;
    double typed_x, typed_y;
};

// Where the reading stands.
struct Reading {
    OutlineRead result{};
    std::vector<Corner> corners;
    std::vector<bool> side_named;  // a corner's side named its pitch or is a gable
    int eave_height_line = 0;
    int pitch_line = 0;
    double pitch = 0.0;
    int line = 0;  // the line being read
};

bool fail(Reading& reading, OutlineProblemKind kind, int other_line = 0, std::string_view word = {}) {
    reading.result.problem = OutlineProblem{kind, reading.line, other_line, std::string(word)};
    return false;
}

// A word where it cannot stand: no number or keyword at all, or one that
// belongs elsewhere.
bool fail_on_word(Reading& reading, std::string_view word) {
    const OutlineProblemKind kind =
        word_kind(word) == WORD_OTHER ? OUTLINE_FILE_NOT_A_WORD : OUTLINE_FILE_MISPLACED_WORD;
    return fail(reading, kind, 0, word);
}

// The word at `index` as a number; names what is wrong when it is none.
bool number_at(Reading& reading, const std::vector<std::string_view>& words, std::size_t index, Number& number) {
    if (index >= words.size()) return fail(reading, OUTLINE_FILE_MISSING_NUMBER, 0, words[index - 1]);
    if (read_number(words[index], number)) return true;
    return fail_on_word(reading, words[index]);
}

// A length or height to the centimetre, within the data file's range.
bool centimetres_at(Reading& reading, const std::vector<std::string_view>& words, std::size_t index,
                    Centimetres& value) {
    Number number;
    if (!number_at(reading, words, index, number)) return false;
    if (!number.in_range) return fail(reading, OUTLINE_FILE_OUT_OF_RANGE, 0, words[index]);
    if (number.rounded && (reading.result.rounded_lines.empty() || reading.result.rounded_lines.back() != reading.line))
        reading.result.rounded_lines.push_back(reading.line);
    value = number.centimetres;
    return true;
}

bool pitch_at(Reading& reading, const std::vector<std::string_view>& words, std::size_t index, double& pitch) {
    Number number;
    if (!number_at(reading, words, index, number)) return false;
    if (!(number.value > 0.0 && number.value < 90.0)) return fail(reading, OUTLINE_FILE_PITCH_RANGE, 0, words[index]);
    pitch = number.value;
    return true;
}

// Nothing may follow the words a statement takes.
bool ends_at(Reading& reading, const std::vector<std::string_view>& words, std::size_t count) {
    if (words.size() <= count) return true;
    return fail_on_word(reading, words[count]);
}

double metres(Centimetres value) { return static_cast<double>(value) / 100.0; }

// What follows a corner's coordinates: the side that starts there.
bool read_side(Reading& reading, const std::vector<std::string_view>& words, OutlineSide& side, bool& named) {
    side = OutlineSide{SIDE_PITCHED, 0.0, 0.0};
    named = words.size() > 2;
    if (!named) return true;
    switch (word_kind(words[2])) {
        case WORD_NUMBER: return pitch_at(reading, words, 2, side.pitch_degrees) && ends_at(reading, words, 3);
        case WORD_GABLE: side.kind = SIDE_GABLE; return ends_at(reading, words, 3);
        case WORD_HALF_HIP: {
            side.kind = SIDE_HALF_HIP;
            Centimetres height = 0;
            if (!centimetres_at(reading, words, 3, height)) return false;
            if (height < 1) return fail(reading, OUTLINE_FILE_HALF_HIP_HEIGHT, 0, words[3]);
            side.half_hip_height = metres(height);
            named = words.size() > 4;
            if (named && !pitch_at(reading, words, 4, side.pitch_degrees)) return false;
            return ends_at(reading, words, 5);
        }
        case WORD_EAVE_HEIGHT:
        case WORD_PITCH:
        case WORD_OTHER: return fail_on_word(reading, words[2]);
    }
    return false;
}

bool closer_than_a_centimetre(const Corner& a, const Corner& b) {
    const double dx = a.typed_x - b.typed_x, dy = a.typed_y - b.typed_y;
    return dx * dx + dy * dy < SHORTEST_SIDE_METRES * SHORTEST_SIDE_METRES * (1.0 - 1e-9);
}

// The side from `from` to `to`, both typed: not shorter than 1 cm, and the
// same corner only when typed as the same.
bool check_side(Reading& reading, std::size_t from, std::size_t to) {
    const Corner& a = reading.corners[from];
    const Corner& b = reading.corners[to];
    if (!closer_than_a_centimetre(a, b)) return true;
    const std::vector<int>& lines = reading.result.corner_lines;
    if (a.typed_x == b.typed_x && a.typed_y == b.typed_y) {
        reading.line = std::max(lines[from], lines[to]);
        return fail(reading, OUTLINE_FILE_DOUBLED_CORNER, std::min(lines[from], lines[to]));
    }
    reading.line = lines[from];
    return fail(reading, OUTLINE_FILE_SHORT_SIDE, lines[to]);
}

bool read_corner(Reading& reading, const std::vector<std::string_view>& words) {
    Corner corner{};
    if (!centimetres_at(reading, words, 0, corner.x) || !centimetres_at(reading, words, 1, corner.y)) return false;
    Number number;
    read_number(words[0], number);
    corner.typed_x = number.value;
    read_number(words[1], number);
    corner.typed_y = number.value;
    OutlineSide side;
    bool named = false;
    if (!read_side(reading, words, side, named)) return false;
    if (reading.corners.size() == MAX_POINTS) return fail(reading, OUTLINE_FILE_TOO_MANY_CORNERS);
    reading.corners.push_back(corner);
    reading.side_named.push_back(named);
    reading.result.outline.sides.push_back(side);
    reading.result.corner_lines.push_back(reading.line);
    const std::size_t last = reading.corners.size() - 1;
    if (last > 0 && !check_side(reading, last - 1, last)) return false;
    for (std::size_t i = 0; i < last; ++i)
        if (reading.corners[i].x == corner.x && reading.corners[i].y == corner.y)
            return fail(reading, OUTLINE_FILE_DOUBLED_CORNER, reading.result.corner_lines[i]);
    return true;
}

bool read_statement(Reading& reading, const std::vector<std::string_view>& words) {
    switch (word_kind(words[0])) {
        case WORD_NUMBER: return read_corner(reading, words);
        case WORD_EAVE_HEIGHT: {
            if (reading.eave_height_line != 0)
                return fail(reading, OUTLINE_FILE_TWO_EAVE_HEIGHTS, reading.eave_height_line);
            Centimetres height = 0;
            if (!centimetres_at(reading, words, 1, height) || !ends_at(reading, words, 2)) return false;
            reading.result.outline.eave_height = metres(height);
            reading.eave_height_line = reading.line;
            return true;
        }
        case WORD_PITCH:
            if (reading.pitch_line != 0) return fail(reading, OUTLINE_FILE_TWO_PITCHES, reading.pitch_line);
            if (!pitch_at(reading, words, 1, reading.pitch) || !ends_at(reading, words, 2)) return false;
            reading.pitch_line = reading.line;
            return true;
        case WORD_GABLE:
        case WORD_HALF_HIP:
        case WORD_OTHER: return fail_on_word(reading, words[0]);
    }
    return false;
}

// No side crosses or touches another, and neighbours meet only at their
// corner: the generator's own test of the outline, on the corners in whole
// centimetres, named by the lines of the two sides.
bool check_sides_apart(Reading& reading) {
    const OutlineRoofResult checked = check_outline(reading.result.outline);
    if (checked.problem != OUTLINE_SIDES_TOUCH) return true;
    const std::vector<int>& lines = reading.result.corner_lines;
    const auto first = static_cast<std::size_t>(std::min(checked.side, checked.other));
    const auto second = static_cast<std::size_t>(std::max(checked.side, checked.other));
    reading.line = lines[second];
    return fail(reading, OUTLINE_FILE_SIDES_TOUCH, lines[first]);
}

// The pitch of `Neigung` for every side that names none; a roof at all.
bool give_pitches(Reading& reading) {
    Outline& outline = reading.result.outline;
    bool any_roof = false;
    for (std::size_t i = 0; i < outline.sides.size(); ++i) {
        OutlineSide& side = outline.sides[i];
        if (side.kind != SIDE_GABLE && !reading.side_named[i]) {
            reading.line = reading.result.corner_lines[i];
            if (reading.pitch_line == 0) return fail(reading, OUTLINE_FILE_NO_PITCH);
            side.pitch_degrees = reading.pitch;
        }
        any_roof = any_roof || side.kind != SIDE_GABLE;
    }
    reading.line = reading.result.corner_lines.back();
    return any_roof || fail(reading, OUTLINE_FILE_ONLY_GABLES);
}

// The outline as a whole, once every line is read.
bool finish(Reading& reading, int last_line) {
    const std::size_t n = reading.corners.size();
    reading.line = last_line;
    if (n < 3) return fail(reading, OUTLINE_FILE_TOO_FEW_CORNERS);
    if (!check_side(reading, n - 1, 0) || !give_pitches(reading)) return false;
    for (const Corner& corner : reading.corners)
        reading.result.outline.corners.push_back({metres(corner.x), metres(corner.y)});
    return check_sides_apart(reading);
}

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

}  // namespace

OutlineRead read_outline_text(std::string_view text) {
    Reading reading;
    reading.result.outline.eave_height = 0.0;
    if (text.substr(0, BYTE_ORDER_MARK.size()) == BYTE_ORDER_MARK) text.remove_prefix(BYTE_ORDER_MARK.size());
    bool sound = true;
    while (sound && !text.empty()) {
        ++reading.line;
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const std::vector<std::string_view> words = words_of(line);
        if (!words.empty()) sound = read_statement(reading, words);
    }
    reading.result.read = sound && finish(reading, std::max(reading.line, 1));
    if (!reading.result.read) {
        reading.result.outline = Outline{{}, {}, 0.0};
        reading.result.corner_lines.clear();
    }
    return reading.result;
}

OutlineRead read_outline_file(const char* path) {
    ClosingFile file(open_ordinary_file(path));
    OutlineRead refused{false, Outline{{}, {}, 0.0}, {}, {}, OutlineProblem{OUTLINE_FILE_NOT_OPENED, 0, 0, ""}};
    if (file.file == nullptr) return refused;
    std::string text;
    char block[4096];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file.file)) > 0) {
        text.append(block, got);
        if (text.size() > OUTLINE_FILE_LIMIT) return refused.problem.kind = OUTLINE_FILE_TOO_LARGE, refused;
    }
    if (std::ferror(file.file)) return refused;
    return read_outline_text(text);
}
