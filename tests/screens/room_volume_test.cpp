// The room volume: base area by the shoelace sum times the entered height,
// reached through the keys of the height and area menu.
#include <gtest/gtest.h>

#include <string>

#include "screens/height_menu.h"
#include "screens/room_volume.h"
#include "support/roof_model.h"
#include "roof/roof_volume.h"
#include "screens/volume_panel.h"
#include "screens/edited_tables.h"

namespace {

const std::string WRONG_NUMBER = "Dachgrundfläche: Falsche Dachnummer.";
const std::string NOT_LEVEL = "Dachgrundfläche: Fläche hat keine einheitliche Höhe.";

// The message field of the message line: 70 characters from column 3.
std::string message_line() { return screen_text(25, 3, 70); }
std::string padded(const std::string& text) { return text + std::string(70 - to_cp437(text).size(), ' '); }

// Types the height and then the base-plane number in the height and area
// menu; the menu is still waiting for its next key when the keys run out.
void enter_height_and_base(const std::string& height, const std::string& base) {
    script(Keys().f(2).text(height).enter().f(1).text(base).enter());
    EXPECT_FALSE(run_until_keys_end(height_area_menu));
}

// A 4 m x 3 m rectangle at Z = 2.5, away from the origin: planes 1 and 2 list
// it counter-clockwise and clockwise as seen from above.
RoofModel rectangle_floor() {
    const double x = 7.25, y = -3.5, z = 2.5;
    RoofModel model;
    model.points = {{x, y, z}, {x + 4, y, z}, {x + 4, y + 3, z}, {x, y + 3, z}};
    model.planes = {{1, 2, 3, 4}, {4, 3, 2, 1}};
    return model;
}

// The two planes close each other's edges and enclose nothing, which the
// roof check names after the room volume.
TEST(RoomVolume, RectangleTimesHeightInBothDirections) {
    for (const char* base : {"1", "2"}) {
        load_model(rectangle_floor());
        enter_height_and_base("2,5", base);
        EXPECT_DOUBLE_EQ(state.room_volume, 4.0 * 3.0 * 2.5) << "base " << base;
        EXPECT_EQ(screen_text(21, 21, 13), "     30.00 m3") << screen_dump();
        EXPECT_DOUBLE_EQ(state.total_volume, state.roof_volume + 30.0);
        EXPECT_EQ(message_line(), padded("Körper ab Ebene 1 umschließt kein Volumen (Ebenen doppelt)."));
    }
}

// The pentagon of a house's cross-section, wall width 6, eaves 2.5 and ridge
// 5.5 high, lying flat at Z = 3 and listed from the ridge on, so that the
// closing pair is a sloping edge.
TEST(RoomVolume, PentagonBaseIncludesTheClosingPair) {
    const double w = 6.0, e = 2.5, h = 3.0, x = 2.0, y = -1.0, z = 3.0;
    RoofModel model;
    model.points = {{x + w / 2, y + e + h, z}, {x, y + e, z}, {x, y, z}, {x + w, y, z}, {x + w, y + e, z}};
    model.planes = {{1, 2, 3, 4, 5}};
    load_model(model);
    enter_height_and_base("1.25", "1");
    EXPECT_DOUBLE_EQ(state.room_volume, (w * e + w * h / 2) * 1.25);
}

TEST(RoomVolume, FirstPointRepeatedAtTheEndLeavesTheArea) {
    RoofModel model = rectangle_floor();
    model.planes[0].push_back(1);
    load_model(model);
    enter_height_and_base("2.5", "1");
    EXPECT_DOUBLE_EQ(state.room_volume, 30.0);
}

TEST(RoomVolume, AnyOddHeightFailsWhereverThePointStands) {
    for (int odd = 0; odd < 4; ++odd) {
        RoofModel model = rectangle_floor();
        model.points.push_back(model.points[static_cast<std::size_t>(odd)]);
        model.points.back().z += 0.01;
        PlaneList tilted = {1, 2, 3, 4};
        tilted[static_cast<std::size_t>(odd)] = 5;
        model.planes.push_back(tilted);
        load_model(model);
        enter_height_and_base("2.5", "1");
        ASSERT_DOUBLE_EQ(state.room_volume, 30.0);
        script(Keys().f(1).text("3").enter());
        run_until_keys_end(height_area_menu);
        EXPECT_EQ(state.room_volume, 0.0) << "odd point at " << odd;
        EXPECT_EQ(screen_text(21, 21, 13), "      0.00 m3");
        EXPECT_EQ(message_line(), padded(NOT_LEVEL)) << "odd point at " << odd;
        EXPECT_EQ(screen_text(11, 30, 3), "  3");
    }
}

TEST(RoomVolume, BaseNumberOutsideThePlaneTable) {
    struct Case {
        const char* keys;
        const char* field;
    };
    for (Case c : {Case{"", "  0"}, Case{"3", "  3"}, Case{"999", "999"}}) {
        load_model(rectangle_floor());
        enter_height_and_base("2.5", "1");
        ASSERT_DOUBLE_EQ(state.room_volume, 30.0);
        script(Keys().f(1).text(c.keys).enter());
        run_until_keys_end(height_area_menu);
        EXPECT_EQ(state.room_volume, 0.0) << c.keys;
        EXPECT_EQ(screen_text(11, 30, 3), c.field);
        EXPECT_EQ(screen_text(21, 21, 13), "      0.00 m3");
        EXPECT_EQ(message_line(), padded(WRONG_NUMBER)) << c.keys;
    }
}

TEST(RoomVolume, ErrorReplacesTheEmptyPlaneWarning) {
    RoofModel model = rectangle_floor();
    model.planes.push_back(PlaneList{});
    load_model(model);
    enter_height_and_base("2.5", "1");
    EXPECT_EQ(message_line(), padded("Es sind keine Punkte vorhanden!"));
    script(Keys().f(1).text("0").enter());
    run_until_keys_end(height_area_menu);
    EXPECT_EQ(message_line(), padded(WRONG_NUMBER));
}

// Bases without a polygon to measure count as planes without area.
// The room volume raises no message of its own; what the line shows is the
// roof's: the empty plane's warning, or what the roof check finds in plane 3.
TEST(RoomVolume, BasesWithoutAreaGiveZeroWithoutMessage) {
    struct Case {
        const char* name;
        PlaneList list;
        const char* message;
    };
    for (const Case& c : {Case{"one point", {2}, "Ebene 3 hat weniger als 3 Punkte."},
                          Case{"two points", {2, 3}, "Ebene 3 hat weniger als 3 Punkte."},
                          Case{"empty", {}, "Es sind keine Punkte vorhanden!"},
                          Case{"deleted point", {1, 2, 3, 4, 5}, "Ebene 3: Punkt P5 existiert nicht."},
                          Case{"never there", {1, 2, 60, 4}, "Ebene 3: Punkt P60 existiert nicht."}}) {
        RoofModel model = rectangle_floor();
        model.points.push_back({0, 0, 2.5});
        model.planes.push_back(c.list);
        load_model(model);
        state.current_point = 5;
        delete_point();
        enter_height_and_base("2.5", "1");
        ASSERT_DOUBLE_EQ(state.room_volume, 30.0);
        script(Keys().f(1).text("3").enter());
        run_until_keys_end(height_area_menu);
        EXPECT_EQ(state.room_volume, 0.0) << c.name;
        EXPECT_EQ(message_line(), padded(c.message)) << c.name;
    }
}

TEST(RoomVolume, StaysAsComputedWhileTheRoofIsEdited) {
    RoofModel model = box(4, 3, 2);
    load_model(model);
    state.base_height = 2.0;
    state.base_plane = 5;  // the floor of the box
    compute_room_volume();
    ASSERT_DOUBLE_EQ(state.room_volume, 24.0);
    ASSERT_NEAR(state.roof_volume, 24.0, 1e-12);
    for (int i = 5; i <= 8; ++i) state.roof.points[i]->z = 3.0;  // the roof goes up by one metre
    show_volumes();
    EXPECT_NEAR(state.roof_volume, 36.0, 1e-12);
    EXPECT_DOUBLE_EQ(state.room_volume, 24.0);
    EXPECT_EQ(screen_text(21, 38, 14), "      60.00 m3");
}

}  // namespace
