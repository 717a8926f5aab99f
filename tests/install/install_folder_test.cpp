// The installation folder that the build assembles: the installer and TIRK
// (their stripped copies) and the data files of the repository, and an
// installation run from it.

#include "install/support/installer_runner.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace install_test;

namespace {

const std::string FOLDER = std::string(TIRK_BUILD_DIR) + "/install-folder";
const std::string DATA_DIR = std::string(TIRK_SOURCE_DIR) + "/data";
const char* const DATA_FILES[] = {"HSCRN.TXT", "BEISPIEL.DAT", "EINFACH.DAT"};

bool exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

TEST(InstallFolder, HoldsTheProgramsAndTheDataFilesOfTheRepository) {
    EXPECT_EQ(read_whole_file(FOLDER + "/INSTALL"), read_whole_file(TIRK_STRIPPED_INSTALLER));
    EXPECT_EQ(read_whole_file(FOLDER + "/tirk"), read_whole_file(TIRK_STRIPPED_BINARY));
    EXPECT_TRUE(permissions_of(FOLDER + "/INSTALL") & S_IXUSR);
    EXPECT_TRUE(permissions_of(FOLDER + "/tirk") & S_IXUSR);
    std::vector<std::string> expected{"INSTALL", "tirk"};
    for (const char* name : DATA_FILES) {
        SCOPED_TRACE(name);
        if (!exists(DATA_DIR + "/" + name)) continue;
        expected.push_back(name);
        EXPECT_EQ(read_whole_file(FOLDER + "/" + name), read_whole_file(DATA_DIR + "/" + name));
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries_of(FOLDER), expected);
}

// Run in the folder, the installer delivers what the folder holds; a data
// file that the repository lacks shows as a failed copy.
TEST(InstallFolder, InstallerRunInItInstallsItsFiles) {
    InstallTree tree = make_install_tree();
    Finished run = run_piped(FOLDER, tree.target + "\nJ\n");
    bool complete = true;
    for (const char* name : INSTALL_FILES) {
        SCOPED_TRACE(name);
        bool present = exists(FOLDER + "/" + name);
        complete = complete && present;
        if (present) {
            EXPECT_EQ(read_whole_file(tree.target + "/" + name), read_whole_file(FOLDER + "/" + name));
        } else {
            EXPECT_NE(run.output.find("Fehler: Die Datei " + std::string(name) + " ist im aktuellen"), std::string::npos);
        }
    }
    EXPECT_TRUE(exited_with(run, complete ? 0 : 1)) << run.output;
    EXPECT_EQ(run.output.find("./tirk RETURN") != std::string::npos, complete) << run.output;
    remove_tree(tree.base);
}

}  // namespace

// Started from any other directory, the installer still takes the files of
// the folder it stands in, not those of the current directory.
TEST(InstallFolder, InstallerStartedElsewhereTakesTheFolderFiles) {
    InstallTree tree = make_install_tree();
    const std::string elsewhere = tree.base + "/leer";
    ASSERT_EQ(mkdir(elsewhere.c_str(), 0755), 0);
    Finished run = run_piped(elsewhere, tree.target + "\nJ\n", {}, FOLDER + "/INSTALL");
    EXPECT_TRUE(exited_with(run, 0)) << run.output;
    for (const char* name : INSTALL_FILES)
        EXPECT_EQ(read_whole_file(tree.target + "/" + name), read_whole_file(FOLDER + "/" + name)) << name;
    EXPECT_EQ(entries_of(elsewhere), std::vector<std::string>{});
    // The source directory of the tree holds other files under the same
    // names: the copies are not those.
    EXPECT_NE(read_whole_file(tree.target + "/HSCRN.TXT"), read_whole_file(tree.source + "/HSCRN.TXT"));
    remove_tree(tree.base);
}
