// Copies that fail: each is reported on its own line, the closing text does
// not claim success, the exit status is not 0, and no target name is left
// holding a half-written file.

#include "install/support/installer_runner.h"
#include "support/ordinary_user.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace install_test;

namespace {

std::string missing_source(const std::string& name) {
    return "Fehler: Die Datei " + name + " ist im aktuellen Verzeichnis nicht vorhanden!";
}

struct FaultCase {
    const char* name;
    const char* lost_source;     // removed from the source directory before the run, or ""
    std::string target;          // typed path; "@" is the target directory, "#" a plain file
    bool run_unprivileged;       // run as an ordinary user, for whom a read-only directory holds
    rlim_t file_size_limit;      // 0: none; else copies above it fail halfway, like a full disk
    const char* failing;         // the files whose copy fails: their initials (t, H, B, E)
    bool failure_is_missing_source;
};

const FaultCase FAULT_CASES[] = {
    // The program file is large, the data files are small.
    {"missing_data_file", "EINFACH.DAT", "@", false, 0, "E", true},
    {"missing_program_file", "tirk", "@", false, 0, "t", true},
    {"read_only_target_directory", "", "@", true, 0, "tHBE", false},
    {"kernel_directory_taking_no_files", "", "/proc", false, 0, "tHBE", false},
    {"target_is_a_plain_file", "", "#", false, 0, "tHBE", false},
    {"write_fails_halfway", "", "@", false, 64 * 1024, "t", false},
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

bool fails(const FaultCase& c, const std::string& name) {
    return std::string(c.failing).find(name[0]) != std::string::npos;
}

class InstallerFaults : public ::testing::TestWithParam<FaultCase> {
protected:
    void SetUp() override { tree = make_install_tree(); }
    void TearDown() override { remove_tree(tree.base); }

    std::string typed_target(const FaultCase& c) {
        if (c.target == "@") return tree.target;
        if (c.target == "#") {
            write_whole_file(tree.base + "/datei", "kein Verzeichnis\n", 0644);
            return tree.base + "/datei";
        }
        return c.target;
    }

    InstallTree tree;
};

ChildSetup setup_for(const FaultCase& c) {
    return [c] {
        if (c.file_size_limit != 0) {
            rlimit limit{c.file_size_limit, c.file_size_limit};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
        }
        // As root the read-only mode would not stop the writes.
        return !c.run_unprivileged || become_ordinary_user();
    };
}

TEST_P(InstallerFaults, ReportedAndNotClaimedAsSuccess) {
    const FaultCase& c = GetParam();
    if (c.run_unprivileged) {
        std::string reason = ordinary_user_unavailable(
            [&] { return access(tree.installer.c_str(), X_OK) == 0 && chdir(tree.source.c_str()) == 0; });
        if (!reason.empty()) GTEST_SKIP() << "needs an ordinary user: " << reason;
    }
    std::string target = typed_target(c);
    if (*c.lost_source != '\0') unlink((tree.source + "/" + c.lost_source).c_str());
    if (c.run_unprivileged) chmod(tree.target.c_str(), 0555);
    // The limit must cut the program file short.
    if (c.file_size_limit != 0) {
        ASSERT_GT(read_whole_file(tree.source + "/tirk").size(), c.file_size_limit);
    }

    Finished run = run_piped(tree.source, target + "\nJ\n", setup_for(c), tree.installer);

    auto failure_line = [&](const std::string& name) -> std::string {
        if (!fails(c, name)) return "";
        if (c.failure_is_missing_source) return missing_source(name);
        return "Fehler: Die Datei " + target + "/" + name + " kann nicht geschrieben werden!";
    };
    EXPECT_EQ(run.output, dialogue_head() + installed_after(target, target + "/", failure_line));
    EXPECT_TRUE(exited_with(run, 1)) << "status " << run.status;

    chmod(tree.target.c_str(), 0755);
    std::vector<std::string> arrived;
    for (const char* name : INSTALL_FILES) {
        if (fails(c, name)) continue;
        arrived.push_back(name);
        EXPECT_EQ(read_whole_file(tree.target + "/" + name), read_whole_file(tree.source + "/" + name)) << name;
    }
    std::sort(arrived.begin(), arrived.end());
    // The copies that failed left nothing, not even a temporary file.
    EXPECT_EQ(entries_of(tree.target), c.target == "@" ? arrived : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Copy, InstallerFaults, ::testing::ValuesIn(FAULT_CASES),
                         [](const ::testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

// A failed copy replaces nothing: a file already under the target name stays
// as it was.
TEST(InstallerFaultsKeep, EarlierFileSurvivesAFailedCopy) {
    InstallTree tree = make_install_tree();
    write_whole_file(tree.target + "/tirk", "alte Fassung\n", 0755);
    ChildSetup limit_size = [] {
        rlimit limit{64 * 1024, 64 * 1024};
        return setrlimit(RLIMIT_FSIZE, &limit) == 0;
    };
    Finished run = run_piped(tree.source, tree.target + "\nJ\n", limit_size);
    EXPECT_TRUE(exited_with(run, 1)) << run.output;
    EXPECT_EQ(read_whole_file(tree.target + "/tirk"), "alte Fassung\n");
    EXPECT_EQ(entries_of(tree.target), (std::vector<std::string>{"BEISPIEL.DAT", "EINFACH.DAT", "HSCRN.TXT", "tirk"}));
    remove_tree(tree.base);
}

}  // namespace
