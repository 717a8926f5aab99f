// The terminal's keys as the byte stream of the PC keyboard, and what the
// program's key decoding makes of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal_keys.h"
#include "ui/commands.h"
#include "ui/keys.h"

namespace {

using Bytes = std::vector<int>;

// Runs one mapping on a two-byte buffer and keeps as many bytes as it returns, so a count of 0
// gives an empty vector. The count must stay within 0 to 2, or the vector would be built from
// beyond the buffer. The 0xEE filling makes a byte that was counted but never written show up in
// the comparison.
template <typename Mapping>
Bytes bytes_of(Mapping mapping) {
    unsigned char bytes[2] = {0xEE, 0xEE};
    int count = mapping(bytes);
    return Bytes(bytes, bytes + count);
}

Bytes character(char32_t ch) { return bytes_of([&](unsigned char* b) { return dos_bytes_for_character(ch, b); }); }
Bytes key(TerminalKey k) { return bytes_of([&](unsigned char* b) { return dos_bytes_for_key(k, b); }); }
// The number runs on through the modifiers in blocks of twelve, so 18 is 12 + 6, Shift+F6.
Bytes function_key(int n) { return bytes_of([&](unsigned char* b) { return dos_bytes_for_function_key(n, b); }); }
Bytes alt(char32_t ch) { return bytes_of([&](unsigned char* b) { return dos_bytes_for_alt_character(ch, b); }); }
Bytes modified(TerminalKey k, int m) {
    return bytes_of([&](unsigned char* b) { return dos_bytes_for_modified_key(k, m, b); });
}
Bytes named(const char* name) { return bytes_of([&](unsigned char* b) { return dos_bytes_for_key_name(name, b); }); }
// The sequence is given without its leading Esc.
Bytes sequence(const char* s) { return bytes_of([&](unsigned char* b) { return dos_bytes_for_escape_sequence(s, b); }); }

// A key that yields no bytes at all, which differs from a key whose first byte is 0.
const Bytes DROPPED;

// Character 0 cannot go out as a single 0, since that byte announces an extended key; it becomes
// the pair 0, 3. The smiling face is dropped although byte 1 shows that glyph, while the typed
// control character 1 passes as itself.
TEST(TerminalKeys, TypedCharactersBecomeTheirCodePage437Byte) {
    struct Case {
        char32_t ch;
        Bytes bytes;
    };
    const Case cases[] = {
        {U'a', {97}},   {U'P', {80}},   {U';', {59}},   {U',', {44}},   {U'.', {46}},  {U' ', {32}},
        {13, {13}},     {9, {9}},       {27, {27}},     {8, {8}},       {127, {8}},    {1, {1}},
        {U'ä', {132}},  {U'Ä', {142}},  {U'ö', {148}},  {U'Ö', {153}},  {U'ü', {129}}, {U'Ü', {154}},
        {U'ß', {225}},  {U'é', {130}},  {U'°', {248}},  {0, {0, 3}},
        {U'€', DROPPED}, {U'ł', DROPPED}, {U'\u263A', DROPPED}, {0x85, DROPPED},
    };
    for (const Case& c : cases) EXPECT_EQ(character(c.ch), c.bytes) << "U+" << std::hex << static_cast<unsigned>(c.ch);
}

// An extended key is a 0 followed by its code. Backspace and Enter are the exceptions here: they
// give the same single byte as the typed characters 8 and 13.
TEST(TerminalKeys, CursorAndEditingKeysBecomeExtendedKeys) {
    struct Case {
        TerminalKey key;
        Bytes bytes;
    };
    const Case cases[] = {
        {TerminalKey::UP, {0, 72}},        {TerminalKey::DOWN, {0, 80}},      {TerminalKey::LEFT, {0, 75}},
        {TerminalKey::RIGHT, {0, 77}},     {TerminalKey::PAGE_UP, {0, 73}},   {TerminalKey::PAGE_DOWN, {0, 81}},
        {TerminalKey::HOME, {0, 71}},      {TerminalKey::END, {0, 79}},       {TerminalKey::INSERT, {0, 82}},
        {TerminalKey::DELETE, {0, 83}},    {TerminalKey::BACK_TAB, {0, 15}},  {TerminalKey::KEYPAD_CENTRE, {0, 76}},
        {TerminalKey::BACKSPACE, {8}},     {TerminalKey::ENTER, {13}},
    };
    for (const Case& c : cases) EXPECT_EQ(key(c.key), c.bytes) << static_cast<int>(c.key);
}

// Within a block the first ten keys have consecutive codes, and the eleventh and twelfth have
// codes apart from them. Shift+F6 is number 18 and gives 84 + 5 = 89, but Shift+F11 is number 23
// and gives 135. Numbers outside 1 to 63 are dropped.
TEST(TerminalKeys, FunctionKeysWithAndWithoutModifiers) {
    struct Case {
        int number;
        Bytes bytes;
    };
    const Case cases[] = {
        {1, {0, 59}},   {8, {0, 66}},   {10, {0, 68}},  {11, {0, 133}}, {12, {0, 134}},  // alone
        {13, {0, 84}},  {18, {0, 89}},  {22, {0, 93}},  {23, {0, 135}}, {24, {0, 136}},  // Shift
        {25, {0, 94}},  {34, {0, 103}}, {35, {0, 137}}, {36, {0, 138}},                  // Ctrl
        {37, {0, 94}},  {48, {0, 138}},                                                  // Ctrl+Shift as Ctrl
        {49, {0, 104}}, {58, {0, 113}}, {59, {0, 139}}, {60, {0, 140}},                  // Alt
        {61, {0, 104}}, {63, {0, 106}},                                                  // Alt+Shift as Alt
        {0, DROPPED},   {64, DROPPED},  {-1, DROPPED},
    };
    for (const Case& c : cases) EXPECT_EQ(function_key(c.number), c.bytes) << "F" << c.number;
}

// The codes follow the place of the key on the keyboard and not the alphabet, so q gives 16 and y
// gives 21, and upper and lower case give the same code. The digits run from 120 for 1 to 129 for
// 0.
TEST(TerminalKeys, AltWithALetterOrDigitGivesItsScanCode) {
    struct Case {
        char32_t ch;
        Bytes bytes;
    };
    const Case cases[] = {
        {U'x', {0, 45}},  {U'X', {0, 45}},  {U'j', {0, 36}},  {U'y', {0, 21}}, {U'q', {0, 16}}, {U'm', {0, 50}},
        {U'1', {0, 120}}, {U'9', {0, 128}}, {U'0', {0, 129}}, {U'-', {0, 130}}, {U'=', {0, 131}},
        {U'ä', DROPPED},  {U'[', DROPPED},  {U' ', DROPPED},
    };
    for (const Case& c : cases) EXPECT_EQ(alt(c.ch), c.bytes) << static_cast<char>(c.ch);
}

// The modifier number is one more than a sum of Shift 1, Alt 2 and Ctrl 4, as xterm counts it. So
// 5 is Ctrl, 3 is Alt, and 7 is 1 + 2 + 4, where Ctrl wins over Alt.
TEST(TerminalKeys, CtrlAndAltWithCursorKeysHaveTheirOwnCodes) {
    EXPECT_EQ(modified(TerminalKey::UP, 5), (Bytes{0, 141}));
    EXPECT_EQ(modified(TerminalKey::LEFT, 5), (Bytes{0, 115}));
    EXPECT_EQ(modified(TerminalKey::RIGHT, 6), (Bytes{0, 116}));  // Ctrl+Shift
    EXPECT_EQ(modified(TerminalKey::DELETE, 7), (Bytes{0, 147}));  // Ctrl+Alt: Ctrl
    EXPECT_EQ(modified(TerminalKey::LEFT, 3), (Bytes{0, 155}));
    EXPECT_EQ(modified(TerminalKey::PAGE_DOWN, 3), (Bytes{0, 161}));
    EXPECT_EQ(modified(TerminalKey::LEFT, 2), (Bytes{0, 75}));  // Shift: the key itself
    EXPECT_EQ(modified(TerminalKey::HOME, 1), (Bytes{0, 71}));
    EXPECT_EQ(modified(TerminalKey::BACKSPACE, 5), DROPPED);

    // The last digit of a name is the same modifier number: kUP5 must give what UP with 5 gives. A
    // name with no digit, with a digit out of range or with two digits is dropped.
    EXPECT_EQ(named("kUP5"), (Bytes{0, 141}));
    EXPECT_EQ(named("kLFT3"), (Bytes{0, 155}));
    EXPECT_EQ(named("kDC5"), (Bytes{0, 147}));
    EXPECT_EQ(named("kNXT2"), (Bytes{0, 81}));
    EXPECT_EQ(named("kHOM6"), (Bytes{0, 119}));
    EXPECT_EQ(named("kUP"), DROPPED);
    EXPECT_EQ(named("kUP9"), DROPPED);
    EXPECT_EQ(named("kUP55"), DROPPED);
    EXPECT_EQ(named("kmous"), DROPPED);
}

// A number or letter picks the key and a second number the modifier. In "[15;2~" 15 is F5 and 2 is
// Shift, which gives 84 + 4 = 88; in "[1;5C" C is the right arrow and 5 is Ctrl, which gives 116.
// Sequences that are incomplete, have a parameter too many or carry modifier 9 are dropped whole.
TEST(TerminalKeys, EscapeSequencesTheTerminalDescriptionDoesNotName) {
    struct Case {
        const char* sequence;
        Bytes bytes;
    };
    const Case cases[] = {
        {"[A", {0, 72}},      {"[B", {0, 80}},      {"OC", {0, 77}},      {"OD", {0, 75}},
        {"[H", {0, 71}},      {"[F", {0, 79}},      {"[1~", {0, 71}},     {"[4~", {0, 79}},
        {"[2~", {0, 82}},     {"[3~", {0, 83}},     {"[5~", {0, 73}},     {"[6~", {0, 81}},
        {"[1;5C", {0, 116}},  {"[1;3A", {0, 152}},  {"[1;2B", {0, 80}},   {"[6;5~", {0, 118}},
        {"OP", {0, 59}},      {"OS", {0, 62}},      {"[15~", {0, 63}},    {"[21~", {0, 68}},
        {"[23~", {0, 133}},   {"[24~", {0, 134}},   {"[1;2P", {0, 84}},   {"[15;2~", {0, 88}},
        {"[17;5~", {0, 99}},  {"O5P", {0, 94}},     {"[[A", {0, 59}},     {"[[E", {0, 63}},
        {"[Z", {0, 15}},      {"[E", {0, 76}},
        {"[200~", DROPPED},   {"[M", DROPPED},      {"[1;5", DROPPED},    {"[1;2;3A", DROPPED},
        {"[", DROPPED},       {"", DROPPED},        {"x", DROPPED},       {"[1;9A", DROPPED},
    };
    for (const Case& c : cases) EXPECT_EQ(sequence(c.sequence), c.bytes) << c.sequence;
}

// The characters that arrived after Esc and an introducer, read one by one.
struct ArrivedCharacters {
    std::u32string text;
    // Both the index of the next character and the count of those consumed, which the test
    // compares after the call.
    std::size_t taken = 0;
};

// The reader callback. The context must point to an ArrivedCharacters; at the end of the text it
// returns false and leaves the target character untouched.
bool next_arrived(void* context, char32_t* ch) {
    auto* arrived = static_cast<ArrivedCharacters*>(context);
    if (arrived->taken == arrived->text.size()) return false;
    *ch = arrived->text[arrived->taken++];
    return true;
}

// The presenter reads a sequence only up to its final character: what comes
// after it is the next key.
TEST(TerminalKeys, SequencesAfterEscapeAreReadUpToTheirFinalCharacter) {
    struct Case {
        char32_t introducer;
        std::u32string arrived;
        Bytes bytes;
        std::size_t taken;
    };
    // The introducer is passed separately and is not in the count. "1;5C[A" takes 4 and leaves
    // "[A" for the next key. A character that cannot belong to a sequence ends the reading but is
    // itself consumed: "1ü2A" takes 2 and leaves "2A".
    const Case cases[] = {
        {'[', U"Ax", {0, 72}, 1},           {'O', U"Bx", {0, 80}, 1},
        {'[', U"1;5C[A", {0, 116}, 4},      {'[', U"15;2~x", {0, 88}, 5},
        {'O', U"5P", {0, 94}, 2},           {'[', U"[Ax", {0, 59}, 2},
        {'[', U"Z", {0, 15}, 1},            {'[', U"1;5", DROPPED, 3},
        {'[', U"", DROPPED, 0},             {'[', U"xA", DROPPED, 1},
        {'[', U"1ü2A", DROPPED, 2},          {'O', U"55P", DROPPED, 3},
        // At most 14 characters after the introducer.
        {'[', std::u32string(20, U'1') + U"~", DROPPED, 14},
    };
    for (const Case& c : cases) {
        // Made anew for each case so that the count starts at 0, and kept outside the lambda so
        // that it can be checked afterwards.
        ArrivedCharacters arrived{c.arrived};
        Bytes bytes = bytes_of([&](unsigned char* b) {
            return dos_bytes_for_sequence_after_escape(c.introducer, {next_arrived, &arrived}, b);
        });
        // Used in failure messages only: each character is narrowed to one char, so ü does not
        // appear as UTF-8.
        std::string shown(c.arrived.begin(), c.arrived.end());
        EXPECT_EQ(bytes, c.bytes) << shown;
        EXPECT_EQ(arrived.taken, c.taken) << shown;
    }
}

// From the terminal to the command the program acts on.
Command command_of(const Bytes& bytes, int16_t* key_value) {
    // A first byte of 0 selects the extended decoder, and the key value is then the second byte.
    // Access through at() makes a dropped key, which has no bytes, throw instead of reading
    // outside the vector.
    if (bytes.at(0) != 0) return decode_ordinary_key(static_cast<unsigned char>(bytes[0]), key_value);
    *key_value = static_cast<int16_t>(bytes.at(1));
    return decode_extended_key(static_cast<unsigned char>(bytes[1]));
}

// The command and the key value are checked together because neither tells keys apart alone: F1
// and the semicolon both have the value 59, and only the leading 0 separates them. The full stop
// arrives with the value of a comma.
TEST(TerminalKeys, ReachTheProgramsCommands) {
    struct Case {
        const char* what;
        Bytes bytes;
        Command command;
        int key_value;
    };
    const Case cases[] = {
        {"F1", function_key(1), CMD_F1, 59},
        {"semicolon", character(U';'), CMD_CHAR, 59},
        {"F8", function_key(8), CMD_F8, 66},
        {"F11", function_key(11), CMD_NONE, 133},
        {"F12", function_key(12), CMD_NONE, 134},
        {"Home", key(TerminalKey::HOME), CMD_NONE, 71},
        {"End", key(TerminalKey::END), CMD_NONE, 79},
        {"Insert", key(TerminalKey::INSERT), CMD_NONE, 82},
        {"Delete", key(TerminalKey::DELETE), CMD_DELETE, 83},
        {"Down", key(TerminalKey::DOWN), CMD_DOWN, 80},
        {"Enter", character(13), CMD_ENTER, 13},
        {"keypad Enter", key(TerminalKey::ENTER), CMD_ENTER, 13},
        {"Backspace", key(TerminalKey::BACKSPACE), CMD_BACKSPACE, 8},
        {"Delete character 127", character(127), CMD_BACKSPACE, 8},
        {"Esc", character(27), CMD_ESC, 27},
        {"Tab", character(9), CMD_NONE, 9},
        {"ä", character(U'ä'), CMD_CHAR, 132},
        {"Ö", character(U'Ö'), CMD_CHAR, 153},
        {"ß", character(U'ß'), CMD_CHAR, 225},
        {"p", character(U'p'), CMD_P, 'p'},
        {"full stop", character(U'.'), CMD_DECIMAL, ','},
        {"Shift+F6", function_key(18), CMD_NONE, 89},
        {"Ctrl+Left", modified(TerminalKey::LEFT, 5), CMD_NONE, 115},
    };
    for (const Case& c : cases) {
        // No case expects -1, so a decoder that leaves the value unset fails the check.
        int16_t key_value = -1;
        EXPECT_EQ(command_of(c.bytes, &key_value), c.command) << c.what;
        EXPECT_EQ(key_value, c.key_value) << c.what;
    }
}

}  // namespace
