// The roof model: corner points, roof planes and the tables that hold them.
#pragma once

#include <cstdint>

constexpr int MAX_POINTS = 99;
constexpr int MAX_PLANES = 299;
constexpr int POINT_LIST_SIZE = 300;   // 299 point numbers and the ending 0
constexpr int PLANE_TEXT_SIZE = 50;    // 48 characters, room for the end mark, terminator
constexpr int PLANE_TEXT_MAX = 48;

// One corner point, coordinates in metres; the roof's measures use the same
// three components for directions and normals.
struct Point {
    double x;
    double y;
    double z;
};

// One roof plane: the numbers of its corner points, ended by 0, and the text
// they were typed or loaded as.
struct Plane {
    int16_t point_list[POINT_LIST_SIZE];
    char plane_text[PLANE_TEXT_SIZE];
};

// How many point numbers a plane's list holds before its ending 0.
inline int point_list_length(const Plane& plane) {
    int length = 0;
    while (length < POINT_LIST_SIZE && plane.point_list[length] != 0) ++length;
    return length;
}

// The point and plane tables of one roof. Slot 0 of each is never used;
// slots 1 to the count hold records, the others nullptr.
struct RoofTables {
    Point* points[MAX_POINTS + 1];  // corner points
    int16_t point_count;            // number of points, at most MAX_POINTS
    Plane* planes[MAX_PLANES + 1];  // roof planes
    int16_t plane_count;            // number of planes, at most MAX_PLANES
};

// The point that a number of a point list names, or nullptr when it names
// none: 0 ends a list, and a list keeps the numbers of points deleted since
// it was typed, so a number may lie above point_count.
inline const Point* named_point(const RoofTables& roof, int16_t number) {
    if (number < 1 || number > roof.point_count) return nullptr;
    return roof.points[number];
}
