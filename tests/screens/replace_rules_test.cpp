// The rules a save keeps beyond writing the file whole: it asks before it
// replaces a file another program saved meanwhile, it gives a replaced file
// its permission bits only, and it clears away what killed saves left.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/text.h"
#include "screens/data_file.h"
#include "screens/file_menu.h"
#include "support/held_lock.h"
#include "support/storage_test_support.h"

namespace {

const char QUESTION[] = "Datei wurde inzwischen geändert. Trotzdem speichern? (J/N)";
const std::string OTHER_WRITERS_FILE = "TIRK Datensatz Version 1.0\r\nPOINT\r\n0      0      0      \r\nexit\r\n";

// Saves DACH with F1 and Enter on the offered name, then answers `answer`
// where a question comes; the file menu is left waiting for its next key.
void save_dach_in_file_menu(const std::string& answer) {
    copy_text(state.file_name, "DACH");
    script(Keys().f(1).enter().text(answer));
    run_until_keys_end(file_menu);
}

// A data set loaded from DACH.DAT, which another program then saves anew.
std::string loaded_and_changed_by_another(bool another_saves) {
    std::string dir = fresh_data_dir();
    set_data_set({{1, 2, 3}}, {"1"});
    save_data_file("DACH");
    load_data_file("DACH");
    if (another_saves) {
        write_file(dir + "DACH.NEU", OTHER_WRITERS_FILE);
        rename((dir + "DACH.NEU").c_str(), (dir + "DACH.DAT").c_str());
    }
    set_data_set({{7, 8, 9}}, {"1"});
    state.data_changed = true;
    return dir;
}

TEST(ChangedFileQuestion, JReplacesTheOtherWritersFile) {
    std::string dir = loaded_and_changed_by_another(true);
    copy_text(state.file_name, "DACH");
    script(Keys().f(1).enter());
    run_until_keys_end(file_menu);
    EXPECT_EQ(message_line(), QUESTION);
    save_dach_in_file_menu("J");
    EXPECT_NE(read_file(dir + "DACH.DAT"), OTHER_WRITERS_FILE);
    EXPECT_NE(read_file(dir + "DACH.DAT").find("700    800    900"), std::string::npos);
    EXPECT_EQ(message_line(), "");
}

TEST(ChangedFileQuestion, NKeepsTheOtherWritersFile) {
    for (const char* answer : {"N", "x"}) {
        std::string dir = loaded_and_changed_by_another(true);
        save_dach_in_file_menu(answer);
        EXPECT_EQ(read_file(dir + "DACH.DAT"), OTHER_WRITERS_FILE) << answer;
        EXPECT_TRUE(state.data_changed);
    }
}

TEST(ChangedFileQuestion, NoQuestionForAFileNobodyElseChanged) {
    std::string dir = loaded_and_changed_by_another(false);
    // The first key after Enter would answer a question; without one it is
    // the file menu's.
    save_dach_in_file_menu("");
    EXPECT_NE(read_file(dir + "DACH.DAT").find("700    800    900"), std::string::npos);
    EXPECT_FALSE(state.data_changed);
    // Saved by this run: the next save asks nothing either.
    set_data_set({{4, 5, 6}}, {"1"});
    save_dach_in_file_menu("");
    EXPECT_NE(read_file(dir + "DACH.DAT").find("400    500    600"), std::string::npos);
}

TEST(ChangedFileQuestion, NoQuestionForAFileThisRunNeverLoadedOrSaved) {
    std::string dir = fresh_data_dir();
    write_file(dir + "DACH.DAT", OTHER_WRITERS_FILE);
    set_data_set({{7, 8, 9}}, {"1"});
    save_dach_in_file_menu("");
    EXPECT_NE(read_file(dir + "DACH.DAT").find("700    800    900"), std::string::npos);
}

TEST(ReplacedFileMode, KeepsOnlyThePermissionBits) {
    std::string dir = fresh_data_dir();
    set_data_set({{1, 2, 3}}, {"1"});
    for (mode_t mode : {04755, 02750, 01644, 06777 & ~0002, 0640}) {
        write_file(dir + "RECHTE.DAT", "alt\r\n");
        ASSERT_EQ(chmod((dir + "RECHTE.DAT").c_str(), mode), 0);
        save_data_file("RECHTE");
        struct stat info;
        ASSERT_EQ(stat((dir + "RECHTE.DAT").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode & 0777) << std::oct << mode;
    }
}

TEST(LeftoverTemporaryFiles, UnlockedOnesGoAtTheNextSaveLockedOnesStay) {
    std::string dir = fresh_data_dir();
    const std::string left_behind = "ALT.DAT.tirk-0123456789abcdef.tmp";
    const std::string being_written = "ANDER.DAT.tirk-fedcba9876543210.tmp";
    // Another program still writing it holds it locked; the lock, not a
    // process number, tells a clean-up that the writer lives.
    LockHeldElsewhere writer(dir + being_written, O_WRONLY | O_CREAT | O_EXCL, false);
    ASSERT_GT(writer.holder, 0);
    const std::set<std::string> staying = {
        "NOTIZ.tmp",                              // not a temporary file of a save
        "ALT.DAT.0123456789abcdef.tmp",           // not named like one
        "ALT.DAT.tirk-0123456789abcde.tmp",       // a digit short
        "ALT.DAT.tirk-0123456789ABCDEF.tmp",      // not the digits a save writes
    };
    write_file(dir + left_behind, "halb");
    for (const std::string& name : staying) write_file(dir + name, "bleibt");
    mkdir((dir + "DIR.DAT.tirk-00000000000000aa.tmp").c_str(), 0700);  // not a file
    set_data_set({{1, 2, 3}}, {"1"});
    save_data_file("NEU");
    std::set<std::string> expected = staying;
    expected.insert({"NEU.DAT", being_written, "DIR.DAT.tirk-00000000000000aa.tmp"});
    EXPECT_EQ(directory_names(dir), expected);
}

}  // namespace
