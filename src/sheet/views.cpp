#include "sheet/views.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "page/page_style.h"
#include "page/page.h"
#include "platform/figure_text.h"
#include "page/type_widths.h"
#include "roof/roof_check_text.h"
#include "sheet/annotations.h"
#include "sheet/chain_dimensions.h"
#include "sheet/face_labels.h"
#include "sheet/geometry.h"
#include "sheet/hidden_edges.h"
#include "sheet/label_places.h"
#include "sheet/plan_edges.h"
#include "sheet/plan_marks.h"

// The views are drawn as outlines of every plane; what the roof check found
// is drawn over them: open edges red and heavy, edges of more than two
// planes violet and dashed, planes to reverse hatched, planes that are not
// flat with a dashed outline.
namespace {

// From the bottom of a frame: the caption's baseline and the scale bar.
constexpr double CAPTION_BASELINE = 5.4;
constexpr double SCALE_BAR_TOP = 3.6;
constexpr double SCALE_BAR_HEIGHT = 1.0;

// The light of the axonometric view, a unit vector toward it: from the
// front (-Y), a little from the left (-X), and from above.
constexpr Point LIGHT_TOWARD{-0.4, -0.6, 1.0};  // not of unit length: divided by its length where used
constexpr double SHADE_DARKEST = 120.0;  // grey of a plane turned from the light
constexpr double SHADE_LIGHTEST = 245.0; // of one facing it

// The elevations by the side of the house they show, +Y being north: the
// front looks along +Y at the south side, the side view along -X at the
// east side.
const char* const VIEW_TITLES[VIEW_COUNT] = {
    "Grundriss",
    "Ansicht von Süden",
    "Ansicht von Osten",
    "Axonometrie",
};

// The north arrow in the plan's caption strip, at its right: an arrow up
// the page (+Y, north) and an N beside it.
constexpr double NORTH_ARROW_LENGTH = 5.6;
constexpr double NORTH_ARROW_HEAD = 2.2;   // the head's length; as wide
constexpr double NORTH_ARROW_FOOT = 1.6;   // the tail above the frame's bottom line
constexpr double NORTH_LETTER_GAP = 0.8;   // between the N and the arrow's head
constexpr char NORTH_LETTER[] = "N";
constexpr double CAPTION_SIZE = 2.6;       // the caption's type, as the style's .caption has it

std::vector<Paper> plane_corners(const SheetInput& input, const SheetPlane& plane, SheetView view,
                                 const ViewPlacement& placement) {
    std::vector<Paper> corners;
    for (int16_t number : plane.points)
        if (const Point* p = sheet_point(input, number)) corners.push_back(to_paper(placement, project(view, *p)));
    return corners;
}

// The edges the check found at fault, over whatever else the view draws:
// open edges red and heavy, edges of more than two planes violet and dashed.
void write_check_edges(Page& out, const SheetInput& input, SheetView view, const ViewPlacement& placement) {
    const std::pair<const std::vector<SheetEdge>*, const char*> marked[] = {{&input.marks.open_edges, CLASS_OPEN},
                                                                           {&input.marks.crowded_edges, CLASS_CROWDED}};
    for (const auto& [edges, look] : marked)
        for (const SheetEdge& edge : *edges) {
            const Point* a = sheet_point(input, edge.from);
            const Point* b = sheet_point(input, edge.to);
            if (a != nullptr && b != nullptr)
                page_line(out, to_paper(placement, project(view, *a)), to_paper(placement, project(view, *b)),
                          class_names(look));
        }
}

// "P1" beside each point of the plan; points that fall on one spot of the
// paper (one above the other) share one label, "P1,P5". Each label takes the
// first spot around its point that is clear of the texts already in its
// frame (the clip in force), of its dimension lines and of every line drawn
// there, inside it and above its caption; a point with no such spot has no
// label in the plan, only its row in the table.
void write_point_labels(Page& out, const SheetInput& input, const ViewPlacement& placement) {
    std::map<std::pair<long, long>, PointLabel> labels;
    for (std::size_t i = 0; i < input.points.size(); ++i) {
        const Paper at = to_paper(placement, project(VIEW_PLAN, input.points[i]));
        PointLabel& label = labels[{std::lround(at.x * 2.0), std::lround(at.y * 2.0)}];
        if (label.text.empty()) label.point = at;
        else label.text += ',';
        label.text += 'P' + std::to_string(i + 1);
    }
    std::vector<PointLabel> in_order;
    for (const auto& [spot, label] : labels) in_order.push_back(label);
    std::vector<Rect> taken;
    std::vector<PaperLine> lines;
    Rect box{};
    for (const PageElement& element : out.elements) {
        if (element.clip != out.current_clip) continue;
        if (element_box(element, box) || dimension_line_box(element, box)) taken.push_back(box);
        add_drawn_lines(element, lines);
    }
    const std::vector<Paper> places = place_labels(in_order, labelling_room(out), taken, lines);
    for (std::size_t i = 0; i < in_order.size(); ++i)
        if (!std::isnan(places[i].x)) page_text(out, places[i], class_names(CLASS_LABEL), in_order[i].text);
}

// The grey of a plane in the axonometric view, lit from the front left and
// above: the more its outside turns to the light, the lighter, so that planes
// of one pitch falling different ways differ.
std::string grey_of(const SheetInput& input, const SheetPlane& plane) {
    const Point n = outward_normal(input, plane);
    const Point& l = LIGHT_TOWARD;
    const double length = std::sqrt((n.x * n.x + n.y * n.y + n.z * n.z) * (l.x * l.x + l.y * l.y + l.z * l.z));
    const double lit = length > 0.0 ? (n.x * l.x + n.y * l.y + n.z * l.z) / length : 0.0;
    const int grey = static_cast<int>(std::lround(SHADE_DARKEST + (SHADE_LIGHTEST - SHADE_DARKEST) * std::max(0.0, lit)));
    char colour[16];
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", grey, grey, grey);
    return colour;
}

// The corners of the planes as the axonometry draws them, in its order from
// back to front.
std::vector<std::vector<Paper>> axonometric_corners(const SheetInput& input, const ViewPlacement& placement,
                                                    const std::vector<std::size_t>& order) {
    std::vector<std::vector<Paper>> corners;
    for (std::size_t index : order) corners.push_back(plane_corners(input, input.planes[index], VIEW_AXONOMETRIC, placement));
    return corners;
}

// Whether a side of any of the planes from `from` on runs through the box.
bool crosses_any(const Rect& box, const std::vector<std::vector<Paper>>& planes, std::size_t from) {
    for (std::size_t plane = from; plane < planes.size(); ++plane) {
        const std::vector<Paper>& corners = planes[plane];
        for (std::size_t i = 0; corners.size() >= 2 && i < corners.size(); ++i)
            if (line_crosses_box({corners[i], corners[(i + 1) % corners.size()]}, box)) return true;
    }
    return false;
}

// Where the number of the plane at `rank` (back to front) stands in the
// axonometry: the baseline of the deepest spot inside its drawn face where
// the number lies inside the face, clear of the numbers set before it and
// crossed by no side of any plane; failing that, by none of its own sides
// and those of the nearer planes drawn after it (the sides of the planes
// behind lie under its fill). A face seen so nearly edge-on that it has no
// such spot gets no number, as a plan face without room gets none: the
// table of planes lists it, and a number struck through would be read for
// its neighbour's.
bool axonometric_number_at(const std::vector<Paper>& corners, const std::string& number,
                           const std::vector<std::vector<Paper>>& planes, std::size_t rank, std::vector<Rect>& taken,
                           Paper& baseline) {
    const double size = class_size(CLASS_NUMBER);
    const std::vector<Paper> spots = spots_inside(corners);
    for (std::size_t first_side : {std::size_t{0}, rank}) {
        for (const Paper& spot : spots) {
            const Paper at{spot.x, spot.y + CAP_HEIGHT * size / 2.0};
            const Rect box = text_box(at, number, size, PageAnchor::MIDDLE);
            const bool on_other = std::any_of(taken.begin(), taken.end(), [&](const Rect& r) { return boxes_overlap(r, box); });
            if (box_in_polygon(box, corners, 0.0) && !on_other && !crosses_any(box, planes, first_side)) {
                taken.push_back(box);
                baseline = at;
                return true;
            }
        }
    }
    return false;
}

// A plane of the axonometry, filled with its grey and edged in it, and its
// sides over it but its seams with planes in one plane with it, which
// would cut one face in two: a plane without such a seam gets its sides as
// its own outline, one element, as most planes are.
void write_axonometric_plane(Page& out, const SheetInput& input, const SheetPlane& plane,
                             const std::vector<Paper>& corners, const ViewPlacement& placement, const SeamSides& seams) {
    std::vector<std::pair<int16_t, int16_t>> pieces;
    bool whole = true;
    const std::size_t count = plane.points.size();
    for (std::size_t i = 0; count >= 2 && i < count; ++i) {
        const int16_t from = plane.points[i], to = plane.points[(i + 1) % count];
        if (sheet_point(input, from) == nullptr || sheet_point(input, to) == nullptr || from == to) continue;
        const std::vector<std::pair<int16_t, int16_t>> drawn = drawn_pieces(input, seams, from, to);
        whole = whole && drawn.size() == 1 && drawn.front() == std::make_pair(from, to);
        pieces.insert(pieces.end(), drawn.begin(), drawn.end());
    }
    if (whole) {
        page_polygon(out, corners, class_names(CLASS_SHADED, CLASS_SHADED_SIDE), grey_of(input, plane));
        return;
    }
    page_polygon(out, corners, CLASS_SHADED, grey_of(input, plane));
    for (const auto& [p, q] : pieces)
        page_line(out, to_paper(placement, project(VIEW_AXONOMETRIC, *sheet_point(input, p))),
                  to_paper(placement, project(VIEW_AXONOMETRIC, *sheet_point(input, q))), class_names(CLASS_SHADED_SIDE));
}

void write_axonometric_planes(Page& out, const SheetInput& input, const ViewPlacement& placement) {
    const SeamSides seams = seam_sides(input);
    const std::vector<std::size_t> order = back_to_front(input);
    const std::vector<std::vector<Paper>> planes = axonometric_corners(input, placement, order);
    std::vector<Rect> numbers;
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        const SheetPlane& plane = input.planes[order[rank]];
        const std::vector<Paper>& corners = planes[rank];
        if (corners.size() < 2) continue;
        write_axonometric_plane(out, input, plane, corners, placement, seams);
        if (plane_listed(input.marks.reversed_planes, plane.number)) page_polygon(out, corners, class_names(CLASS_HATCHED));
        if (plane_listed(input.marks.bent_planes, plane.number)) page_polygon(out, corners, class_names(CLASS_OUTLINE, CLASS_BENT));
        // With its plane, so that nearer planes cover the numbers of those
        // behind; a plane turned away, the base or the far side of a wall,
        // is seen from behind if at all, and gets none.
        const std::string number = std::to_string(plane.number);
        Paper at{};
        if (faces_viewer(input, plane) && axonometric_number_at(corners, number, planes, rank, numbers, at))
            page_text(out, at, class_names(CLASS_NUMBER), number, PageAnchor::MIDDLE);
    }
    write_check_edges(out, input, VIEW_AXONOMETRIC, placement);
}

// The directions of X, Y and Z, once on the sheet, in the bottom left
// corner of the axonometry's frame beside the roof.
void write_axes(Page& out, const SheetRegions& regions) {
    const Rect area = drawing_rect(regions.frames[VIEW_AXONOMETRIC], VIEW_AXONOMETRIC);
    const Paper origin{area.x + AXIS_CROSS_INSET, area.y + area.height - AXIS_CROSS_LIFT};
    const Point units[3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
    const char* names[3] = {"X", "Y", "Z"};
    for (int axis = 0; axis < 3; ++axis) {
        const Point2 d = project(VIEW_AXONOMETRIC, units[axis]);
        const double length = std::hypot(d.u, d.v);
        const Paper tip{origin.x + d.u / length * AXIS_ARROW, origin.y - d.v / length * AXIS_ARROW};
        page_line(out, origin, tip, class_names(CLASS_AXIS));
        page_text(out, {tip.x + d.u / length * 1.2, tip.y - d.v / length * 1.2 + 0.6}, class_names(CLASS_CAPTION), names[axis]);
    }
}

std::string metres_text(double metres) {
    return figure_text(metres, metres < 1.0 ? 2 : 0) + " m";
}

// The north arrow with its tip up, its shaft at `x`, where it stands clear
// of the caption's texts that end at `caption_right`.
void write_north_arrow(Page& out, const Rect& frame, double caption_right) {
    const double x = frame.x + frame.width - FRAME_PADDING - NORTH_ARROW_HEAD / 2;
    const double foot = frame.y + frame.height - NORTH_ARROW_FOOT, tip = foot - NORTH_ARROW_LENGTH;
    const double letter_right = x - NORTH_ARROW_HEAD / 2 - NORTH_LETTER_GAP;
    if (letter_right - widest_text_width(false, CAPTION_SIZE, NORTH_LETTER) < caption_right + 1.0) return;
    page_line(out, {x, foot}, {x, tip + NORTH_ARROW_HEAD}, class_names(CLASS_NORTH));
    page_polygon(out, {{x, tip}, {x + NORTH_ARROW_HEAD / 2, tip + NORTH_ARROW_HEAD}, {x - NORTH_ARROW_HEAD / 2, tip + NORTH_ARROW_HEAD}},
                 class_names(CLASS_NORTH));
    page_text(out, {letter_right, tip + NORTH_ARROW_HEAD}, class_names(CLASS_CAPTION), NORTH_LETTER, PageAnchor::END);
}

// Under a view: its title and the scale, and below them a scale bar, half
// of it black, with its length in metres; under the plan the north arrow.
void write_caption(Page& out, const Rect& frame, SheetView view, int denominator, double scale) {
    const double left = frame.x + FRAME_PADDING;
    const double bottom = frame.y + frame.height;
    std::string title = VIEW_TITLES[view];
    if (view != VIEW_AXONOMETRIC) title += " · M 1:" + std::to_string(denominator);
    page_text(out, {left, bottom - CAPTION_BASELINE}, class_names(CLASS_CAPTION), title);
    if (view == VIEW_AXONOMETRIC) return;
    const double metres = scale_bar_metres(scale, frame.width / 2.0);
    const double length = metres * scale;
    const Rect bar{left, bottom - SCALE_BAR_TOP, length, SCALE_BAR_HEIGHT};
    page_rect(out, bar, class_names(CLASS_OUTLINE));
    page_rect(out, {bar.x, bar.y, length / 2.0, bar.height}, class_names(CLASS_BAR));
    const std::string bar_text = metres_text(metres);
    page_text(out, {bar.x + length + 1.0, bar.y + bar.height}, class_names(CLASS_CAPTION), bar_text);
    if (view != VIEW_PLAN) return;
    const double caption_right = std::max(left + widest_text_width(false, CAPTION_SIZE, title),
                                          bar.x + length + 1.0 + widest_text_width(false, CAPTION_SIZE, bar_text));
    write_north_arrow(out, frame, caption_right);
}

// An elevation: its edges seen solid, those behind nearer planes dashed.
// Under them, the planes the check marks: a plane to reverse hatched without
// an outline of its own, a plane that is not flat with a red dashed casing
// wider than the edges, so that the edges over both still show which of
// them are seen and which hidden.
void write_elevation_edges(Page& out, const SheetInput& input, SheetView view, const ViewPlacement& placement) {
    for (const SheetPlane& plane : input.planes) {
        const bool hatched = plane_listed(input.marks.reversed_planes, plane.number);
        const bool bent = plane_listed(input.marks.bent_planes, plane.number);
        if (!hatched && !bent) continue;
        const std::vector<Paper> corners = plane_corners(input, plane, view, placement);
        if (corners.size() < 2) continue;
        if (hatched) page_polygon(out, corners, class_names(CLASS_HATCHED));
        if (bent) page_polygon(out, corners, class_names(CLASS_MARKED, CLASS_BENT));
    }
    for (const EdgeStretch& stretch : edge_stretches(input, view))
        page_line(out, to_paper(placement, stretch.from), to_paper(placement, stretch.to),
                  class_names(CLASS_OUTLINE, stretch.hidden ? CLASS_HIDDEN : nullptr));
}

// The plan: the edges by kind, a plane's own outline only where the
// take-off has no edges of it; over them the planes the check marks, a plane
// to reverse hatched, a plane that is not flat with a red dashed casing, so
// that no edge covers the mark.
void write_plan_outlines(Page& out, const SheetInput& input, const ViewPlacement& placement) {
    const std::vector<bool> with_edges = planes_with_edges(input);
    for (const SheetPlane& plane : input.planes) {
        const bool drawn_by_edges = plane.number > 0 && plane.number < static_cast<int>(with_edges.size()) &&
                                    with_edges[plane.number];
        if (drawn_by_edges) continue;
        const std::vector<Paper> corners = plane_corners(input, plane, VIEW_PLAN, placement);
        if (corners.size() >= 2) page_polygon(out, corners, class_names(CLASS_OUTLINE));
    }
    write_plan_edges(out, input, placement);
    for (const SheetPlane& plane : input.planes) {
        const bool hatched = plane_listed(input.marks.reversed_planes, plane.number);
        const bool bent = plane_listed(input.marks.bent_planes, plane.number);
        const std::vector<Paper> corners = plane_corners(input, plane, VIEW_PLAN, placement);
        if (corners.size() < 2) continue;
        if (hatched) page_polygon(out, corners, class_names(CLASS_HATCHED));
        if (bent) page_polygon(out, corners, class_names(CLASS_MARKED, CLASS_BENT));
    }
}

void write_orthographic(Page& out, const SheetInput& input, SheetView view, const ViewPlacement& placement,
                        const Rect& frame) {
    if (view == VIEW_PLAN) write_plan_outlines(out, input, placement);
    else write_elevation_edges(out, input, view, placement);
    write_check_edges(out, input, view, placement);
    if (view == VIEW_PLAN) {
        write_plan_dimensions(out, input, placement, frame);
        write_plan_marks(out, input, placement);
        write_point_labels(out, input, placement);
    } else {
        write_elevation_levels(out, input, view, placement, frame);
    }
}

}  // namespace

Rect axonometric_roof_rect(const SheetRegions& regions) {
    const Rect area = drawing_rect(regions.frames[VIEW_AXONOMETRIC], VIEW_AXONOMETRIC);
    return {area.x + AXIS_ROOM, area.y, area.width - AXIS_ROOM, area.height};
}

ViewSet place_views(const SheetInput& input, const SheetRegions& regions) {
    ViewSet set{};
    for (int v = 0; v < VIEW_COUNT; ++v) set.extents[v] = view_extent(input, static_cast<SheetView>(v));
    set.denominator = regions.denominator;
    const PlanChains chains = plan_chains(input);
    for (int v = 0; v < VIEW_AXONOMETRIC; ++v)
        set.placements[v] = centred_view(set.extents[v], drawing_rect(regions.frames[v], static_cast<SheetView>(v), chains),
                                         millimetres_per_metre(set.denominator));
    // The axonometry is drawn as large as it fits beside the axis cross, the
    // roof alone: a roof far from the origin (site coordinates) would shrink
    // to a speck if the origin had to be in the picture too.
    set.placements[VIEW_AXONOMETRIC] = filling_view(set.extents[VIEW_AXONOMETRIC], axonometric_roof_rect(regions));
    return set;
}

void write_views(Page& out, const SheetInput& input, const SheetRegions& regions, int page) {
    const ViewSet set = place_views(input, regions);
    for (int v = 0; v < VIEW_COUNT; ++v) {
        if (regions.frame_pages[v] != page) continue;
        const SheetView view = static_cast<SheetView>(v);
        page_begin_clip(out, regions.frames[v]);
        if (view == VIEW_AXONOMETRIC) {
            write_axonometric_planes(out, input, set.placements[v]);
            write_axes(out, regions);
        } else {
            write_orthographic(out, input, view, set.placements[v], regions.frames[v]);
        }
        page_end_clip(out);
        page_rect(out, regions.frames[v], class_names(CLASS_FRAME));
        write_caption(out, regions.frames[v], view, set.denominator, set.placements[v].scale);
    }
}

namespace {

void add_once(std::vector<int16_t>& numbers, int16_t number) {
    if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) numbers.push_back(number);
}

}  // namespace

SheetMarks sheet_marks(const std::vector<RoofFinding>& findings) {
    SheetMarks marks;
    for (const RoofFinding& finding : findings) {
        switch (finding.kind) {
            case FINDING_OPEN_EDGE: marks.open_edges.push_back({finding.point_a, finding.point_b}); break;
            case FINDING_CROWDED_EDGE: marks.crowded_edges.push_back({finding.point_a, finding.point_b}); break;
            case FINDING_REVERSED_PLANE:
                // The whole group is listed the other way round from its body.
                add_once(marks.reversed_planes, finding.plane);
                for (int16_t plane : finding.other_planes) add_once(marks.reversed_planes, plane);
                break;
            case FINDING_NOT_FLAT: add_once(marks.bent_planes, finding.plane); break;
            case FINDING_NEGATIVE_VOLUME:
                add_once(marks.clockwise_planes, finding.plane);
                for (int16_t plane : finding.other_planes) add_once(marks.clockwise_planes, plane);
                break;
            default: break;
        }
        char text[FINDING_TEXT_SIZE];
        finding_text(finding, text);
        marks.findings.push_back(text);
    }
    return marks;
}
