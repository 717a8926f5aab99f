/*
 * Drives TIRK the way a user does: a step sends keys, then waits until a known text or colour
 * stands at a fixed place on the screen, so that the following keys meet a finished redraw. The
 * file commands are the exception, since they end with Enter and leave the wait for its result to
 * the caller. In the void steps a failed ASSERT_TRUE returns from that step alone, and the calling
 * test runs on unless it checks for a fatal failure. The command runner, the sample editor and the
 * locale builder need no terminal and hand their results back.
 */
#include "e2e/support/tirk_steps.h"

#include "e2e/support/process_run.h"

::testing::AssertionResult start_tirk(TerminalSession& term, const std::string& data_dir,
                                      const std::string& program) {
    ::testing::AssertionResult started = term.start(program, {"TIRK_TEXT=" + data_dir + "/"});
    if (!started) return started;
    // An exit ends the wait too, so a crash at start is reported at once. A true result can
    // therefore mean either event, which is why the exit is tested first below.
    bool shown = term.wait_until(
        [&term](const ScreenImage& s) { return s.contains("ECKPUNKT            F1") || term.exited(); },
        "the start screen");
    if (term.exited()) return ::testing::AssertionFailure() << "TIRK ended before showing its screen\n" << term.dump();
    if (!shown) return ::testing::AssertionFailure() << "no start screen\n" << term.dump();
    return ::testing::AssertionSuccess();
}

void leave_sub_menu(TerminalSession& term) {
    term.send_keys({"Escape"});
    // Cell (12, 58) lies in the sub-menu panel. A cell in the terminal's default colours has
    // background -1 and does not count as black.
    ASSERT_TRUE(term.wait_until([](const ScreenImage& s) { return dos_colours_of(s.cell(12, 58)).bg == 0; },
                                "the sub-menu to be gone"));
}

void enter_coordinate(TerminalSession& term, const std::string& keys, int column, const std::string& shown) {
    term.send_text(keys);
    term.send_keys({"Enter"});
    ASSERT_TRUE(term.wait_until([&](const ScreenImage& s) { return s.text(5, column, 7) == shown; },
                                "the coordinate at column " + std::to_string(column) + " to show " + shown));
}

void type_points(TerminalSession& term, const std::vector<std::vector<std::string>>& points) {
    const int columns[3] = {7, 25, 43};  // X, Y and Z on row 5
    for (std::size_t p = 0; p < points.size(); ++p) {
        if (p > 0) {
            term.send_keys({"F1"});
            ASSERT_TRUE(term.wait_for_text("ECKPUNKT:  " + std::to_string(p + 1), 4));
        }
        // "4" becomes "   4.00", exactly the seven cells compared, so a coordinate must be a
        // single digit; "12" would give eight characters and the wait could not succeed.
        for (int c = 0; c < 3; ++c) enter_coordinate(term, points[p][c], columns[c], "   " + points[p][c] + ".00");
    }
}

namespace {

// The plane's points as the field shows them: "P1P4P3P2" as "1,4,3,2".
std::string plane_field(const std::string& typed) {
    std::string shown;
    for (char c : typed) {
        if (c == 'P' || c == 'p' || c == ',') {
            // The first P adds no comma because nothing stands before it yet.
            if (!shown.empty()) shown += ',';
        } else {
            shown += c;
        }
    }
    // "1,4,3,2" is followed by 41 underscores. The text may have at most 48 characters, since a
    // longer one would wrap the unsigned subtraction.
    return shown + std::string(48 - shown.size(), '_');
}

}  // namespace

void type_planes(TerminalSession& term, const std::vector<std::string>& typed) {
    for (std::size_t f = 0; f < typed.size(); ++f) {
        if (f > 0) {
            term.send_keys({"F1"});
            ASSERT_TRUE(term.wait_for_text("DACH-EBENE:   " + std::to_string(f + 1), 8));
        }
        term.send_text(typed[f]);
        term.send_keys({"Enter"});
        ASSERT_TRUE(term.wait_for_text(plane_field(typed[f]), 9));
    }
}

void show_first_help_page(TerminalSession& term, const std::string& line) {
    const std::string closing_prompt = "Zurück zum Menü mit beliebiger Taste";
    term.send_keys({"F7"});
    ASSERT_TRUE(term.wait_for_text(" WICHTIGER HINWEIS   F1 ", 12));
    term.send_keys({"F1"});
    ASSERT_TRUE(term.wait_for_text(line, 4)) << "the help page";
    // A help text of one page shows the closing prompt already; one of two pages needs a key
    // first, and that same key would close a single page too early.
    if (term.row(22).find(closing_prompt) == std::string::npos) {
        term.send_text("x");
        ASSERT_TRUE(term.wait_for_text(closing_prompt, 22));
    }
    term.send_text("x");
    ASSERT_TRUE(term.wait_for_text("ECKPUNKT:", 4));
    leave_sub_menu(term);
}

ProcessResult run_tirk_command(const std::vector<std::string>& arguments, const std::vector<std::string>& runner) {
    std::vector<std::string> argv = runner;
    argv.push_back(TIRK_BINARY);
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env = inherited_environment({"ASAN_", "UBSAN_"});
    env.push_back("LANG=C.UTF-8");
    ProcessResult r = run_process(argv, env, "", TIRK_SOURCE_DIR);
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(r.timed_out);
    return r;
}

void quit_tirk(TerminalSession& term, const std::string& answer) {
    term.send_keys({"F8"});
    ASSERT_TRUE(term.wait_for_text("Wollen Sie das Programm wirklich beenden? (J/N):", 25));
    term.send_text(answer);
    ASSERT_TRUE(term.wait_for_exit());
    EXPECT_EQ(term.exit_status(), 0);
    EXPECT_NE(term.output_after_exit().find("Programm beendet!"), std::string::npos);
    EXPECT_TRUE(term.terminal_restored());
}

void file_menu_command(TerminalSession& term, const std::string& key, int old_name_length, const std::string& name) {
    term.send_keys({key});
    ASSERT_TRUE(term.wait_for_text("_", 18));
    for (int i = 0; i < old_name_length; ++i) term.send_keys({"BSpace"});
    term.send_text(name);
    // The underscore right after the name and the label right before it prove that the old name is
    // gone; too small an old_name_length would leave some of its characters in between.
    ASSERT_TRUE(term.wait_for_text(" Name: " + name + "_", 18));
    term.send_keys({"Enter"});
}

void file_command_from_main_menu(TerminalSession& term, const std::string& key, const std::string& name) {
    term.send_keys({"F6"});
    ASSERT_TRUE(term.wait_for_text(" SPEICHERN           F1 ", 12));
    file_menu_command(term, key, 0, name);
}

std::string sample_with_plane(const std::string& name, int plane, const std::string& text) {
    const std::string bytes = read_whole_file(std::string(TIRK_SOURCE_DIR) + "/data/" + name + ".DAT");
    std::string result;
    int planes_seen = -1;  // counting starts at the line "PLANE"
    for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::string line = bytes.substr(start, end - start);
        if (line == "PLANE") planes_seen = 0;
        else if (planes_seen >= 0) ++planes_seen;
        // The first line after "PLANE" counts as 1, so plane 2 replaces the second. Bytes after
        // the last CR LF are not copied.
        if (planes_seen != plane) result += line + "\r\n";
        else if (!text.empty()) result += text + "\r\n";
    }
    return result;
}

std::vector<std::string> latin1_environment(const std::string& dir, std::string& why) {
    if (!file_exists("/usr/bin/localedef")) return why = "no localedef to make a Latin-1 locale", std::vector<std::string>{};
    const ProcessResult made = run_process(
        {"/usr/bin/localedef", "-i", "de_DE", "-f", "ISO-8859-1", dir + "/de_DE.ISO-8859-1"}, {}, "", "",
        Milliseconds(60000));
    // The compiled file decides, not the exit status, because localedef can return non-zero for
    // mere warnings.
    if (!file_exists(dir + "/de_DE.ISO-8859-1/LC_CTYPE"))
        return why = "localedef could not make de_DE.ISO-8859-1: " + made.err, std::vector<std::string>{};
    std::vector<std::string> env = inherited_environment({"ASAN_", "UBSAN_"});
    env.push_back("LOCPATH=" + dir);
    env.push_back("LC_ALL=de_DE.ISO-8859-1");
    return env;
}
