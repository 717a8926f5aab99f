// The roof for CAD: planes cut into triangles that cover them exactly, a DXF
// document that a DXF reader takes, and an OBJ of the planes.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/support/process_run.h"
#include "e2e/support/test_tools.h"
#include "cad/cad_files.h"
#include "cad/cad_model.h"
#include "support/tirk_harness.h"

namespace {

const std::string DXF_SUMMARY = std::string(TIRK_SOURCE_DIR) + "/tests/cad/dxf_summary.py";

Point minus(const Point& a, const Point& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Point cross(const Point& a, const Point& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double dot(const Point& a, const Point& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Point polygon_normal(const std::vector<Point>& polygon) {
    std::vector<Point> points;
    for (const Point& c : polygon) points.push_back({c.x, c.y, c.z});
    std::vector<const Point*> corners;
    for (const Point& p : points) corners.push_back(&p);
    return newell_normal(corners);
}

struct PolygonCase {
    const char* title;
    std::vector<Point> polygon;
};

const PolygonCase POLYGONS[] = {
    {"triangle", {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}}},
    {"square", {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}},
    {"l_shaped_base_seen_from_below", {{0, 0, 0}, {0, 8, 0}, {4, 8, 0}, {4, 4, 0}, {10, 4, 0}, {10, 0, 0}}},
    {"l_shaped_slope", {{0, 0, 0}, {10, 0, 0}, {10, 4, 2}, {4, 4, 2}, {4, 8, 4}, {0, 8, 4}}},
    {"gable_wall", {{0, 0, 0}, {8, 0, 0}, {8, 0, 2}, {4, 0, 5}, {0, 0, 2}}},
    {"comb_with_three_teeth", {{0, 0, 0}, {9, 0, 0}, {9, 3, 0}, {8, 3, 0}, {8, 1, 0}, {5, 1, 0}, {5, 3, 0},
                               {4, 3, 0}, {4, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}}},
};

class Triangulation : public ::testing::TestWithParam<PolygonCase> {};

// Every triangle faces the way the plane faces, and together they have the
// plane's area: they cover it without overlapping or leaving a gap.
TEST_P(Triangulation, CoversThePlaneExactly) {
    const std::vector<Point>& polygon = GetParam().polygon;
    const std::vector<int> triangles = triangulate(polygon);
    ASSERT_EQ(triangles.size(), 3 * (polygon.size() - 2));
    const Point normal = polygon_normal(polygon);
    double area = 0;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const Point& a = polygon[triangles[i]];
        const Point twice = cross(minus(polygon[triangles[i + 1]], a), minus(polygon[triangles[i + 2]], a));
        EXPECT_GT(dot(twice, normal), 0) << "triangle " << i / 3 << " faces the other way or is empty";
        area += std::sqrt(dot(twice, twice)) / 2;
    }
    EXPECT_NEAR(area, std::sqrt(dot(normal, normal)) / 2, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Planes, Triangulation, ::testing::ValuesIn(POLYGONS),
                         [](const auto& info) { return std::string(info.param.title); });

TEST(Triangulation, FewerThanThreeCornersGiveNothingAndABowTieAFan) {
    EXPECT_TRUE(triangulate({}).empty());
    EXPECT_TRUE(triangulate({{0, 0, 0}, {1, 0, 0}}).empty());
    EXPECT_EQ(triangulate({{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}}).size(), 6u);
}

// Writes the document to a file and reads it back with a DXF reader; empty
// when the reader fails.
std::string read_back(const std::string& document) {
    const std::string dir = make_temp_dir();
    const std::string path = dir + "dach.dxf";
    std::ofstream(path, std::ios::binary) << document;
    const ProcessResult read = run_process({DXF_READER.program, DXF_SUMMARY, path}, {});
    std::filesystem::remove_all(dir);
    return read.exit_status == 0 ? read.out : "";
}

// Each plane's faces lie in a block named after its number, inserted where
// it was drawn; a triangle hides its diagonal (the 3DFACE flags: 1 the first
// edge, 2 the second, 8 the last), never a side of its plane: here the
// diagonals from (0,3,3) to (8,0,0) and from (0,6,0) to (8,0,0).
TEST(DxfDocument, ADxfReaderTakesEveryFaceAndLineOnItsLayer) {
    SKIP_WITHOUT_TOOLS(DXF_READER);
    const std::vector<Point> slope = {{0, 0, 0}, {8, 0, 0}, {8, 3, 3}, {0, 3, 3}};
    const std::vector<Point> base = {{0, 0, 0}, {0, 6, 0}, {8, 6, 0}, {8, 0, 0}};
    CadModel model;
    add_plane_faces(model, slope, {"DACHFLAECHEN", 30}, 1);
    add_plane_faces(model, base, {"BODEN", 9}, 7);
    add_plane_faces(model, {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}}, {"WAENDE", 8}, 0);
    add_line(model, {0, 3, 3}, {8, 3, 3}, {"KANTE_FIRST", 1});
    add_line(model, {-1.25, 0.01, 0}, {327.67, -327.68, 0}, {"KANTE_TRAUFE", 255});
    EXPECT_EQ(model.faces.size(), 5u);
    EXPECT_EQ(read_back(dxf_document(model)),
              "version AC1009\n"
              "audit 0 errors 0 fixes\n"
              "layers BODEN DACHFLAECHEN KANTE_FIRST KANTE_TRAUFE WAENDE\n"
              "colours BODEN=9 DACHFLAECHEN=30 KANTE_FIRST=1 KANTE_TRAUFE=255 WAENDE=8\n"
              "INSERT DACHFLAECHEN EBENE_1 at 0.00,0.00,0.00\n"
              "3DFACE DACHFLAECHEN 0.00,3.00,3.00 0.00,0.00,0.00 8.00,0.00,0.00 8.00,0.00,0.00 flags=8 in=EBENE_1\n"
              "3DFACE DACHFLAECHEN 8.00,0.00,0.00 8.00,3.00,3.00 0.00,3.00,3.00 0.00,3.00,3.00 flags=8 in=EBENE_1\n"
              "INSERT BODEN EBENE_7 at 0.00,0.00,0.00\n"
              "3DFACE BODEN 8.00,0.00,0.00 0.00,0.00,0.00 0.00,6.00,0.00 0.00,6.00,0.00 flags=8 in=EBENE_7\n"
              "3DFACE BODEN 0.00,6.00,0.00 8.00,6.00,0.00 8.00,0.00,0.00 8.00,0.00,0.00 flags=8 in=EBENE_7\n"
              "3DFACE WAENDE 0.00,0.00,1.00 1.00,0.00,1.00 0.00,1.00,1.00 0.00,1.00,1.00 flags=0 in=-\n"
              "LINE KANTE_FIRST 0.00,3.00,3.00 8.00,3.00,3.00\n"
              "LINE KANTE_TRAUFE -1.25,0.01,0.00 327.67,-327.68,0.00\n");
}

// A roof of five points: a square base and its apex, and a plane that names
// a missing point and repeats one.
struct Pyramid {
    Point points[6] = {{}, {0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {2, 2, 3}};
    Plane planes[4] = {};
    RoofTables roof{};
    Pyramid() {
        const std::vector<std::vector<int16_t>> lists = {{1, 2, 5}, {4, 3, 3, 2, 1, 4}, {2, 77, 3, 5}};
        for (int16_t i = 1; i <= 5; ++i) roof.points[i] = &points[i];
        roof.point_count = 5;
        for (std::size_t i = 0; i < lists.size(); ++i) {
            for (std::size_t k = 0; k < lists[i].size(); ++k) planes[i + 1].point_list[k] = lists[i][k];
            roof.planes[i + 1] = &planes[i + 1];
        }
        roof.plane_count = 3;
    }
};

TEST(ObjDocument, HoldsEveryPointAndEveryPlaneAsTriangles) {
    const Pyramid pyramid;
    EXPECT_EQ(obj_document(pyramid.roof, {"DACHFLAECHEN", "BODEN", "DACHFLAECHEN"}),
              "# TIRK: Dachebenen, Meter, Z nach oben\n"
              "v 0.0000 0.0000 0.0000\n"
              "v 4.0000 0.0000 0.0000\n"
              "v 4.0000 4.0000 0.0000\n"
              "v 0.0000 4.0000 0.0000\n"
              "v 2.0000 2.0000 3.0000\n"
              "g Ebene_1 DACHFLAECHEN\nf 1 2 5\n"
              "g Ebene_2 BODEN\nf 1 4 3\nf 3 2 1\n"
              "g Ebene_3 DACHFLAECHEN\nf 2 3 5\n");
}

}  // namespace
