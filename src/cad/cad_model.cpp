/*
 * Turns a plane's point list into triangles and gathers them, with the edges, in a CadModel.
 * plane_corner_numbers cleans the list, plane_polygon looks up the places, and triangulate
 * flattens the polygon to two coordinates and cuts off ears. Triangles are indices into the
 * polygon, so its order must stay the same from the list to the finished faces.
 */
#include "cad/cad_model.h"

#include <cmath>

namespace {

// The first colour given for a name stays; a later one under the same name is ignored.
void name_layer(CadModel& model, const CadLayer& layer) {
    for (const CadLayer& known : model.layers)
        if (known.name == layer.name) return;
    model.layers.push_back(layer);
}

// A polygon seen along its normal: its corners in the two coordinates that
// the normal leaves widest, turned so that the polygon runs counter-clockwise.
struct Flat {
    double u;
    double v;
};

// Gives one entry per corner, at the same index, as triangulate uses its indices for both.
// Swapping the two coordinates mirrors a clockwise view into a counter-clockwise one.
std::vector<Flat> flattened(const std::vector<Point>& polygon) {
    std::vector<const Point*> corners;
    for (const Point& p : polygon) corners.push_back(&p);
    const Point n = newell_normal(corners);
    const double ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    std::vector<Flat> flat;
    for (const Point& c : polygon) {
        // Dropping the largest component of the normal; the sign keeps the
        // polygon's own turning direction counter-clockwise.
        if (az >= ax && az >= ay)
            flat.push_back(n.z >= 0 ? Flat{c.x, c.y} : Flat{c.y, c.x});
        else if (ax >= ay)
            flat.push_back(n.x >= 0 ? Flat{c.y, c.z} : Flat{c.z, c.y});
        else
            flat.push_back(n.y >= 0 ? Flat{c.z, c.x} : Flat{c.x, c.z});
    }
    return flat;
}

bool same_flat(const Flat& a, const Flat& b) { return a.u == b.u && a.v == b.v; }

// Twice the signed area of o, a, b: positive for a left turn, 0 on a line. (0,0), (1,0), (0,1)
// gives 1.
double cross(const Flat& o, const Flat& a, const Flat& b) { return (a.u - o.u) * (b.v - o.v) - (a.v - o.v) * (b.u - o.u); }

// Needs a, b, c counter-clockwise. A point on an edge counts as inside, so no cut runs through
// another corner.
bool inside_triangle(const Flat& p, const Flat& a, const Flat& b, const Flat& c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Whether the corner `at` of the remaining polygon is an ear: convex, and no
// other remaining corner inside its triangle.
bool is_ear(const std::vector<Flat>& flat, const std::vector<int>& left, std::size_t at) {
    const std::size_t n = left.size();
    const Flat& a = flat[left[(at + n - 1) % n]];
    const Flat& b = flat[left[at]];
    const Flat& c = flat[left[(at + 1) % n]];
    // A corner on a straight line gives 0 and is no ear; it stays for a neighbour's triangle to
    // use.
    if (cross(a, b, c) <= 0) return false;
    for (std::size_t k = 0; k < n; ++k) {
        if (k == at || k == (at + 1) % n || k == (at + n - 1) % n) continue;
        const Flat& p = flat[left[k]];
        if (same_flat(p, a) || same_flat(p, c)) continue;  // a corner the outline comes back to
        if (inside_triangle(p, a, b, c)) return false;
    }
    return true;
}

std::vector<int> fan(std::size_t corners) {
    std::vector<int> triangles;
    for (std::size_t i = 1; i + 1 < corners; ++i) {
        triangles.push_back(0);
        triangles.push_back(static_cast<int>(i));
        triangles.push_back(static_cast<int>(i + 1));
    }
    return triangles;
}

}  // namespace

std::vector<int16_t> plane_corner_numbers(const RoofTables& roof, const Plane& plane) {
    std::vector<int16_t> numbers;
    for (int i = 0; i < point_list_length(plane); ++i) {
        const int16_t number = plane.point_list[i];
        if (named_point(roof, number) == nullptr) continue;
        // 1, 2, 2, 3, 1 becomes 1, 2, 3: the second 2 is dropped here, the last 1 below. Numbers
        // without a point are skipped first, so they do not keep two equal ones apart.
        if (numbers.empty() || numbers.back() != number) numbers.push_back(number);
    }
    while (numbers.size() > 1 && numbers.back() == numbers.front()) numbers.pop_back();
    return numbers;
}

// Place k belongs to number k of plane_corner_numbers, so triangle indices fit both lists.
std::vector<Point> plane_polygon(const RoofTables& roof, const Plane& plane) {
    std::vector<Point> polygon;
    for (int16_t number : plane_corner_numbers(roof, plane)) {
        polygon.push_back(*named_point(roof, number));
    }
    return polygon;
}

// An L with the corners (0,0), (2,0), (2,1), (1,1), (1,2), (0,2) gives 0 1 2, 0 2 3, 5 0 3 and 3 4
// 5. Corner 0 is no ear at first, as (1,1) lies on the edge of its triangle.
std::vector<int> triangulate(const std::vector<Point>& polygon) {
    if (polygon.size() < 3) return {};
    const std::vector<Flat> flat = flattened(polygon);
    std::vector<int> left;
    for (std::size_t i = 0; i < polygon.size(); ++i) left.push_back(static_cast<int>(i));
    // If no ear is left, the triangles gathered here are dropped and the fan starts again from all
    // corners, so the two ways are not mixed.
    std::vector<int> triangles;
    while (left.size() > 3) {
        std::size_t ear = 0;
        while (ear < left.size() && !is_ear(flat, left, ear)) ++ear;
        // No ear: the outline crosses itself, or its corners lie on a line.
        if (ear == left.size()) return fan(polygon.size());
        const std::size_t n = left.size();
        triangles.push_back(left[(ear + n - 1) % n]);
        triangles.push_back(left[ear]);
        triangles.push_back(left[(ear + 1) % n]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    triangles.insert(triangles.end(), left.begin(), left.end());
    return triangles;
}

void add_plane_faces(CadModel& model, const std::vector<Point>& polygon, const CadLayer& layer, int plane) {
    const std::vector<int> triangles = triangulate(polygon);
    // Leaving before name_layer keeps a layer without faces out of the list.
    if (triangles.empty()) return;
    name_layer(model, layer);
    const int n = static_cast<int>(polygon.size());
    // Two corners next to each other in the polygon's order bound a side.
    const auto diagonal = [n](int a, int b) { return (a + 1) % n != b && (b + 1) % n != a; };
    // In a square cut into 3 0 1 and 1 2 3, the edge 3 to 0 is a side, since (3 + 1) % 4 is 0,
    // while 1 to 3 is a diagonal in both triangles.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        model.faces.push_back(CadFace{{polygon[a], polygon[b], polygon[c]},
                                      layer.name,
                                      plane,
                                      {diagonal(a, b), diagonal(b, c), diagonal(c, a)}});
    }
}

void add_line(CadModel& model, const Point& from, const Point& to, const CadLayer& layer) {
    name_layer(model, layer);
    model.lines.push_back(CadLine{from, to, layer.name});
}
