#include "sheet/views.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "page/page_style.h"
#include "page/svg_text.h"
#include "platform/cp437.h"
#include "roof/roof_check_text.h"
#include "sheet/geometry.h"

// The views are drawn as outlines of every plane; what the roof check found
// is drawn over them: open edges red and heavy, planes to reverse hatched,
// planes that are not flat with a dashed outline.
namespace {

// From the bottom of a frame: the caption's baseline and the scale bar.
constexpr double CAPTION_BASELINE = 5.4;
constexpr double SCALE_BAR_TOP = 3.6;
constexpr double SCALE_BAR_HEIGHT = 1.0;

const char* const VIEW_TITLES[VIEW_COUNT] = {
    "Grundriss"_cp,
    "Ansicht, Blick in +Y"_cp,
    "Ansicht, Blick in -X"_cp,
    "Isometrie"_cp,
};

std::vector<Paper> plane_corners(const SheetInput& input, const SheetPlane& plane, SheetView view,
                                 const ViewPlacement& placement) {
    std::vector<Paper> corners;
    for (int16_t number : plane.points)
        if (const Point* p = sheet_point(input, number)) corners.push_back(to_paper(placement, project(view, *p)));
    return corners;
}

// The classes of a plane's outline: reversed planes hatched, bent ones dashed.
std::string outline_classes(const SheetInput& input, const SheetPlane& plane) {
    const bool hatched = plane_listed(input.marks.reversed_planes, plane.number);
    const bool bent = plane_listed(input.marks.bent_planes, plane.number);
    return class_attribute(CLASS_OUTLINE, hatched ? CLASS_HATCHED : nullptr, bent ? CLASS_BENT : nullptr);
}

void write_open_edges(std::string& out, const SheetInput& input, SheetView view, const ViewPlacement& placement) {
    for (const SheetEdge& edge : input.marks.open_edges) {
        const Point* a = sheet_point(input, edge.from);
        const Point* b = sheet_point(input, edge.to);
        if (a != nullptr && b != nullptr)
            svg_line(out, to_paper(placement, project(view, *a)), to_paper(placement, project(view, *b)), class_attribute(CLASS_OPEN).c_str());
    }
}

// "P1" beside each point of the plan; points that fall on one spot of the
// paper (one above the other) share one label, "P1,P5".
void write_point_labels(std::string& out, const SheetInput& input, const ViewPlacement& placement) {
    std::map<std::pair<long, long>, std::pair<Paper, std::string>> labels;
    for (std::size_t i = 0; i < input.points.size(); ++i) {
        const Paper at = to_paper(placement, project(VIEW_PLAN, input.points[i]));
        auto& label = labels[{std::lround(at.x * 2.0), std::lround(at.y * 2.0)}];
        if (label.second.empty()) label.first = at;
        else label.second += ',';
        label.second += 'P' + std::to_string(i + 1);
    }
    for (const auto& [spot, label] : labels)
        svg_text(out, {label.first.x + 0.5, label.first.y - 0.5}, class_attribute(CLASS_LABEL).c_str(), label.second);
}

// The grey of a plane in the axonometric view: the steeper, the darker.
std::string shade_of(const SheetInput& input, const SheetPlane& plane) {
    const double slope = std::max(0.0, plane_slope(newell_normal(input, plane)));
    const int grey = static_cast<int>(std::lround(245.0 - slope * 60.0 / 90.0));
    char colour[16];
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", grey, grey, grey);
    return class_attribute(CLASS_SHADED) + " fill=\"" + colour + "\"";
}

Paper centre_of(const std::vector<Paper>& corners) {
    Paper sum{0.0, 0.0};
    for (const Paper& p : corners) sum = {sum.x + p.x, sum.y + p.y};
    return {sum.x / corners.size(), sum.y / corners.size()};
}

void write_axonometric_planes(std::string& out, const SheetInput& input, const ViewPlacement& placement) {
    for (std::size_t index : back_to_front(input)) {
        const SheetPlane& plane = input.planes[index];
        const std::vector<Paper> corners = plane_corners(input, plane, VIEW_AXONOMETRIC, placement);
        if (corners.size() < 2) continue;
        svg_polygon(out, corners, shade_of(input, plane).c_str());
        if (plane_listed(input.marks.reversed_planes, plane.number)) svg_polygon(out, corners, class_attribute(CLASS_HATCHED).c_str());
        if (plane_listed(input.marks.bent_planes, plane.number)) svg_polygon(out, corners, class_attribute(CLASS_OUTLINE, CLASS_BENT).c_str());
        // With its plane, so that nearer planes cover the numbers of those behind.
        svg_text(out, centre_of(corners), class_attribute(CLASS_NUMBER).c_str(), std::to_string(plane.number));
    }
    write_open_edges(out, input, VIEW_AXONOMETRIC, placement);
}

// The origin and the directions of X, Y and Z, once on the sheet.
void write_axes(std::string& out, const ViewPlacement& placement) {
    const Paper origin = to_paper(placement, project(VIEW_AXONOMETRIC, Point{0.0, 0.0, 0.0}));
    const Point units[3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
    const char* names[3] = {"X", "Y", "Z"};
    for (int axis = 0; axis < 3; ++axis) {
        const Point2 d = project(VIEW_AXONOMETRIC, units[axis]);
        const double length = std::hypot(d.u, d.v);
        const Paper tip{origin.x + d.u / length * AXIS_ARROW, origin.y - d.v / length * AXIS_ARROW};
        svg_line(out, origin, tip, class_attribute(CLASS_AXIS).c_str());
        svg_text(out, {tip.x + d.u / length * 1.2, tip.y - d.v / length * 1.2 + 0.6}, class_attribute(CLASS_CAPTION).c_str(), names[axis]);
    }
    svg_text(out, {origin.x - 0.8, origin.y + 2.2}, class_attribute(CLASS_CAPTION).c_str(), "0");
}

std::string metres_text(double metres) {
    return fixed_text(metres, metres < 1.0 ? 2 : 0) + " m";
}

// Under a view: its title and the scale, and below them a scale bar, half
// of it black, with its length in metres.
void write_caption(std::string& out, const Rect& frame, SheetView view, int denominator, double scale) {
    const double left = frame.x + FRAME_PADDING;
    const double bottom = frame.y + frame.height;
    std::string title = VIEW_TITLES[view];
    if (view != VIEW_AXONOMETRIC) title += " \xFA M 1:" + std::to_string(denominator);
    svg_text(out, {left, bottom - CAPTION_BASELINE}, class_attribute(CLASS_CAPTION).c_str(), title);
    if (view == VIEW_AXONOMETRIC) return;
    const double metres = scale_bar_metres(scale, frame.width / 2.0);
    const double length = metres * scale;
    const Rect bar{left, bottom - SCALE_BAR_TOP, length, SCALE_BAR_HEIGHT};
    svg_rect(out, bar, class_attribute(CLASS_OUTLINE).c_str());
    svg_rect(out, {bar.x, bar.y, length / 2.0, bar.height}, class_attribute(CLASS_BAR).c_str());
    svg_text(out, {bar.x + length + 1.0, bar.y + bar.height}, class_attribute(CLASS_CAPTION).c_str(), metres_text(metres));
}

void write_orthographic(std::string& out, const SheetInput& input, SheetView view, const ViewPlacement& placement) {
    for (const SheetPlane& plane : input.planes) {
        const std::vector<Paper> corners = plane_corners(input, plane, view, placement);
        if (corners.size() >= 2) svg_polygon(out, corners, outline_classes(input, plane).c_str());
    }
    write_open_edges(out, input, view, placement);
    if (view == VIEW_PLAN) write_point_labels(out, input, placement);
}

}  // namespace

ViewSet place_views(const SheetInput& input, const SheetRegions& regions) {
    ViewSet set{};
    for (int v = 0; v < VIEW_COUNT; ++v) set.extents[v] = view_extent(input, static_cast<SheetView>(v));
    const Rect fit = drawing_rect(regions.frames[VIEW_PLAN]);
    set.denominator = choose_scale(set.extents, VIEW_AXONOMETRIC, fit.width, fit.height);
    for (int v = 0; v < VIEW_AXONOMETRIC; ++v)
        set.placements[v] = centred_view(set.extents[v], drawing_rect(regions.frames[v]),
                                         millimetres_per_metre(set.denominator));
    // The axonometry is drawn as large as it fits, with room for the axes at the origin.
    extend(set.extents[VIEW_AXONOMETRIC], project(VIEW_AXONOMETRIC, Point{0.0, 0.0, 0.0}));
    const Rect axonometric = drawing_rect(regions.frames[VIEW_AXONOMETRIC]);
    const Rect inner{axonometric.x + AXIS_ARROW, axonometric.y + AXIS_ARROW, axonometric.width - 2 * AXIS_ARROW,
                     axonometric.height - 2 * AXIS_ARROW};
    set.placements[VIEW_AXONOMETRIC] = filling_view(set.extents[VIEW_AXONOMETRIC], inner);
    return set;
}

void write_view_definitions(std::string& out, const SheetRegions& regions) {
    out += std::string("<pattern id=\"") + HATCH_PATTERN_ID +
           "\" patternUnits=\"userSpaceOnUse\" width=\"1.4\" height=\"1.4\" patternTransform=\"rotate(45)\">"
           "<line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1.4\" stroke=\"" + HATCH_COLOUR + "\" stroke-width=\"0.3\"/></pattern>\n";
    for (int v = 0; v < VIEW_COUNT; ++v) {
        out += "<clipPath id=\"frame" + std::to_string(v) + "\">";
        svg_rect(out, regions.frames[v], "");
        out += "</clipPath>\n";
    }
}

void write_views(std::string& out, const SheetInput& input, const SheetRegions& regions) {
    const ViewSet set = place_views(input, regions);
    for (int v = 0; v < VIEW_COUNT; ++v) {
        const SheetView view = static_cast<SheetView>(v);
        out += "<g clip-path=\"url(#frame" + std::to_string(v) + ")\">\n";
        if (view == VIEW_AXONOMETRIC) {
            write_axonometric_planes(out, input, set.placements[v]);
            write_axes(out, set.placements[v]);
        } else {
            write_orthographic(out, input, view, set.placements[v]);
        }
        out += "</g>\n";
        svg_rect(out, regions.frames[v], class_attribute(CLASS_FRAME).c_str());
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
            case FINDING_REVERSED_PLANE:
                // The whole group is listed the other way round from its body.
                add_once(marks.reversed_planes, finding.plane);
                for (int16_t plane : finding.other_planes) add_once(marks.reversed_planes, plane);
                break;
            case FINDING_NOT_FLAT: add_once(marks.bent_planes, finding.plane); break;
            default: break;
        }
        char text[FINDING_TEXT_SIZE];
        finding_text(finding, text);
        marks.findings.push_back(text);
    }
    return marks;
}
