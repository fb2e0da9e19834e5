// The notional size of a section: h0 = 2 A_c / u   EN 1992-1-1 3.1.4(5)
#pragma once

#include "kpzeblib_doorsnede.h"

// Sets FictionalHeight [m] to twice the area over the perimeter: of the outline for parametric concrete and
// timber sections and own concrete sections (the outline the library holds for the name), of the stacked
// parts for a stacked section, of width and height for wide-slab and hollow-core floors. Other sections, and an
// outline that cannot be made, keep their value.
void Doorsnede_NotioneleMaat(DoorsnedeGeg& d);
