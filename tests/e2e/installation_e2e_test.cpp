// TIRK installed like other programs: `cmake --install` into a prefix, and
// the Debian package that cpack builds. The installed programs are
// stripped, the installed `tirk --version` runs, the installed TIRK started
// in an empty directory finds the help of its installation (also after the
// prefix was moved), a help file in the data directory wins, and the
// manual page opens cleanly.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "e2e/support/process_run.h"
#include "e2e/support/tirk_steps.h"

namespace {

const char* const INSTALLED_FILES[] = {
    "bin/tirk", "bin/tirk-install", "share/tirk/HSCRN.TXT", "share/tirk/EINFACH.DAT", "share/tirk/BEISPIEL.DAT",
    "share/man/man1/tirk.1",
};

std::vector<std::string> tool_environment() {
    std::vector<std::string> env = inherited_environment({"PATH", "ASAN_", "UBSAN_"});
    env.push_back("LANG=C.UTF-8");
    return env;
}

ProcessResult run_tool(const std::vector<std::string>& argv, const std::string& working_dir = "") {
    std::vector<std::string> env = tool_environment();
    env.push_back("MANWIDTH=80");
    return run_process(argv, env, "", working_dir, Milliseconds(60000));
}

// No symbol table and no debugging information left in the program.
void expect_stripped(const std::string& program) {
    ProcessResult sections = run_tool({TIRK_READELF, "-S", "-W", program});
    ASSERT_EQ(sections.exit_status, 0) << sections.err;
    EXPECT_NE(sections.out.find(".text"), std::string::npos) << sections.out;
    EXPECT_EQ(sections.out.find(".symtab"), std::string::npos) << program << " keeps its symbols";
    EXPECT_EQ(sections.out.find(".debug_"), std::string::npos) << program << " keeps debugging information";
}

// The installed program answers --version without a terminal.
void expect_version(const std::string& program) {
    ProcessResult version = run_tool({program, "--version"});
    EXPECT_EQ(version.exit_status, 0) << version.err;
    EXPECT_EQ(version.out, "TIRK Version 1.0 Dach (c) 1991 Hartl Software\n");
}

void expect_manual_page(const std::string& page) {
    ProcessResult shown = run_tool({"/usr/bin/man", "-l", page});
    ASSERT_EQ(shown.exit_status, 0) << shown.err;
    EXPECT_EQ(shown.err, "") << "man -l warns";
    for (const char* heading : {"NAME", "BESCHREIBUNG", "OPTIONEN", "TASTEN", "UMGEBUNG", "DATEIEN", "EXIT-STATUS"})
        EXPECT_NE(shown.out.find(heading), std::string::npos) << heading << "\n" << shown.out;
    for (const char* topic : {"TIRK_TEXT", "--check", "--help", "--version", "HSCRN.TXT", "NO_COLOR"})
        EXPECT_NE(shown.out.find(topic), std::string::npos) << topic;
    ProcessResult whatis = run_tool({"/usr/bin/lexgrog", page});
    EXPECT_NE(whatis.out.find("tirk - Dachvolumen-Berechnung"), std::string::npos) << whatis.out << whatis.err;
    if (file_exists("/usr/bin/mandoc")) {
        ProcessResult lint = run_tool({"/usr/bin/mandoc", "-T", "lint", page});
        EXPECT_EQ(lint.exit_status, 0) << lint.out << lint.err;
        EXPECT_EQ(lint.out + lint.err, "");
    }
}

// The installed TIRK started without TIRK_TEXT in a directory of its own.
void start_installed(TerminalSession& term, const std::string& program, const std::string& working_dir) {
    ASSERT_TRUE(term.start(program, {}, working_dir, {"TIRK_TEXT"}));
    ASSERT_TRUE(term.wait_for_text("ECKPUNKT            F1", 3));
}

TEST(Installation, CmakeInstallPutsEverythingUnderThePrefix) {
    ScratchDir scratch("prefix");
    const std::string prefix = scratch.path + "/usr";
    ProcessResult install = run_tool({TIRK_CMAKE, "--install", TIRK_BUILD_DIR, "--prefix", prefix});
    ASSERT_EQ(install.exit_status, 0) << install.out << install.err;
    for (const char* file : INSTALLED_FILES) EXPECT_TRUE(file_exists(prefix + "/" + file)) << file;
    EXPECT_EQ(read_whole_file(prefix + "/share/tirk/HSCRN.TXT"), read_whole_file(TIRK_SOURCE_DIR "/data/HSCRN.TXT"));
    expect_stripped(prefix + "/bin/tirk");
    expect_stripped(prefix + "/bin/tirk-install");
    expect_version(prefix + "/bin/tirk");
    expect_manual_page(prefix + "/share/man/man1/tirk.1");

    ScratchDir empty("empty");
    {
        TerminalSession term;
        start_installed(term, prefix + "/bin/tirk", empty.path);
        show_first_help_page(term, "WICHTIGER HINWEIS");
        quit_tirk(term);
    }

    // A moved prefix still finds its help; a help file of the data
    // directory wins over the installed one.
    const std::string moved = scratch.path + "/verschoben";
    std::filesystem::rename(prefix, moved);
    ScratchDir own("own-help");
    std::ofstream(own.path + "/HSCRN.TXT", std::ios::binary)
        << "(c) 1991 Hartl Software\r\nHSCRN1\r\nEIGENE HILFE DES VERZEICHNISSES\r\nexit\r\n";
    {
        TerminalSession term;
        start_installed(term, moved + "/bin/tirk", empty.path);
        show_first_help_page(term, "WICHTIGER HINWEIS");
        quit_tirk(term);
    }
    {
        TerminalSession term;
        start_installed(term, moved + "/bin/tirk", own.path);
        show_first_help_page(term, "EIGENE HILFE DES VERZEICHNISSES");
        quit_tirk(term);
    }
}

TEST(Installation, InstallationFolderHoldsStrippedPrograms) {
    expect_stripped(std::string(TIRK_BUILD_DIR) + "/install-folder/tirk");
    expect_stripped(std::string(TIRK_BUILD_DIR) + "/install-folder/INSTALL");
}

bool package_installed(const std::string& name) {
    ProcessResult status = run_tool({"/usr/bin/dpkg-query", "-W", "-f=${Status}", name});
    return status.out.find("install ok installed") != std::string::npos;
}

// Removes the package at the end of the test, whatever happened.
struct InstalledPackage {
    bool installed = false;
    ~InstalledPackage() {
        if (installed) run_tool({"/usr/bin/dpkg", "-r", "tirk"});
    }
};

TEST(Installation, TheDebianPackageInstallsRunsAndIsRemoved) {
    if (geteuid() != 0) GTEST_SKIP() << "dpkg -i needs root; the package test runs only as root";
    if (package_installed("tirk")) GTEST_SKIP() << "a package tirk is installed on this system already; left alone";
    ScratchDir packages("deb");
    ProcessResult pack = run_tool({TIRK_CPACK, "-G", "DEB", "-B", packages.path}, TIRK_BUILD_DIR);
    ASSERT_EQ(pack.exit_status, 0) << pack.out << pack.err;
    std::string deb;
    for (const auto& entry : std::filesystem::directory_iterator(packages.path))
        if (entry.path().extension() == ".deb") deb = entry.path().string();
    ASSERT_FALSE(deb.empty()) << pack.out;

    InstalledPackage package;
    ProcessResult install = run_tool({"/usr/bin/dpkg", "-i", deb});
    package.installed = install.exit_status == 0;
    ASSERT_EQ(install.exit_status, 0) << install.out << install.err;
    ASSERT_TRUE(package_installed("tirk"));
    for (const char* file : INSTALLED_FILES) EXPECT_TRUE(file_exists(std::string("/usr/") + file)) << file;
    expect_stripped("/usr/bin/tirk");
    expect_version("/usr/bin/tirk");
    expect_manual_page("/usr/share/man/man1/tirk.1");

    ScratchDir empty("empty");
    {
        TerminalSession term;
        start_installed(term, "/usr/bin/tirk", empty.path);
        show_first_help_page(term, "WICHTIGER HINWEIS");
        quit_tirk(term);
    }

    ProcessResult removal = run_tool({"/usr/bin/dpkg", "-r", "tirk"});
    package.installed = removal.exit_status != 0;
    ASSERT_EQ(removal.exit_status, 0) << removal.out << removal.err;
    EXPECT_FALSE(package_installed("tirk"));
    EXPECT_FALSE(file_exists("/usr/bin/tirk"));
    EXPECT_FALSE(file_exists("/usr/share/tirk/HSCRN.TXT"));
}

}  // namespace
