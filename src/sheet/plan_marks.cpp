#include "sheet/plan_marks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "page/page_style.h"
#include "platform/figure_text.h"

namespace {

constexpr double DEGREES = 3.14159265358979323846 / 180.0;

const SheetPlane* sheet_plane_numbered(const SheetInput& input, int16_t number) {
    for (const SheetPlane& plane : input.planes)
        if (plane.number == number) return &plane;
    return nullptr;
}

// The middle of a plane's corners as the plan shows them; false when none
// of its numbers names a point.
bool plan_middle(const SheetInput& input, const SheetPlane& plane, const ViewPlacement& placement, Paper& middle) {
    double x = 0.0, y = 0.0;
    int count = 0;
    for (int16_t number : plane.points) {
        const Point* p = sheet_point(input, number);
        if (p == nullptr) continue;
        const Paper at = to_paper(placement, project(VIEW_PLAN, *p));
        x += at.x;
        y += at.y;
        ++count;
    }
    if (count == 0) return false;
    middle = {x / count, y / count};
    return true;
}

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

FallArrow fall_arrow(Paper middle, double fall) {
    // Clockwise from +Y in the plan; on the paper y runs down.
    const double ux = std::sin(fall * DEGREES), uy = -std::cos(fall * DEGREES);
    const double start = FALL_ARROW_START, end = FALL_ARROW_START + FALL_ARROW_LENGTH;
    return {{middle.x + ux * start, middle.y + uy * start}, {middle.x + ux * end, middle.y + uy * end}};
}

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

void write_plan_marks(Page& out, const SheetInput& input, const ViewPlacement& placement) {
    for (const PlaneFigures& figures : input.figures) {
        // A plane listed the wrong way round is taken by the take-off for
        // what its turned side faces; it is labelled as the roof plane the
        // hatching over it says it is.
        if (figures.kind != PLANE_ROOF && !plane_listed(input.marks.reversed_planes, figures.number)) continue;
        const SheetPlane* plane = sheet_plane_numbered(input, figures.number);
        Paper middle{};
        if (plane == nullptr || !plan_middle(input, *plane, placement, middle)) continue;
        // A face in pieces is labelled once, on its largest piece, with the
        // face's name, pitch and area; its other pieces carry their numbers.
        const RoofFace* face = face_of_plane(input.faces, figures.number);
        const bool in_pieces = face != nullptr && face->pieces.size() > 1;
        const bool labelled = !in_pieces || largest_piece(input, *face) == figures.number;
        std::string number = std::to_string(figures.number);
        if (in_pieces && labelled) number += " (F" + std::to_string(face->number) + ")";
        page_text(out, {middle.x, middle.y - PLAN_NUMBER_LIFT}, class_names(CLASS_PLANE_NUMBER), number, PageAnchor::MIDDLE);
        if (!labelled) continue;
        const PlaneFigures& shown = in_pieces ? face->figures : figures;
        page_text(out, {middle.x, middle.y + PLAN_PITCH_DROP}, class_names(CLASS_FIGURE), pitch_text(shown.pitch),
                  PageAnchor::MIDDLE);
        page_text(out, {middle.x, middle.y + PLAN_AREA_DROP}, class_names(CLASS_FIGURE), area_text(shown.area),
                  PageAnchor::MIDDLE);
        if (is_sloped(shown)) write_arrow(out, fall_arrow(middle, shown.fall));
    }
}
