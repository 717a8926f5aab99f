// The point and plane tables of TIRK's state record, checked and compared
// by the fuzz targets that run TIRK.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Stops the target when the tables do not hold together: counts beyond
// their limits, a missing record, a current entry beyond its table, a point
// list that is not ended or names a point that does not exist, a plane text
// without its end.
void check_tables(const char* when);

// The data set as it would be saved: points in hundredths, each plane's
// point list and text.
struct DataSetImage {
    std::vector<std::vector<int16_t>> points;
    std::vector<std::vector<int16_t>> point_lists;
    std::vector<std::string> plane_texts;
    bool operator==(const DataSetImage&) const = default;
};
DataSetImage data_set_image();
