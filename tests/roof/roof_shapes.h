// Roofs built directly as point and plane lists for the tests of the roof
// and everything above it, and the tables of a roof made from them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "roof/owned_roof.h"
#include "roof/roof_tables.h"
#include "roof/table_steps.h"

using PlaneList = std::vector<int16_t>;

struct RoofModel {
    std::vector<Point> points;
    std::vector<PlaneList> planes;
};

// The tables of a model, filled the way the loader fills them.
inline OwnedRoof roof_image(const RoofModel& model) {
    OwnedRoof image;
    int16_t current = 0;
    for (const Point& p : model.points) {
        next_point(image.roof, current);
        *image.roof.points[current] = p;
    }
    current = 0;
    for (const PlaneList& list : model.planes) {
        next_plane(image.roof, current);
        Plane& plane = *image.roof.planes[current];
        std::copy(list.begin(), list.end(), plane.point_list);
        plane.point_list[list.size()] = 0;
    }
    return image;
}

// The same solid with every plane listed the other way round.
inline RoofModel reversed(RoofModel model) {
    for (PlaneList& list : model.planes) std::reverse(list.begin(), list.end());
    return model;
}

inline RoofModel moved(RoofModel model, Point offset) {
    for (Point& p : model.points) p = Point{p.x + offset.x, p.y + offset.y, p.z + offset.z};
    return model;
}

// A straight prism of the given height standing on a polygon in the plane
// Z = 0, whose corners are given counter-clockwise as seen from above. Every
// plane is listed counter-clockwise as seen from outside.
inline RoofModel prism(const std::vector<std::pair<double, double>>& floor, double height) {
    RoofModel model;
    const int16_t n = static_cast<int16_t>(floor.size());
    for (auto [x, y] : floor) model.points.push_back(Point{x, y, 0.0});
    for (auto [x, y] : floor) model.points.push_back(Point{x, y, height});
    PlaneList bottom, top;
    for (int16_t i = 0; i < n; ++i) {
        bottom.push_back(static_cast<int16_t>(n - i));
        top.push_back(static_cast<int16_t>(n + 1 + i));
        const int16_t next = static_cast<int16_t>((i + 1) % n);
        model.planes.push_back(PlaneList{static_cast<int16_t>(i + 1), static_cast<int16_t>(next + 1),
                                         static_cast<int16_t>(n + next + 1), static_cast<int16_t>(n + i + 1)});
    }
    model.planes.push_back(bottom);
    model.planes.push_back(top);
    return model;
}

inline RoofModel box(double length, double width, double height) {
    return prism({{0, 0}, {length, 0}, {length, width}, {0, width}}, height);
}

// A hip roof over the rectangle length x width at Z = 0: the ridge runs along
// X at the given height, its ends set back by `hip` from the short sides. With
// hip 0 it is a gable roof, a triangular prism.
inline RoofModel hip_roof(double length, double width, double height, double hip) {
    RoofModel model;
    model.points = {{0, 0, 0},      {length, 0, 0},         {length, width, 0},
                    {0, width, 0},  {hip, width / 2, height}, {length - hip, width / 2, height}};
    model.planes = {{1, 4, 3, 2}, {1, 2, 6, 5}, {3, 4, 5, 6}, {4, 1, 5}, {2, 3, 6}};
    return model;
}

// A pyramid over the rectangle length x width at Z = 0 with its apex at the
// given place, which need not lie above the rectangle's centre.
inline RoofModel pyramid(double length, double width, Point apex) {
    RoofModel model;
    model.points = {{0, 0, 0}, {length, 0, 0}, {length, width, 0}, {0, width, 0}, apex};
    model.planes = {{1, 4, 3, 2}, {1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {4, 1, 5}};
    return model;
}

// Two boxes standing corner to corner: the second, moved by the first's
// length and width, shares the first one's vertical edge P3-P7, which then
// belongs to four planes (2 and 3 of the first box, 7 and 10 of the second).
inline RoofModel boxes_corner_to_corner(double length, double width, double height) {
    RoofModel model = box(length, width, height);
    const RoofModel second = moved(box(length, width, height), {length, width, 0});
    // The second box's corners 1 and 5 are the first box's corners 3 and 7.
    int16_t number_of[9] = {0, 3, 0, 0, 0, 7, 0, 0, 0};
    for (int16_t i = 1; i <= 8; ++i) {
        if (number_of[i] != 0) continue;
        model.points.push_back(second.points[i - 1]);
        number_of[i] = static_cast<int16_t>(model.points.size());
    }
    for (PlaneList list : second.planes) {
        for (int16_t& number : list) number = number_of[number];
        model.planes.push_back(list);
    }
    return model;
}

// The data file of a model, as TIRK writes it: coordinates in whole
// hundredths, planes as lists of numbers with commas.
inline std::string data_file_text(const RoofModel& model) {
    std::string text = "TIRK Datensatz Version 1.0\r\nPOINT\r\n";
    char line[32];
    for (const Point& p : model.points) {
        std::snprintf(line, sizeof line, "%-7ld%-7ld%-7ld\r\n", std::lround(p.x * 100), std::lround(p.y * 100),
                      std::lround(p.z * 100));
        text += line;
    }
    text += "exit\r\nPLANE\r\n";
    for (const PlaneList& list : model.planes) {
        for (std::size_t i = 0; i < list.size(); ++i) text += (i > 0 ? "," : "") + std::to_string(list[i]);
        text += "\r\n";
    }
    return text + "exit\r\n";
}
