// The forms of the command line, read into their record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"
#include "support/console_locale.h"

namespace {

// The record points into the words, which therefore outlive the call.
CommandLine parsed(const std::vector<std::string>& words) {
    // One list serves every call. The next call to parsed replaces the words, so the argument,
    // output and files of an earlier result must be read before it. The tests below keep to that
    // order: each finishes with one record's pointers before it parses the next line.
    static std::vector<std::string> kept;
    kept = words;
    // The parser expects the program's name in argv[0], as main gets it: {"--help"} becomes two
    // words and argc 2. The insertion moves the strings, so it has to come before their addresses
    // are taken below.
    kept.insert(kept.begin(), "tirk");
    std::vector<char*> argv;
    // data() gives a writable, null-terminated word. No null pointer is added behind the last one,
    // as main's argv has, so the parser has to stop at argc.
    for (std::string& word : kept) argv.push_back(word.data());
    return parse_command_line(static_cast<int>(argv.size()), argv.data());
}

// Copies the file words into strings, so that a comparison is one of text and the result no longer
// depends on the list kept in parsed.
std::vector<std::string> files_of(const CommandLine& command) {
    return std::vector<std::string>(command.files.begin(), command.files.end());
}

TEST(CommandLine, EachFormGivesItsAction) {
    struct Case {
        std::vector<std::string> words;
        CommandLineAction action;
        std::vector<std::string> files;
    };
    // Each row is a whole line, the action it gives and the files left over. Help and version win
    // over a form and leave no files, even where names were given. The word after -o is its value
    // and not a file: "--quantities A.DAT --csv -o B.csv C.DAT" leaves A.DAT and C.DAT. A lone "-"
    // without -o before it is a file name.
    const Case cases[] = {
        {{}, RUN_INTERACTIVE, {}},
        {{"--help"}, SHOW_USAGE, {}},
        {{"--version"}, SHOW_VERSION, {}},
        {{"--check", "daten/EINFACH.DAT"}, CHECK_FILES, {"daten/EINFACH.DAT"}},
        {{"-h"}, SHOW_USAGE, {}},
        // Options stand anywhere: before and after the file names.
        {{"--check", "A.DAT", "--help", "/tmp/B.DAT"}, SHOW_USAGE, {}},
        {{"A.DAT", "-h", "--check"}, SHOW_USAGE, {}},
        {{"--check", "--version"}, SHOW_VERSION, {}},
        {{"A.DAT", "--check", "B.DAT"}, CHECK_FILES, {"A.DAT", "B.DAT"}},
        {{"--sheet", "daten/EINFACH.DAT"}, WRITE_SHEET, {"daten/EINFACH.DAT"}},
        {{"--sheet", "A.DAT", "-o", "-"}, WRITE_SHEET, {"A.DAT"}},
        {{"--quantities", "A.DAT"}, TAKE_OFF, {"A.DAT"}},
        {{"--export", "A.DAT", "-o", "dach.dxf"}, EXPORT_CAD, {"A.DAT"}},
        {{"--quantities", "A.DAT", "--csv", "-o", "B.csv", "C.DAT"}, TAKE_OFF, {"A.DAT", "C.DAT"}},
        {{"-o", "-", "A.DAT", "--sheet"}, WRITE_SHEET, {"A.DAT"}},
        // "--" ends the options: every word after it is a file name.
        {{"--check", "--", "-x.DAT", "--help"}, CHECK_FILES, {"-x.DAT", "--help"}},
        {{"--sheet", "--", "-o"}, WRITE_SHEET, {"-o"}},
        {{"--check", "-"}, CHECK_FILES, {"-"}},
        {{"--roof", "HAUS.txt"}, ROOF_OF_OUTLINE, {"HAUS.txt"}},
        {{"-o", "B.DAT", "--roof", "umriss/HAUS"}, ROOF_OF_OUTLINE, {"umriss/HAUS"}},
    };
    for (const Case& c : cases) {
        const CommandLine command = parsed(c.words);
        // The words are printed with a failure, as the loop gives no other hint of which row
        // failed.
        EXPECT_EQ(command.action, c.action) << testing::PrintToString(c.words);
        EXPECT_EQ(files_of(command), c.files) << testing::PrintToString(c.words);
    }
}

TEST(CommandLine, AnythingElseIsAUsageErrorNamingTheArgument) {
    struct Case {
        std::vector<std::string> words;
        const char* argument;
    };
    // The word blamed is the one too many or unknown, or else the one that lacks something.
    // "--sheet A.DAT B.svg" blames B.svg, because a sheet takes one file; "--export A.DAT" blames
    // --export, because its -o is missing; "--sheet A.DAT -o" blames -o, which has no value. "--
    // --check" blames --check, which is there a file name without a form.
    const Case cases[] = {
        {{"-x"}, "-x"},          {{"--Check", "A.DAT"}, "--Check"}, {{"EINFACH.DAT"}, "EINFACH.DAT"},
        {{"--check"}, "--check"}, {{"--help", "more"}, "more"},      {{"--version", "-v"}, "-v"},
        {{"--sheet"}, "--sheet"}, {{"--sheet", "-o", "B.svg"}, "--sheet"}, {{"--sheet", "A.DAT", "B.svg"}, "B.svg"},
        {{"--sheet", "A.DAT", "-o"}, "-o"}, {{"--sheet", "A.DAT", "-o", "B.svg", "C"}, "C"},
        {{"--sheet", "A.DAT", "B.DAT"}, "B.DAT"},
        {{"--quantities"}, "--quantities"}, {{"--quantities", "--csv", "-o", "B.csv"}, "--quantities"},
        {{"--export"}, "--export"}, {{"--export", "A.DAT"}, "--export"}, {{"--export", "-o", "B.dxf"}, "--export"},
        {{"--export", "A.DAT", "B.dxf"}, "B.dxf"}, {{"--export", "A.DAT", "-o"}, "-o"},
        {{"--export", "A.DAT", "-o", "B.dxf", "C.obj"}, "C.obj"},
        {{"--quantities", "A.DAT", "-o"}, "-o"}, {{"--quantities", "A.DAT", "-o", "B", "-o", "C"}, "-o"},
        {{"A.DAT", "--"}, "A.DAT"},  {{"--check", "A.DAT", "-x"}, "-x"}, {{"--", "--check"}, "--check"},
        {{"--sheet", "A.DAT", "-o", "B.svg", "-o", "C.svg"}, "-o"},
        {{"--roof"}, "--roof"}, {{"--roof", "A.txt", "B.txt"}, "B.txt"}, {{"--roof", "A.txt", "-o"}, "-o"},
    };
    for (const Case& c : cases) {
        const CommandLine command = parsed(c.words);
        EXPECT_EQ(command.action, USAGE_ERROR) << testing::PrintToString(c.words);
        // A null argument ends the whole test here, so the rows after it are not tried until this
        // one passes.
        ASSERT_NE(command.argument, nullptr);
        EXPECT_STREQ(command.argument, c.argument);
        EXPECT_FALSE(command.problem.empty());
    }
}

// Two forms, or -o without --sheet, do not go together.
TEST(CommandLine, FormsThatDoNotGoTogetherAreUsageErrors) {
    // Of two different forms the later one is blamed, so swapping --check and --sheet swaps the
    // blame. An option that does not suit the form blames no single word: argument stays null and
    // problem alone has to explain the refusal.
    const struct {
        std::vector<std::string> words;
        const char* argument;  // the word to blame, or nullptr for the line as a whole
    } cases[] = {
        {{"--check", "A.DAT", "--sheet"}, "--sheet"},
        {{"--sheet", "A.DAT", "--check"}, "--check"},
        {{"--check", "A.DAT", "-o", "B.svg"}, nullptr},
        {{"--check", "A.DAT", "--csv"}, nullptr},
        {{"--sheet", "A.DAT", "--export"}, "--export"},
        {{"--quantities", "A.DAT", "--export", "-o", "B.dxf"}, "--export"},
        {{"--roof", "A.txt", "--check"}, "--check"},
        {{"--roof", "A.txt", "--csv"}, nullptr},
    };
    for (const auto& c : cases) {
        const CommandLine command = parsed(c.words);
        EXPECT_EQ(command.action, USAGE_ERROR) << testing::PrintToString(c.words);
        EXPECT_FALSE(command.problem.empty());
        if (c.argument == nullptr) {
            EXPECT_EQ(command.argument, nullptr);
        } else {
            ASSERT_NE(command.argument, nullptr);
            EXPECT_STREQ(command.argument, c.argument);
        }
    }
    // Only different forms clash. Repeating the same form is accepted, unlike -o, which may stand
    // only once.
    EXPECT_EQ(parsed({"--check", "A.DAT", "--check", "B.DAT"}).action, CHECK_FILES) << "a form named twice";
}

TEST(CommandLine, SheetTakesItsOutputAfterMinusO) {
    // A missing -o shows as a null output, and the parser puts no default in its place. With
    // --export this cannot occur in an accepted line, since that form demands -o.
    EXPECT_EQ(parsed({"--sheet", "A.DAT"}).output, nullptr);
    const CommandLine to_file = parsed({"--sheet", "A.DAT", "-o", "/tmp/blatt.svg"});
    ASSERT_NE(to_file.output, nullptr);
    EXPECT_STREQ(to_file.output, "/tmp/blatt.svg");
    // The "-" is handed on as it was typed and not turned into null, so the caller can tell it
    // from a missing -o. The record is a temporary here, but the text it points to stays in the
    // list kept by parsed.
    EXPECT_STREQ(parsed({"--sheet", "A.DAT", "-o", "-"}).output, "-");
    EXPECT_EQ(parsed({"--check", "A.DAT"}).output, nullptr);
    const CommandLine export_to = parsed({"--export", "A.DAT", "-o", "/tmp/dach.obj"});
    ASSERT_NE(export_to.output, nullptr);
    EXPECT_STREQ(export_to.output, "/tmp/dach.obj");
    EXPECT_EQ(parsed({"--roof", "A.txt"}).output, nullptr);
    EXPECT_STREQ(parsed({"--roof", "A.txt", "-o", "/tmp/DACH.DAT"}).output, "/tmp/DACH.DAT");
}

TEST(CommandLine, QuantitiesTakeCsvAndOutputAnywhereAmongTheFiles) {
    const CommandLine plain = parsed({"--quantities", "A.DAT"});
    EXPECT_FALSE(plain.csv);
    EXPECT_EQ(plain.output, nullptr);
    // With -o in front of the file, its value "-" must not end up among the files, though a bare
    // "-" would count as one. The list below therefore holds A.DAT alone.
    const CommandLine both = parsed({"--quantities", "-o", "-", "A.DAT", "--csv"});
    EXPECT_TRUE(both.csv);
    ASSERT_NE(both.output, nullptr);
    EXPECT_STREQ(both.output, "-");
    EXPECT_EQ(files_of(both), std::vector<std::string>{"A.DAT"});
    EXPECT_EQ(parsed({"--check", "A.DAT", "--csv"}).action, USAGE_ERROR);
}

// --ueberstand T[,O]: metres with a full stop, 0 to 5, the verges' O the
// eaves' T where it is left out; with --quantities and --sheet only.
TEST(CommandLine, OverhangsAreMetresAtTheEavesAndTheVerges) {
    const CommandLine both = parsed({"--quantities", "A.DAT", "--ueberstand", "0.5,0.3"});
    // Stops here when the line is refused, with the parser's own explanation, since the overhang
    // of a refused line is not worth comparing.
    ASSERT_EQ(both.action, TAKE_OFF) << both.problem;
    EXPECT_TRUE(both.has_overhang);
    EXPECT_DOUBLE_EQ(both.overhang.eaves, 0.5);
    EXPECT_DOUBLE_EQ(both.overhang.verges, 0.3);
    // The option stands before its form here, so whether it suits the form can only be decided
    // once the whole line is read. The single value 0.8 has to reach both fields.
    const CommandLine one = parsed({"--ueberstand", "0.8", "--sheet", "A.DAT"});
    ASSERT_EQ(one.action, WRITE_SHEET) << one.problem;
    EXPECT_DOUBLE_EQ(one.overhang.eaves, 0.8);
    EXPECT_DOUBLE_EQ(one.overhang.verges, 0.8);
    EXPECT_FALSE(parsed({"--quantities", "A.DAT"}).has_overhang);
    // A decimal comma cannot be told from the comma between T and O: 0,5 is
    // no overhang at the eaves and 5 m at the verges.
    const CommandLine comma = parsed({"--quantities", "A.DAT", "--ueberstand", "0,5"});
    EXPECT_DOUBLE_EQ(comma.overhang.eaves, 0.0);
    EXPECT_DOUBLE_EQ(comma.overhang.verges, 5.0);
    // Among these, -0.5 and 5.01 lie just outside the range, "0.5," and ",0.5" lack one of the two
    // numbers, and 1e0 would be 1 m but is refused for its exponent.
    for (const char* wrong : {"", "-0.5", "5.01", "0.5,", ",0.5", "1e0", "0.5,0.3,0.1", "x"}) {
        const CommandLine refused = parsed({"--quantities", "A.DAT", "--ueberstand", wrong});
        EXPECT_EQ(refused.action, USAGE_ERROR) << wrong;
        // The value is blamed and not the option before it, so the user sees the text that could
        // not be used.
        EXPECT_STREQ(refused.argument, wrong);
    }
    EXPECT_EQ(parsed({"--quantities", "A.DAT", "--ueberstand"}).action, USAGE_ERROR);
    // A second overhang is refused even when it repeats the same value.
    EXPECT_EQ(parsed({"--quantities", "A.DAT", "--ueberstand", "1", "--ueberstand", "1"}).action, USAGE_ERROR);
    EXPECT_EQ(parsed({"--check", "A.DAT", "--ueberstand", "1"}).action, USAGE_ERROR);
    EXPECT_EQ(parsed({"--export", "A.DAT", "-o", "B.dxf", "--ueberstand", "1"}).action, USAGE_ERROR);
}

// --sheet takes the texts of the title block anywhere on the line, each as
// the word after its option, read into UTF-8.
TEST(CommandLine, SheetTakesTheTextsOfTheTitleBlock) {
    // Title texts are read in the character set of the locale, so this has to stand before the
    // first call to parsed and stay in scope for the test.
    ConsoleLocale utf8;
    ASSERT_TRUE(utf8.available());
    const CommandLine command = parsed({"--projekt", "Neubau Müller, Hauptstraße 1", "--sheet", "A.DAT", "--bauherr",
                                        "Öztürk & Co. – 500 €", "--bearbeiter", "-J. Weiß", "--datum", "24.12.2026",
                                        "--firma", "Zimmerei Groß", "--zeichnung", "DA-2026/07", "--index", "B"});
    EXPECT_EQ(command.action, WRITE_SHEET) << command.problem;
    EXPECT_EQ(files_of(command), std::vector<std::string>{"A.DAT"});
    EXPECT_EQ(command.entries.project, "Neubau Müller, Hauptstraße 1");
    EXPECT_EQ(command.entries.client, "Öztürk & Co. – 500 €");
    EXPECT_EQ(command.entries.drawn_by, "-J. Weiß") << "a text that begins with '-' is still the option's text";
    EXPECT_EQ(command.entries.date, "24.12.2026");
    EXPECT_EQ(command.entries.firm, "Zimmerei Groß");
    EXPECT_EQ(command.entries.drawing_number, "DA-2026/07");
    EXPECT_EQ(command.entries.revision, "B");
    const CommandLine plain = parsed({"--sheet", "A.DAT"});
    // The seven entries are joined because the result is empty only when each of them is.
    EXPECT_EQ(plain.entries.project + plain.entries.client + plain.entries.drawn_by + plain.entries.date +
                  plain.entries.firm + plain.entries.drawing_number + plain.entries.revision,
              "");
}

TEST(CommandLine, WrongUseOfTheTitleOptionsIsAUsageError) {
    ConsoleLocale utf8;
    ASSERT_TRUE(utf8.available());
    // One character over the limit: 25 digits against the 24 that the expected message names. The
    // drawing number has the same limit in its message, so the text serves there too.
    const std::string too_long(DATE_TEXT_LIMIT + 1, '1');
    std::string too_wide;
    // As many signs as the limit allows, so the length is in order and only the width can be the
    // reason for refusal. Digits would not do, as these signs are much wider.
    for (int i = 0; i < DRAWN_BY_TEXT_LIMIT; ++i) too_wide += "‰";
    // The bytes c2 9b are the control character U+009B in UTF-8, and U+202E reverses the direction
    // of writing; both count as control characters like a tab or a line feed. The literal is split
    // before "2J" because the hex escape would otherwise take in the 2. The byte fc is ü in
    // Latin-1 but no valid UTF-8.
    const struct {
        std::vector<std::string> words;
        // The option is blamed when its text is missing, too long or too wide, or when it stands
        // twice; the text itself is blamed when it holds control characters or cannot be read.
        const char* argument;  // the word to blame, or nullptr for the line as a whole
        // Compared word for word. A problem ending in "bei" is completed by the argument; where
        // the argument is the text itself or null, the problem names the option.
        std::string problem;
    } cases[] = {
        {{"--sheet", "A.DAT", "--projekt"}, "--projekt", "kein Text angegeben bei"},
        {{"--sheet", "A.DAT", "--bauherr", "X", "--bauherr", "X"}, "--bauherr", "doppelte Option"},
        {{"--check", "A.DAT", "--bearbeiter", "X"}, nullptr, "--bearbeiter gilt nur für --sheet"},
        {{"--export", "A.DAT", "-o", "B.dxf", "--datum", "1.1.2027"}, nullptr, "--datum gilt nur für --sheet"},
        {{"--projekt", "X"}, nullptr, "--projekt gilt nur für --sheet"},
        {{"--quantities", "A.DAT", "--projekt", "X", "--bauherr", "Y"}, nullptr, "--projekt gilt nur für --sheet"},
        {{"--sheet", "A.DAT", "--projekt", "Haus\033]0;T\007"}, "Haus\033]0;T\007", "Steuerzeichen im Text bei --projekt"},
        {{"--sheet", "A.DAT", "--bauherr", "A\nB"}, "A\nB", "Steuerzeichen im Text bei --bauherr"},
        {{"--sheet", "A.DAT", "--bauherr", "\t"}, "\t", "Steuerzeichen im Text bei --bauherr"},
        {{"--sheet", "A.DAT", "--bearbeiter", "\u202Eabc"}, "\u202Eabc", "Steuerzeichen im Text bei --bearbeiter"},
        {{"--sheet", "A.DAT", "--bearbeiter", "\xc2\x9b" "2J"}, "\xc2\x9b" "2J", "Steuerzeichen im Text bei --bearbeiter"},
        {{"--sheet", "A.DAT", "--datum", "M\xfcller"}, "M\xfcller",
         "Text nicht lesbar im Zeichensatz der Umgebung (LANG) bei --datum"},
        {{"--sheet", "A.DAT", "--datum", too_long}, "--datum", "Text länger als 24 Zeichen bei"},
        {{"--sheet", "A.DAT", "--bearbeiter", too_wide}, "--bearbeiter", "Text zu breit für sein Feld im Schriftfeld bei"},
        {{"--sheet", "A.DAT", "--index", too_wide}, "--index", "Text zu breit für sein Feld im Schriftfeld bei"},
        {{"--sheet", "A.DAT", "--zeichnung", too_long}, "--zeichnung", "Text länger als 24 Zeichen bei"},
        {{"--sheet", "A.DAT", "--firma", std::string(FIRM_TEXT_LIMIT + 1, 'F')}, "--firma", "Text länger als 38 Zeichen bei"},
        {{"--sheet", "A.DAT", "--firma", "A\rB"}, "A\rB", "Steuerzeichen im Text bei --firma"},
        {{"--sheet", "A.DAT", "--zeichnung"}, "--zeichnung", "kein Text angegeben bei"},
        {{"--sheet", "A.DAT", "--index", "1", "--index", "2"}, "--index", "doppelte Option"},
        {{"--export", "A.DAT", "-o", "B.dxf", "--firma", "X"}, nullptr, "--firma gilt nur für --sheet"},
        {{"--sheet", "A.DAT", "--zeichnung", "M\xfcller"}, "M\xfcller",
         "Text nicht lesbar im Zeichensatz der Umgebung (LANG) bei --zeichnung"},
    };
    for (const auto& c : cases) {
        const CommandLine command = parsed(c.words);
        EXPECT_EQ(command.action, USAGE_ERROR) << testing::PrintToString(c.words);
        EXPECT_EQ(command.problem, c.problem) << testing::PrintToString(c.words);
        if (c.argument == nullptr) {
            EXPECT_EQ(command.argument, nullptr);
        } else {
            ASSERT_NE(command.argument, nullptr);
            EXPECT_STREQ(command.argument, c.argument);
        }
    }
}

// The limits count characters, not bytes: a text of umlauts as long as the
// limit is taken, one character more is refused, for every option.
TEST(CommandLine, TitleTextLimitsCountCharacters) {
    ConsoleLocale utf8;
    ASSERT_TRUE(utf8.available());
    // Going through the table tests a newly added option without a change here.
    for (const TitleOption& option : TITLE_OPTIONS) {
        std::string umlauts;
        // Each ä takes two bytes, so a limit of 24 makes 48 bytes, which a count of bytes would
        // refuse. The text must also pass the width check, so a limit raised beyond what the field
        // can hold shows up here.
        for (int i = 0; i < option.limit; ++i) umlauts += "ä";
        const CommandLine taken = parsed({"--sheet", "A.DAT", option.name, umlauts});
        EXPECT_EQ(taken.action, WRITE_SHEET) << option.name << ": " << taken.problem;
        // entry is a pointer to a member and picks the string that this option fills.
        EXPECT_EQ(taken.entries.*option.entry, umlauts) << option.name;
        const CommandLine refused = parsed({"--sheet", "A.DAT", option.name, umlauts + "a"});
        EXPECT_EQ(refused.action, USAGE_ERROR) << option.name;
        EXPECT_EQ(refused.problem, "Text länger als " + std::to_string(option.limit) + " Zeichen bei") << option.name;
    }
}

// The C locale reads only ASCII; a word of valid UTF-8 is taken as the
// UTF-8 a terminal sends, other bytes are refused.
TEST(CommandLine, TheCLocaleTakesTitleTextsOfUtf8) {
    ConsoleLocale plain("C");
    ASSERT_TRUE(plain.available());
    EXPECT_EQ(parsed({"--sheet", "A.DAT", "--bauherr", "Müller"}).entries.client, "Müller");
    // The byte fc cannot occur in UTF-8, so the fallback that accepts the word above does not
    // apply.
    EXPECT_EQ(parsed({"--sheet", "A.DAT", "--bauherr", "M\xfcller"}).action, USAGE_ERROR);
}

}  // namespace
