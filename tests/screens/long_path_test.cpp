// Data directories as long as Linux paths are: a directory of 200
// characters saves, lists, loads and shows help; one whose file paths the
// system cannot take says so instead of cutting a path short.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "screens/help_fixture.h"
#include "screens/help_viewer.h"
#include "screens/file_menu.h"
#include "support/storage_test_support.h"
#include "ui/screen.h"

namespace {

const std::string PATH_TOO_LONG = "Pfad zu lang: TIRK_TEXT oder Verzeichnis kürzer wählen.";

// Unlike the helpers of the menu tests this does not start afresh, so the data set and the
// directory last from one call to the next. Callers must have called start_fresh before.
bool run_file_menu(const Keys& keys) {
    script(keys);
    return run_until_keys_end(file_menu);
}

TEST(LongDataDir, ADirectoryOf200CharactersWorksForEveryFile) {
    std::string dir = make_temp_dir();
    // The padding and the slash bring the path to 200 characters: a start of 20 gets 179 letters
    // and the slash. The start must not be longer than 199.
    dir += std::string(199 - dir.size(), 'v') + "/";
    ASSERT_EQ(dir.size(), 200u);
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    write_help_file(dir, with_notice({"HSCRN1", "Seite aus dem langen Verzeichnis", "exit"}));

    start_fresh(dir);
    set_data_set({{1.5, -2.25, 3}}, {"1"});
    EXPECT_FALSE(run_file_menu(Keys().f(1).text("DACH").enter()));
    EXPECT_EQ(read_file(dir + "DACH.DAT").substr(0, 26), "TIRK Datensatz Version 1.0");

    // The saved point is overwritten in memory first, so the 1.5 found after loading can only come
    // from the file.
    set_data_set({{9, 9, 9}}, {"1"});
    // No name is typed; Enter alone must load DACH, the file just saved.
    EXPECT_FALSE(run_file_menu(Keys().f(2).enter()));
    EXPECT_EQ(state.roof.points[1]->x, 1.5);

    EXPECT_FALSE(run_file_menu(Keys().f(4)));
    EXPECT_EQ(screen_text(4, 3, 8), "DACH    ") << screen_dump();
    EXPECT_TRUE(std::filesystem::exists(dir + "DIR.FIL"));

    start_fresh(dir);
    script(Keys());
    EXPECT_FALSE(run_until_keys_end([] { show_help_page("HSCRN1"); }));
    EXPECT_EQ(page_line(0), as_page_line("Seite aus dem langen Verzeichnis")) << screen_dump();
}

// The longest data_dir there is: no file name fits behind it any more.
TEST(LongDataDir, PathsThatCannotBeFormedAreRefusedWithTheirMessage) {
    // The two slashes and the letters make DATA_DIR_SIZE - 1 characters, which leaves room for the
    // terminating zero only.
    std::string dir = "/" + std::string(DATA_DIR_SIZE - 3, 'a') + "/";
    ASSERT_EQ(dir.size(), static_cast<std::size_t>(DATA_DIR_SIZE - 1));
    const struct {
        const char* title;
        Keys keys;
    } commands[] = {
        {"save", Keys().f(1).text("DACH").enter()},
        {"load", Keys().f(2).text("DACH").enter()},
        {"delete", Keys().f(3).text("DACH").enter()},
    };
    for (const auto& command : commands) {
        start_fresh(dir);
        // If the directory had been cut on the way in, the commands would run with a shorter path
        // and the refusal would not be tested.
        ASSERT_EQ(std::string(state.data_dir), dir);
        set_data_set({{1, 2, 3}}, {"1"});
        EXPECT_FALSE(run_file_menu(command.keys)) << command.title;
        EXPECT_EQ(message_line(), PATH_TOO_LONG) << command.title;
        // The point set above must survive; a refused load in particular may not touch the data
        // set.
        EXPECT_EQ(state.roof.points[1]->x, 1) << command.title;
    }
    start_fresh(dir);
    draw_main_screen();
    script(Keys());
    // The viewer returns without any key, so no page was opened, and the message names the path,
    // not a missing help file.
    EXPECT_TRUE(run_until_keys_end([] { show_help_page("HSCRN1"); }));
    EXPECT_EQ(message_line(), PATH_TOO_LONG);
}

}  // namespace
