// The programs the tests read TIRK's files back with. scripts/install-deps.sh
// test installs every one; a test that finds one missing all the same is
// skipped with the reason (SKIP_WITHOUT_TOOLS), never failed.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

struct TestTool {
    const char* program;           // what the test runs
    const char* package;           // the Debian package that brings it
    const char* module = nullptr;  // a Python module it needs besides, or nullptr
};

inline constexpr TestTool XMLLINT{"/usr/bin/xmllint", "libxml2-utils"};
inline constexpr TestTool SVG_RENDERER{"/usr/bin/rsvg-convert", "librsvg2-bin"};
inline constexpr TestTool PDF_INFO{"/usr/bin/pdfinfo", "poppler-utils"};
inline constexpr TestTool PDF_TEXT{"/usr/bin/pdftotext", "poppler-utils"};
inline constexpr TestTool PDF_RENDERER{"/usr/bin/pdftoppm", "poppler-utils"};
inline constexpr TestTool PYTHON{"/usr/bin/python3", "python3"};
inline constexpr TestTool DXF_READER{"/usr/bin/python3", "python3-ezdxf", "ezdxf"};
inline constexpr TestTool MAN{"/usr/bin/man", "man-db"};
inline constexpr TestTool MAN_NAME_READER{"/usr/bin/lexgrog", "man-db"};
inline constexpr TestTool MANDOC{"/usr/bin/mandoc", "mandoc"};
inline constexpr TestTool LINTIAN{"/usr/bin/lintian", "lintian"};
inline constexpr TestTool GIT{"/usr/bin/git", "git"};

// Why a test that needs these tools cannot run, naming each missing one
// with its package; "" when all are there.
std::string missing_test_tools(std::initializer_list<TestTool> tools);

// Where a tool is missing: in a test, skips the rest of it with the
// reason; in a helper, the rest of the helper, and the test goes on and
// counts as skipped unless one of its checks fails.
#define SKIP_WITHOUT_TOOLS(...)                                                    \
    if (const std::string tools_missing = missing_test_tools({__VA_ARGS__});      \
        !tools_missing.empty())                                                    \
    GTEST_SKIP() << tools_missing
