// The volume panel: the roof volume, the room volume and their sum in the
// frame of the main screen, and the message that comes with them.
#include "screens/volume_panel.h"

#include "roof/roof_check.h"
#include "roof/roof_check_text.h"
#include "roof/roof_check_text.h"
#include "roof/roof_volume.h"
#include "ui/program_state.h"
#include "platform/text.h"
#include "platform/text_screen.h"
#include "ui/message_line.h"
#include "ui/screen.h"
#include "ui/screen_layout.h"

namespace {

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

void compute_roof_volume() {
    const RoofVolume roof = roof_volume(state.roof);
    state.roof_volume = roof.volume;
    if (roof.empty_plane) copy_text(state.message_text, EMPTY_PLANE_WARNING);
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
        roof_check_message(check_roof(state.roof), finding);
        copy_text(state.message_text, finding);
    }
    show_message(MSG_NORMAL, state.message_text);
}
