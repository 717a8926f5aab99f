// The roof check. The roof volume is a sum over the planes that is the
// enclosed volume only when the planes close the body, each edge is shared
// by exactly two planes running along it in opposite directions, and every
// plane is flat. This file finds where that does not hold.
#include "roof/roof_check.h"

#include <algorithm>
#include <cmath>

#include "roof/edge_graph.h"
#include "roof/plane_flatness.h"
#include "roof/roof_volume.h"

namespace {

// Two planes that share an edge of exactly those two planes.
struct EdgeLink {
    int16_t first;  // indices into the graph's planes
    int16_t second;
    bool same_direction;  // both run from the same corner to the same corner
    int16_t from;         // the edge as the second plane runs along it
    int16_t to;
};

// Volumes closer to zero than this count as zero: far below the hundredth of
// a cubic metre that the panel shows, far above the rounding of the sum.
constexpr double VOLUME_EPSILON = 1e-9;

RoofFinding finding_of(RoofFindingKind kind, int16_t plane) {
    return RoofFinding{kind, plane, 0, 0, 0, {}, 0.0};
}

void find_missing_points(const RoofTables& tables, const EdgeGraph& graph, std::vector<RoofFinding>& findings) {
    for (const GraphPlane& plane : graph.planes) {
        std::vector<int16_t> reported;
        for (int16_t number : plane.points) {
            if (named_point(tables, number) != nullptr) continue;
            if (std::find(reported.begin(), reported.end(), number) != reported.end()) continue;
            reported.push_back(number);
            RoofFinding finding = finding_of(FINDING_MISSING_POINT, plane.number);
            finding.point_a = number;
            findings.push_back(finding);
        }
    }
}

// Planes of too few corners, planes that come back to a corner, and planes
// whose outline crosses itself: none of them has edges in the graph.
void find_bad_outlines(const EdgeGraph& graph, std::vector<RoofFinding>& findings) {
    for (const GraphPlane& plane : graph.planes) {
        if (plane.corner_count < 3) {
            findings.push_back(finding_of(FINDING_TOO_FEW_POINTS, plane.number));
        } else if (plane.doubled != 0) {
            RoofFinding finding = finding_of(FINDING_DOUBLED_POINT, plane.number);
            finding.point_a = plane.doubled;
            findings.push_back(finding);
        } else if (plane.crossing[0] != 0) {
            RoofFinding finding = finding_of(FINDING_SELF_CROSSING, plane.number);
            finding.point_a = plane.crossing[0];
            finding.point_b = plane.crossing[1];
            finding.point_c = plane.crossing[2];
            finding.point_d = plane.crossing[3];
            findings.push_back(finding);
        }
    }
}

RoofFinding crowded_edge(const EdgeGraph& graph, const EdgeUse* begin, const EdgeUse* end) {
    RoofFinding finding = finding_of(FINDING_CROWDED_EDGE, 0);
    finding.point_a = std::min(begin->from, begin->to);
    finding.point_b = std::max(begin->from, begin->to);
    finding.other_planes.reserve(static_cast<std::size_t>(end - begin));
    for (const EdgeUse* use = begin; use != end; ++use) {
        const int16_t number = graph.planes[use->plane_index].number;
        if (finding.other_planes.empty() || finding.other_planes.back() != number)
            finding.other_planes.push_back(number);
    }
    finding.plane = finding.other_planes.front();
    return finding;
}

// Open and crowded edges become findings, and their planes cannot be part
// of a closed body; every edge of exactly two planes becomes a link between
// them, for the orientation.
std::vector<EdgeLink> sort_edges(const EdgeGraph& graph, std::vector<bool>& unclosed,
                                 std::vector<RoofFinding>& findings) {
    const std::vector<EdgeUse>& uses = graph.uses;
    std::vector<RoofFinding> crowded;
    std::vector<EdgeLink> links;
    for (std::size_t start = 0; start < uses.size();) {
        std::size_t end = start;
        while (end < uses.size() && uses[end].key == uses[start].key) ++end;
        const EdgeUse& first = uses[start];
        const bool linked = end - start == 2 && first.plane_index != uses[start + 1].plane_index;
        if (end - start == 1) {
            RoofFinding finding = finding_of(FINDING_OPEN_EDGE, graph.planes[first.plane_index].number);
            finding.point_a = first.from;
            finding.point_b = first.to;
            findings.push_back(finding);
        } else if (end - start > 2) {
            crowded.push_back(crowded_edge(graph, &uses[start], &uses[start] + (end - start)));
        } else if (linked) {
            const EdgeUse& second = uses[start + 1];
            links.push_back(EdgeLink{first.plane_index, second.plane_index, first.from == second.from,
                                     second.from, second.to});
        }
        if (!linked)
            for (std::size_t k = start; k < end; ++k) unclosed[static_cast<std::size_t>(uses[k].plane_index)] = true;
        start = end;
    }
    findings.insert(findings.end(), crowded.begin(), crowded.end());
    return links;
}

// The planes joined by links, each with the side it lies on: planes on the
// same side run along their shared edges in opposite directions.
struct Bodies {
    std::vector<int16_t> body;     // per graph plane: the number of its body
    std::vector<bool> flipped;     // per graph plane: on the other side from the body's first plane
    std::vector<int16_t> members;  // the graph planes, body after body, each body in ascending order
    std::vector<int32_t> start;    // per body: where its planes begin in members; one more at the end
    int16_t count = 0;
};

Bodies join_bodies(const EdgeGraph& graph, const std::vector<EdgeLink>& links) {
    const std::vector<GraphPlane>& planes = graph.planes;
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
void name_neighbour(const EdgeGraph& graph, const std::vector<EdgeLink>& links, const Bodies& bodies,
                    int16_t plane, RoofFinding& finding) {
    for (const EdgeLink& link : links) {
        if (!link.same_direction || (link.first != plane && link.second != plane)) continue;
        const int16_t other = link.first == plane ? link.second : link.first;
        if (bodies.flipped[other] == bodies.flipped[plane]) continue;
        finding.neighbour = graph.planes[other].number;
        finding.point_a = link.from;
        finding.point_b = link.to;
        return;
    }
}

// Within each body the planes of the smaller side are the ones to reverse;
// when both sides are equal, the side of the body's first plane is kept.
void find_reversed_planes(const EdgeGraph& graph, const std::vector<EdgeLink>& links, const Bodies& bodies,
                          std::vector<RoofFinding>& findings) {
    for (int16_t body = 0; body < bodies.count; ++body) {
        std::vector<int16_t> sides[2];
        for (int32_t m = bodies.start[body]; m < bodies.start[body + 1]; ++m) {
            const int16_t i = bodies.members[static_cast<std::size_t>(m)];
            sides[bodies.flipped[i] ? 1 : 0].push_back(i);
        }
        const std::vector<int16_t>& reverse = sides[1].size() <= sides[0].size() ? sides[1] : sides[0];
        std::vector<int16_t> group;
        for (int16_t index : reverse) group.push_back(graph.planes[index].number);
        for (int16_t index : reverse) {
            RoofFinding finding = finding_of(FINDING_REVERSED_PLANE, graph.planes[index].number);
            finding.other_planes = group;
            name_neighbour(graph, links, bodies, index, finding);
            findings.push_back(finding);
        }
    }
}

// The volume of one plane's fan, as the roof volume forms it, times six.
// Numbers without a point are passed over, as the roof volume does.
double fan_volume(const RoofTables& tables, const std::vector<int16_t>& points) {
    const std::vector<const Point*> corners = plane_corners(tables, points);
    double sum = 0.0;
    for (std::size_t j = 1; j + 1 < corners.size(); ++j) sum += triple_product(*corners[0], *corners[j], *corners[j + 1]);
    return sum;
}

// Whether the body's planes pair off, each with one that runs over the same
// corners the other way round: together they close every edge and enclose
// nothing.
bool planes_pair_off(const EdgeGraph& graph, const std::vector<int16_t>& members) {
    std::vector<bool> paired(members.size(), false);
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (paired[i]) continue;
        std::vector<int16_t> back = graph.planes[members[i]].corners;
        std::reverse(back.begin(), back.end());
        bool found = false;
        for (std::size_t j = i + 1; j < members.size() && !found; ++j) {
            const std::vector<int16_t>& other = graph.planes[members[j]].corners;
            if (paired[j] || other.size() != back.size()) continue;
            const auto at = std::find(other.begin(), other.end(), back.front());
            if (at == other.end()) continue;
            std::vector<int16_t> turned(at, other.end());
            turned.insert(turned.end(), other.begin(), at);
            if (turned == back) paired[i] = paired[j] = found = true;
        }
        if (!found) return false;
    }
    return true;
}

// Whether the body is closed, its planes agree and none is to be reversed:
// then its volume is that of the body, and the sign and size tell.
bool body_is_whole(const std::vector<int16_t>& members, const std::vector<EdgeLink>& links, const Bodies& bodies,
                   const std::vector<bool>& unclosed, int16_t body) {
    for (int16_t i : members)
        if (unclosed[static_cast<std::size_t>(i)] || bodies.flipped[static_cast<std::size_t>(i)]) return false;
    for (const EdgeLink& link : links)
        if (bodies.body[link.first] == body && link.same_direction) return false;  // a surface with no inside
    return true;
}

// Bodies that are whole and hold no volume or a negative one.
void find_empty_and_negative_bodies(const RoofTables& tables, const EdgeGraph& graph, const std::vector<EdgeLink>& links,
                                    const Bodies& bodies, const std::vector<bool>& unclosed,
                                    std::vector<RoofFinding>& findings) {
    for (int16_t body = 0; body < bodies.count; ++body) {
        const std::vector<int16_t> members(bodies.members.begin() + bodies.start[body],
                                           bodies.members.begin() + bodies.start[body + 1]);
        if (!body_is_whole(members, links, bodies, unclosed, body)) continue;
        RoofFinding finding = finding_of(FINDING_NEGATIVE_VOLUME, 0);
        for (int16_t i : members) {
            finding.other_planes.push_back(graph.planes[i].number);
            finding.distance += fan_volume(tables, graph.planes[i].points);
        }
        finding.distance /= 6.0;
        finding.plane = finding.other_planes.front();
        finding.whole_roof = finding.other_planes.size() == graph.planes.size();
        if (planes_pair_off(graph, members)) {
            finding.kind = FINDING_EMPTY_BODY;
            finding.distance = 0.0;
            findings.push_back(finding);
        } else if (finding.distance < -VOLUME_EPSILON) {
            findings.push_back(finding);
        }
    }
}

void find_not_flat(const RoofTables& tables, const EdgeGraph& graph, std::vector<RoofFinding>& findings) {
    std::vector<std::vector<const Point*>> outlines;
    std::vector<const GraphPlane*> planes;  // the plane of each outline
    for (const GraphPlane& plane : graph.planes) {
        if (plane.corner_count < 3) continue;
        outlines.push_back(plane_corners(tables, plane.points));
        planes.push_back(&plane);
    }
    for (const NotFlatPlane& bent : planes_not_flat(outlines)) {
        const GraphPlane* plane = planes[bent.outline];
        RoofFinding finding = finding_of(FINDING_NOT_FLAT, plane->number);
        const std::vector<const Point*>& outline = outlines[bent.outline];
        for (int16_t number : plane->points)
            if (named_point(tables, number) == outline[bent.corner]) finding.point_a = number;
        finding.distance = bent.distance;
        findings.push_back(finding);
    }
}

}  // namespace

std::vector<RoofFinding> check_roof(const RoofTables& tables) {
    const EdgeGraph graph = build_edge_graph(tables);
    std::vector<RoofFinding> findings;
    find_missing_points(tables, graph, findings);
    find_bad_outlines(graph, findings);
    std::vector<bool> unclosed(graph.planes.size(), false);
    const std::vector<EdgeLink> links = sort_edges(graph, unclosed, findings);
    const Bodies bodies = join_bodies(graph, links);
    find_reversed_planes(graph, links, bodies, findings);
    find_not_flat(tables, graph, findings);
    find_empty_and_negative_bodies(tables, graph, links, bodies, unclosed, findings);
    std::stable_sort(findings.begin(), findings.end(), [](const RoofFinding& a, const RoofFinding& b) {
        if (a.kind != b.kind) return a.kind < b.kind;
        if (a.plane != b.plane) return a.plane < b.plane;
        return a.point_a != b.point_a ? a.point_a < b.point_a : a.point_b < b.point_b;
    });
    return findings;
}

bool has_roof_planes(const RoofTables& tables) {
    for (int16_t i = 1; i <= tables.plane_count; ++i)
        if (tables.planes[i]->point_list[0] != 0) return true;
    return false;
}
