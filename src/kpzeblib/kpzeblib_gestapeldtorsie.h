// Torsion constant of a stacked section from its parts.
#pragma once

#include <cstdint>
#include <vector>

#include "kputl_gestapeld.h"

// St Venant torsion constant (mm4) of the parts of a stacked section. Parts
// of one stiffness that enclose a closed cell: the whole section solved
// numerically (the shear flow round the cell). Otherwise as an open section:
// every part is a solid rectangle (a trapezoid counts with its mean width),
// parts of one material and kind that join into a larger rectangle (same
// ends, stacked flush, or side by side at the same levels) count as that
// rectangle, and the constants of the rectangles add up. Each part's share
// is weighted by `factoren[i]` (the shear modulus of its material over that
// of the reference material; null: all 1); parts of different stiffness
// that enclose a cell count as an open section.
double GestapeldProfiel_Torsie(int32_t n, const GestapeldDeel* delen, const double* factoren);

// The stiffness ratio of every part to the first part: E of its material
// over E of the first part's material, from the moduli `eModuli` of the
// material table (`aantal` of them, by index). A part whose material is not
// in the table takes the first material; without a table every ratio is 1.
std::vector<double> GestapeldProfiel_Factoren(int32_t n, const GestapeldDeel* delen, const double* eModuli,
                                              int32_t aantal);
