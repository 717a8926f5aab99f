// The roof volume: every plane is a fan of triangles from its first point,
// and each triangle adds the signed volume of the tetrahedron it forms with
// the origin. Over a closed surface these add up to the enclosed volume,
// positive when the planes are listed counter-clockwise as seen from outside.
#include "calc/roof_volume.h"

#include "calc/roof_check.h"

#include "core/program_state.h"
#include "core/text.h"
#include "platform/text_screen.h"
#include "ui/message_line.h"
#include "ui/screen.h"
#include "ui/screen_layout.h"

namespace {

// Adds the triangles (first, j, j + 1) of one plane to the running sum. A
// triangle that names a missing point is left out, so the fan ends at the
// list's terminator and skips numbers of deleted points.
void add_plane_fan(const RoofTables& tables, const Plane& plane, double& sum, bool& empty_plane) {
    const int16_t* list = plane.point_list;
    if (list[0] == 0) {
        empty_plane = true;
        return;
    }
    const Point* apex = table_point(tables, list[0]);
    if (apex == nullptr) return;
    for (int j = 1; j + 1 < POINT_LIST_SIZE && list[j] != 0; ++j) {
        const Point* middle = table_point(tables, list[j]);
        const Point* last = table_point(tables, list[j + 1]);
        if (middle == nullptr || last == nullptr) continue;
        sum = sum + triple_product(*apex, *middle, *last);
    }
}

// One field of the volume panel and the columns up to the next one, which a
// value too long for the field runs into.
struct VolumeField {
    ScreenPos pos;
    int16_t width;     // characters of a value that fits
    int16_t slot_end;  // last column a longer value can have covered
};

// Blanks as wide as a roof volume cover a value that fits. Behind the field
// the unit and the gap to the next field are written again, so that no digit
// of an earlier, longer value is left standing next to the new one.
void write_volume_field(const VolumeField& field, double value) {
    const int16_t row = field.pos.row;
    set_text_position(row, field.pos.column);
    write_formatted("%*s", layout.volume_width, "");
    set_text_position(row, field.pos.column + field.width);
    write_formatted("%-*s", field.slot_end - field.pos.column - field.width + 1, " m3");
    set_text_position(row, field.pos.column);
    write_formatted("% *.2lf", field.width, value);
}

}  // namespace

// The rule of Sarrus, each product and the sum formed strictly left to right.
double triple_product(const Point& a, const Point& b, const Point& c) {
    const double t1 = a.x * b.y * c.z;
    const double t2 = a.y * b.z * c.x;
    const double t3 = a.z * b.x * c.y;
    const double t4 = c.x * b.y * a.z;
    const double t5 = c.y * b.z * a.x;
    const double t6 = c.z * b.x * a.y;
    return t1 + t2 + t3 - t4 - t5 - t6;
}

double roof_volume_of(const RoofTables& tables, bool* empty_plane) {
    double sum = 0.0;
    bool empty = false;
    for (int16_t i = 1; i <= tables.plane_count; ++i) add_plane_fan(tables, *tables.planes[i], sum, empty);
    if (empty_plane != nullptr) *empty_plane = empty;
    return sum / 6.0;
}

void compute_roof_volume() {
    bool empty_plane = false;
    state.roof_volume = roof_volume_of(current_tables(), &empty_plane);
    if (empty_plane) copy_text(state.message_text, "Es sind keine Punkte vorhanden!");
}

void write_volume_panel() {
    state.total_volume = state.roof_volume + state.room_volume;
    const int16_t frame_inner_end = static_cast<int16_t>(layout.main_frame.column + layout.main_frame.width);
    const VolumeField roof{layout.roof_volume_pos, layout.volume_width,
                           static_cast<int16_t>(layout.room_volume_pos.column - 1)};
    const VolumeField room{layout.room_volume_pos, layout.volume_width,
                           static_cast<int16_t>(layout.total_volume_pos.column - 1)};
    const VolumeField total{layout.total_volume_pos, layout.total_volume_width, frame_inner_end};
    use_normal_colours();
    write_volume_field(roof, state.roof_volume);
    write_volume_field(room, state.room_volume);
    write_volume_field(total, state.total_volume);
}

void show_volumes() {
    compute_roof_volume();
    write_volume_panel();
    // A pending message, such as that of an empty plane, keeps its place; else
    // the line tells what makes the roof volume not the volume of the roof.
    if (state.message_text[0] == '\0') {
        char finding[FINDING_TEXT_SIZE];
        roof_check_message(check_roof(), finding);
        copy_text(state.message_text, finding);
    }
    show_message(MSG_NORMAL, state.message_text);
}
