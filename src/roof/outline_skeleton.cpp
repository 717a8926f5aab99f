#include "roof/outline_skeleton.h"

#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace {

// Points of the wavefront closer than this are one point; a micrometre lies
// far below the centimetre that is written and far above the error of the
// arithmetic over a few hundred metres.
constexpr double NEAR = 1e-6;
// A rate of change smaller than this is no change.
constexpr double STILL = 1e-12;
// More steps than this on a wavefront of at most a few hundred corners
// mean it is not getting anywhere.
constexpr int MOST_STEPS = 100000;

// A corner of the wavefront and the side that leaves it: `side` names the
// side of the outline whose line the wavefront side lies on, `face` the face
// it sweeps. `node` is where the corner's present track began.
struct Vertex {
    double x;
    double y;
    int node;
    int side;
    int face;
};
using Ring = std::vector<Vertex>;

struct FaceRecord {
    int side;
    bool upper;
    double speed;
    std::vector<std::pair<int, int>> half_edges;  // node to node, the face on the left
};

// What the next step of the wavefront is, found before moving it.
enum StepKind { STEP_NONE, STEP_EDGE, STEP_SPLIT, STEP_SWITCH };
struct Step {
    StepKind kind = STEP_NONE;
    double dt = std::numeric_limits<double>::infinity();
    std::size_t ring = 0;
    std::size_t vertex = 0;
    std::size_t edge = 0;
};

struct Velocity {
    double x;
    double y;
};

struct Wavefront {
    const std::vector<SkeletonCorner>& corners;
    const std::vector<SkeletonSide>& sides;
    std::vector<double> ux, uy;  // unit direction of each side
    std::vector<SkeletonNode> nodes;
    std::vector<int> parent;     // nodes found to be one point
    std::vector<FaceRecord> faces;
    std::vector<int> upper_face;  // per side, its half-hip's hip face, or -1
    double h = 0.0;
    bool failed = false;

    Wavefront(const std::vector<SkeletonCorner>& c, const std::vector<SkeletonSide>& s) : corners(c), sides(s) {}
};

std::size_t next_index(const Ring& r, std::size_t i) { return (i + 1) % r.size(); }
std::size_t previous_index(const Ring& r, std::size_t i) { return (i + r.size() - 1) % r.size(); }

long long cross_cm(const Wavefront& w, int a, int b) {
    return w.corners[a].dx_cm * w.corners[b].dy_cm - w.corners[a].dy_cm * w.corners[b].dx_cm;
}
long long dot_cm(const Wavefront& w, int a, int b) {
    return w.corners[a].dx_cm * w.corners[b].dx_cm + w.corners[a].dy_cm * w.corners[b].dy_cm;
}

int find(Wavefront& w, int node) {
    while (w.parent[node] != node) {
        w.parent[node] = w.parent[w.parent[node]];
        node = w.parent[node];
    }
    return node;
}

// The lower number stays the name, so that the corners of the outline keep
// theirs.
void unite(Wavefront& w, int a, int b) {
    a = find(w, a);
    b = find(w, b);
    if (a == b) return;
    if (a < b) w.parent[b] = a; else w.parent[a] = b;
}

int new_node(Wavefront& w, double x, double y) {
    w.nodes.push_back(SkeletonNode{x, y, w.h});
    w.parent.push_back(static_cast<int>(w.parent.size()));
    return static_cast<int>(w.nodes.size()) - 1;
}

void add_half(Wavefront& w, int face, int from, int to) { w.faces[face].half_edges.emplace_back(from, to); }

// Ends the corner's present track at the present height, between the face
// it came in along and the one it leaves by: a hip, valley or verge.
void pin(Wavefront& w, Vertex& v, int in_face) {
    if (w.nodes[v.node].h == w.h) return;
    const int old = v.node;
    v.node = new_node(w, v.x, v.y);
    add_half(w, in_face, old, v.node);
    add_half(w, v.face, v.node, old);
}

double distance(const Vertex& a, const Vertex& b) { return std::hypot(a.x - b.x, a.y - b.y); }

double speed(const Wavefront& w, int face) { return w.faces[face].speed; }

// How the corner between the side coming in and the side going out moves
// per metre of height: it stays on both moving lines.
Velocity velocity(const Wavefront& w, const Vertex& in, const Vertex& out) {
    const double s_in = speed(w, in.face), s_out = speed(w, out.face);
    const double nax = -w.uy[in.side], nay = w.ux[in.side];
    const double nbx = -w.uy[out.side], nby = w.ux[out.side];
    if (cross_cm(w, in.side, out.side) == 0) return Velocity{nax * s_in, nay * s_in};
    const double det = nax * nby - nay * nbx;
    return Velocity{(s_in * nby - s_out * nay) / det, (nax * s_out - nbx * s_in) / det};
}

// Two corners of the wavefront at one point become one: the side between
// them has shrunk to nothing.
bool merge_one(Wavefront& w, Ring& r) {
    for (std::size_t i = 0; i < r.size(); ++i) {
        const std::size_t j = next_index(r, i);
        if (distance(r[i], r[j]) >= NEAR) continue;
        pin(w, r[i], r[previous_index(r, i)].face);
        pin(w, r[j], r[i].face);
        unite(w, r[i].node, r[j].node);
        r[i].side = r[j].side;
        r[i].face = r[j].face;
        r.erase(r.begin() + static_cast<long>(j));
        return true;
    }
    return false;
}

// Two sides running back along each other from a corner: the strip between
// them has closed, and the shorter one's length becomes a ridge.
bool spike_one(Wavefront& w, Ring& r) {
    for (std::size_t i = 0; i < r.size(); ++i) {
        const std::size_t u = previous_index(r, i), n = next_index(r, i);
        if (cross_cm(w, r[u].side, r[i].side) != 0 || dot_cm(w, r[u].side, r[i].side) >= 0) continue;
        const int fa = r[u].face, fb = r[i].face;
        pin(w, r[i], fa);
        if (distance(r[i], r[n]) <= distance(r[u], r[i])) {
            pin(w, r[n], fb);
            add_half(w, fa, r[i].node, r[n].node);
            add_half(w, fb, r[n].node, r[i].node);
        } else {
            pin(w, r[u], r[previous_index(r, u)].face);
            add_half(w, fa, r[i].node, r[u].node);
            add_half(w, fb, r[u].node, r[i].node);
            r[u].side = r[i].side;
            r[u].face = fb;
        }
        r.erase(r.begin() + static_cast<long>(i));
        return true;
    }
    return false;
}

// Two sides in one line that move at different speeds: the faster one
// runs over the slower, whose face ends in a level edge along the line.
bool overtake_one(Wavefront& w, Ring& r) {
    for (std::size_t i = 0; i < r.size(); ++i) {
        const std::size_t u = previous_index(r, i), n = next_index(r, i);
        if (cross_cm(w, r[u].side, r[i].side) != 0 || dot_cm(w, r[u].side, r[i].side) <= 0) continue;
        const int fa = r[u].face, fb = r[i].face;
        if (std::fabs(speed(w, fa) - speed(w, fb)) <= STILL) continue;
        pin(w, r[i], fa);
        if (speed(w, fa) < speed(w, fb)) {
            pin(w, r[u], r[previous_index(r, u)].face);
            add_half(w, fa, r[i].node, r[u].node);
            add_half(w, fb, r[u].node, r[i].node);
            r[u].side = r[i].side;
            r[u].face = fb;
        } else {
            pin(w, r[n], fb);
            add_half(w, fb, r[n].node, r[i].node);
            add_half(w, fa, r[i].node, r[n].node);
        }
        r.erase(r.begin() + static_cast<long>(i));
        return true;
    }
    return false;
}

bool reflex(const Wavefront& w, const Ring& r, std::size_t i) {
    return cross_cm(w, r[previous_index(r, i)].side, r[i].side) < 0;
}

// Where a corner lies on a side's segment: the distance from its line and
// the position along it from the side's first corner.
struct OnSide {
    double off;
    double along;
    double length;
};
OnSide on_side(const Wavefront& w, const Ring& r, std::size_t v, std::size_t e) {
    const Vertex& a = r[e];
    const Vertex& b = r[next_index(r, e)];
    const double dx = w.ux[a.side], dy = w.uy[a.side];
    return OnSide{-dy * (r[v].x - a.x) + dx * (r[v].y - a.y), dx * (r[v].x - a.x) + dy * (r[v].y - a.y),
                  dx * (b.x - a.x) + dy * (b.y - a.y)};
}

// A reflex corner that has run into another side cuts the wavefront in two;
// so does a straight one where sides in one line meet a side running the
// other way face to face (two wings closing on one ridge at once).
bool split_one(Wavefront& w, Ring& r, Ring& other) {
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (cross_cm(w, r[previous_index(r, i)].side, r[i].side) > 0) continue;
        for (std::size_t j = 0; j < r.size(); ++j) {
            if (j == i || j == previous_index(r, i)) continue;
            const OnSide at = on_side(w, r, i, j);
            if (std::fabs(at.off) >= NEAR || at.along <= -NEAR || at.along >= at.length + NEAR) continue;
            pin(w, r[i], r[previous_index(r, i)].face);
            Ring first, second;
            Vertex p = r[i];
            first.push_back(p);
            for (std::size_t k = next_index(r, i); k != next_index(r, j); k = next_index(r, k)) first.push_back(r[k]);
            p.side = r[j].side;
            p.face = r[j].face;
            second.push_back(p);
            for (std::size_t k = next_index(r, j); k != i; k = next_index(r, k)) second.push_back(r[k]);
            r = std::move(first);
            other = std::move(second);
            return true;
        }
    }
    return false;
}

// A wavefront of two corners or fewer has no area: its sides are ridges.
void collapse(Wavefront& w, Ring& r) {
    for (std::size_t i = 0; i < r.size(); ++i) pin(w, r[i], r[previous_index(r, i)].face);
    if (r.size() == 2) {
        if (distance(r[0], r[1]) < NEAR) {
            unite(w, r[0].node, r[1].node);
            return;
        }
        add_half(w, r[0].face, r[1].node, r[0].node);
        add_half(w, r[1].face, r[0].node, r[1].node);
    }
}

// Handles everything that happens at the present height, until every ring
// of the wavefront is a proper polygon again.
void settle(Wavefront& w, Ring start, std::vector<Ring>& done) {
    std::vector<Ring> work;
    work.push_back(std::move(start));
    int steps = 0;
    while (!work.empty()) {
        Ring r = std::move(work.back());
        work.pop_back();
        for (;;) {
            if (++steps > MOST_STEPS) {
                w.failed = true;
                return;
            }
            if (r.size() <= 2) {
                collapse(w, r);
                break;
            }
            if (merge_one(w, r) || spike_one(w, r)) continue;
            Ring other;
            if (split_one(w, r, other)) {
                work.push_back(std::move(other));
                continue;
            }
            if (overtake_one(w, r)) continue;
            done.push_back(std::move(r));
            break;
        }
    }
}

std::vector<Velocity> velocities(const Wavefront& w, const Ring& r) {
    std::vector<Velocity> v(r.size());
    for (std::size_t i = 0; i < r.size(); ++i) v[i] = velocity(w, r[previous_index(r, i)], r[i]);
    return v;
}

void consider(Step& best, StepKind kind, double dt, std::size_t ring, std::size_t vertex, std::size_t edge) {
    if (dt < best.dt) best = Step{kind, dt, ring, vertex, edge};
}

// The first thing to happen to one ring: a side shrinking to nothing or a
// reflex corner reaching another side.
void next_events(const Wavefront& w, const Ring& r, const std::vector<Velocity>& v, std::size_t ring, Step& best) {
    for (std::size_t i = 0; i < r.size(); ++i) {
        const std::size_t j = next_index(r, i);
        const double dx = w.ux[r[i].side], dy = w.uy[r[i].side];
        const double rate = dx * (v[j].x - v[i].x) + dy * (v[j].y - v[i].y);
        if (rate >= -STILL) continue;
        const double length = dx * (r[j].x - r[i].x) + dy * (r[j].y - r[i].y);
        consider(best, STEP_EDGE, std::max(0.0, length) / -rate, ring, i, i);
    }
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (!reflex(w, r, i)) continue;
        for (std::size_t e = 0; e < r.size(); ++e) {
            if (e == i || e == previous_index(r, i)) continue;
            const int side = r[e].side;
            const double nx = -w.uy[side], ny = w.ux[side];
            const double off = nx * (r[i].x - r[e].x) + ny * (r[i].y - r[e].y);
            const double rate = nx * v[i].x + ny * v[i].y - speed(w, r[e].face);
            if (off < -NEAR || rate >= -STILL) continue;
            const double dt = std::max(0.0, off) / -rate;
            if (dt >= best.dt) continue;
            const std::size_t f = next_index(r, e);
            const double dx = w.ux[side], dy = w.uy[side];
            const double ax = r[e].x + v[e].x * dt, ay = r[e].y + v[e].y * dt;
            const double along = dx * (r[i].x + v[i].x * dt - ax) + dy * (r[i].y + v[i].y * dt - ay);
            const double length = dx * (r[f].x + v[f].x * dt - ax) + dy * (r[f].y + v[f].y * dt - ay);
            if (along <= -NEAR || along >= length + NEAR) continue;
            consider(best, STEP_SPLIT, dt, ring, i, e);
        }
    }
}

// A half-hip's gable has reached its height: the side moves on as the eave
// of the hip face above it.
void switch_sides(Wavefront& w, std::vector<Ring>& rings) {
    for (Ring& r : rings) {
        for (std::size_t i = 0; i < r.size(); ++i) {
            const int side = r[i].side;
            if (w.upper_face[side] < 0 || r[i].face == w.upper_face[side]) continue;
            if (w.sides[side].switch_height > w.h) continue;
            const std::size_t j = next_index(r, i);
            pin(w, r[i], r[previous_index(r, i)].face);
            pin(w, r[j], r[i].face);
            add_half(w, r[i].face, r[j].node, r[i].node);
            add_half(w, w.upper_face[side], r[i].node, r[j].node);
            r[i].face = w.upper_face[side];
        }
    }
}

// The next height at which a half-hip's gable ends, or infinity.
double next_switch(const Wavefront& w, const std::vector<Ring>& rings) {
    double next = std::numeric_limits<double>::infinity();
    for (const Ring& r : rings)
        for (const Vertex& v : r)
            if (w.upper_face[v.side] >= 0 && v.face != w.upper_face[v.side])
                next = std::min(next, w.sides[v.side].switch_height);
    return next;
}

// Puts the corners of the chosen event exactly where it happens, so that
// the settling finds it whatever the rounding of the step did.
void force(const Wavefront& w, std::vector<Ring>& rings, const Step& step) {
    Ring& r = rings[step.ring];
    if (step.kind == STEP_EDGE) {
        Vertex& a = r[step.vertex];
        Vertex& b = r[next_index(r, step.vertex)];
        const double x = (a.x + b.x) / 2, y = (a.y + b.y) / 2;
        a.x = b.x = x;
        a.y = b.y = y;
    } else if (step.kind == STEP_SPLIT) {
        const OnSide at = on_side(w, r, step.vertex, step.edge);
        const int side = r[step.edge].side;
        const Vertex& a = r[step.edge];
        const double along = std::max(0.0, std::min(at.along, at.length));
        r[step.vertex].x = a.x + w.ux[side] * along;
        r[step.vertex].y = a.y + w.uy[side] * along;
    }
}

// A ring whose sides all stand still (walls on every side, nothing left to
// move in) closes with a level roof at the present height.
bool standing_still(const Wavefront& w, const Ring& r) {
    for (const Vertex& v : r)
        if (speed(w, v.face) != 0.0 || w.upper_face[v.side] >= 0) return false;
    return true;
}

void close_level(Wavefront& w, Ring& r) {
    const int level = static_cast<int>(w.faces.size());
    w.faces.push_back(FaceRecord{-1, false, 0.0, {}});
    for (std::size_t i = 0; i < r.size(); ++i) pin(w, r[i], r[previous_index(r, i)].face);
    for (std::size_t i = 0; i < r.size(); ++i) {
        const std::size_t j = next_index(r, i);
        add_half(w, r[i].face, r[j].node, r[i].node);
        add_half(w, level, r[i].node, r[j].node);
    }
}

bool run(Wavefront& w) {
    const std::size_t n = w.corners.size();
    Ring start;
    for (std::size_t i = 0; i < n; ++i) start.push_back(Vertex{w.corners[i].x, w.corners[i].y, static_cast<int>(i),
                                                              static_cast<int>(i), static_cast<int>(i)});
    std::vector<Ring> rings;
    settle(w, std::move(start), rings);
    for (int step_count = 0; !rings.empty(); ++step_count) {
        if (w.failed || step_count > MOST_STEPS) return false;
        std::vector<Ring> moving;
        for (Ring& r : rings) {
            if (standing_still(w, r)) close_level(w, r);
            else moving.push_back(std::move(r));
        }
        rings = std::move(moving);
        if (rings.empty()) break;
        std::vector<std::vector<Velocity>> v(rings.size());
        Step best;
        for (std::size_t k = 0; k < rings.size(); ++k) {
            v[k] = velocities(w, rings[k]);
            next_events(w, rings[k], v[k], k, best);
        }
        const double switch_at = next_switch(w, rings);
        if (switch_at - w.h <= best.dt) best = Step{STEP_SWITCH, std::max(0.0, switch_at - w.h), 0, 0, 0};
        if (!std::isfinite(best.dt)) return false;
        for (std::size_t k = 0; k < rings.size(); ++k)
            for (std::size_t i = 0; i < rings[k].size(); ++i) {
                rings[k][i].x += v[k][i].x * best.dt;
                rings[k][i].y += v[k][i].y * best.dt;
            }
        if (best.kind == STEP_SWITCH) {
            w.h = std::max(w.h, switch_at);
            switch_sides(w, rings);
        } else {
            w.h += best.dt;
            force(w, rings, best);
        }
        std::vector<Ring> settled;
        for (Ring& r : rings) settle(w, std::move(r), settled);
        rings = std::move(settled);
    }
    return !w.failed;
}

// The closed boundaries of a face from its half-edges, the one through
// `start` first; false when they do not close into simple loops. A face
// is one loop, but a half-hip's hip face begins on the wavefront where its
// gable ends, and where a split had cut that side in two before, each part
// sweeps a piece of its own.
bool face_loops(Wavefront& w, const FaceRecord& face, int start, std::vector<std::vector<int>>& loops) {
    std::map<std::pair<int, int>, int> count;
    for (auto [a, b] : face.half_edges) {
        a = find(w, a);
        b = find(w, b);
        if (a == b) continue;
        auto back = count.find({b, a});
        if (back != count.end() && back->second > 0) {
            --back->second;
            continue;
        }
        ++count[{a, b}];
    }
    std::map<int, int> next;
    for (const auto& [edge, times] : count) {
        if (times == 0) continue;
        if (times > 1 || next.count(edge.first)) return false;
        next[edge.first] = edge.second;
    }
    if (start < 0 || !next.count(start)) start = next.empty() ? -1 : next.begin()->first;
    while (!next.empty()) {
        if (!next.count(start)) start = next.begin()->first;
        std::vector<int> loop;
        int at = start;
        do {
            loop.push_back(at);
            auto step = next.find(at);
            if (step == next.end()) return false;
            at = step->second;
            next.erase(step);
        } while (at != start);
        loops.push_back(std::move(loop));
    }
    return true;
}

}  // namespace

Skeleton weighted_skeleton(const std::vector<SkeletonCorner>& corners, const std::vector<SkeletonSide>& sides) {
    Skeleton result{SKELETON_BUILT, 0, {}, {}};
    Wavefront w(corners, sides);
    const std::size_t n = corners.size();
    w.upper_face.assign(n, -1);
    for (std::size_t i = 0; i < n; ++i) {
        const double length = std::hypot(static_cast<double>(corners[i].dx_cm), static_cast<double>(corners[i].dy_cm));
        w.ux.push_back(static_cast<double>(corners[i].dx_cm) / length);
        w.uy.push_back(static_cast<double>(corners[i].dy_cm) / length);
        w.nodes.push_back(SkeletonNode{corners[i].x, corners[i].y, 0.0});
        w.parent.push_back(static_cast<int>(i));
        w.faces.push_back(FaceRecord{static_cast<int>(i), false, sides[i].speed_below, {}});
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const SkeletonSide& a = sides[i];
        const SkeletonSide& b = sides[j];
        const bool same = a.speed_below == b.speed_below && a.speed_above == b.speed_above &&
                          (a.switch_height == b.switch_height || a.speed_below == a.speed_above);
        if (cross_cm(w, static_cast<int>(i), static_cast<int>(j)) == 0 && !same) {
            result.outcome = SKELETON_COLLINEAR_SPEEDS;
            result.side = static_cast<int>(i);
            return result;
        }
        if (a.speed_below != a.speed_above) {
            w.upper_face[i] = static_cast<int>(w.faces.size());
            w.faces.push_back(FaceRecord{static_cast<int>(i), true, a.speed_above, {}});
        }
        add_half(w, static_cast<int>(i), static_cast<int>(i), static_cast<int>(j));
    }
    if (!run(w)) {
        result.outcome = SKELETON_FAILED;
        return result;
    }
    for (const FaceRecord& face : w.faces) {
        std::vector<std::vector<int>> loops;
        if (!face_loops(w, face, face.upper ? -1 : face.side, loops) || (loops.size() > 1 && !face.upper)) {
            result.outcome = SKELETON_FAILED;
            return result;
        }
        for (std::vector<int>& loop : loops)
            if (loop.size() >= 3)
                result.faces.push_back(SkeletonFace{face.side, face.upper, face.speed == 0.0 && face.side >= 0,
                                                    std::move(loop)});
    }
    result.nodes = std::move(w.nodes);
    for (std::size_t i = 0; i < result.nodes.size(); ++i) result.nodes[i] = result.nodes[find(w, static_cast<int>(i))];
    return result;
}
