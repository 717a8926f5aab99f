// The roof check. The roof volume is a sum over the planes that is the
// enclosed volume only when the planes close the body, each edge is shared
// by exactly two planes running along it in opposite directions, and every
// plane is flat. This file finds where that does not hold.
#include "roof/roof_check.h"

#include <algorithm>
#include <bitset>
#include <cmath>

#include "roof/plane_measure.h"
#include "roof/roof_volume.h"

namespace {

// A plane as the check sees it: its number and its cleaned point list.
struct CheckedPlane {
    int16_t number;
    std::vector<int16_t> points;  // may still hold numbers that name no point
    bool has_edges;               // at least three different existing points
};

// One plane running along an edge: the edge's key (both point numbers, the
// smaller first), the plane, and the direction it runs.
struct EdgeUse {
    int16_t key;
    int16_t plane_index;  // index into the checked planes
    int16_t from;
    int16_t to;
};

// Two planes that share an edge of exactly those two planes.
struct EdgeLink {
    int16_t first;  // indices into the checked planes
    int16_t second;
    bool same_direction;  // both run from the same point to the same point
    int16_t from;         // the edge as the second plane runs along it
    int16_t to;
};

// Volumes closer to zero than this count as zero: far below the hundredth of
// a cubic metre that the panel shows, far above the rounding of the sum.
constexpr double VOLUME_EPSILON = 1e-9;
// Lets a point lifted by exactly the tolerance count as flat despite the
// rounding of its coordinates.
constexpr double DISTANCE_EPSILON = 1e-9;

// Edges join existing points, numbered 1 to 99, so a key below this number
// names each edge.
constexpr int32_t EDGE_KEYS = (MAX_POINTS + 1) * (MAX_POINTS + 1);
static_assert(EDGE_KEYS <= INT16_MAX);

int16_t edge_key(int16_t a, int16_t b) {
    return static_cast<int16_t>(a < b ? a * (MAX_POINTS + 1) + b : b * (MAX_POINTS + 1) + a);
}

// The list without a point that follows itself and without a last point
// equal to the first.
std::vector<int16_t> cleaned_list(const Plane& plane) {
    const int length = point_list_length(plane);
    std::vector<int16_t> points;
    points.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i)
        if (points.empty() || points.back() != plane.point_list[i]) points.push_back(plane.point_list[i]);
    while (points.size() > 1 && points.back() == points.front()) points.pop_back();
    return points;
}

// The numbers of the list that name a point, in list order, into `existing`.
void existing_points(const RoofTables& roof, const std::vector<int16_t>& points, std::vector<int16_t>& existing) {
    existing.clear();
    for (int16_t number : points)
        if (named_point(roof, number) != nullptr) existing.push_back(number);
}

// How many different points the list names.
int distinct_existing_count(const RoofTables& roof, const std::vector<int16_t>& points) {
    std::bitset<MAX_POINTS + 1> seen;
    for (int16_t number : points)
        if (named_point(roof, number) != nullptr) seen.set(static_cast<std::size_t>(number));
    return static_cast<int>(seen.count());
}

RoofFinding finding_of(RoofFindingKind kind, int16_t plane) {
    return RoofFinding{kind, plane, 0, 0, 0, {}, 0.0};
}

std::vector<CheckedPlane> checked_planes(const RoofTables& roof) {
    std::vector<CheckedPlane> planes;
    for (int16_t i = 1; i <= roof.plane_count; ++i) {
        std::vector<int16_t> points = cleaned_list(*roof.planes[i]);
        if (points.empty()) continue;
        const bool has_edges = distinct_existing_count(roof, points) >= 3;
        planes.push_back(CheckedPlane{i, std::move(points), has_edges});
    }
    return planes;
}

void find_missing_points(const RoofTables& roof, const std::vector<CheckedPlane>& planes, std::vector<RoofFinding>& findings) {
    for (const CheckedPlane& plane : planes) {
        std::vector<int16_t> reported;
        for (int16_t number : plane.points) {
            if (named_point(roof, number) != nullptr) continue;
            if (std::find(reported.begin(), reported.end(), number) != reported.end()) continue;
            reported.push_back(number);
            RoofFinding finding = finding_of(FINDING_MISSING_POINT, plane.number);
            finding.point_a = number;
            findings.push_back(finding);
        }
    }
}

void find_too_few_points(const std::vector<CheckedPlane>& planes, std::vector<RoofFinding>& findings) {
    for (const CheckedPlane& plane : planes)
        if (!plane.has_edges) findings.push_back(finding_of(FINDING_TOO_FEW_POINTS, plane.number));
}

// Every edge of every plane with edges, the closing pair included, in plane
// order. An edge that touches a number without a point is not an edge.
std::vector<EdgeUse> edge_uses_by_plane(const RoofTables& roof, const std::vector<CheckedPlane>& planes) {
    std::size_t most = 0;
    for (const CheckedPlane& plane : planes) most += plane.points.size();
    std::vector<EdgeUse> uses;
    uses.reserve(most);
    for (std::size_t index = 0; index < planes.size(); ++index) {
        const std::vector<int16_t>& points = planes[index].points;
        if (!planes[index].has_edges) continue;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const int16_t from = points[i];
            const int16_t to = points[i + 1 < points.size() ? i + 1 : 0];
            if (named_point(roof, from) == nullptr || named_point(roof, to) == nullptr) continue;
            uses.push_back(EdgeUse{edge_key(from, to), static_cast<int16_t>(index), from, to});
        }
    }
    return uses;
}

// The same uses sorted by edge, and within an edge by plane: a counting sort
// over the edge keys, which keeps the plane order.
std::vector<EdgeUse> edge_uses(const RoofTables& roof, const std::vector<CheckedPlane>& planes) {
    const std::vector<EdgeUse> by_plane = edge_uses_by_plane(roof, planes);
    std::vector<int32_t> start(EDGE_KEYS + 1, 0);
    for (const EdgeUse& use : by_plane) ++start[use.key + 1];
    for (int32_t key = 0; key < EDGE_KEYS; ++key) start[key + 1] += start[key];
    std::vector<EdgeUse> by_edge(by_plane.size());
    for (const EdgeUse& use : by_plane) by_edge[static_cast<std::size_t>(start[use.key]++)] = use;
    return by_edge;
}

RoofFinding crowded_edge(const std::vector<CheckedPlane>& planes, const EdgeUse* begin, const EdgeUse* end) {
    RoofFinding finding = finding_of(FINDING_CROWDED_EDGE, 0);
    finding.point_a = std::min(begin->from, begin->to);
    finding.point_b = std::max(begin->from, begin->to);
    finding.other_planes.reserve(static_cast<std::size_t>(end - begin));
    for (const EdgeUse* use = begin; use != end; ++use) {
        const int16_t number = planes[use->plane_index].number;
        if (finding.other_planes.empty() || finding.other_planes.back() != number)
            finding.other_planes.push_back(number);
    }
    finding.plane = finding.other_planes.front();
    return finding;
}

// Open and crowded edges become findings; every edge of exactly two planes
// becomes a link between them, for the orientation.
std::vector<EdgeLink> sort_edges(const RoofTables& roof, const std::vector<CheckedPlane>& planes, std::vector<RoofFinding>& findings) {
    const std::vector<EdgeUse> uses = edge_uses(roof, planes);
    std::vector<RoofFinding> crowded;
    std::vector<EdgeLink> links;
    for (std::size_t start = 0; start < uses.size();) {
        std::size_t end = start;
        while (end < uses.size() && uses[end].key == uses[start].key) ++end;
        const EdgeUse& first = uses[start];
        if (end - start == 1) {
            RoofFinding finding = finding_of(FINDING_OPEN_EDGE, planes[first.plane_index].number);
            finding.point_a = first.from;
            finding.point_b = first.to;
            findings.push_back(finding);
        } else if (end - start > 2) {
            crowded.push_back(crowded_edge(planes, &uses[start], &uses[start] + (end - start)));
        } else if (first.plane_index != uses[start + 1].plane_index) {
            const EdgeUse& second = uses[start + 1];
            links.push_back(EdgeLink{first.plane_index, second.plane_index, first.from == second.from,
                                     second.from, second.to});
        }
        start = end;
    }
    findings.insert(findings.end(), crowded.begin(), crowded.end());
    return links;
}

// The planes joined by links, each with the side it lies on: planes on the
// same side run along their shared edges in opposite directions.
struct Bodies {
    std::vector<int16_t> body;     // per checked plane: the number of its body
    std::vector<bool> flipped;     // per checked plane: on the other side from the body's first plane
    std::vector<int16_t> members;  // the checked planes, body after body, each body in ascending order
    std::vector<int32_t> start;    // per body: where its planes begin in members; one more at the end
    int16_t count = 0;
};

Bodies join_bodies(const std::vector<CheckedPlane>& planes, const std::vector<EdgeLink>& links) {
    // The links of each plane, plane after plane: those of plane i are
    // links_of[first_link[i]] up to links_of[first_link[i + 1]].
    std::vector<int32_t> first_link(planes.size() + 1, 0);
    for (const EdgeLink& link : links) ++first_link[link.first + 1], ++first_link[link.second + 1];
    for (std::size_t i = 0; i < planes.size(); ++i) first_link[i + 1] += first_link[i];
    std::vector<const EdgeLink*> links_of(2 * links.size());
    std::vector<int32_t> filled(first_link.begin(), first_link.end() - 1);
    for (const EdgeLink& link : links) {
        links_of[static_cast<std::size_t>(filled[link.first]++)] = &link;
        links_of[static_cast<std::size_t>(filled[link.second]++)] = &link;
    }
    Bodies bodies{std::vector<int16_t>(planes.size(), -1), std::vector<bool>(planes.size(), false), {}, {}, 0};
    std::vector<int16_t> waiting;
    for (std::size_t first = 0; first < planes.size(); ++first) {
        if (bodies.body[first] >= 0 || !planes[first].has_edges) continue;
        const auto body_start = static_cast<long>(bodies.members.size());
        bodies.start.push_back(static_cast<int32_t>(body_start));
        waiting.push_back(static_cast<int16_t>(first));
        bodies.body[first] = bodies.count;
        while (!waiting.empty()) {
            const int16_t here = waiting.back();
            waiting.pop_back();
            bodies.members.push_back(here);
            for (int32_t k = first_link[here]; k < first_link[here + 1]; ++k) {
                const EdgeLink* link = links_of[static_cast<std::size_t>(k)];
                const int16_t there = link->first == here ? link->second : link->first;
                if (bodies.body[there] >= 0) continue;
                bodies.body[there] = bodies.count;
                bodies.flipped[there] = bodies.flipped[here] != link->same_direction;
                waiting.push_back(there);
            }
        }
        std::sort(bodies.members.begin() + body_start, bodies.members.end());
        ++bodies.count;
    }
    bodies.start.push_back(static_cast<int32_t>(bodies.members.size()));
    return bodies;
}

// A plane of the other side that runs along a shared edge in the same
// direction as `plane`; fills the neighbour and the edge of the finding,
// which both planes run along from `from` to `to`.
void name_neighbour(const std::vector<CheckedPlane>& planes, const std::vector<EdgeLink>& links,
                    const Bodies& bodies, int16_t plane, RoofFinding& finding) {
    for (const EdgeLink& link : links) {
        if (!link.same_direction || (link.first != plane && link.second != plane)) continue;
        const int16_t other = link.first == plane ? link.second : link.first;
        if (bodies.flipped[other] == bodies.flipped[plane]) continue;
        finding.neighbour = planes[other].number;
        finding.point_a = link.from;
        finding.point_b = link.to;
        return;
    }
}

// Within each body the planes of the smaller side are the ones to reverse;
// when both sides are equal, the side of the body's first plane is kept.
void find_reversed_planes(const std::vector<CheckedPlane>& planes, const std::vector<EdgeLink>& links,
                          const Bodies& bodies, std::vector<RoofFinding>& findings) {
    for (int16_t body = 0; body < bodies.count; ++body) {
        std::vector<int16_t> sides[2];
        for (int32_t m = bodies.start[body]; m < bodies.start[body + 1]; ++m) {
            const int16_t i = bodies.members[static_cast<std::size_t>(m)];
            sides[bodies.flipped[i] ? 1 : 0].push_back(i);
        }
        const std::vector<int16_t>& reverse = sides[1].size() <= sides[0].size() ? sides[1] : sides[0];
        std::vector<int16_t> group;
        for (int16_t index : reverse) group.push_back(planes[index].number);
        for (int16_t index : reverse) {
            RoofFinding finding = finding_of(FINDING_REVERSED_PLANE, planes[index].number);
            finding.other_planes = group;
            name_neighbour(planes, links, bodies, index, finding);
            findings.push_back(finding);
        }
    }
}

// Newell's normal of the polygon of existing points.
Vector3 normal_of(const RoofTables& roof, const std::vector<int16_t>& points) {
    std::vector<const Point*> corners;
    corners.reserve(points.size());
    for (int16_t number : points) corners.push_back(named_point(roof, number));
    return newell_normal(corners);
}

// The point of the plane farthest from the plane through its centre with the
// Newell normal; a plane without area has no such plane and is left alone.
void find_not_flat(const RoofTables& roof, const std::vector<CheckedPlane>& planes, std::vector<RoofFinding>& findings) {
    std::vector<int16_t> points;
    for (const CheckedPlane& plane : planes) {
        if (!plane.has_edges) continue;
        existing_points(roof, plane.points, points);
        const Vector3 normal = normal_of(roof, points);
        const double length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
        if (length < VOLUME_EPSILON) continue;
        Vector3 centre{0.0, 0.0, 0.0};
        for (int16_t number : points) {
            const Point& p = *named_point(roof, number);
            centre = Vector3{centre.x + p.x, centre.y + p.y, centre.z + p.z};
        }
        const double n = static_cast<double>(points.size());
        centre = Vector3{centre.x / n, centre.y / n, centre.z / n};
        RoofFinding finding = finding_of(FINDING_NOT_FLAT, plane.number);
        for (int16_t number : points) {
            const Point& p = *named_point(roof, number);
            const double off = std::fabs((p.x - centre.x) * normal.x + (p.y - centre.y) * normal.y +
                                         (p.z - centre.z) * normal.z) / length;
            if (off > finding.distance) finding.distance = off, finding.point_a = number;
        }
        if (finding.distance > FLATNESS_TOLERANCE + DISTANCE_EPSILON) findings.push_back(finding);
    }
}

// The volume of one plane's fan, as the roof volume forms it, times six.
double fan_volume(const RoofTables& roof, const std::vector<int16_t>& points) {
    double sum = 0.0;
    const Point& apex = *named_point(roof, points[0]);
    for (std::size_t j = 1; j + 1 < points.size(); ++j)
        sum += triple_product(apex, *named_point(roof, points[j]), *named_point(roof, points[j + 1]));
    return sum;
}

// Only asked of a closed roof whose planes agree: a body with a negative
// volume has every plane listed clockwise as seen from outside.
void find_negative_bodies(const RoofTables& roof, const std::vector<CheckedPlane>& planes, const Bodies& bodies,
                          std::vector<RoofFinding>& findings) {
    for (int16_t body = 0; body < bodies.count; ++body) {
        RoofFinding finding = finding_of(FINDING_NEGATIVE_VOLUME, 0);
        for (int32_t m = bodies.start[body]; m < bodies.start[body + 1]; ++m) {
            const int16_t i = bodies.members[static_cast<std::size_t>(m)];
            finding.other_planes.push_back(planes[i].number);
            finding.distance += fan_volume(roof, planes[i].points);
        }
        finding.distance /= 6.0;
        finding.plane = finding.other_planes.front();
        finding.whole_roof = finding.other_planes.size() == planes.size();
        if (finding.distance < -VOLUME_EPSILON) findings.push_back(finding);
    }
}

}  // namespace

std::vector<RoofFinding> check_roof(const RoofTables& roof) {
    const std::vector<CheckedPlane> planes = checked_planes(roof);
    std::vector<RoofFinding> findings;
    find_missing_points(roof, planes, findings);
    find_too_few_points(planes, findings);
    const std::vector<EdgeLink> links = sort_edges(roof, planes, findings);
    const Bodies bodies = join_bodies(planes, links);
    find_reversed_planes(planes, links, bodies, findings);
    const bool closed_and_agreeing = findings.empty();
    find_not_flat(roof, planes, findings);
    if (closed_and_agreeing) find_negative_bodies(roof, planes, bodies, findings);
    std::stable_sort(findings.begin(), findings.end(), [](const RoofFinding& a, const RoofFinding& b) {
        if (a.kind != b.kind) return a.kind < b.kind;
        if (a.plane != b.plane) return a.plane < b.plane;
        return a.point_a != b.point_a ? a.point_a < b.point_a : a.point_b < b.point_b;
    });
    return findings;
}
