// tirk --export in-process: the roof of a data file as DXF, read back by a
// DXF reader (faces on layers by plane kind, edges on layers by edge kind,
// metres), or as OBJ; the format by the name's ending; the exit status and a
// German reason where nothing could be written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "commands/export_command.h"
#include "commands/sheet_command.h"
#include "e2e/support/process_run.h"
#include "e2e/support/test_tools.h"
#include "support/storage_test_support.h"

namespace {

const std::string SAMPLES = std::string(TIRK_SOURCE_DIR) + "/data/";
// An L-shaped roof of two gable wings 6 m wide, 12 m and 16 m long: a hip
// at the outer corner, a valley at the inner one, two gable walls.
const std::string L_ROOF = std::string(TIRK_SOURCE_DIR) + "/tests/sheet/WINKEL.DAT";
const std::string DXF_SUMMARY = std::string(TIRK_SOURCE_DIR) + "/tests/cad/dxf_summary.py";

struct ExportRun {
    int status;
    std::string err;
};

ExportRun export_roof(const std::string& data_path, const std::string& out_path) {
    std::FILE* err = std::tmpfile();
    const int status = export_roof_of_file(data_path.c_str(), out_path.c_str(), err);
    return {status, stream_contents(err)};
}

// What the reader found: the lines of the summary after its first two.
struct DxfRead {
    std::string version;
    std::string audit;  // what the reader's audit found
    std::string layers;
    std::map<std::string, int> colours;  // layer name to its colour
    std::map<std::string, int> faces;  // 3DFACE entities per layer
    std::vector<std::string> face_lines;  // "LAYER c0 c1 c2 c3 flags=N in=BLOCK" of every 3DFACE
    std::vector<std::string> inserts;     // "LAYER BLOCK at POINT" of every INSERT
    std::set<std::string> lines;       // "LAYER from to" of every LINE
};

DxfRead read_dxf(const std::string& path) {
    const ProcessResult read = run_process({DXF_READER.program, DXF_SUMMARY, path}, {});
    EXPECT_EQ(read.exit_status, 0) << read.err;
    DxfRead result;
    std::istringstream in(read.out);
    std::string line;
    while (std::getline(in, line)) {
        const std::string kind = line.substr(0, line.find(' '));
        const std::string rest = line.substr(line.find(' ') + 1);
        if (kind == "version") result.version = rest;
        if (kind == "audit") result.audit = rest;
        if (kind == "layers") result.layers = rest;
        if (kind == "colours") {
            std::istringstream entries(rest);
            std::string entry;
            while (entries >> entry) result.colours[entry.substr(0, entry.find('='))] = std::stoi(entry.substr(entry.find('=') + 1));
        }
        if (kind == "3DFACE") {
            ++result.faces[rest.substr(0, rest.find(' '))];
            result.face_lines.push_back(rest);
        }
        if (kind == "INSERT") result.inserts.push_back(rest);
        if (kind == "LINE") result.lines.insert(rest);
    }
    return result;
}

TEST(ExportCommand, TheLRoofReadsBackAsDxfByKindInMetres) {
    SKIP_WITHOUT_TOOLS(DXF_READER);
    const std::string dir = make_temp_dir();
    const ExportRun run = export_roof(L_ROOF, dir + "winkel.DXF");
    ASSERT_EQ(run.status, SHEET_DONE) << run.err;
    EXPECT_EQ(run.err, "");
    const DxfRead dxf = read_dxf(dir + "winkel.DXF");
    EXPECT_EQ(dxf.version, "AC1009");
    EXPECT_EQ(dxf.audit, "0 errors 0 fixes");
    EXPECT_EQ(dxf.layers,
              "BODEN DACHFLAECHEN KANTE_FIRST KANTE_GRAT KANTE_KEHLE KANTE_ORTGANG KANTE_SONSTIGE KANTE_TRAUFE WAENDE");
    // One face per triangle: the six-cornered base gives four, each of the
    // four slopes two, each gable wall one.
    EXPECT_EQ(dxf.faces, (std::map<std::string, int>{{"BODEN", 4}, {"DACHFLAECHEN", 8}, {"WAENDE", 2}}));
    EXPECT_EQ(dxf.lines.size(), 14u);
    for (const char* line : {"KANTE_KEHLE 6.00,6.00,2.50 3.00,3.00,5.50", "KANTE_GRAT 3.00,3.00,5.50 0.00,0.00,2.50",
                             "KANTE_FIRST 12.00,3.00,5.50 3.00,3.00,5.50", "KANTE_TRAUFE 0.00,0.00,2.50 0.00,16.00,2.50",
                             "KANTE_ORTGANG 6.00,16.00,2.50 3.00,16.00,5.50"})
        EXPECT_EQ(dxf.lines.count(line), 1u) << line;
    std::filesystem::remove_all(dir);
}

// A layer's colour belongs to its kind, not to its place in the file: the
// L-roof has walls and a valley, the hip roof none, so their common layers
// stand at different places in the two layer tables.
TEST(ExportCommand, ALayerHasTheSameColourInEveryFile) {
    SKIP_WITHOUT_TOOLS(DXF_READER);
    const std::string dir = make_temp_dir();
    ASSERT_EQ(export_roof(L_ROOF, dir + "winkel.dxf").status, SHEET_DONE);
    ASSERT_EQ(export_roof(SAMPLES + "BEISPIEL.DAT", dir + "beispiel.dxf").status, SHEET_DONE);
    const DxfRead l_roof = read_dxf(dir + "winkel.dxf");
    const DxfRead hip = read_dxf(dir + "beispiel.dxf");
    EXPECT_EQ(hip.audit, "0 errors 0 fixes");
    int common = 0;
    for (const auto& [layer, colour] : hip.colours) {
        if (l_roof.colours.count(layer) == 0) continue;
        ++common;
        EXPECT_EQ(l_roof.colours.at(layer), colour) << layer;
    }
    EXPECT_GE(common, 5);
    // Within a file, every edge kind has a colour of its own.
    std::set<int> edge_colours;
    int edge_layers = 0;
    for (const auto& [layer, colour] : l_roof.colours) {
        if (layer.rfind("KANTE_", 0) != 0) continue;
        ++edge_layers;
        edge_colours.insert(colour);
    }
    EXPECT_EQ(edge_colours.size(), static_cast<std::size_t>(edge_layers));
    std::filesystem::remove_all(dir);
}

// A plane's faces lie in its block, EBENE_ and its number, inserted once in
// place on the plane's layer. Within a plane the triangles meet along its
// diagonals, so an edge that two of its triangles share is a diagonal and
// one that only one has is a side: exactly the shared edges are hidden.
TEST(ExportCommand, EachPlaneIsABlockThatHidesItsDiagonalsOnly) {
    SKIP_WITHOUT_TOOLS(DXF_READER);
    const struct {
        std::string data;
        std::size_t planes;
        int diagonals;
    } cases[] = {
        // The six-cornered base has three diagonals, each of the four
        // four-cornered slopes one.
        {L_ROOF, 7, 3 + 4},
        {SAMPLES + "BEISPIEL.DAT", 5, 1 + 2},
    };
    for (const auto& c : cases) {
        const std::string dir = make_temp_dir();
        ASSERT_EQ(export_roof(c.data, dir + "dach.dxf").status, SHEET_DONE) << c.data;
        const DxfRead dxf = read_dxf(dir + "dach.dxf");
        std::filesystem::remove_all(dir);
        EXPECT_EQ(dxf.audit, "0 errors 0 fixes") << c.data;
        std::map<std::string, std::string> block_layer;
        for (const std::string& insert : dxf.inserts) {
            std::istringstream in(insert);
            std::string layer, block, at, point;
            in >> layer >> block >> at >> point;
            EXPECT_EQ(point, "0.00,0.00,0.00") << insert;
            EXPECT_EQ(block_layer.count(block), 0u) << block << " inserted twice";
            block_layer[block] = layer;
        }
        EXPECT_EQ(block_layer.size(), c.planes) << c.data;
        // Per block, each undirected edge of its triangles and how many
        // triangles have it; per face, which of its edges are hidden.
        std::map<std::string, std::map<std::set<std::string>, int>> edge_uses;
        struct Face {
            std::string block;
            std::string corner[3];
            int flags;
        };
        std::vector<Face> faces;
        for (const std::string& line : dxf.face_lines) {
            std::istringstream in(line);
            std::string layer, fourth, flags, block;
            Face face;
            in >> layer >> face.corner[0] >> face.corner[1] >> face.corner[2] >> fourth >> flags >> block;
            face.flags = std::stoi(flags.substr(6));
            face.block = block.substr(3);
            ASSERT_EQ(block_layer.count(face.block), 1u) << line;
            EXPECT_EQ(block_layer[face.block], layer) << line;
            EXPECT_EQ(fourth, face.corner[2]) << line;
            for (int k = 0; k < 3; ++k) ++edge_uses[face.block][{face.corner[k], face.corner[(k + 1) % 3]}];
            faces.push_back(face);
        }
        int hidden = 0;
        const int edge_bit[3] = {1, 2, 8};
        for (const Face& face : faces) {
            EXPECT_EQ(face.flags & ~11, 0) << face.block;
            for (int k = 0; k < 3; ++k) {
                const int uses = edge_uses[face.block][{face.corner[k], face.corner[(k + 1) % 3]}];
                EXPECT_TRUE(uses == 1 || uses == 2) << face.block;
                EXPECT_EQ((face.flags & edge_bit[k]) != 0, uses == 2) << face.block << " edge " << k;
                if (face.flags & edge_bit[k]) ++hidden;
            }
        }
        EXPECT_EQ(hidden, 2 * c.diagonals) << c.data;
    }
}

TEST(ExportCommand, ObjHoldsEveryPointAndPlaneWithItsKind) {
    const std::string dir = make_temp_dir();
    ASSERT_EQ(export_roof(SAMPLES + "BEISPIEL.DAT", dir + "dach.obj").status, SHEET_DONE);
    const std::string obj = read_file(dir + "dach.obj");
    std::istringstream in(obj);
    std::string line;
    int vertices = 0;
    std::vector<std::string> faces, groups;
    while (std::getline(in, line)) {
        if (line.rfind("v ", 0) == 0) ++vertices;
        if (line.rfind("f ", 0) == 0) faces.push_back(line);
        if (line.rfind("g ", 0) == 0) groups.push_back(line);
    }
    EXPECT_EQ(vertices, 6);
    // Every plane as triangles: the base and the two trapezoids two each,
    // the hip ends one each.
    EXPECT_EQ(faces, (std::vector<std::string>{"f 2 1 4", "f 4 3 2", "f 5 1 2", "f 2 6 5", "f 2 3 6", "f 6 3 4",
                                               "f 4 5 6", "f 4 1 5"}));
    EXPECT_EQ(groups.front(), "g Ebene_1 BODEN");
    EXPECT_EQ(groups.back(), "g Ebene_5 DACHFLAECHEN");
    EXPECT_NE(obj.find("v 6.0000 4.0000 5.5000\n"), std::string::npos);
    std::filesystem::remove_all(dir);
}

// An L-shaped roof of two gable wings 8 m wide and 16 m long at 45°, its
// base listed from a corner next to the inner one: a fan of triangles from
// that corner would run through the notch and cover 256 m² instead of 192.
// Points in columns of seven characters, centimetres.
const char* const L_ROOF_192 =
    "TIRK Datensatz Version 1.0\r\nPOINT\r\n"
    "0      0      250    \r\n"
    "1600   0      250    \r\n"
    "1600   800    250    \r\n"
    "800    800    250    \r\n"
    "800    1600   250    \r\n"
    "0      1600   250    \r\n"
    "400    400    650    \r\n"
    "1600   400    650    \r\n"
    "400    1600   650    \r\n"
    "exit\r\n"
    "PLANE\r\n3,2,1,6,5,4\r\n1,2,8,7\r\n3,4,7,8\r\n2,3,8\r\n1,7,9,6\r\n4,5,9,7\r\n5,6,9\r\nexit\r\n";

// The OBJ of an L-roof read back as triangles: each group's triangles face
// the way its kind says (the base down, roof planes up, walls sideways) and
// add up to the closed-form areas: the base the L's area, the roof planes at
// 45° that area times the square root of two, each gable wall half its
// width times its rise.
TEST(ExportCommand, ObjTrianglesCoverEachPlaneOfAnLRoofExactly) {
    const struct {
        const char* title;
        const char* data;  // the data file's text, or null for WINKEL.DAT
        double base;       // m²
        double gable;      // m², each of the two
    } cases[] = {{"L_ROOF_192", L_ROOF_192, 16 * 8 + 8 * 8, 8 * 4 / 2.0},
                 {"WINKEL", nullptr, 12 * 6 + 6 * 10, 6 * 3 / 2.0}};
    for (const auto& c : cases) {
        const std::string dir = make_temp_dir();
        std::string data = L_ROOF;
        if (c.data != nullptr) {
            data = dir + "L192.DAT";
            write_file(data, c.data);
        }
        ASSERT_EQ(export_roof(data, dir + "dach.obj").status, SHEET_DONE) << c.title;
        std::istringstream in(read_file(dir + "dach.obj"));
        std::filesystem::remove_all(dir);
        std::vector<Point> vertices;
        std::map<std::string, double> area;  // by kind
        std::string kind, line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string tag;
            fields >> tag;
            if (tag == "v") {
                Point v;
                fields >> v.x >> v.y >> v.z;
                vertices.push_back(v);
            } else if (tag == "g") {
                std::string name;
                fields >> name >> kind;
            } else if (tag == "f") {
                std::vector<int> corners;
                int number;
                while (fields >> number) corners.push_back(number);
                ASSERT_EQ(corners.size(), 3u) << line;
                const Point& a = vertices.at(corners[0] - 1);
                const Point& b = vertices.at(corners[1] - 1);
                const Point& p = vertices.at(corners[2] - 1);
                const Point u{b.x - a.x, b.y - a.y, b.z - a.z}, w{p.x - a.x, p.y - a.y, p.z - a.z};
                const Point n{u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x};
                const double twice = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
                if (kind == "BODEN") {
                    EXPECT_LT(n.z, -0.99 * twice) << c.title << " " << line;
                }
                if (kind == "DACHFLAECHEN") {
                    EXPECT_GT(n.z, 0.7 * twice) << c.title << " " << line;
                }
                if (kind == "WAENDE") {
                    EXPECT_NEAR(n.z, 0, 1e-9) << c.title << " " << line;
                }
                area[kind] += twice / 2;
            }
        }
        EXPECT_NEAR(area["BODEN"], c.base, 1e-6) << c.title;
        EXPECT_NEAR(area["DACHFLAECHEN"], c.base * std::sqrt(2.0), 1e-6) << c.title;
        EXPECT_NEAR(area["WAENDE"], 2 * c.gable, 1e-6) << c.title;
    }
}

TEST(ExportCommand, TheNameSaysTheFormat) {
    const struct {
        const char* path;
        ExportFormat format;
    } cases[] = {{"dach.dxf", ExportFormat::DXF}, {"/tmp/D.DXF", ExportFormat::DXF}, {"-", ExportFormat::DXF},
                 {"dach.obj", ExportFormat::OBJ}, {"a.b.Obj", ExportFormat::OBJ},    {".obj", ExportFormat::UNKNOWN},
                 {"dach.svg", ExportFormat::UNKNOWN}, {"dachdxf", ExportFormat::UNKNOWN}};
    for (const auto& c : cases) EXPECT_EQ(export_format(c.path), c.format) << c.path;
}

TEST(ExportCommand, NothingIsWrittenWhereItCannotBe) {
    const std::string dir = make_temp_dir();
    write_file(dir + "DACH.DAT", read_file(SAMPLES + "EINFACH.DAT"));
    std::filesystem::create_directory(dir + "ordner.dxf");
    const struct {
        std::string data;
        std::string out;
        const char* reason;
    } cases[] = {
        {dir + "DACH.DAT", dir + "dach.svg", "der Name endet weder auf .dxf noch auf .obj."},
        {dir + "FEHLT.DAT", dir + "dach.dxf", "Datei nicht vorhanden oder nicht lesbar."},
        {dir + "DACH.DAT", dir + "ordner.dxf", "Datei; die Ausgabe ersetzt sie nicht."},
        {dir + "DACH.DAT", dir + "nirgends/dach.obj", "Die Ausgabe kann dort nicht angelegt werden."},
    };
    for (const auto& c : cases) {
        const ExportRun run = export_roof(c.data, c.out);
        EXPECT_EQ(run.status, SHEET_FAILED) << c.out;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    }
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"DACH.DAT", "ordner.dxf"}));
    EXPECT_TRUE(std::filesystem::is_empty(dir + "ordner.dxf"));
    std::filesystem::remove_all(dir);
}

TEST(ExportCommand, AnOldFileIsReplacedWhole) {
    const std::string dir = make_temp_dir();
    write_file(dir + "dach.dxf", std::string(100000, 'x'));
    ASSERT_EQ(export_roof(SAMPLES + "EINFACH.DAT", dir + "dach.dxf").status, SHEET_DONE);
    const std::string dxf = read_file(dir + "dach.dxf");
    EXPECT_EQ(dxf.rfind("0\nSECTION\n", 0), 0u);
    EXPECT_EQ(dxf.substr(dxf.size() - 6), "0\nEOF\n");
    EXPECT_EQ(dxf.find('x'), std::string::npos);
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"dach.dxf"}));
    std::filesystem::remove_all(dir);
}

}  // namespace
