// What the program on the terminal has loaded once its first screen stands:
// the math library is not among it, as only saving a data set and the
// command-line forms need it (the program loads it at its first call).
#include <gtest/gtest.h>

#include <string>

#include "e2e/support/tirk_steps.h"

namespace {

TEST(ProgramStart, FirstScreenStandsWithoutTheMathLibrary) {
    ScratchDir dir("start");
    ASSERT_FALSE(dir.path.empty());
    TerminalSession term;
    ASSERT_TRUE(start_tirk(term, dir.path));
    ASSERT_TRUE(term.wait_for_text("(c) 1991 Hartl Software", 25));
    const std::string maps = read_whole_file("/proc/" + std::to_string(term.program_pid()) + "/maps");
    ASSERT_NE(maps.find("libncursesw.so"), std::string::npos) << maps;
    // A sanitized program gets the math library with the sanitizers' runtime.
    if (maps.find("libasan.so") != std::string::npos) GTEST_SKIP() << "sanitized build";
    EXPECT_EQ(maps.find("/libm.so"), std::string::npos) << maps;
    quit_tirk(term);
}

}  // namespace
