// The data file read into tables of their own and written from them, with
// nothing but the roof: what a reading found comes back with it.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/cp437.h"
#include "roof/roof_file.h"
#include "roof/roof_shapes.h"

namespace {

// A directory of the temporary folder (TMPDIR) for the files of these
// tests, removed with them when the program ends.
struct ScratchDir {
    std::string path;
    ScratchDir() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/tirk-roof-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    ~ScratchDir() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

// A file of these bytes, of a name of its own in the scratch directory; its path.
std::string file_with(const std::string& bytes) {
    static ScratchDir dir;
    static int files = 0;
    if (dir.path.empty()) return "";
    const std::string path = dir.path + "/R" + std::to_string(++files) + ".DAT";
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// A data file read into tables of its own, with the reader's outcome.
struct Reading {
    OwnedRoof tables;
    int16_t current_point = 0;
    int16_t current_plane = 0;
    RoofFileRead read;
    explicit Reading(const std::string& path)
        : read(read_roof_file(path.c_str(), tables.roof, current_point, current_plane)) {}
};

TEST(RoofFile, AWrittenRoofReadsBackAsInTheFile) {
    // The plane texts in their normal form, as the lists give them.
    const OwnedRoof image = roof_image(hip_roof(10.0, 8.0, 3.0, 4.0));
    for (int i = 1; i <= image.roof.plane_count; ++i) {
        std::string text;
        for (int j = 0; image.roof.planes[i]->point_list[j] != 0; ++j)
            text += (j > 0 ? "," : "") + std::to_string(image.roof.planes[i]->point_list[j]);
        std::snprintf(image.roof.planes[i]->plane_text, PLANE_TEXT_SIZE, "%s", text.c_str());
    }
    const std::string path = file_with("");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    write_roof(file, image.roof, false);
    std::fclose(file);

    const Reading reading(path);
    EXPECT_EQ(reading.read.result, DATA_FILE_READ);
    EXPECT_TRUE(reading.read.as_in_file);
    EXPECT_TRUE(reading.read.cut_planes.empty());
    ASSERT_EQ(reading.tables.roof.point_count, image.roof.point_count);
    ASSERT_EQ(reading.tables.roof.plane_count, image.roof.plane_count);
    for (int i = 1; i <= image.roof.point_count; ++i) {
        EXPECT_EQ(reading.tables.roof.points[i]->x, image.roof.points[i]->x) << i;
        EXPECT_EQ(reading.tables.roof.points[i]->z, image.roof.points[i]->z) << i;
    }
    for (int i = 1; i <= image.roof.plane_count; ++i)
        EXPECT_STREQ(reading.tables.roof.planes[i]->plane_text, image.roof.planes[i]->plane_text) << i;
    EXPECT_EQ(reading.current_point, image.roof.point_count) << "left on the last record read";
    EXPECT_EQ(reading.current_plane, image.roof.plane_count);
}

// A plane line cut at a number that names no point: its note with the
// plane's number, and the cut as the last text the reading had.
TEST(RoofFile, ACutPlaneLineIsNotedAndIsTheLastText) {
    const Reading reading(file_with("TIRK Datensatz Version 1.0\r\nPOINT\r\n100 0 0\r\n0      100    0\r\n"
                                    "0      0      100\r\nexit\r\nPLANE\r\n1,2,3\r\n1,7,2\r\nexit\r\n"));
    EXPECT_EQ(reading.read.result, DATA_FILE_READ);
    EXPECT_FALSE(reading.read.as_in_file);
    ASSERT_EQ(reading.read.cut_planes.size(), 1u);
    EXPECT_EQ(reading.read.cut_planes[0], "Ebene 2: P7 : Punkt existiert nicht!");
    EXPECT_EQ(reading.read.last_text, " P7 : Punkt existiert nicht!");
    EXPECT_STREQ(reading.tables.roof.planes[2]->plane_text, "1,") << "the numbers before the cut, each with its comma";
}

// The tables' own texts are what a reading that cuts nothing leaves last.
TEST(RoofFile, WithoutACutTheLastTextIsTheTablesOwn) {
    const Reading reading(file_with("TIRK Datensatz Version 1.0\r\nPOINT\r\n100    0      0\r\nexit\r\n"));
    EXPECT_TRUE(reading.read.as_in_file);
    EXPECT_EQ(reading.read.last_text, "Letzter Eckpunkt; Taste 'NÄCHSTER' für weiteren Punkt"_cp);
}

TEST(RoofFile, ARefusedOrMissingFileReadsNothing) {
    const struct {
        const char* name;
        std::string path;
        DataFileRead result;
    } cases[] = {
        {"another header", file_with("TIRK Datensatz Version 2.0\r\nPOINT\r\n100 0 0\r\nexit\r\n"), DATA_FILE_NOT_TIRK},
        {"no file", "/nonexistent/R.DAT", DATA_FILE_NOT_OPENED},
    };
    for (const auto& c : cases) {
        const Reading reading(c.path);
        EXPECT_EQ(reading.read.result, c.result) << c.name;
        EXPECT_EQ(reading.tables.roof.point_count, 0) << c.name;
        EXPECT_EQ(reading.current_point, 0) << c.name;
        EXPECT_TRUE(reading.read.last_text.empty()) << c.name;
    }
}

}  // namespace
