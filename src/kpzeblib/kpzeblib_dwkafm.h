// The net width and height of a section shape with recesses (the width left between them).
#pragma once

#include <cstdint>

// Net dimensions of shape eVormType with gross breedte x hoogte and recesses b1 x h1 and b2 x h2 [mm]:
// shape 0 (no recess) the gross width; shapes 1 to 4 (one recess) breedte - b1; shapes 5 and 6 (a recess
// on each side) breedte - b1 - b2; shapes 7 and 8 (two recesses on one side) breedte - max(b1, b2). The
// height is the gross height; other shapes keep their gross dimensions.
void PrfB_BepDwkAfm(int16_t eVormType, double breedte, double hoogte, double b1, double h1, double b2, double h2,
                    double* bnetto, double* hnetto);
