// The roof worked out from an outline, proven by what any correct roof over
// the outline must satisfy (outline_properties.h): over standard shapes,
// each also typed clockwise, and over a generated family of outlines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>

#include "roof/outline_properties.h"
#include "roof/outline_roof.h"
#include "roof/quantities.h"
#include "roof/roof_volume.h"
#include "roof/table_steps.h"

namespace {

using namespace outline_test;

// The tables of a roof built from an outline, given back when they go.
struct BuiltRoof {
    RoofTables roof{};
    OutlineRoofResult result;
    explicit BuiltRoof(const Outline& outline) : result(build_outline_roof(outline, roof)) {}
    BuiltRoof(const BuiltRoof&) = delete;
    BuiltRoof& operator=(const BuiltRoof&) = delete;
    ~BuiltRoof() { release_roof(roof); }
};

Outline clockwise(Outline outline) {
    // Corner i of the turned outline is corner n - 1 - i; the side from it
    // runs back along the side that ended there.
    const std::size_t n = outline.corners.size();
    Outline turned{{}, {}, outline.eave_height};
    for (std::size_t i = 0; i < n; ++i) {
        turned.corners.push_back(outline.corners[n - 1 - i]);
        turned.sides.push_back(outline.sides[(2 * n - 2 - i) % n]);
    }
    return turned;
}

std::string faults_text(const std::vector<std::string>& faults) {
    std::string text;
    for (std::size_t i = 0; i < faults.size() && i < 8; ++i) text += "  " + faults[i] + "\n";
    return text;
}

double edge_sum(const Takeoff& t, EdgeKind kind) { return t.edge_sums[kind]; }

// The take-off sums its lines as printed, each to the centimetre: a sum of
// four lines lies within four half centimetres of the exact length.
constexpr double FOUR_LINES = 4 * 0.005 + 1e-9;

TEST(OutlineRoof, EinfachFromItsOutline) {
    BuiltRoof built(outline_from_text("0 0 / 8 0 Giebel / 8 6 / 0 6 Giebel"));
    ASSERT_EQ(built.result.problem, OUTLINE_ROOF_BUILT) << built.result.reason;
    EXPECT_EQ(volume_text(roof_volume(built.roof).volume, 0), "72.00");
    const Takeoff t = take_off(built.roof);
    EXPECT_NEAR(edge_sum(t, EDGE_TRAUFE), 16.0, 1e-9);
    EXPECT_NEAR(edge_sum(t, EDGE_FIRST), 8.0, 1e-9);
    EXPECT_NEAR(edge_sum(t, EDGE_ORTGANG), 4 * std::hypot(3.0, 3.0), FOUR_LINES);
    EXPECT_EQ(built.roof.point_count, 6);
    EXPECT_EQ(built.roof.plane_count, 5);
}

TEST(OutlineRoof, BeispielFromItsOutline) {
    Outline outline = outline_from_text("Traufhöhe 2.5 / 0 0 / 10 0 / 10 8 / 0 8");
    for (OutlineSide& s : outline.sides) s.pitch_degrees = std::atan(0.75) * 180.0 / PI;
    BuiltRoof built(outline);
    ASSERT_EQ(built.result.problem, OUTLINE_ROOF_BUILT) << built.result.reason;
    EXPECT_EQ(volume_text(roof_volume(built.roof).volume, 0), "88.00");
    const Takeoff t = take_off(built.roof);
    EXPECT_NEAR(edge_sum(t, EDGE_TRAUFE), 36.0, 1e-9);
    EXPECT_NEAR(edge_sum(t, EDGE_FIRST), 2.0, 1e-9);
    EXPECT_NEAR(edge_sum(t, EDGE_GRAT), 4 * std::sqrt(4.0 * 4.0 + 4.0 * 4.0 + 3.0 * 3.0), FOUR_LINES);
}

}  // namespace

namespace {

// Gables all round but for two short sides on the line x + y = 1.41,
// both at 30 degrees.
constexpr const char* ONE_EAVE_IN_TWO_PIECES =
    "Traufhöhe 2.50 / 9.09 6.20 Giebel / 0.76 0.65 30 / 0.67 0.74 30 / 0.66 0.75 Giebel / 0.87 1.06 Giebel";

struct ShapeCase {
    const char* name;
    const char* outline;
};
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

// The standard shapes, counter-clockwise as typed; each is also run
// clockwise.
const ShapeCase SHAPES[] = {
    {"gable", "0 0 / 8 0 Giebel / 8 6 / 0 6 Giebel"},
    {"hip", "Traufhöhe 2.5 / 0 0 / 10 0 / 10 8 / 0 8"},
    {"shed", "0 0 30 / 6 0 Giebel / 6 4 Giebel / 0 4 Giebel"},
    {"asymmetric gable", "0 0 30 / 9 0 Giebel / 9 7 50 / 0 7 Giebel"},
    {"steeper hip ends", "0 0 35 / 12 0 60 / 12 7 35 / 0 7 60"},
    {"pyramid", "0 0 40 / 6 0 40 / 6 6 40 / 0 6 40"},
    {"hexagon", "2 0 / 6 0 / 8 3.46 / 6 6.93 / 2 6.93 / 0 3.46"},
    {"trapezoid", "0 0 / 12 0 / 9 5 / 3 5"},
    {"L hip", "0 0 / 10 0 / 10 4 / 4 4 / 4 9 / 0 9"},
    {"L gables", "0 0 / 10 0 Giebel / 10 4 / 4 4 / 4 9 Giebel / 0 9"},
    {"T", "0 0 / 4 0 / 4 6 / 10 6 / 10 10 / -6 10 / -6 6 / 0 6"},
    {"U", "0 0 / 12 0 / 12 9 / 8 9 / 8 4 / 4 4 / 4 9 / 0 9"},
    {"U gables", "0 0 / 12 0 / 12 9 Giebel / 8 9 / 8 4 / 4 4 / 4 9 Giebel / 0 9"},
    {"parallel wings", "0 0 / 14 0 / 14 10 / 10 10 / 10 4 / 7 4 / 7 10 / 3 10 / 3 4 / 0 4"},
    {"near-parallel sides", "0 0 / 20 0 / 20 6.05 / 0 6"},
    {"almost collinear corner", "0 0 / 10 0 / 20 0.01 / 20 8 / 0 8"},
    {"collinear corner", "0 0 / 10 0 / 20 0 / 20 8 / 0 8"},
    {"step", "0 0 / 10 0 / 10 5 / 6 5 / 6 7 / 0 7"},
    {"step gables", "0 0 30 / 10 0 Giebel / 10 5 45 / 6 5 30 / 6 7 45 / 0 7 Giebel"},
    {"half-hips", "0 0 / 10 0 Krüppelwalm 2 / 10 7 / 0 7 Krüppelwalm 1.5"},
    {"high half-hip", "0 0 / 10 0 Krüppelwalm 9 / 10 7 / 0 7 Giebel"},
    // A sliver of a triangle whose half-hip face lies almost in the plane of
    // the pitched face beside it: they meet in a real Grat.
    {"thin triangle with a low half-hip", "1 0.02 Giebel / 8.47 0.69 45 / 1.61 0.19 Krüppelwalm 0.1"},
    // A half-hip side that a notch reaches before its wall ends: the hip
    // face above it comes in two pieces, one over each wing.
    {"half-hip across a notch", "0 0 Krüppelwalm 1.5 / 12 0 / 12 9 / 8 9 / 8 1 / 4 1 / 4 9 / 0 9"},
    {"two half-hips, one split by a valley",
     "Traufhöhe 0.59 / 6.69 -2.47 Krüppelwalm 1.60 45 / 5.17 -4.23 21 / 2.31 -12.58 25 / 1.32 -7.74 32 / "
     "1.76 -10.98 58 / -10.10 -8.59 24 / -6.68 0.64 Krüppelwalm 1.00 20 / 4.19 5.18 Giebel / 6.02 2.54 33"},
    // Turned steps where a face narrows to less than a centimetre at a
    // corner of another: the face comes in two pieces meeting there.
    {"face pinched at a corner",
     "Neigung 24 / Traufhöhe 0.48 / 10.48 -0.70 / 10.08 -6.68 / 6.59 -6.45 / 6.52 -7.45 / 5.02 -7.35 / 4.86 -9.84 / "
     "0.37 -9.55 / 0.53 -7.05 / 3.53 -7.25 / 3.59 -6.25 / 2.60 -6.19 / 2.99 -0.20"},
    // Wings of many pitches where a flat face between steep ones comes out
    // bent by two corners rounded each on its own: both move.
    {"flat face between steep ones",
     "Traufhöhe 3.43 / 0 2.5 22 / 2.5 2.5 33 / 2.5 4.5 45 / 6 4.5 16 / 6 2 63 / 7 2 59 / 7 5 15 / 6 5 45 / 6 7 45 / "
     "2.5 7 45 / 2.5 8.5 53 / 0 8.5 20"},
    // The faces beside a half-hip meet 4 mm above its wall: the hip face
    // has no width a centimetre shows, and the wall ends in the ridge.
    {"half-hip as high as the ridge", "Neigung 45 / 0 0 45.1143 / 4 0 Krüppelwalm 1 / 4 2 45.1143 / 0 2 Giebel"},
    // Turned wings where the corners rounded to the centimetre part one
    // event of the skeleton into two points a centimetre apart each way:
    // they are one point, not a level edge between faces that meet in it.
    {"one event parted by rounding",
     "Neigung 35 / Traufhöhe 3.29 / 3.76 -5.31 / -0.33 -8.19 / -1.19 -6.97 / -6.09 -10.44 / -5.51 -11.25 / "
     "-7.96 -12.99 / -6.80 -14.62 / -9.25 -16.35 / -12.72 -11.45 / -11.09 -10.30 / -12.24 -8.67 / -8.98 -6.36 / "
     "-7.53 -8.40 / -2.64 -4.93 / -3.21 -4.11 / 0.87 -1.22"},
    // Turned wings with gables: a wall's top stays near its exact place,
    // where that leans the wall little, so that the faces beside it stay flat.
    {"turned wings with gables",
     "Neigung 56 / Traufhöhe 2.36 / -2.42 0.64 / -1.90 2.57 / -4.32 3.22 Giebel / -3.55 6.11 / "
     "-9.83 7.78 Giebel / -10.22 6.33 / -11.18 6.59 Giebel / -11.57 5.14 / -8.67 4.37 / -9.18 2.44 Giebel"},
    // A gable whose wall runs on past its foot under a face of many
    // pitches: the wall's top moves along its line to keep that face flat.
    {"wall top under a face of its own",
     "Traufhöhe 2.02 / 2.53 10.70 24 / 6.42 9.78 Krüppelwalm 1.20 38 / 6.54 10.27 45 / 7.51 10.04 25 / "
     "5.67 2.25 51 / 4.70 2.49 Giebel / 4.93 3.46 59 / 1.04 4.38 45"},
    // Spikes of a few degrees beside short gables: a face a few centimetres
    // across keeps to its own plane (a fuzz finding).
    {"spikes beside short gables",
     "Traufhöhe 2.50 / 15.71 6.17 45 / 0.91 0.42 Giebel / 0.90 0.43 40 / 0.45 1.30 45 / -31.09 10.69 45 / "
     "-10.69 -31.09 45 / -0.52 -1.54 36 / -0.31 -0.95 Giebel"},
    // A thin triangle whose half-hip's hip face ends in a sharp tip: two
    // pieces of one face must meet in a Stoss, not a Kehle.
    {"thin triangle with a half-hip", "Traufhöhe 7.65 / 31.75 0.52 37.5 / -10.76 -17.30 Krüppelwalm 0.60 35 / 2.18 -13.20 45"},
    // A thin triangle whose only eave is two short sides in one line, at
    // one pitch, typed clockwise (a fuzz finding).
    {"one eave in two pieces", ONE_EAVE_IN_TWO_PIECES},
};

// The outline of one eave in two pieces worked out by hand: every point
// lies (x + y - 1.41) / sqrt 2 inside the eave's line, its height there
// tan 30 / sqrt 2 = 1 / sqrt 6 times (x + y - 1.41). The three eave corners
// have 0 of it, (9.09, 6.20) 13.88 and (0.87, 1.06) 0.52. Fanned from
// (9.09, 6.20): triangles of 0.6246 and 0.0694 m2 with 13.88 at one corner,
// and one of 0.7344 m2 with 13.88 and 0.52; the volume of a linear height
// over a triangle is its area times the mean of its corners' heights:
// (0.694 * 13.88 + 0.7344 * 14.40) / 3 / sqrt 6 = 2.74997 m3. The envelope
// of the properties gives it, whichever piece of the eave it starts from,
// and so does the roof.
TEST(OutlineRoof, OneEaveInTwoPiecesHasTheVolumeWorkedOutByHand) {
    const double by_hand = (0.694 * 13.88 + 0.7344 * 14.40) / 3.0 / std::sqrt(6.0);
    const Outline outline = outline_from_text(ONE_EAVE_IN_TWO_PIECES);
    for (const Outline& typed : {outline, clockwise(outline)}) {
        EXPECT_NEAR(envelope_volume(typed), by_hand, 1e-9);
        BuiltRoof built(typed);
        ASSERT_EQ(built.result.problem, OUTLINE_ROOF_BUILT) << built.result.reason;
        EXPECT_NEAR(roof_volume(built.roof).volume, by_hand, 0.01 * 1.4284);
    }
}

class StandardShape : public testing::TestWithParam<ShapeCase> {};

void expect_roof(const Outline& outline) {
    BuiltRoof built(outline);
    ASSERT_EQ(built.result.problem, OUTLINE_ROOF_BUILT) << built.result.reason << "\n" << outline_text(outline);
    const std::vector<std::string> faults = roof_faults(outline, built.roof);
    EXPECT_TRUE(faults.empty()) << faults_text(faults) << outline_text(outline);
}

TEST_P(StandardShape, IsARoofOverItsOutline) { expect_roof(outline_from_text(GetParam().outline)); }
TEST_P(StandardShape, TypedClockwiseIsARoofOverItsOutline) {
    expect_roof(clockwise(outline_from_text(GetParam().outline)));
}

INSTANTIATE_TEST_SUITE_P(Table, StandardShape, testing::ValuesIn(SHAPES), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

}  // namespace

namespace {

// A generated family of simple outlines, from a fixed seed.
class Family {
  public:
    explicit Family(unsigned seed) : random_(seed) {}

    // An orthogonal outline: columns side by side, each from a bottom to a
    // top height, neighbours overlapping; at most 48 corners.
    std::vector<OutlineCorner> orthogonal() {
        std::vector<OutlineCorner> corners = columns();
        drop_collinear(corners);
        return corners;
    }

  private:
    std::vector<OutlineCorner> columns() {
        const int columns = uniform(1, 12);
        std::vector<double> x{0.0};
        for (int i = 0; i < columns; ++i) x.push_back(x.back() + uniform(2, 12) * 0.5);
        std::vector<double> bottom, top;
        for (int i = 0; i < columns; ++i) {
            double b, t;
            do {
                b = uniform(0, 10) * 0.5;
                t = b + uniform(4, 16) * 0.5;
            } while (i > 0 && (std::max(b, bottom.back()) >= std::min(t, top.back())));
            bottom.push_back(b);
            top.push_back(t);
        }
        std::vector<OutlineCorner> corners;
        for (int i = 0; i < columns; ++i) {
            corners.push_back({x[i], bottom[i]});
            corners.push_back({x[i + 1], bottom[i]});
        }
        for (int i = columns - 1; i >= 0; --i) {
            corners.push_back({x[i + 1], top[i]});
            corners.push_back({x[i], top[i]});
        }
        return corners;
    }

  public:
    // An outline seen whole from a point inside it: corners at rising
    // angles and random distances, rounded to the centimetre.
    // Sides of half a metre at least, every corner turning by 8 degrees at
    // least: a building, not a saw blade (sides almost in line are the
    // table's and the turned outlines' business).
    std::vector<OutlineCorner> star() {
        for (;;) {
            const int n = uniform(4, 48);
            std::vector<double> angles;
            for (int i = 0; i < n; ++i) angles.push_back(std::uniform_real_distribution<double>(0.0, 2 * PI)(random_));
            std::sort(angles.begin(), angles.end());
            std::vector<OutlineCorner> corners;
            for (double a : angles) {
                const double r = std::uniform_real_distribution<double>(3.0, 15.0)(random_);
                corners.push_back({std::round(r * std::cos(a) * 100) / 100, std::round(r * std::sin(a) * 100) / 100});
            }
            if (plain(corners)) return corners;
        }
    }

    // Turned by a random angle about the origin and rounded again.
    std::vector<OutlineCorner> turned(std::vector<OutlineCorner> corners) {
        const double a = std::uniform_real_distribution<double>(0.0, 2 * PI)(random_);
        for (OutlineCorner& c : corners)
            c = {std::round((c.x * std::cos(a) - c.y * std::sin(a)) * 100) / 100,
                 std::round((c.x * std::sin(a) + c.y * std::cos(a)) * 100) / 100};
        return corners;
    }

    // Sides for the corners: one pitch for all or each its own, some gables
    // and half-hips.
    Outline with_sides(std::vector<OutlineCorner> corners) {
        Outline outline{corners, {}, uniform(0, 500) / 100.0};
        const bool one_pitch = uniform(0, 1) == 0;
        const double pitch = uniform(15, 65);
        const int gables = uniform(0, 3);  // in tenths
        for (std::size_t i = 0; i < corners.size(); ++i) {
            OutlineSide side{SIDE_PITCHED, one_pitch ? pitch : uniform(0, 2) == 0 ? 45.0 : uniform(15, 70), 0.0};
            if (uniform(0, 9) < gables) side = OutlineSide{SIDE_GABLE, 0.0, 0.0};
            else if (uniform(0, 19) == 0) side = OutlineSide{SIDE_HALF_HIP, side.pitch_degrees, uniform(5, 30) / 10.0};
            outline.sides.push_back(side);
        }
        return outline;
    }

    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    static bool plain(const std::vector<OutlineCorner>& corners) {
        const std::size_t n = corners.size();
        for (std::size_t i = 0; i < n; ++i) {
            const OutlineCorner &a = corners[(i + n - 1) % n], &b = corners[i], &c = corners[(i + 1) % n];
            const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - b.x, vy = c.y - b.y;
            if (std::hypot(vx, vy) < 0.5) return false;
            const double turn = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
            if (std::fabs(turn) < 8 * PI / 180) return false;
        }
        return true;
    }

    // Without corners in line with their neighbours, which the columns
    // give where neighbours share a height.
    static void drop_collinear(std::vector<OutlineCorner>& corners) {
        for (std::size_t i = 0; i < corners.size() && corners.size() > 3;) {
            const OutlineCorner &a = corners[(i + corners.size() - 1) % corners.size()], &b = corners[i],
                                &c = corners[(i + 1) % corners.size()];
            const long long cross = std::llround(((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 1e4);
            if (cross == 0) corners.erase(corners.begin() + static_cast<long>(i));
            else ++i;
        }
    }
  private:
    std::mt19937 random_;
};

// Refusals that a correct generator may give for a proper outline: the
// roof does not fit a data file, or two sides in one line differ in pitch.
bool fair_refusal(OutlineRoofProblem problem) {
    return problem == OUTLINE_TOO_MANY_POINTS || problem == OUTLINE_TOO_MANY_PLANES ||
           problem == OUTLINE_HEIGHT_OUT_OF_RANGE || problem == OUTLINE_COLLINEAR_PITCHES;
}

// Every roof built is one over its outline. Some outlines of the family are
// refused because rounding to centimetres would spoil the body (slivers of
// faces and walls narrower than the check's centimetre that the rounding
// bends or folds, pieces of one face that rounding tilts against each
// other beyond the take-off's degree, low gable walls on slanting sides
// that no whole-centimetre top keeps within a degree of upright); they are
// clean refusals, but they are counted, and more than one in thirty-two
// fails the test and lists them (today 40 of 2959: 16 low walls, 2 spikes
// flatter than a centimetre, 22 bodies the check or the take-off would
// find fault with, a quarter of them on spikes of a few degrees).
TEST(OutlineRoofFamily, EveryGeneratedOutlineGivesARoofOverIt) {
    Family family(20270104);
    int tried = 0, built = 0, unwritten = 0;
    std::map<int, int> per_problem;
    std::string refusals;
    for (int k = 0; k < 3000; ++k) {
        std::vector<OutlineCorner> corners;
        switch (k % 4) {
            case 0: corners = family.orthogonal(); break;
            case 1: corners = family.turned(family.orthogonal()); break;
            default: corners = family.star(); break;
        }
        Outline outline = family.with_sides(corners);
        if (k % 8 >= 4) outline = clockwise(outline);
        if (outline.corners.size() > 48 || check_outline(outline).problem != OUTLINE_ROOF_BUILT) continue;
        ++tried;
        BuiltRoof roof(outline);
        if (roof.result.problem != OUTLINE_ROOF_BUILT) {
            if (fair_refusal(roof.result.problem)) continue;
            ++unwritten;
            ++per_problem[roof.result.problem];
            refusals += "case " + std::to_string(k) + " refused (" + std::to_string(roof.result.problem) + ", side " +
                        std::to_string(roof.result.side) + "):\n" +
                        outline_text(outline);
            continue;
        }
        ++built;
        const std::vector<std::string> faults = roof_faults(outline, roof.roof);
        EXPECT_TRUE(faults.empty()) << "case " << k << ":\n" << faults_text(faults) << outline_text(outline);
    }
    EXPECT_GT(built, tried * 19 / 20);
    EXPECT_LE(unwritten, tried / 32) << refusals;
    std::printf("%d outlines, %d built, %d refused", tried, built, unwritten);
    for (const auto& [problem, count] : per_problem) std::printf(", %d as OutlineRoofProblem %d", count, problem);
    std::printf("\n");
    // With TIRK_FAMILY_REFUSALS set, every refused outline is printed in
    // the outline file's syntax, to study them one by one.
    if (std::getenv("TIRK_FAMILY_REFUSALS")) std::printf("%s", refusals.c_str());
}

}  // namespace

namespace {

struct RefusalCase {
    const char* name;
    const char* outline;
    OutlineRoofProblem problem;
    int side;  // as given, -1 for none
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

const RefusalCase REFUSALS[] = {
    {"two corners", "0 0 / 4 0", OUTLINE_TOO_FEW_CORNERS, -1},
    {"corner beyond a column", "0 0 / 330 0 / 330 4 / 0 4", OUTLINE_OUT_OF_RANGE, 1},
    {"no pitch", "0 0 0 / 4 0 / 4 4 / 0 4", OUTLINE_BAD_PITCH, 0},
    {"upright pitch", "0 0 / 4 0 / 4 4 90 / 0 4", OUTLINE_BAD_PITCH, 2},
    {"half-hip without height", "0 0 / 4 0 Krüppelwalm 0 / 4 4 / 0 4", OUTLINE_BAD_HALF_HIP, 1},
    {"corner typed twice", "0 0 / 4 0 / 4 4 / 0 4 / 4 4 / 2 6", OUTLINE_DOUBLE_CORNER, 2},
    {"side of a centimetre", "0 0 / 4 0 / 4 4 / 0.01 4 / 0 4", OUTLINE_SHORT_SIDE, 3},
    {"sides crossing", "0 0 / 4 4 / 4 0 / 0 4", OUTLINE_SIDES_TOUCH, 0},
    {"corner on a side", "0 0 / 8 0 / 8 4 / 4 0 / 0 4", OUTLINE_SIDES_TOUCH, 0},
    {"all gables", "0 0 Giebel / 4 0 Giebel / 4 4 Giebel / 0 4 Giebel", OUTLINE_ALL_GABLES, -1},
    {"collinear sides of two pitches", "0 0 30 / 4 0 45 / 8 0 / 8 4 / 0 4", OUTLINE_COLLINEAR_PITCHES, 0},
    {"ridge beyond a column", "Neigung 89.5 / -300 -300 / 300 -300 / 300 300 / -300 300", OUTLINE_HEIGHT_OUT_OF_RANGE, -1},
    {"flatter than centimetres", "Neigung 0.01 / 0 0 / 10 0 / 10 8 / 0 8", OUTLINE_TOO_FLAT, -1},
    // A gable 18 cm high on a side 1 cm off the square: its top lies half
    // a centimetre off the side's line wherever it is rounded to.
    {"low gable on a slanting side", "Neigung 20 / 0 0 / 10 0 Giebel / 10.01 1 / 0 1 Giebel", OUTLINE_WALL_LEANS, 1},
    // The hip face above the half-hip is a sliver 17 cm long whose tip lies
    // 1.5 cm in from its wall's top and 1.5 cm above it, between a face of
    // 10.5 degrees and one of 66.5. In whole centimetres its corners either
    // lay it flat (4.8 degrees instead of 45, a fuzz finding) or bend the
    // steep face beside it beyond the check.
    {"hip face of a centimetre and a half",
     "Traufhöhe 256.01 / 12.80 0.00 30 / 12.80 -6.65 10.5 / 19.45 -6.65 66.5 / 19.45 5.55 Krüppelwalm 2.10 45",
     OUTLINE_NOT_WRITABLE, -1},
    // A half-hip wall higher than the roof on a side of 5 cm: the face of
    // the half-hip beside it at 30 degrees meets the 50-degree face in a
    // Knick, and its tip, a triangle of 3 by 4 cm, is turned by rounding to
    // 46.5 degrees, to lie like the 50-degree face (a fuzz finding).
    {"half-hip tip turned like its neighbour",
     "Traufhöhe 257.00 / 0.05 0.00 50 / 0.05 0.05 Krüppelwalm 4.80 50 / 0.00 0.05 Krüppelwalm 0.10 30 / "
     "0.00 0.35 40 / 3.15 0.35 Giebel / 3.15 0.30 Giebel / 3.10 0.30 Giebel / 3.10 0.25 Giebel",
     OUTLINE_NOT_WRITABLE, -1},
};

class Refusal : public testing::TestWithParam<RefusalCase> {};

// Each refusal names the side where it can, has a text and leaves the
// tables empty; typed the other way round, the same side is named.
TEST_P(Refusal, NamesItsProblemAndLeavesTheTablesEmpty) {
    const Outline outline = outline_from_text(GetParam().outline);
    for (const Outline& typed : {outline, clockwise(outline)}) {
        BuiltRoof built(typed);
        EXPECT_EQ(built.result.problem, GetParam().problem) << built.result.reason;
        EXPECT_FALSE(built.result.reason.empty());
        EXPECT_EQ(built.roof.point_count, 0);
        EXPECT_EQ(built.roof.plane_count, 0);
        if (&typed == &outline) {
            EXPECT_EQ(built.result.side, GetParam().side);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Refusal, testing::ValuesIn(REFUSALS), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

// The tables handed in are emptied first, and a refusal leaves them empty.
TEST(OutlineRoof, EmptiesTheTablesItIsGiven) {
    BuiltRoof built(outline_from_text("0 0 / 8 0 / 8 6 / 0 6"));
    ASSERT_EQ(built.result.problem, OUTLINE_ROOF_BUILT);
    EXPECT_EQ(build_outline_roof(outline_from_text("0 0 / 4 0"), built.roof).problem, OUTLINE_TOO_FEW_CORNERS);
    EXPECT_EQ(built.roof.point_count, 0);
    EXPECT_EQ(build_outline_roof(outline_from_text("0 0 / 8 0 Giebel / 8 6 / 0 6 Giebel"), built.roof).problem,
              OUTLINE_ROOF_BUILT);
    EXPECT_EQ(built.roof.point_count, 6);
}

}  // namespace
