// Inputs of the sheet for the tests: the shipped samples read with the
// program's own loader, solids built in the tables, and the largest data set
// the tables hold.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "support/roof_model.h"
#include "roof/outline_file.h"
#include "roof/outline_roof.h"
#include "page/page.h"
#include "sheet/sheet_input.h"
#include "sheet/sheet_source.h"
#include "screens/data_file.h"
#include "support/tirk_harness.h"
#include "ui/screen.h"

inline const std::string SAMPLE_DIR = std::string(TIRK_SOURCE_DIR) + "/data/";

// The L-shaped roof of two gable wings, 12 x 16 m, of the sheet tests.
inline const std::string L_ROOF_DIR = std::string(TIRK_SOURCE_DIR) + "/tests/sheet/";

inline SheetInput sample_sheet(const char* name, const std::string& dir = SAMPLE_DIR) {
    start_fresh(dir);
    draw_main_screen();
    load_data_file(name);
    SheetInput input = sheet_input_from_tables(state.roof);
    input.title = {name, "22.12.2026", "TIRK Version 1.0 Dach"};
    return input;
}

inline SheetInput model_sheet(const RoofModel& model) {
    load_model(model);
    return sheet_input_from_tables(state.roof);
}

// The roof worked out from an outline file's text, as `tirk --roof` builds it.
inline SheetInput outline_sheet(const char* text) {
    const OutlineRead read = read_outline_text(text);
    EXPECT_TRUE(read.read);
    start_fresh(SAMPLE_DIR);
    EXPECT_EQ(build_outline_roof(read.outline, state.roof).problem, OUTLINE_ROOF_BUILT);
    return sheet_input_from_tables(state.roof);
}

// The L of two wings 6 m wide, 12 m along X and 16 m along Y, and the T of a
// bar 16 x 6 m along the north (Y 8 to 14) on a stem 6 m wide from X = 5 m
// down to Y = 0, all sides at 45 degrees; the L as doc/winkel-umriss.txt has
// it, with a half-hip at its east end and a gable at its north end.
inline const char L_OUTLINE[] = "Traufhöhe 2,50\nNeigung 45\n0 0\n12 0\n12 6\n6 6\n6 16\n0 16\n";
inline const char L_HALF_HIP_OUTLINE[] =
    "Traufhöhe 2,50\nNeigung 45\n0 0\n12 0 Krüppelwalm 1,50 60\n12 6\n6 6\n6 16 Giebel\n0 16\n";
inline const char T_OUTLINE[] = "Neigung 45\n0 8\n5 8\n5 0\n11 0\n11 8\n16 8\n16 14\n0 14\n";

// 99 points and 299 planes, each plane's text as many point numbers as 48
// characters hold.
inline SheetInput largest_sheet() {
    SheetInput input{};
    for (int i = 0; i < MAX_POINTS; ++i) input.points.push_back(Point{(i % 10) * 3.0, (i / 10) * 2.5, (i % 7) * 0.5});
    for (int16_t number = 1; number <= MAX_PLANES; ++number) {
        SheetPlane plane{number, "", {}};
        for (int16_t p = static_cast<int16_t>(number % MAX_POINTS + 1);; p = static_cast<int16_t>(p % MAX_POINTS + 1)) {
            const std::string more = (plane.text.empty() ? "" : ",") + std::to_string(p);
            if (plane.text.size() + more.size() > PLANE_TEXT_MAX) break;
            plane.text += more;
            plane.points.push_back(p);
        }
        input.planes.push_back(plane);
    }
    input.title = {"GROSS", "22.12.2026", "TIRK Version 1.0 Dach"};
    return input;
}

// The largest data set as a roof model, and as a data file.
inline RoofModel largest_model() {
    const SheetInput input = largest_sheet();
    RoofModel model{input.points, {}};
    for (const SheetPlane& plane : input.planes) model.planes.push_back(PlaneList(plane.points.begin(), plane.points.end()));
    return model;
}

inline std::string largest_data_file() { return data_file_text(largest_model()); }

// The largest data set as the sheet command reads it from its file: with
// the roof check's findings, hundreds of them, as its planes do not close.
inline SheetInput checked_largest_sheet() { return model_sheet(largest_model()); }

// Whether a rectangle lies within another, and whether two share more than
// an edge, to a nanometre.
inline bool rect_inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 1e-9 && inner.y >= outer.y - 1e-9 && inner.x + inner.width <= outer.x + outer.width + 1e-9 &&
           inner.y + inner.height <= outer.y + outer.height + 1e-9;
}

inline bool rects_overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width - 1e-9 && b.x < a.x + a.width - 1e-9 && a.y < b.y + b.height - 1e-9 &&
           b.y < a.y + a.height - 1e-9;
}

// How often `part` occurs in `text`, not overlapping.
inline int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}
