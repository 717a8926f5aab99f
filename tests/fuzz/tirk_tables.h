// The point and plane tables of TIRK's state record, checked and compared
// by the fuzz targets that run TIRK.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a plane's point list may name.
enum class PointNames {
    EXISTING,        // only points of the table: right after reading or parsing
    ONCE_EXISTING,   // also points deleted since, which planes keep naming (up to 99)
};

// Stops the target when the tables do not hold together: counts beyond
// their limits, a missing record, a current entry beyond its table, a point
// list that is not ended or names what it may not, a plane text without its
// end.
void check_tables(const char* when, PointNames names);

// The data set as it would be saved: points in hundredths, each plane's
// point list and text.
struct DataSetImage {
    std::vector<std::vector<int16_t>> points;
    std::vector<std::vector<int16_t>> point_lists;
    std::vector<std::string> plane_texts;
    bool operator==(const DataSetImage&) const = default;
};
DataSetImage data_set_image();
