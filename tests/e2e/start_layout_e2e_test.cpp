// Where the program's code lies: the functions its start and first keys run
// (cmake/start_functions.txt) lie together in front of the rest, in the
// section .text.start, so that the start reads only a few pages of the
// program into memory. A name the program no longer holds (a function
// renamed, folded into another or no longer called) fails here, so that the
// list is made anew (tirk_bench --start-functions) rather than left stale.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/support/process_run.h"

namespace {

struct CodeRange {
    unsigned long long start = 0;
    unsigned long long size = 0;
    bool found = false;
    bool holds(unsigned long long address) const { return found && address >= start && address < start + size; }
};

// The value of an entry of the build's CMake cache, or "".
std::string cache_entry(const std::string& name) {
    std::istringstream cache(read_whole_file(std::string(TIRK_BUILD_DIR) + "/CMakeCache.txt"));
    for (std::string line; std::getline(cache, line);)
        if (line.rfind(name + ":", 0) == 0) return line.substr(line.find('=') + 1);
    return "";
}

std::vector<std::string> start_functions() {
    std::istringstream list(read_whole_file(std::string(TIRK_SOURCE_DIR) + "/cmake/start_functions.txt"));
    std::vector<std::string> names;
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#') names.push_back(line);
    return names;
}

std::string readelf(const char* option) {
    ProcessResult result = run_process({TIRK_READELF, option, "-W", TIRK_BINARY}, {"LC_ALL=C"});
    EXPECT_EQ(result.exit_status, 0) << result.err;
    return result.out;
}

// A section's address and size from readelf -S: "[Nr] Name Type Address Off Size ...".
CodeRange section(const std::string& sections, const std::string& name) {
    std::istringstream lines(sections);
    for (std::string line; std::getline(lines, line);) {
        std::size_t bracket = line.find(']');
        if (bracket == std::string::npos) continue;
        std::istringstream fields(line.substr(bracket + 1));
        std::string field_name, type, address, offset, size;
        if (fields >> field_name >> type >> address >> offset >> size && field_name == name)
            return CodeRange{std::strtoull(address.c_str(), nullptr, 16), std::strtoull(size.c_str(), nullptr, 16),
                             true};
    }
    return CodeRange{};
}

// The address of a function from readelf -s: "Num: Value Size Type Bind Vis Ndx Name"; -1 when it has none.
long long function_address(const std::string& symbols, const std::string& name) {
    std::istringstream lines(symbols);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string number, value, size, type, bind, visibility, index, symbol;
        if (fields >> number >> value >> size >> type >> bind >> visibility >> index >> symbol && type == "FUNC" &&
            symbol == name)
            return static_cast<long long>(std::strtoull(value.c_str(), nullptr, 16));
    }
    return -1;
}

TEST(ProgramLayout, StartFunctionsLieTogetherInFrontOfTheCode) {
    // The sanitized build links as usual, without the start's section.
    if (cache_entry("TIRK_SANITIZE") == "ON") GTEST_SKIP() << "sanitized build";
    const std::vector<std::string> names = start_functions();
    ASSERT_GT(names.size(), 20u) << "cmake/start_functions.txt holds too few names";

    const std::string sections = readelf("-S");
    const CodeRange start = section(sections, ".text.start");
    const CodeRange rest = section(sections, ".text");
    ASSERT_TRUE(start.found) << "no section .text.start in " << TIRK_BINARY << "\n" << sections;
    ASSERT_TRUE(rest.found) << sections;
    EXPECT_LT(start.start, rest.start) << "the start's functions lie behind the rest of the code";

    // The list is made from the build the tests run on; another optimisation
    // level inlines other functions, so there only the place is checked.
    const bool listed_build = cache_entry("CMAKE_BUILD_TYPE") == "RelWithDebInfo";
    const std::string symbols = readelf("-s");
    for (const std::string& name : names) {
        long long address = function_address(symbols, name);
        if (address < 0) {
            EXPECT_FALSE(listed_build) << name << " is no function of the program any more: make the list anew, "
                                       << "build/bench/tirk_bench --start-functions build/tirk > cmake/start_functions.txt";
            continue;
        }
        EXPECT_TRUE(start.holds(static_cast<unsigned long long>(address))) << name << " lies outside .text.start";
    }
}

}  // namespace
