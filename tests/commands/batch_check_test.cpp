// The roof check of data files from the command line, in-process: what it
// writes for each file and the exit status over all of them.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "commands/batch_check.h"
#include "support/roof_model.h"
#include "support/storage_test_support.h"
#include "support/console_locale.h"

namespace {

const std::string SAMPLES = std::string(TIRK_SOURCE_DIR) + "/data/";

struct BatchResult {
    int status;
    std::string out;
    std::string err;
};

BatchResult check(const std::vector<std::string>& paths) {
    std::vector<const char*> names;
    for (const std::string& path : paths) names.push_back(path.c_str());
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ConsoleLocale utf8;
    const int status = check_data_files(names, out, err);
    return BatchResult{status, stream_contents(out), stream_contents(err)};
}

// A data file written into a fresh directory; returns its path.
std::string data_file(const std::string& name, const std::string& bytes) {
    const std::string path = make_temp_dir() + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

RoofModel open_box() {
    RoofModel model = box(4, 3, 2);
    model.planes.erase(model.planes.begin() + 2);
    return model;
}

TEST(BatchCheck, TheSamplesHaveNoFinding) {
    const BatchResult r = check({SAMPLES + "EINFACH.DAT", SAMPLES + "BEISPIEL.DAT"});
    EXPECT_EQ(r.status, CHECK_ALL_SOUND);
    EXPECT_EQ(r.out, SAMPLES + "EINFACH.DAT: DACH-VOLUMEN      72.00 m3\n" + SAMPLES +
                         "BEISPIEL.DAT: DACH-VOLUMEN      88.00 m3\n");
    EXPECT_EQ(r.err, "");
}

TEST(BatchCheck, EveryFindingOfASpoiledFileIsPrintedIndented) {
    const std::string spoiled = data_file("OFFEN.DAT", data_file_text(open_box()));
    const BatchResult r = check({SAMPLES + "EINFACH.DAT", spoiled});
    EXPECT_EQ(r.status, CHECK_FOUND);
    EXPECT_EQ(r.out, SAMPLES + "EINFACH.DAT: DACH-VOLUMEN      72.00 m3\n" + spoiled +
                         ": DACH-VOLUMEN      16.00 m3\n"
                         "  Dach offen: Kante P3-P7 nur in Ebene 2.\n"
                         "  Dach offen: Kante P8-P4 nur in Ebene 3.\n"
                         "  Dach offen: Kante P4-P3 nur in Ebene 4.\n"
                         "  Dach offen: Kante P7-P8 nur in Ebene 5.\n");
    EXPECT_EQ(r.err, "");
}

// Umlauts come out in UTF-8, and the warning of an empty plane is shown
// as on the screen but is no finding.
TEST(BatchCheck, WritesUtf8AndTheWarningOfAnEmptyPlane) {
    RoofModel model = boxes_corner_to_corner(1, 1, 1);
    model.planes.push_back({});
    const BatchResult r = check({data_file("ZWEI.DAT", data_file_text(model))});
    EXPECT_EQ(r.status, CHECK_FOUND);
    EXPECT_NE(r.out.find("\n  Es sind keine Punkte vorhanden!\n  Kante P3-P7 gehört zu 4 Ebenen (2, 3, 7, ...).\n"),
              std::string::npos)
        << r.out;
}

// A plane line longer than the 48 characters of a plane text, and a point
// number 0 in a line (1,4,0,3,2, a slip for 10): the reader passes over
// what the text cannot hold, and the check notes it and counts it.
TEST(BatchCheck, APlaneLineCutAt48CharactersOrAZeroIsNoted) {
    struct Case {
        const char* line;
        const char* note;
    };
    const Case cases[] = {
        {"1,2,6,5,1,2,6,5,1,2,6,5,1,2,6,5,1,2,6,5,1,2,6,5,1", "  Ebene 2: Zeile nach 48 Zeichen abgeschnitten.\n"},
        {"1,2,0,6,5", "  Ebene 2: Punktnummer 0 übergangen.\n"},
        {"1,2,6,5,00", "  Ebene 2: Punktnummer 0 übergangen.\n"},
    };
    for (const Case& c : cases) {
        std::string text = read_file(SAMPLES + "EINFACH.DAT");
        text.replace(text.find("1,2,6,5"), 7, c.line);
        const BatchResult r = check({data_file("LANG.DAT", text)});
        EXPECT_EQ(r.status, CHECK_FOUND) << c.line;
        EXPECT_EQ(r.out.find(c.note), r.out.find('\n') + 1) << r.out;
    }
    std::string sound = read_file(SAMPLES + "EINFACH.DAT");
    sound.replace(sound.find("1,2,6,5"), 7, "1,2,,6,5");  // an empty number is no 0
    EXPECT_EQ(check({data_file("LEERSTELLE.DAT", sound)}).status, CHECK_ALL_SOUND);
}

// Points and only an empty plane, points and no plane, a header alone and
// an empty file: no plane has points, which is a finding; the warning of an
// empty plane alone is none.
TEST(BatchCheck, ADataSetWithoutPlanesOfPointsIsAFinding) {
    const std::string header = "TIRK Datensatz Version 1.0\r\n";
    const std::string cases[] = {data_file_text(RoofModel{box(1, 1, 1).points, {{}}}),
                                 data_file_text(RoofModel{box(1, 1, 1).points, {}}), header, ""};
    for (const std::string& text : cases) {
        const BatchResult r = check({data_file("LEER.DAT", text)});
        EXPECT_EQ(r.status, CHECK_FOUND) << text;
        EXPECT_NE(r.out.find("\n  Keine Dachebenen vorhanden.\n"), std::string::npos) << r.out;
    }
    RoofModel with_empty_plane = box(1, 1, 1);
    with_empty_plane.planes.push_back({});
    const BatchResult r = check({data_file("FAST.DAT", data_file_text(with_empty_plane))});
    EXPECT_EQ(r.status, CHECK_ALL_SOUND) << r.out;
    EXPECT_NE(r.out.find("\n  Es sind keine Punkte vorhanden!\n"), std::string::npos) << r.out;
}

// A plane line naming a point the file has not (P7 typed for P1) is cut by
// the reader as a load cuts it; the check names the plane and the number,
// which the check of the cut tables alone could not, and counts it.
TEST(BatchCheck, APlaneLineCutAtAMissingPointIsNamedAndCounts) {
    std::string text = read_file(SAMPLES + "EINFACH.DAT");
    text.replace(text.find("1,5,4"), 5, "7,5,4");
    const BatchResult r = check({data_file("FALSCH.DAT", text)});
    EXPECT_EQ(r.status, CHECK_FOUND);
    EXPECT_EQ(r.out.find("  Ebene 4: P7 : Punkt existiert nicht!\n"), r.out.find('\n') + 1)
        << "the note stands right below the volume line\n" << r.out;
    std::string cut_later = read_file(SAMPLES + "EINFACH.DAT");
    cut_later.replace(cut_later.find("2,3,6"), 5, "2,3,60");
    EXPECT_NE(check({data_file("SPAETER.DAT", cut_later)}).out.find("  Ebene 5: P60 : Punkt existiert nicht!\n"),
              std::string::npos)
        << "a plane cut after its first numbers";
}

TEST(BatchCheck, AFileThatCannotBeReadIsNamedWithItsReasonAndGivesTwo) {
    const std::string wrong_header = data_file("ALT.DAT", "TIRK Datensatz Version 1.1\r\nPOINT\r\nexit\r\n");
    const std::string missing = make_temp_dir() + "FEHLT.DAT";
    const std::string spoiled = data_file("OFFEN.DAT", data_file_text(open_box()));
    const BatchResult r = check({missing, spoiled, wrong_header, SAMPLES});
    EXPECT_EQ(r.status, CHECK_FILE_UNREADABLE);
    EXPECT_EQ(r.err, "TIRK: " + missing + ": Datei nicht vorhanden oder nicht lesbar.\n" + "TIRK: " +
                         wrong_header + ": keine TIRK-Datendatei (die erste Zeile ist falsch).\n" + "TIRK: " +
                         SAMPLES + ": ist ein Verzeichnis, keine Datendatei.\n");
    EXPECT_EQ(r.out.rfind(spoiled + ": DACH-VOLUMEN      16.00 m3\n", 0), 0u) << r.out;
}

// A short file after a long one reads as it reads alone: left standing,
// the long one's sixth plane would be a second top on the open box.
TEST(BatchCheck, EachFileStartsFromEmptyTables) {
    const std::string closed = data_file("ZU.DAT", data_file_text(box(4, 3, 2)));
    const std::string open = data_file("OFFEN.DAT", data_file_text(open_box()));
    const BatchResult both = check({closed, open});
    EXPECT_EQ(both.status, CHECK_FOUND);
    EXPECT_EQ(both.out, check({closed}).out + check({open}).out);
}

// The check reads every file into tables of its own: the tables being
// edited, and the pending message, stay as they were.
TEST(BatchCheck, LeavesTheEditedTablesAlone) {
    load_model(box(2, 2, 2));
    const Point* first = state.roof.points[1];
    copy_text(state.message_text, "pending");
    const BatchResult result = check({SAMPLES + "BEISPIEL.DAT", data_file("OFFEN.DAT", data_file_text(open_box()))});
    EXPECT_EQ(result.status, CHECK_FOUND) << result.out;
    EXPECT_EQ(state.roof.point_count, 8);
    EXPECT_EQ(state.roof.plane_count, 6);
    EXPECT_EQ(state.roof.points[1], first);
    EXPECT_EQ(state.roof.points[8]->z, 2.0);
    EXPECT_STREQ(state.message_text, "pending");
}

}  // namespace
