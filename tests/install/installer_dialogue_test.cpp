// The installer's dialogue end to end: driven through a pipe and through a
// pseudo-terminal, compared letter for letter, with the files it leaves.

#include "install/support/installer_runner.h"

#include <csignal>
#include <map>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

using namespace install_test;
using namespace std::string_literals;

namespace {

// Selects the text that expected_after_path builds and whether files are looked for: only
// INSTALLED makes the four files expected in landed. The last three values end the run before the
// J/N question, so their cases leave typed empty.
enum Outcome { CANCELLED, MISSING, INSTALLED, REFUSED, CONTROL_CHAR, NO_PATH };

// In inputs and expected paths "@" stands for the target directory and "%"
// for the installer's current directory, both absolute.
struct DialogueCase {
    const char* name;
    std::string input;   // through a pipe: all lines; on a terminal: the path line
    std::string key;     // on a terminal: the key typed at the J/N question
    std::string typed;   // the path that "Der Pfadname lautet" shows
    Outcome outcome;
    std::string shown;   // MISSING: the path in the explanation; INSTALLED: the directory named
    std::string landed;  // INSTALLED: where the files must arrive
};

void PrintTo(const DialogueCase& c, std::ostream* out) { *out << c.name; }

// Turns the placeholders into the paths of this run's tree, so "@/fehlt" becomes the target
// directory followed by "/fehlt". Each search starts again at the front, so the tree's paths must
// hold no "@" or "%" of their own.
std::string expand(std::string text, const InstallTree& tree) {
    for (size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, tree.target);
    for (size_t at; (at = text.find('%')) != std::string::npos;) text.replace(at, 1, tree.source);
    return text;
}

// Gives what follows the path prompt. The first three outcomes start with the typed path and the
// question; the other three come before any question and are whole texts.
std::string expected_after_path(const DialogueCase& c, const InstallTree& tree) {
    std::string typed = expand(c.typed, tree);
    switch (c.outcome) {
    case CANCELLED: return cancelled_after(typed);
    case MISSING: return missing_after(typed, expand(c.shown, tree));
    case INSTALLED: return installed_after(typed, expand(c.shown, tree));
    case REFUSED:
        return "Der Pfadname ist zu lang, erlaubt sind 79 Zeichen mit abschließendem '/'!\n"
               "Das Installationsprogramm wurde abgebrochen!\n";
    case CONTROL_CHAR:
        return "Der Pfadname enthält ein Steuerzeichen und kann nicht verwendet werden!\n"
               "Das Installationsprogramm wurde abgebrochen!\n";
    case NO_PATH: return "\nDas Installationsprogramm wurde abgebrochen!\n";
    }
    return "";
}

// Gives each test a fresh tree. It takes no parameters, so the signal and banner tests can use it
// directly.
class InstallerRun : public ::testing::Test {
protected:
    void SetUp() override {
        tree = make_install_tree();
        mkdir((tree.source + "/zl").c_str(), 0755);
        // Read before the run: in the case that installs onto the current directory the source
        // files are also the targets, and a damaged file would otherwise be compared with itself.
        for (const char* name : INSTALL_FILES) originals[name] = read_whole_file(tree.source + "/" + name);
    }
    void TearDown() override { remove_tree(tree.base); }

    // The files arrived byte for byte, the program with its run permission.
    void expect_installed_in(const std::string& dir) {
        for (const char* name : INSTALL_FILES) {
            SCOPED_TRACE(name);
            EXPECT_EQ(read_whole_file(dir + "/" + name), originals[name]);
            EXPECT_EQ(permissions_of(dir + "/" + name), std::string(name) == "tirk" ? 0755u : 0644u);
        }
    }

    // Only the four files arrived, only where they belong: no temporary
    // file and nothing in the target directory after a cancellation.
    void expect_files_where_they_belong(const DialogueCase& c) {
        // In the byte order that entries_of returns, capitals before small letters; "zl" can
        // therefore be appended after "tirk" below and the list stays sorted.
        const std::vector<std::string> four{"BEISPIEL.DAT", "EINFACH.DAT", "HSCRN.TXT", "tirk"};
        const std::vector<std::string> none;
        std::string landed = expand(c.landed, tree);
        bool installed = c.outcome == INSTALLED;
        if (installed) expect_installed_in(landed);
        EXPECT_EQ(entries_of(tree.target), installed && landed == tree.target ? four : none);
        EXPECT_EQ(entries_of(tree.source + "/zl"), installed && landed == tree.source + "/zl" ? four : none);
        std::vector<std::string> source_entries = four;
        source_entries.push_back("zl");
        EXPECT_EQ(entries_of(tree.source), source_entries);
    }

    InstallTree tree;
    std::map<std::string, std::string> originals;
};

class InstallerDialogue : public InstallerRun, public ::testing::WithParamInterface<DialogueCase> {};

std::string case_name(const ::testing::TestParamInfo<DialogueCase>& info) { return info.param.name; }

// One slash and 77 letters. With a closing slash it has 79 characters, the longest path allowed;
// with a "b" instead it has 79 without the slash, would need 80 and is refused.
const std::string LONG_78 = "/" + std::string(77, 'a');

// The key stays empty here, as the answer is part of the input. For "@ N\nJ\n" the word up to the
// blank is the path, the "N" is dropped with the rest of its line, and the "J" of the next line
// installs. Inputs with a NUL byte need the s suffix, since a plain literal would end at that
// byte. Where nothing is installed, landed has no effect.
const DialogueCase PIPE_CASES[] = {
    {"J_installs", "@\nJ\n", "", "@", INSTALLED, "@/", "@"},
    {"j_installs_into_path_with_final_slash", "@/\nj\n", "", "@/", INSTALLED, "@/", "@"},
    {"N_cancels", "@\nN\n", "", "@", CANCELLED, "", "@"},
    {"n_cancels", "@\nn\n", "", "@", CANCELLED, "", "@"},
    {"y_cancels", "@\ny\n", "", "@", CANCELLED, "", "@"},
    {"Enter_cancels", "@\n\n", "", "@", CANCELLED, "", "@"},
    {"end_of_input_cancels", "@\n", "", "@", CANCELLED, "", "@"},
    {"only_first_word_rest_of_line_no_answer", "@ J\nN\n", "", "@", CANCELLED, "", "@"},
    {"only_first_word_answer_on_next_line", "@ N\nJ\n", "", "@", INSTALLED, "@/", "@"},
    {"leading_blanks_and_empty_lines_skipped", "\n \t\n  @\nJ\n", "", "@", INSTALLED, "@/", "@"},
    {"crlf_line_ends", "@\r\nJ\r\n", "", "@", INSTALLED, "@/", "@"},
    {"missing_directory", "@/fehlt\nJ\n", "", "@/fehlt", MISSING, "@/fehlt", "@"},
    {"missing_short_path_gets_slash", "xy\nJ\n", "", "xy", MISSING, "xy/", "@"},
    {"missing_short_path_with_slash_unchanged", "xy/\nJ\n", "", "xy/", MISSING, "xy/", "@"},
    {"short_relative_directory", "zl\nJ\n", "", "zl", INSTALLED, "zl/", "%/zl"},
    {"current_directory_onto_itself", ".\nJ\n", "", ".", INSTALLED, "./", "%"},
    {"missing_78_characters", LONG_78 + "\nJ\n", "", LONG_78, MISSING, LONG_78, "@"},
    {"missing_79_characters_with_slash", LONG_78 + "/\nJ\n", "", LONG_78 + "/", MISSING, LONG_78 + "/", "@"},
    {"refused_79_characters_without_slash", LONG_78 + "b\nJ\n", "", "", REFUSED, "", "@"},
    {"refused_300_characters", "@" + std::string(300, 'c') + "\nJ\n", "", "", REFUSED, "", "@"},
    {"no_path_before_end_of_input", " \n\n", "", "", NO_PATH, "", "@"},
    // A control character anywhere in the word refuses it, even where the
    // part before it names an existing directory.
    {"nul_after_existing_directory", "zl\0/../../anderswo\nJ\n"s, "", "", CONTROL_CHAR, "", "@"},
    {"nul_after_target", "@\0\nJ\n"s, "", "", CONTROL_CHAR, "", "@"},
    {"nul_first", "\0@\nJ\n"s, "", "", CONTROL_CHAR, "", "@"},
    {"byte_1", "@\x01\nJ\n", "", "", CONTROL_CHAR, "", "@"},
    {"byte_31", "@/\x1f\nJ\n", "", "", CONTROL_CHAR, "", "@"},
    {"escape", "@\x1b[A\nJ\n", "", "", CONTROL_CHAR, "", "@"},
    {"delete_127", "@\x7f\nJ\n", "", "", CONTROL_CHAR, "", "@"},
    {"control_character_in_too_long_path", "@" + std::string(300, 'c') + "\x02\nJ\n", "", "", CONTROL_CHAR, "", "@"},
};

TEST_P(InstallerDialogue, ThroughAPipe) {
    const DialogueCase& c = GetParam();
    Finished run = run_piped(tree.source, expand(c.input, tree));
    EXPECT_EQ(run.output, dialogue_head() + expected_after_path(c, tree));
    // A cancelled or refused run also ends with 0; only its text and the absent files tell it from
    // an installation.
    EXPECT_TRUE(exited_with(run, 0)) << "status " << run.status;
    expect_files_where_they_belong(c);
}

INSTANTIATE_TEST_SUITE_P(Pipe, InstallerDialogue, ::testing::ValuesIn(PIPE_CASES), case_name);

// On a terminal the path line is echoed by the terminal and the answer key
// is not.
const DialogueCase TERMINAL_CASES[] = {
    {"J_installs", "@\r", "J", "@", INSTALLED, "@/", "@"},
    {"j_installs", "@/\r", "j", "@/", INSTALLED, "@/", "@"},
    {"N_cancels", "@\r", "N", "@", CANCELLED, "", "@"},
    {"y_cancels", "@\r", "y", "@", CANCELLED, "", "@"},
    {"Enter_cancels", "@\r", "\r", "@", CANCELLED, "", "@"},
    {"Esc_cancels", "@\r", "\x1b", "@", CANCELLED, "", "@"},
    {"cursor_key_cancels_and_leaves_no_bytes", "@\r", "\x1b[A", "@", CANCELLED, "", "@"},
    {"ctrl_c_is_a_key_that_cancels", "@\r", "\x03", "@", CANCELLED, "", "@"},
    {"J_after_path_on_its_line_is_not_the_answer", "@ J\r", "n", "@", CANCELLED, "", "@"},
    {"fresh_J_after_other_word_on_path_line", "@ N\r", "J", "@", INSTALLED, "@/", "@"},
    {"missing_short_path_gets_slash", "xy\r", "J", "xy", MISSING, "xy/", "@"},
};

// A class of its own, because a TEST_P on InstallerDialogue would run with the rows of the pipe
// table as well.
class InstallerOnTerminal : public InstallerDialogue {};

TEST_P(InstallerOnTerminal, ThroughAPseudoTerminal) {
    const DialogueCase& c = GetParam();
    PtySession session(tree.source);
    // The text before the prompt is part of the search, because the example further up in the
    // dialogue shows the same "KOPIERE PROGRAMM NACH: > ".
    ASSERT_TRUE(session.wait_for("werden?\nKOPIERE PROGRAMM NACH: > ")) << session.output();
    session.remember_terminal_settings();
    session.type(expand(c.input, tree));
    ASSERT_TRUE(session.wait_for("(J/N)")) << session.output();
    session.type(c.key);
    Finished run = session.finish();

    std::string echoed_line = expand(c.input, tree);
    // The Enter key is sent as "\r" but echoed as a line break, and PtySession removes carriage
    // returns from the output; "@ J\r" is thus expected as the target path, " J" and "\n".
    echoed_line.back() = '\n';
    EXPECT_EQ(run.output, dialogue_head() + echoed_line + expected_after_path(c, tree));
    EXPECT_TRUE(exited_with(run, 0)) << "status " << run.status;
    EXPECT_TRUE(session.terminal_settings_restored());
    // A cursor key sends three bytes, ESC, "[" and "A"; if the installer took only the first as
    // its answer, the other two would show up here.
    EXPECT_EQ(session.unread_input(), "");
    expect_files_where_they_belong(c);
}

INSTANTIATE_TEST_SUITE_P(Terminal, InstallerOnTerminal, ::testing::ValuesIn(TERMINAL_CASES), case_name);

TEST_F(InstallerRun, SignalDuringTheQuestionRestoresTheTerminal) {
    for (int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal_number);
        PtySession session(tree.source);
        ASSERT_TRUE(session.wait_for("werden?\nKOPIERE PROGRAMM NACH: > ")) << session.output();
        session.remember_terminal_settings();
        session.type(tree.target + "\r");
        ASSERT_TRUE(session.wait_for("(J/N)")) << session.output();
        session.send_signal(signal_number);
        Finished run = session.finish();
        // The installer has to die of the signal itself; an ordinary exit after restoring the
        // terminal would not pass.
        EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == signal_number) << "status " << run.status;
        EXPECT_TRUE(session.terminal_settings_restored());
        EXPECT_EQ(entries_of(tree.target), std::vector<std::string>{});
    }
}

TEST_F(InstallerRun, BannerLinesAreFiftyOneCharacters) {
    Finished run = run_piped(tree.source, "");
    // Cuts at the first empty line and keeps the line break before it, which the loop needs to
    // count the last line. Without an empty line in the output the sum wraps to 0, the banner is
    // empty and the line count at the end fails.
    std::string banner = run.output.substr(0, run.output.find("\n\n") + 1);
    int lines = 0;
    for (size_t start = 0, end; (end = banner.find('\n', start)) != std::string::npos; start = end + 1, ++lines) {
        std::string line = banner.substr(start, end - start);
        size_t characters = 0;
        // Counts UTF-8 characters by leaving out the continuation bytes 10xxxxxx: "ü" is C3 BC,
        // and BC & C0 gives 80. The title line of 52 bytes thus counts 51.
        for (unsigned char byte : line) characters += (byte & 0xC0) != 0x80;
        EXPECT_EQ(characters, 51u) << line;
        EXPECT_EQ(line.front(), '=');
        EXPECT_EQ(line.back(), '=');
    }
    EXPECT_EQ(lines, 5);
}

}  // namespace
