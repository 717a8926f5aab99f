// Building the edited point and plane tables directly for the tests of the
// screens over the roof.
#pragma once

#include "ui/program_state.h"
#include "screens/edited_tables.h"
#include "roof/roof_shapes.h"
#include "support/tirk_harness.h"
#include "ui/screen.h"

// A fresh program on the fixed screen, with these points and planes in the
// tables, added the way the loader adds them; no message pending.
inline void load_model(const RoofModel& model) {
    start_fresh();
    draw_main_screen();
    for (const Point& p : model.points) {
        next_point();
        *state.roof.points[state.current_point] = p;
    }
    for (const PlaneList& list : model.planes) {
        next_plane();
        Plane& plane = *state.roof.planes[state.current_plane];
        std::copy(list.begin(), list.end(), plane.point_list);
        plane.point_list[list.size()] = 0;
    }
    state.message_text[0] = '\0';
}
