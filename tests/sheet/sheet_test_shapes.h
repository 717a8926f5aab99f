// Roofs on walls for the tests of the sheet's annotations: a house whose
// eaves stand above the ground, and a lean-to roof (Pultdach) whose two
// horizontal edges lie at different heights.
#pragma once

#include "roof/roof_shapes.h"

// A hip roof on walls: the base at Z = 0, the eaves at `eaves`, the ridge
// along X at `ridge`, its ends set back by `hip` (0: a gable house).
inline RoofModel house(double length, double width, double eaves, double ridge, double hip) {
    RoofModel model;
    model.points = {{0, 0, 0},         {length, 0, 0},         {length, width, 0},         {0, width, 0},
                    {0, 0, eaves},     {length, 0, eaves},     {length, width, eaves},     {0, width, eaves},
                    {hip, width / 2, ridge}, {length - hip, width / 2, ridge}};
    model.planes = {{1, 4, 3, 2}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8},
                    {5, 6, 10, 9}, {7, 8, 9, 10}, {8, 5, 9}, {6, 7, 10}};
    return model;
}

// A lean-to roof on walls over length x width: its eave along Y = 0 at
// `low`, its upper edge along Y = width at `high`.
inline RoofModel lean_to(double length, double width, double low, double high) {
    RoofModel model;
    model.points = {{0, 0, 0},   {length, 0, 0},   {length, width, 0},    {0, width, 0},
                    {0, 0, low}, {length, 0, low}, {length, width, high}, {0, width, high}};
    model.planes = {{1, 4, 3, 2}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}, {5, 6, 7, 8}};
    return model;
}

// A mansard hip roof over length x width, its base at the eaves (Z = 0):
// steep lower planes up to the break, set in by `inset` at `break_height`,
// then shallow upper planes to the ridge along X at `ridge`, whose ends are
// set back by `hip` from the break's ends.
inline RoofModel mansard(double length, double width, double inset, double break_height, double ridge, double hip) {
    RoofModel model;
    const double left = inset, right = length - inset, front = inset, back = width - inset;
    model.points = {{0, 0, 0},
                    {length, 0, 0},
                    {length, width, 0},
                    {0, width, 0},
                    {left, front, break_height},
                    {right, front, break_height},
                    {right, back, break_height},
                    {left, back, break_height},
                    {left + hip, width / 2, ridge},
                    {right - hip, width / 2, ridge}};
    model.planes = {{1, 4, 3, 2}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8},
                    {5, 6, 10, 9}, {7, 8, 9, 10}, {8, 5, 9}, {6, 7, 10}};
    return model;
}

// A gable roof of 10 x 8 m at 45 degrees, eaves at 3 m, with a gable
// dormer 2 m wide from x = 4 m to 6 m on its south slope, its front 1 m up
// the slope and its eaves at 5 m.
inline RoofModel dormer_house() {
    RoofModel model;
    model.points = {{0, 0, 3}, {10, 0, 3}, {10, 8, 3}, {0, 8, 3}, {0, 4, 7},   {10, 4, 7},   {4, 1, 4},
                    {6, 1, 4}, {4, 1, 5},  {6, 1, 5},  {5, 1, 5.8}, {4, 2, 5}, {6, 2, 5}, {5, 2.8, 5.8}};
    model.planes = {{1, 4, 3, 2},  {4, 1, 5},      {2, 3, 6},     {3, 4, 5, 6}, {1, 2, 8, 7},
                    {2, 6, 5, 14, 13, 8}, {1, 7, 12, 14, 5}, {7, 8, 10, 11, 9}, {9, 11, 14, 12},
                    {11, 10, 13, 14}, {7, 9, 12}, {8, 13, 10}};
    return model;
}

// A gable roof of 10 by 8 m on its eaves at 3 m with a small gabled dormer
// on its front slope, 1.2 m wide: the dormer's two slopes and its front
// triangle stand on the main slope.
inline RoofModel dormer_on_slope() {
    RoofModel model;
    model.points = {{0, 0, 3},      {10, 0, 3},      {10, 8, 3},     {0, 8, 3},       {0, 4, 6},    {10, 4, 6},
                    {4, 1, 3.75},   {5.2, 1, 3.75},  {4, 2.2, 4.65}, {5.2, 2.2, 4.65}, {4.6, 1, 4.3}, {4.6, 2.2, 4.65}};
    model.planes = {{1, 2, 6, 5}, {2, 3, 6}, {3, 4, 5, 6}, {4, 1, 5}, {1, 4, 3, 2}, {7, 8, 11}, {7, 11, 12, 9}, {8, 10, 12, 11}};
    return model;
}

// A gable roof of 10 by 8 m at 45 degrees on its eaves at 3 m with a hipped
// dormer (Walmgaube) on its south slope, `width` wide from x = 4 m, its
// front wall `wall` high standing 1 m up the slope, its roof at 45 degrees:
// a hip triangle at the front and two slopes running back into the main
// slope along valleys. The main slope is typed in three pieces round it.
inline RoofModel hipped_dormer_house(double width, double wall) {
    const double left = 4.0, right = left + width, front = 1.0, foot = 3.0 + front, eaves = foot + wall;
    const double apex = eaves + width / 2.0;  // the dormer's ridge, half its width above its eaves
    RoofModel model;
    model.points = {{0, 0, 3},          {10, 0, 3},          {10, 8, 3},         {0, 8, 3},
                    {0, 4, 7},          {10, 4, 7},          {left, front, foot}, {right, front, foot},
                    {left, front, eaves}, {right, front, eaves}, {left, eaves - 3.0, eaves}, {right, eaves - 3.0, eaves},
                    {left + width / 2.0, front + width / 2.0, apex}, {left + width / 2.0, apex - 3.0, apex}};
    model.planes = {{1, 4, 3, 2},  {4, 1, 5},    {2, 3, 6},         {3, 4, 5, 6},     {1, 2, 8, 7},
                    {2, 6, 5, 14, 12, 8}, {1, 7, 11, 14, 5}, {7, 8, 10, 9}, {7, 9, 11}, {8, 12, 10},
                    {9, 10, 13},   {9, 13, 14, 11}, {10, 12, 14, 13}};
    return model;
}
