// The roof volume: every plane is a fan of triangles from its first point,
// and each triangle adds the signed volume of the tetrahedron it forms with
// the origin. Over a closed surface these add up to the enclosed volume,
// positive when the planes are listed counter-clockwise as seen from outside.
#include "roof/roof_volume.h"


namespace {

// Adds the triangles (first, j, j + 1) of one plane to the running sum. A
// triangle that names a missing point is left out, so the fan ends at the
// list's terminator and skips numbers of deleted points.
void add_plane_fan(const RoofTables& roof, const Plane& plane, RoofVolume& sum) {
    const int16_t* list = plane.point_list;
    if (list[0] == 0) {
        sum.empty_plane = true;
        return;
    }
    const Point* apex = named_point(roof, list[0]);
    if (apex == nullptr) return;
    for (int j = 1; j + 1 < POINT_LIST_SIZE && list[j] != 0; ++j) {
        const Point* middle = named_point(roof, list[j]);
        const Point* last = named_point(roof, list[j + 1]);
        if (middle == nullptr || last == nullptr) continue;
        sum.volume = sum.volume + triple_product(*apex, *middle, *last);
    }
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

RoofVolume roof_volume(const RoofTables& roof) {
    RoofVolume sum{0.0, false};
    for (int16_t i = 1; i <= roof.plane_count; ++i) add_plane_fan(roof, *roof.planes[i], sum);
    sum.volume = sum.volume / 6.0;
    return sum;
}
