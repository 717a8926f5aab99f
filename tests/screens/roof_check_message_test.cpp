// What the message line says of a spoiled roof: after VOLUMEN (F4) in the
// main menu, with the data set loaded from its file, and after a room-volume
// calculation, for one spoiled case of each kind.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "screens/height_menu.h"
#include "support/roof_model.h"
#include "roof/roof_volume.h"
#include "screens/volume_panel.h"

namespace {

std::string message_line() { return screen_text(25, 3, 70); }
std::string padded(const std::string& text) { return text + std::string(70 - to_cp437(text).size(), ' '); }

RoofModel cube_with(void (*spoil)(RoofModel&)) {
    RoofModel cube = box(4, 3, 2);
    spoil(cube);
    return cube;
}

struct SpoiledCase {
    const char* name;
    RoofModel model;
    const char* message;
};
void PrintTo(const SpoiledCase& c, std::ostream* os) { *os << c.name; }

// Planes 1 to 4 are the walls, 5 the floor and 6 the top of the box. A
// corner of the top lifted by half a metre stays in its two walls, which
// stay flat; the top is named by that corner, half a metre off the plane of
// the other three.
std::vector<SpoiledCase> spoiled_cases() {
    return {
        {"too_few_points", cube_with([](RoofModel& m) { m.planes.push_back({1, 2}); }),
         "Ebene 7 hat weniger als 3 Punkte."},
        {"plane_left_out", cube_with([](RoofModel& m) { m.planes.erase(m.planes.begin() + 2); }),
         "Dach offen: Kante P3-P7 nur in Ebene 2 (4 offene Kanten)."},
        {"edge_of_four_planes", boxes_corner_to_corner(4, 3, 2), "Kante P3-P7 gehört zu 4 Ebenen (2, 3, 7, ...)."},
        {"plane_reversed", cube_with([](RoofModel& m) { m.planes[5] = {8, 7, 6, 5}; }),
         "Ebene 6 verkehrt herum (gegen Ebene 1 an Kante P6-P5)."},
        {"point_lifted", cube_with([](RoofModel& m) { m.points[6].z += 0.5; }),
         "Ebene 6 ist nicht eben: P7 liegt 50 cm daneben."},
        {"all_clockwise", reversed(box(4, 3, 2)), "Alle Ebenen im Uhrzeigersinn angegeben: Volumen negativ."},
    };
}

class MessageAfterVolume : public testing::TestWithParam<SpoiledCase> {};

TEST_P(MessageAfterVolume, NamesTheFindingAfterF4) {
    const std::string dir = make_temp_dir();
    std::ofstream(dir + "DACH.DAT", std::ios::binary) << data_file_text(GetParam().model);
    run_tirk_with(Keys().f(6).f(2).text("DACH").enter().esc().f(4), dir);
    ASSERT_EQ(state.roof.plane_count, static_cast<int16_t>(GetParam().model.planes.size())) << screen_dump();
    EXPECT_EQ(message_line(), padded(GetParam().message)) << screen_dump();
}

// The floor (plane 5, level in every case) as base plane, 2.5 m high.
TEST_P(MessageAfterVolume, NamesTheFindingAfterARoomVolume) {
    load_model(GetParam().model);
    script(Keys().f(2).text("2.5").enter().f(1).text("5").enter());
    run_until_keys_end(height_area_menu);
    EXPECT_DOUBLE_EQ(state.room_volume, 4.0 * 3.0 * 2.5);
    EXPECT_EQ(message_line(), padded(GetParam().message)) << screen_dump();
}

INSTANTIATE_TEST_SUITE_P(Spoiled, MessageAfterVolume, testing::ValuesIn(spoiled_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A point deleted after the planes were typed: the lists keep its number.
TEST(MessageAfterVolume, NamesANumberWithoutPointAfterF4) {
    RoofModel model = box(4, 3, 2);
    model.points.push_back({9, 9, 9});
    model.planes.push_back({8, 7, 9});
    const std::string dir = make_temp_dir();
    std::ofstream(dir + "DACH.DAT", std::ios::binary) << data_file_text(model);
    // The point editor deletes point 1; the numbers of the others move down.
    run_tirk_with(Keys().f(6).f(2).text("DACH").enter().esc().f(1).f(3).esc().f(4), dir);
    ASSERT_EQ(state.roof.point_count, 8) << screen_dump();
    EXPECT_EQ(message_line(), padded("Ebene 7: Punkt P9 existiert nicht.")) << screen_dump();
}

TEST(MessageAfterVolume, NamesANumberWithoutPointAfterARoomVolume) {
    RoofModel model = box(4, 3, 2);
    model.points.push_back({9, 9, 9});
    model.planes.push_back({8, 7, 9});
    load_model(model);
    state.current_point = 9;
    delete_point();
    ASSERT_EQ(state.roof.point_count, 8);
    script(Keys().f(2).text("2.5").enter().f(1).text("5").enter());
    run_until_keys_end(height_area_menu);
    EXPECT_DOUBLE_EQ(state.room_volume, 4.0 * 3.0 * 2.5);
    EXPECT_EQ(message_line(), padded("Ebene 7: Punkt P9 existiert nicht.")) << screen_dump();
}

// A message of the room volume, and the warning of an empty plane, keep
// their place before any finding.
TEST(MessageAfterVolume, OtherMessagesComeFirst) {
    RoofModel open_box = box(4, 3, 2);
    open_box.planes.pop_back();
    load_model(open_box);
    script(Keys().f(2).text("2.5").enter().f(1).text("9").enter());
    run_until_keys_end(height_area_menu);
    EXPECT_EQ(message_line(), padded("Dachgrundfläche: Falsche Dachnummer.")) << screen_dump();

    open_box.planes.push_back({});
    load_model(open_box);
    show_volumes();
    EXPECT_EQ(message_line(), padded("Es sind keine Punkte vorhanden!")) << screen_dump();
}

}  // namespace
