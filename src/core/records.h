// The records of the roof model: corner points and roof planes.
#pragma once

#include <cstdint>

constexpr int MAX_POINTS = 99;
constexpr int MAX_PLANES = 299;
constexpr int POINT_LIST_SIZE = 300;   // 299 point numbers and the ending 0
constexpr int PLANE_TEXT_SIZE = 50;    // 48 characters, room for the end mark, terminator
constexpr int PLANE_TEXT_MAX = 48;

// One corner point, coordinates in metres.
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
