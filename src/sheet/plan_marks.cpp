#include "sheet/plan_marks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "page/page_style.h"
#include "page/type_widths.h"
#include "platform/figure_text.h"
#include "sheet/face_labels.h"
#include "sheet/label_places.h"

namespace {

constexpr double DEGREES = 3.14159265358979323846 / 180.0;

const SheetPlane* sheet_plane_numbered(const SheetInput& input, int16_t number) {
    for (const SheetPlane& plane : input.planes)
        if (plane.number == number) return &plane;
    return nullptr;
}

// An arrow of fall on the paper: its tail and the tip of its head.
struct FallArrow {
    Paper tail;
    Paper tip;
};

// Tail and tip must lie apart, as the direction is divided by their distance; fall_arrow keeps
// them FALL_ARROW_LENGTH apart. The shaft ends at the neck, the base of the filled head, so that
// it does not blunt the tip.
void write_arrow(Page& out, const FallArrow& arrow) {
    const double dx = arrow.tip.x - arrow.tail.x, dy = arrow.tip.y - arrow.tail.y;
    const double length = std::hypot(dx, dy);
    const double ux = dx / length, uy = dy / length;
    const Paper neck{arrow.tip.x - ux * FALL_ARROW_HEAD, arrow.tip.y - uy * FALL_ARROW_HEAD};
    page_line(out, arrow.tail, neck, class_names(CLASS_OUTLINE));
    page_polygon(out,
                 {arrow.tip,
                  {neck.x - uy * FALL_ARROW_HEAD_HALF, neck.y + ux * FALL_ARROW_HEAD_HALF},
                  {neck.x + uy * FALL_ARROW_HEAD_HALF, neck.y - ux * FALL_ARROW_HEAD_HALF}},
                 class_names(CLASS_BAR));
}

}  // namespace

std::string pitch_text(double degrees) { return figure_text(degrees, 1) + "°"; }

std::string area_text(double square_metres) { return figure_text(square_metres, 2) + " m²"; }

namespace {

// The largest piece of the face, by area (the lowest number of equals).
int16_t largest_piece(const SheetInput& input, const RoofFace& face) {
    int16_t largest = face.pieces.front();
    double most = -1.0;
    for (const PlaneFigures& figures : input.figures)
        if (std::find(face.pieces.begin(), face.pieces.end(), figures.number) != face.pieces.end() && figures.area > most)
            most = figures.area, largest = figures.number;
    return largest;
}

}  // namespace

namespace {

constexpr double FACE_MARGIN = 0.4;   // millimetres a label keeps from its face's sides
constexpr double TEXT_CLEARANCE = 0.3; // and from other lines and texts
constexpr double ARROW_GAP = 0.8;     // between the texts and the arrow's tail
constexpr double ARROW_SHORT = 3.0;   // the arrow's length where the full one does not fit
constexpr double LEADER_REACH = 20.0; // how far from its face's pole a number with a leader may stand
constexpr double LEADER_STEP = 1.5;   // the grid of spots tried for it

// One text of a face's label: its baseline below the label's centre.
struct MarkText {
    std::string text;
    std::string classes;
    double size;
    bool bold;
    double drop;
};

Rect mark_box(const MarkText& t, Paper centre) {
    const double width = widest_text_width(t.bold, t.size, t.text);
    const double baseline = centre.y + t.drop;
    return {centre.x - width / 2.0, baseline - 0.75 * t.size, width, t.size};
}

Rect widened(const Rect& r, double by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

Rect united(const std::vector<Rect>& boxes) {
    double left = boxes[0].x, top = boxes[0].y, right = left + boxes[0].width, bottom = top + boxes[0].height;
    for (const Rect& b : boxes) {
        left = std::min(left, b.x), top = std::min(top, b.y);
        right = std::max(right, b.x + b.width), bottom = std::max(bottom, b.y + b.height);
    }
    return {left, top, right - left, bottom - top};
}

// What is drawn in the plan's frame so far: its lines, and the boxes of
// its texts and dimension lines.
struct Drawn {
    std::vector<PaperLine> lines;
    std::vector<Rect> taken;
    Rect frame;
};

Drawn drawn_in_frame(const Page& out) {
    Drawn drawn{{}, {}, labelling_room(out)};
    Rect box{};
    for (const PageElement& element : out.elements) {
        if (element.clip != out.current_clip) continue;
        if (element_box(element, box) || dimension_line_box(element, box)) drawn.taken.push_back(box);
        add_drawn_lines(element, drawn.lines);
    }
    return drawn;
}

// What of `drawn` comes into `area`: the only lines and texts a label there
// can meet, so that a large roof's labels are not tried against all of them.
Drawn drawn_near(const Drawn& drawn, const Rect& area) {
    Drawn near{{}, {}, drawn.frame};
    for (const PaperLine& line : drawn.lines) {
        const Rect bounds{std::min(line.a.x, line.b.x), std::min(line.a.y, line.b.y), std::fabs(line.b.x - line.a.x),
                          std::fabs(line.b.y - line.a.y)};
        if (bounds.x <= area.x + area.width && area.x <= bounds.x + bounds.width && bounds.y <= area.y + area.height &&
            area.y <= bounds.y + bounds.height)
            near.lines.push_back(line);
    }
    for (const Rect& box : drawn.taken)
        if (boxes_overlap(box, area)) near.taken.push_back(box);
    return near;
}

bool box_clear(const Rect& box, const Drawn& drawn) {
    const Rect wide = widened(box, TEXT_CLEARANCE);
    if (!box_inside(box, drawn.frame)) return false;
    for (const Rect& other : drawn.taken)
        if (boxes_overlap(wide, other)) return false;
    for (const PaperLine& line : drawn.lines) {
        // Most lines pass wide of the box: their bounds tell.
        if (std::max(line.a.x, line.b.x) < wide.x || std::min(line.a.x, line.b.x) > wide.x + wide.width ||
            std::max(line.a.y, line.b.y) < wide.y || std::min(line.a.y, line.b.y) > wide.y + wide.height)
            continue;
        if (line_crosses_box(line, wide)) return false;
    }
    return true;
}

// How far from `centre` a box's border lies along (ux, uy).
double reach_along(const Rect& box, Paper centre, double ux, double uy) {
    double reach = INFINITY;
    if (ux > 1e-9) reach = std::min(reach, (box.x + box.width - centre.x) / ux);
    if (ux < -1e-9) reach = std::min(reach, (box.x - centre.x) / ux);
    if (uy > 1e-9) reach = std::min(reach, (box.y + box.height - centre.y) / uy);
    if (uy < -1e-9) reach = std::min(reach, (box.y - centre.y) / uy);
    return reach;
}

// The places of the arrow of fall beside a label's texts, `length` long, in
// the order they are tried: past their box in the way the face falls, before
// it (pointing at the texts), and beside it on either hand.
std::vector<FallArrow> arrows_beside(const Rect& texts, Paper centre, double fall, double length) {
    // Clockwise from +Y in the plan; on the paper y runs down.
    const double ux = std::sin(fall * DEGREES), uy = -std::cos(fall * DEGREES);
    const auto along = [&](Paper middle, double from, double to) {
        return FallArrow{{middle.x + ux * from, middle.y + uy * from}, {middle.x + ux * to, middle.y + uy * to}};
    };
    const double ahead = reach_along(texts, centre, ux, uy) + ARROW_GAP;
    const double behind = reach_along(texts, centre, -ux, -uy) + ARROW_GAP;
    std::vector<FallArrow> arrows{along(centre, ahead, ahead + length), along(centre, -behind - length, -behind)};
    for (double hand : {1.0, -1.0}) {
        const double vx = -uy * hand, vy = ux * hand;
        const double aside = reach_along(texts, centre, vx, vy) + ARROW_GAP + FALL_ARROW_HEAD_HALF;
        arrows.push_back(along({centre.x + vx * aside, centre.y + vy * aside}, -length / 2.0, length / 2.0));
    }
    return arrows;
}

// Whether the arrow stands inside its face, the head's half width clear of
// its sides, and crosses no line or text.
bool arrow_fits(const FallArrow& arrow, const std::vector<Paper>& face, const Drawn& drawn, const std::vector<Rect>& texts) {
    const double margin = FALL_ARROW_HEAD_HALF + FACE_MARGIN;
    for (const Paper& end : {arrow.tail, arrow.tip})
        if (!point_in_polygon(end, face) || distance_to_sides(end, face) < margin || !box_inside({end.x, end.y, 0, 0}, drawn.frame))
            return false;
    const PaperLine shaft{arrow.tail, arrow.tip};
    for (std::size_t i = 0, j = face.size() - 1; i < face.size(); j = i++)
        if (lines_cross(shaft, {face[j], face[i]})) return false;
    for (const PaperLine& line : drawn.lines)
        if (lines_cross(shaft, line)) return false;
    for (const Rect& box : drawn.taken)
        if (line_crosses_box(shaft, widened(box, FALL_ARROW_HEAD_HALF))) return false;
    for (const Rect& box : texts)
        if (line_crosses_box(shaft, widened(box, FALL_ARROW_HEAD_HALF))) return false;
    return true;
}

// A face's label at one spot, if all of it fits there.
struct Placed {
    bool found = false;
    Paper centre{};
    bool arrow = false;
    FallArrow fall{};
};

Placed place_inside(const std::vector<MarkText>& texts, const std::vector<Paper>& face, const Drawn& drawn,
                    const std::vector<Paper>& spots, bool sloped, double fall, double arrow_length) {
    for (const Paper& spot : spots) {
        std::vector<Rect> boxes;
        bool fits = true;
        for (const MarkText& t : texts) {
            boxes.push_back(mark_box(t, spot));
            if (!box_in_polygon(boxes.back(), face, FACE_MARGIN) || !box_clear(boxes.back(), drawn)) {
                fits = false;
                break;
            }
        }
        if (!fits) continue;
        if (!sloped) return {true, spot, false, {}};
        for (const FallArrow& arrow : arrows_beside(united(boxes), spot, fall, arrow_length))
            if (arrow_fits(arrow, face, drawn, boxes)) return {true, spot, true, arrow};
    }
    return {};
}

void write_texts(Page& out, Drawn& drawn, const std::vector<MarkText>& texts, Paper centre) {
    for (const MarkText& t : texts) {
        page_text(out, {centre.x, centre.y + t.drop}, t.classes, t.text, PageAnchor::MIDDLE);
        drawn.taken.push_back(mark_box(t, centre));
    }
}

void write_arrow_drawn(Page& out, Drawn& drawn, const FallArrow& arrow) {
    write_arrow(out, arrow);
    drawn.lines.push_back({arrow.tail, arrow.tip});
}

// The number outside its face where it fits nowhere inside: the nearest
// clear spot around the face's pole, with a thin leader line to the pole
// that crosses no text. The faces in `kept_free` (its own and the others
// too small for their numbers) are left free, so that the number is not
// read for one of theirs and their leaders still find their poles.
void place_with_leader(Page& out, Drawn& all, const Drawn& drawn, const MarkText& number, Paper pole,
                       const std::vector<std::vector<Paper>>& kept_free) {
    const Rect at_pole = mark_box(number, pole);
    std::vector<std::pair<double, Paper>> spots;
    for (double dy = -LEADER_REACH; dy <= LEADER_REACH; dy += LEADER_STEP)
        for (double dx = -LEADER_REACH; dx <= LEADER_REACH; dx += LEADER_STEP)
            if (dx != 0.0 || dy != 0.0) spots.push_back({std::hypot(dx, dy), {pole.x + dx, pole.y + dy}});
    std::stable_sort(spots.begin(), spots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distance, spot] : spots) {
        const Rect box = mark_box(number, spot);
        if (distance < at_pole.width || !box_clear(box, drawn)) continue;
        const Rect wide = widened(box, TEXT_CLEARANCE);
        if (std::any_of(kept_free.begin(), kept_free.end(), [&](const auto& face) { return box_meets_polygon(wide, face); }))
            continue;
        // Half its type from other texts, so that it is not read as one
        // number with a neighbour's ("11 5").
        const Rect apart = widened(box, number.size / 2.0);
        if (std::any_of(drawn.taken.begin(), drawn.taken.end(), [&](const Rect& other) { return boxes_overlap(apart, other); }))
            continue;
        // The leader from the pole to the nearest point of the box's border.
        const Paper end{std::clamp(pole.x, box.x, box.x + box.width), std::clamp(pole.y, box.y, box.y + box.height)};
        const PaperLine leader{pole, end};
        bool crosses = false;
        for (const Rect& other : drawn.taken) crosses = crosses || line_crosses_box(leader, widened(other, TEXT_CLEARANCE));
        if (crosses) continue;
        page_line(out, leader.a, leader.b, class_names(CLASS_DIMENSION));
        write_texts(out, all, {number}, spot);
        all.lines.push_back(leader);
        return;
    }
}

// A face's number alone, centred on the label's centre.
MarkText number_alone(const MarkText& number) {
    return {number.text, number.classes, number.size, number.bold, 0.25 * number.size};
}

// One face's label inside its face: number, pitch, area and arrow where they
// fit; else with a shorter arrow, else without it; else the number alone
// (the figures stand in the table of planes). False where not even the
// number fits: it is then set outside with a leader (write_led_number).
bool write_face_label(Page& out, Drawn& all, const std::vector<Paper>& face, const std::vector<MarkText>& texts,
                      bool sloped, double fall) {
    const std::vector<Paper> spots = spots_inside(face);
    Drawn drawn = drawn_near(all, widened(polygon_bounds(face), 1.0));
    for (double length : {FALL_ARROW_LENGTH, ARROW_SHORT}) {
        const Placed placed = place_inside(texts, face, drawn, spots, sloped, fall, length);
        if (!placed.found) continue;
        write_texts(out, all, texts, placed.centre);
        if (placed.arrow) write_arrow_drawn(out, all, placed.fall);
        return true;
    }
    if (texts.size() > 1) {
        const Placed placed = place_inside(texts, face, drawn, spots, false, 0.0, 0.0);
        if (placed.found) {
            write_texts(out, all, texts, placed.centre);
            return true;
        }
    }
    const std::vector<MarkText> number_only{number_alone(texts[0])};
    const Placed alone = place_inside(number_only, face, drawn, spots, false, 0.0, 0.0);
    if (alone.found) write_texts(out, all, number_only, alone.centre);
    return alone.found;
}

// The number of a face it does not fit in, outside it with a leader; else
// nothing: the table of planes lists the face, and a number set over lines
// would be read for another's.
void write_led_number(Page& out, Drawn& all, const std::vector<Paper>& face, const MarkText& number,
                      const std::vector<std::vector<Paper>>& kept_free) {
    const Paper pole = polygon_pole(face).at;
    const double reach = LEADER_REACH + 10.0;
    place_with_leader(out, all, drawn_near(all, {pole.x - reach, pole.y - reach, 2 * reach, 2 * reach}), number_alone(number),
                      pole, kept_free);
}

std::vector<Paper> face_corners(const SheetInput& input, const SheetPlane& plane, const ViewPlacement& placement) {
    std::vector<Paper> corners;
    for (int16_t number : plane.points) {
        const Point* p = sheet_point(input, number);
        if (p != nullptr) corners.push_back(to_paper(placement, project(VIEW_PLAN, *p)));
    }
    return corners;
}

}  // namespace

void write_plan_marks(Page& out, const SheetInput& input, const ViewPlacement& placement) {
    Drawn drawn = drawn_in_frame(out);
    // The faces whose number fits nowhere inside them get it outside with a
    // leader once every other label stands, so that it takes no room a
    // neighbour's own label needs.
    std::vector<std::vector<Paper>> led_faces;
    std::vector<MarkText> led_numbers;
    for (const PlaneFigures& figures : input.figures) {
        // A plane listed the wrong way round is taken by the take-off for
        // what its turned side faces; it is labelled as the roof plane the
        // hatching over it says it is.
        if (figures.kind != PLANE_ROOF && !plane_listed(input.marks.reversed_planes, figures.number)) continue;
        const SheetPlane* plane = sheet_plane_numbered(input, figures.number);
        if (plane == nullptr) continue;
        const std::vector<Paper> face = face_corners(input, *plane, placement);
        if (face.empty()) continue;
        // A face in pieces is labelled once, on its largest piece, with the
        // face's name, pitch and area; its other pieces carry their numbers.
        const RoofFace* roof_face = face_of_plane(input.faces, figures.number);
        const bool in_pieces = roof_face != nullptr && roof_face->pieces.size() > 1;
        const bool labelled = !in_pieces || largest_piece(input, *roof_face) == figures.number;
        std::string number = std::to_string(figures.number);
        if (in_pieces && labelled) number += " (F" + std::to_string(roof_face->number) + ")";
        std::vector<MarkText> texts{{number, class_names(CLASS_PLANE_NUMBER), PLANE_NUMBER_SIZE, true, -PLAN_NUMBER_LIFT}};
        const PlaneFigures& shown = in_pieces && labelled ? roof_face->figures : figures;
        if (labelled) {
            texts.push_back({pitch_text(shown.pitch), class_names(CLASS_FIGURE), FIGURE_SIZE, false, PLAN_PITCH_DROP});
            texts.push_back({area_text(shown.area), class_names(CLASS_FIGURE), FIGURE_SIZE, false, PLAN_AREA_DROP});
        }
        if (!write_face_label(out, drawn, face, texts, labelled && is_sloped(shown), shown.fall))
            led_faces.push_back(face), led_numbers.push_back(texts[0]);
    }
    for (std::size_t i = 0; i < led_faces.size(); ++i) write_led_number(out, drawn, led_faces[i], led_numbers[i], led_faces);
}
