// Checks of whole blocks of screen rows, with the difference of the grid
// printed on failure.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

// Whether the rows from `first_row` show these texts (UTF-8) from `column`
// on, each over as many cells as it has characters. On failure it prints the
// block row by row, what was expected beside what stands, marking the rows
// that differ, and the whole screen below.
testing::AssertionResult rows_show(int first_row, int column, const std::vector<std::string>& expected);
