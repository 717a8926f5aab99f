// The roof volume from the planes.
#pragma once

#include "core/records.h"

double triple_product(const Point& a, const Point& b, const Point& c);
void compute_roof_volume();
