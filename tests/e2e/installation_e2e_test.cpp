// TIRK installed like other programs: `cmake --install` into a prefix, and
// the Debian package that cpack builds. The installed programs are
// stripped, the installed `tirk --version` runs, the installed TIRK started
// in a fresh home makes its data folder there with the help and the samples,
// started in an empty directory it finds the help of its installation (also
// after the prefix was moved), a help file in a TIRK folder wins, the installed
// tirk-install works from any directory, and the manual pages open cleanly.
// The package is installed into a private root with a dpkg database of its
// own, never into the system's, and checked with lintian where it is.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "e2e/support/process_run.h"
#include "e2e/support/test_tools.h"
#include "e2e/support/tirk_steps.h"

namespace {

const char* const INSTALLED_FILES[] = {
    "bin/tirk",
    "bin/tirk-install",
    "share/tirk/HSCRN.TXT",
    "share/tirk/EINFACH.DAT",
    "share/tirk/BEISPIEL.DAT",
    "share/man/man1/tirk.1.gz",
    "share/man/man1/tirk-install.1.gz",
    "share/doc/tirk/copyright",
    "share/doc/tirk/changelog.gz",
};

// The tools run with the caller's PATH and the system folders dpkg needs
// (ldconfig and start-stop-daemon stand there), which an ordinary user's
// PATH often lacks, and the caller's TMPDIR.
std::vector<std::string> tool_environment() {
    std::vector<std::string> env = inherited_environment({"ASAN_", "UBSAN_", "TMPDIR="});
    const char* path = std::getenv("PATH");
    env.push_back("PATH=" + std::string(path != nullptr && path[0] != '\0' ? path : "/usr/bin:/bin") +
                  ":/usr/sbin:/sbin");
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

struct ManualPage {
    std::string file;  // under PREFIX/share/man/man1
    std::string name_line;
    std::vector<const char*> headings;
    std::vector<const char*> topics;
};

const ManualPage MANUAL_PAGES[] = {
    {"tirk.1.gz",
     "tirk - Dachvolumen-Berechnung",
     {"NAME", "BESCHREIBUNG", "OPTIONEN", "TASTEN", "SIGNALE", "UMGEBUNG", "DATEIEN", "EXIT-STATUS", "BEISPIELE",
      "LIZENZ"},
     {"TIRK_TEXT", "--check", "--help", "-h", "--version", "HSCRN.TXT", "NO_COLOR", "ESCDELAY", "NOTFALL.DAT",
      "SIGHUP", "SIGTERM", "MIT", "tirk-install(1)"}},
    {"tirk-install.1.gz",
     "tirk-install - TIRK in ein Verzeichnis installieren",
     {"NAME", "BESCHREIBUNG", "OPTIONEN", "DATEIEN", "EXIT-STATUS", "LIZENZ"},
     {"--help", "--version", "share/tirk", "tirk(1)"}},
};

void expect_manual_page(const std::string& page, const ManualPage& expected) {
    SKIP_WITHOUT_TOOLS(MAN, MAN_NAME_READER);
    ProcessResult shown = run_tool({MAN.program, "-l", page});
    ASSERT_EQ(shown.exit_status, 0) << shown.err;
    EXPECT_EQ(shown.err, "") << "man -l warns";
    for (const char* heading : expected.headings)
        EXPECT_NE(shown.out.find(std::string("\n") + heading + "\n"), std::string::npos) << heading << "\n" << shown.out;
    for (const char* topic : expected.topics) EXPECT_NE(shown.out.find(topic), std::string::npos) << topic;
    ProcessResult whatis = run_tool({MAN_NAME_READER.program, page});
    EXPECT_NE(whatis.out.find(expected.name_line), std::string::npos) << whatis.out << whatis.err;
    SKIP_WITHOUT_TOOLS(MANDOC);
    ProcessResult lint = run_tool({MANDOC.program, "-T", "lint", page});
    EXPECT_EQ(lint.exit_status, 0) << lint.out << lint.err;
    EXPECT_EQ(lint.out + lint.err, "");
}

void expect_manual_pages(const std::string& prefix) {
    for (const ManualPage& page : MANUAL_PAGES) expect_manual_page(prefix + "/share/man/man1/" + page.file, page);
}

// The installed files a prefix or the package holds, and the programs in them.
void expect_installed(const std::string& prefix) {
    for (const char* file : INSTALLED_FILES) EXPECT_TRUE(file_exists(prefix + "/" + file)) << file;
    EXPECT_EQ(read_whole_file(prefix + "/share/tirk/HSCRN.TXT"), read_whole_file(TIRK_SOURCE_DIR "/data/HSCRN.TXT"));
    EXPECT_NE(read_whole_file(prefix + "/share/doc/tirk/copyright").find("License: Expat"), std::string::npos);
    expect_stripped(prefix + "/bin/tirk");
    expect_stripped(prefix + "/bin/tirk-install");
    expect_version(prefix + "/bin/tirk");
    expect_manual_pages(prefix);
}

// The installed tirk-install, started in an empty directory, copies the
// installed program and data files.
void expect_installer_works_anywhere(const std::string& prefix) {
    ScratchDir empty("installer-cwd");
    ScratchDir target("installer-target");
    ProcessResult install = run_process({prefix + "/bin/tirk-install"}, tool_environment(), target.path + "\nJ\n",
                                        empty.path);
    ASSERT_EQ(install.exit_status, 0) << install.out << install.err;
    EXPECT_EQ(read_whole_file(target.path + "/tirk"), read_whole_file(prefix + "/bin/tirk"));
    for (const char* name : {"HSCRN.TXT", "BEISPIEL.DAT", "EINFACH.DAT"})
        EXPECT_EQ(read_whole_file(target.path + "/" + name), read_whole_file(prefix + "/share/tirk/" + name)) << name;
    EXPECT_TRUE(std::filesystem::is_empty(empty.path)) << "the current directory is left as it was";

    ProcessResult version = run_tool({prefix + "/bin/tirk-install", "--version"});
    EXPECT_EQ(version.exit_status, 0);
    EXPECT_EQ(version.out, "Installationsprogramm für TIRK Version 1.0 (c) 1991 Hartl Software\n");
}

// The installed TIRK started without TIRK_TEXT in a directory of its own.
void start_installed(TerminalSession& term, const std::string& program, const std::string& working_dir) {
    ASSERT_TRUE(term.start(program, {}, working_dir, {"TIRK_TEXT"}));
    ASSERT_TRUE(term.wait_for_text("ECKPUNKT            F1", 3));
}

// Loads the data set of that name with F6 F2 and waits for the text.
void load_data_set(TerminalSession& term, const std::string& name, const std::string& expected) {
    term.send_keys({"F6"});
    ASSERT_TRUE(term.wait_for_text(" SPEICHERN           F1 ", 12));
    term.send_keys({"F2"});
    term.send_text(name);
    term.send_keys({"Enter"});
    ASSERT_TRUE(term.wait_for_text(expected));
    leave_sub_menu(term);
}

// The help of a data folder without a help file: the installation's own,
// PREFIX/share/tirk/HSCRN.TXT, paged through and left.
void expect_installed_help(TerminalSession& term) {
    term.send_keys({"F7"});
    ASSERT_TRUE(term.wait_for_text(" WICHTIGER HINWEIS   F1 ", 12));
    term.send_keys({"F2"});
    ASSERT_TRUE(term.wait_until([](const ScreenImage& s) { return s.text(4, 3, 17) == " KURZBESCHREIBUNG"; },
                                "the first help page"));
    term.send_keys({"Down"});
    ASSERT_TRUE(term.wait_until([](const ScreenImage& s) { return s.text(4, 3, 17) == " Das Dach-Volumen"; },
                                "the second help page"));
    term.send_keys({"Escape"});
    ASSERT_TRUE(term.wait_until([](const ScreenImage& s) { return s.text(4, 4, 12) == "ECKPUNKT:  1"; },
                                "the screen without the help page"));
    leave_sub_menu(term);
}

// The installed TIRK started in a fresh home from a folder that is no TIRK
// folder: it makes the per-user data folder with the help file and the
// samples, says where in one line that stays on the terminal, and loads a
// sample from there; TIRK_TEXT still names the data folder, whose missing
// help file the installation's stands for.
void expect_first_start_in_a_fresh_home(const std::string& prefix) {
    ScratchDir home("fresh-home");
    ScratchDir elsewhere("elsewhere");
    const std::string data_dir = home.path + "/.local/share/tirk/";
    {
        TerminalSession term;
        ASSERT_TRUE(term.start(prefix + "/bin/tirk", {"HOME=" + home.path}, elsewhere.path,
                               {"TIRK_TEXT", "XDG_DATA_HOME"}));
        ASSERT_TRUE(term.wait_for_text("ECKPUNKT            F1", 3));
        for (const char* name : {"HSCRN.TXT", "EINFACH.DAT", "BEISPIEL.DAT"})
            EXPECT_EQ(read_whole_file(data_dir + name), read_whole_file(prefix + "/share/tirk/" + name)) << name;
        load_data_set(term, "EINFACH", "1,4,3,2");
        quit_tirk(term);
        EXPECT_TRUE(term.terminal_restored());
        std::string shown = term.output_after_exit();
        std::erase(shown, '\n');  // a long line the terminal wrapped, whole
        EXPECT_NE(shown.find("TIRK: Ihre Datensätze liegen in " + data_dir + " (neu angelegt).Programm beendet!"),
                  std::string::npos)
            << term.output_after_exit();
    }
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path)) << "the current folder is left as it was";
    {
        TerminalSession term;
        ScratchDir named("named");
        ASSERT_TRUE(term.start(prefix + "/bin/tirk", {"HOME=" + home.path, "TIRK_TEXT=" + named.path}, elsewhere.path,
                               {"XDG_DATA_HOME"}));
        ASSERT_TRUE(term.wait_for_text("ECKPUNKT            F1", 3));
        expect_installed_help(term);
        load_data_set(term, "EINFACH", "Keine Datei vorhanden.");
        quit_tirk(term);
        EXPECT_EQ(term.output_after_exit(), "Programm beendet!\n") << "nothing made, nothing said";
        EXPECT_TRUE(std::filesystem::is_empty(named.path)) << "the help is read where it was installed";
    }
}

TEST(Installation, CmakeInstallPutsEverythingUnderThePrefix) {
    ScratchDir scratch("prefix");
    const std::string prefix = scratch.path + "/usr";
    ProcessResult install = run_tool({TIRK_CMAKE, "--install", TIRK_BUILD_DIR, "--prefix", prefix});
    ASSERT_EQ(install.exit_status, 0) << install.out << install.err;
    expect_installed(prefix);
    expect_installer_works_anywhere(prefix);
    expect_first_start_in_a_fresh_home(prefix);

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

// The uninstall target removes every installed file and the folders the
// install made; what the prefix held before stays.
TEST(Installation, UninstallLeavesThePrefixAsItWas) {
    ScratchDir scratch("uninstall");
    const std::string prefix = scratch.path + "/local";
    std::filesystem::create_directories(prefix + "/bin");
    std::ofstream(prefix + "/bin/anderes") << "ein anderes Programm\n";
    ProcessResult install = run_tool({TIRK_CMAKE, "--install", TIRK_BUILD_DIR, "--prefix", prefix});
    ASSERT_EQ(install.exit_status, 0) << install.out << install.err;
    ASSERT_TRUE(file_exists(prefix + "/share/tirk/HSCRN.TXT"));
    ProcessResult uninstall = run_tool({TIRK_CMAKE, "--build", TIRK_BUILD_DIR, "--target", "uninstall"});
    ASSERT_EQ(uninstall.exit_status, 0) << uninstall.out << uninstall.err;
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(prefix))
        left.push_back(entry.path().string().substr(prefix.size()));
    EXPECT_EQ(left, (std::vector<std::string>{"/bin", "/bin/anderes"}));
}

// Every form the usage text names is in the package's changelog and in the
// NEWS, so a new form cannot come without its entry.
TEST(Installation, TheChangelogAndTheNewsNameEveryForm) {
    const ProcessResult help = run_tool({TIRK_BINARY, "--help"});
    ASSERT_EQ(help.exit_status, 0);
    const std::string changelog = read_whole_file(TIRK_SOURCE_DIR "/cmake/debian/changelog.in");
    const std::string news = read_whole_file(TIRK_SOURCE_DIR "/NEWS.md");
    int forms = 0;
    for (std::size_t at = 0; (at = help.out.find("tirk --", at)) != std::string::npos; ++at) {
        const std::size_t start = at + 5;
        const std::string form = help.out.substr(start, help.out.find_first_of(" ,\n", start) - start);
        if (form == "--help" || form == "--version") continue;
        ++forms;
        EXPECT_NE(changelog.find(form), std::string::npos) << form << " is not in the changelog";
        EXPECT_NE(news.find(form), std::string::npos) << form << " is not in NEWS.md";
    }
    EXPECT_GE(forms, 4);
}

TEST(Installation, InstallationFolderHoldsStrippedPrograms) {
    expect_stripped(std::string(TIRK_BUILD_DIR) + "/install-folder/tirk");
    expect_stripped(std::string(TIRK_BUILD_DIR) + "/install-folder/INSTALL");
}

bool package_installed(const std::string& name, const std::vector<std::string>& database = {}) {
    std::vector<std::string> argv = {"/usr/bin/dpkg-query"};
    argv.insert(argv.end(), database.begin(), database.end());
    argv.insert(argv.end(), {"-W", "-f=${Status}", name});
    ProcessResult status = run_tool(argv);
    return status.out.find("install ok installed") != std::string::npos;
}

// The package as cpack makes it in the build folder; "" when it failed.
std::string built_package(const std::string& dir) {
    ProcessResult pack = run_tool({TIRK_CPACK, "-G", "DEB", "-B", dir}, TIRK_BUILD_DIR);
    EXPECT_EQ(pack.exit_status, 0) << pack.out << pack.err;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".deb") return entry.path().string();
    return "";
}

// A root directory of its own for dpkg, with an empty database; the
// system's dependencies are not in it, so they are not checked there.
std::vector<std::string> private_dpkg(const std::string& root) {
    std::filesystem::create_directories(root + "/var/lib/dpkg/updates");
    std::filesystem::create_directories(root + "/var/lib/dpkg/info");
    std::ofstream(root + "/var/lib/dpkg/status");
    return {"/usr/bin/dpkg", "--root=" + root, "--admindir=" + root + "/var/lib/dpkg", "--log=" + root + "/dpkg.log",
            "--force-not-root", "--force-depends", "--force-script-chrootless"};
}

std::vector<std::string> plus(std::vector<std::string> words, const std::vector<std::string>& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

TEST(Installation, TheDebianPackageInstallsIntoAPrivateRootAndIsRemoved) {
    ScratchDir packages("deb");
    const std::string deb = built_package(packages.path);
    ASSERT_FALSE(deb.empty());
    ProcessResult architecture = run_tool({"/usr/bin/dpkg", "--print-architecture"});
    EXPECT_NE(deb.find("_" + architecture.out.substr(0, architecture.out.find('\n')) + ".deb"), std::string::npos)
        << deb;
    ProcessResult fields = run_tool({"/usr/bin/dpkg-deb", "-f", deb, "Maintainer", "Depends"});
    EXPECT_EQ(fields.out.find("localhost"), std::string::npos) << fields.out;
    EXPECT_NE(fields.out.find("libncursesw6"), std::string::npos) << fields.out;

    const bool system_had_it = package_installed("tirk");
    ScratchDir root("dpkg-root");
    const std::vector<std::string> dpkg = private_dpkg(root.path);
    const std::vector<std::string> database = {"--admindir=" + root.path + "/var/lib/dpkg"};
    ProcessResult install = run_tool(plus(dpkg, {"--install", deb}));
    ASSERT_EQ(install.exit_status, 0) << install.out << install.err;
    EXPECT_TRUE(package_installed("tirk", database));
    expect_installed(root.path + "/usr");
    expect_installer_works_anywhere(root.path + "/usr");
    ScratchDir empty("empty");
    {
        TerminalSession term;
        start_installed(term, root.path + "/usr/bin/tirk", empty.path);
        show_first_help_page(term, "WICHTIGER HINWEIS");
        quit_tirk(term);
    }

    ProcessResult removal = run_tool(plus(dpkg, {"--remove", "tirk"}));
    ASSERT_EQ(removal.exit_status, 0) << removal.out << removal.err;
    EXPECT_FALSE(package_installed("tirk", database));
    EXPECT_FALSE(file_exists(root.path + "/usr/bin/tirk"));
    EXPECT_FALSE(file_exists(root.path + "/usr/share/tirk/HSCRN.TXT"));
    EXPECT_EQ(package_installed("tirk"), system_had_it) << "the system's dpkg database changed";
    EXPECT_FALSE(file_exists("/var/lib/dpkg/info/tirk.list") && !system_had_it);
}

// Lintian reports no error and no warning on the package; the
// informational tags that remain are named in doc/DEVELOPING.md.
TEST(Installation, LintianAcceptsThePackage) {
    SKIP_WITHOUT_TOOLS(LINTIAN);
    ScratchDir packages("deb-lint");
    const std::string deb = built_package(packages.path);
    ASSERT_FALSE(deb.empty());
    // Lintian unpacks into TMPDIR and leaves files there: a scratch folder
    // of its own keeps them out of the system's.
    ScratchDir lintian_temp("lintian-temp");
    std::vector<std::string> env = tool_environment();
    std::erase_if(env, [](const std::string& entry) { return entry.starts_with("TMPDIR="); });
    env.push_back("TMPDIR=" + lintian_temp.path);
    ProcessResult lint = run_process({LINTIAN.program, "--allow-root", "--fail-on", "error,warning", deb}, env, "",
                                     "", Milliseconds(240000));
    EXPECT_EQ(lint.exit_status, 0) << lint.out << lint.err;
    EXPECT_EQ(lint.out, "") << "lintian reports an error or a warning";
}

}  // namespace
