// The net width and height of a section shape with recesses (the width left between them).
#pragma once

#include <cstdint>

// Net dimensions of shape eVormType with gross breedte x hoogte and recesses (or plates) b1 x h1 and b2 x h2:
// shapes 0, 97 and 98 keep their gross dimensions; 1 to 4 and 11 to 14 (one recess) breedte - b1; 5, 6, 10, 16
// and 20 to 23 (a recess on each side) breedte - b1 - b2; 7, 8 and 17 (two on one side) breedte - max(b1, b2);
// 9 and 25 breedte - 2 max(b1, b2); 15 b1 + b2; 18 and 19 the gross width and hoogte - h1 - h2 when
// b1 + b2 >= breedte and hoogte > h1 + h2, else as 5; 24 breedte - 2 (b1 + b2); 26 both 0.7 of the gross.
// The height is the gross height except for 18, 19 and 26. Any other shape (negative ones too): 0 x 0.
void PrfB_BepDwkAfm(int16_t eVormType, double breedte, double hoogte, double b1, double h1, double b2, double h2,
                    double* bnetto, double* hnetto);
