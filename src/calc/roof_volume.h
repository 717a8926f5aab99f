// The roof volume from the planes.
#pragma once

#include "roof/roof_tables.h"

double triple_product(const Point& a, const Point& b, const Point& c);
void compute_roof_volume();
