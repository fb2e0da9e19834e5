// The outline of a section for its pictures: the parametric shapes of the profile dialog, the stacked parts of a
// stacked section, the outline of a library profile, else the rectangle of its height and width. Millimetres,
// y up; every sub-outline closed by its last point back to the first.
#pragma once

#include <utility>
#include <vector>

#include "kpzeblib_doorsnede.h"

using ProfielContour = std::vector<std::pair<double, double>>;

// The sub-outlines of section `d` (holes are sub-outlines too: fill them even-odd); empty when the section has no
// outline (no height or width) or one of 1024 points or more.
std::vector<ProfielContour> ProfielContouren(const DoorsnedeGeg& d);
