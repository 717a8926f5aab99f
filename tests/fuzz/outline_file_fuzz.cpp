// The outline reader and the roof worked out from what it read, on any
// bytes. An outline the reader accepts is sound (3 to 99 corners in whole
// centimetres within the data file's range, a side for each, pitches
// between 0 and 90 degrees, at least one side that is no gable) and reads
// back the same when written out again; a refusal names a line of the file
// and has its text. The roof over an accepted outline passes the roof check,
// and its data file reads back into the same tables; a roof that cannot be
// made is a refusal with its reason. Never a crash or a hang.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "commands/command_support.h"
#include "fuzz/fuzz_support.h"
#include "roof/outline_file.h"
#include "roof/outline_properties.h"
#include "roof/outline_roof.h"
#include "roof/roof_check.h"
#include "roof/roof_file.h"

namespace {

bool whole_centimetres(double metres) {
    const double centimetres = metres * 100.0;
    return std::fabs(centimetres - std::round(centimetres)) < 1e-6 && centimetres >= -32768.0 &&
           centimetres <= 32767.0;
}

void check_sound(const OutlineRead& read) {
    const Outline& outline = read.outline;
    const std::size_t n = outline.corners.size();
    if (n < 3 || n > 99) finding("an outline of fewer than 3 or more than 99 corners");
    if (outline.sides.size() != n || read.corner_lines.size() != n) finding("not one side and line per corner");
    if (!whole_centimetres(outline.eave_height)) finding("eaves not in whole centimetres within range");
    bool any_roof = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (!whole_centimetres(outline.corners[i].x) || !whole_centimetres(outline.corners[i].y))
            finding("a corner not in whole centimetres within range");
        const OutlineSide& side = outline.sides[i];
        if (side.kind != SIDE_GABLE && !(side.pitch_degrees > 0.0 && side.pitch_degrees < 90.0))
            finding("a pitch out of range");
        if (side.kind == SIDE_HALF_HIP && !(side.half_hip_height >= 0.01 && whole_centimetres(side.half_hip_height)))
            finding("a half-hip without its height");
        any_roof = any_roof || side.kind != SIDE_GABLE;
        for (std::size_t j = 0; j < i; ++j)
            if (outline.corners[i].x == outline.corners[j].x && outline.corners[i].y == outline.corners[j].y)
                finding("a corner twice");
    }
    if (!any_roof) finding("an outline of gables only");
}

bool same_outline(const Outline& a, const Outline& b) {
    if (a.eave_height != b.eave_height || a.corners.size() != b.corners.size()) return false;
    for (std::size_t i = 0; i < a.corners.size(); ++i) {
        const OutlineSide &p = a.sides[i], &q = b.sides[i];
        if (a.corners[i].x != b.corners[i].x || a.corners[i].y != b.corners[i].y || p.kind != q.kind ||
            p.half_hip_height != q.half_hip_height || (p.kind != SIDE_GABLE && p.pitch_degrees != q.pitch_degrees))
            return false;
    }
    return true;
}

// The tables as the data file holds them: points in hundredths, point lists.
std::vector<std::vector<int>> table_image(const RoofTables& roof) {
    std::vector<std::vector<int>> image;
    for (int i = 1; i <= roof.point_count; ++i) {
        const Point& p = *roof.points[i];
        image.push_back({static_cast<int>(std::lround(p.x * 100)), static_cast<int>(std::lround(p.y * 100)),
                         static_cast<int>(std::lround(p.z * 100))});
    }
    for (int i = 1; i <= roof.plane_count; ++i)
        image.emplace_back(roof.planes[i]->point_list, roof.planes[i]->point_list + point_list_length(*roof.planes[i]));
    return image;
}

// The roof over the outline: checked, written as a data file and read back.
void check_roof_of(const Outline& outline) {
    OwnedRoof built;
    const OutlineRoofResult result = build_outline_roof(outline, built.roof);
    if (result.problem != OUTLINE_ROOF_BUILT) {
        if (result.reason.empty()) finding("a roof refused without its reason");
        if (built.roof.point_count != 0 || built.roof.plane_count != 0) finding("a refused roof left tables behind");
        return;
    }
    if (!check_roof(built.roof).empty()) finding("a roof from an outline that the roof check finds fault with");
    if (first_point_out_of_range(built.roof) != 0) finding("a roof point beyond the data file's range");
    const std::string& dir = scratch_dir();
    const std::string path = dir + "DACH.DAT";
    GuardedWrites guard(WriteGuard::ABORT_OUTSIDE, dir);
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) finding("the scratch data file cannot be written");
    write_roof(file, built.roof, false);
    std::fclose(file);
    OwnedRoof loaded;
    int16_t point = 0, plane = 0;
    const RoofFileRead read = read_roof_file(path.c_str(), loaded.roof, point, plane);
    if (read.result != DATA_FILE_READ || !read.as_in_file || !read.cut_planes.empty())
        finding("the data file of a roof from an outline does not read back as written");
    if (table_image(loaded.roof) != table_image(built.roof)) finding("the data file reads back into other tables");
}

int line_count(const std::string& text) {
    int lines = 1;
    for (char c : text) lines += c == '\n';
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    allow_fuzzer_findings(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const OutlineRead read = read_outline_text(text);
    if (!read.read) {
        if (read.problem.line < 1 || read.problem.line > line_count(text))
            finding("a refusal naming no line of the file");
        if (outline_problem_text(read.problem).empty()) finding("a refusal without its text");
        return 0;
    }
    check_sound(read);
    const OutlineRead again = read_outline_text(outline_test::outline_text(read.outline));
    if (!again.read) finding("an outline written out again is refused", outline_problem_text(again.problem));
    if (!same_outline(again.outline, read.outline)) finding("an outline written out again reads otherwise");
    check_roof_of(read.outline);
    return 0;
}
