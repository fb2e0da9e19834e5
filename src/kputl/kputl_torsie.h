// St Venant torsion constant of a section of any outline, open or with closed cells, solved on a grid.
#pragma once

#include <utility>
#include <vector>

// Torsion constant (in the unit of the points to the fourth power) of the section that the outer polygons
// cover (their union) less the hole polygons; enclosed empty regions (closed cells) are found by themselves.
// Prandtl's stress function on a square grid of about `cellen` cells: laplace(phi) = -2 in the material,
// phi = 0 outside, phi constant on every cell of the section with the flux condition of Bredt round it
// (the cell is one unknown joined to the material cells beside it), I_t = 2 int phi dA over material and
// cells. The staircase boundary makes thin walls count a little thick or thin: with n cells across a wall
// the error is of the order 1/n. 0 for no material.
double TorsieConstanteNumeriek(const std::vector<std::vector<std::pair<double, double>>>& buiten,
                               const std::vector<std::vector<std::pair<double, double>>>& gaten, int cellen = 60000);
// The number of closed cells (empty regions the section encloses) that the same grid finds.
int AantalGeslotenCellen(const std::vector<std::vector<std::pair<double, double>>>& buiten,
                         const std::vector<std::vector<std::pair<double, double>>>& gaten, int cellen = 60000);
