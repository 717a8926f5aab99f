// The installer's command line: --help, -h and --version answer without
// the dialogue, a wrong argument is refused with the usage, and an output
// that does not arrive fails with 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/support/process_run.h"

namespace {

// The shell is needed only for the redirection, which becomes part of the command text. The
// installer is $0 and the arguments arrive as "$@", so their quotes, backslashes and control bytes
// reach it unchanged; exec makes the shell's exit status the installer's own.
ProcessResult installer(const std::vector<std::string>& arguments, const std::string& redirection = "") {
    std::vector<std::string> argv = {"/bin/sh", "-c", "exec \"$0\" \"$@\" " + redirection, TIRK_INSTALLER};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // Input is on offer, so a dialogue started by mistake would find a path line and a "J" to go
    // on with.
    return run_process(argv, inherited_environment({"ASAN_", "UBSAN_"}), "should not be read\nJ\n");
}

TEST(InstallerOptions, HelpAndVersionAnswerWithoutTheDialogue) {
    const ProcessResult help = installer({"--help"});
    EXPECT_EQ(help.exit_status, 0) << help.err;
    EXPECT_EQ(help.out.rfind("Aufruf: tirk-install ", 0), 0u) << help.out;
    for (const char* part : {"--version", "-h", "HSCRN.TXT", "share/tirk", "Rückgabewert", "man tirk-install"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    EXPECT_EQ(help.out.find("KOPIERE PROGRAMM NACH"), std::string::npos) << "no dialogue";
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(installer({"-h"}).out, help.out);

    const ProcessResult version = installer({"--version"});
    EXPECT_EQ(version.exit_status, 0);
    EXPECT_EQ(version.out, "Installationsprogramm für TIRK Version 1.0 (c) 1991 Hartl Software\n");
}

TEST(InstallerOptions, AWrongArgumentIsRefusedWithTheUsage) {
    const std::string usage = installer({"--help"}).out;
    // The string is the argument that the message names: after a valid option it is the second
    // one. Control bytes are expected as three octal digits and a backslash doubled, so ESC shows
    // as \033.
    const struct {
        std::vector<std::string> arguments;
        std::string named;
    } cases[] = {
        {{"-x"}, "\"-x\""},
        {{"/opt/dach"}, "\"/opt/dach\""},
        {{"--help", "mehr"}, "\"mehr\""},
        {{"--version", "--help"}, "\"--help\""},
        {{"a\033]0;T\007\\"}, "\"a\\033]0;T\\007\\\\\""},
    };
    for (const auto& c : cases) {
        const ProcessResult r = installer(c.arguments);
        EXPECT_EQ(r.exit_status, 2) << c.named;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "tirk-install: falsches Argument " + c.named + ".\n" + usage);
    }
}

TEST(InstallerOptions, AnOutputThatDoesNotArriveGivesTwo) {
    // Writes to /dev/full fail as on a full disk, and ">&-" starts the installer with its standard
    // output closed; the message must still arrive on the error output.
    for (const char* redirection : {">/dev/full", ">&-"}) {
        for (const char* option : {"--help", "--version"}) {
            const ProcessResult r = installer({option}, redirection);
            EXPECT_EQ(r.exit_status, 2) << option << " " << redirection;
            EXPECT_EQ(r.err, "tirk-install: Die Standardausgabe konnte nicht geschrieben werden.\n");
        }
    }
}

}  // namespace
