// The net dimensions of section shapes with recesses.
#include "kpzeblib_dwkafm.h"

#include <algorithm>

void PrfB_BepDwkAfm(int16_t eVormType, double breedte, double hoogte, double b1, double h1, double b2, double h2,
                    double* bnetto, double* hnetto)
{
    double b = 0, h = hoogte;
    switch (eVormType) {
    case 0: case 97: case 98: b = breedte; break;
    case 1: case 2: case 3: case 4: case 11: case 12: case 13: case 14: b = breedte - b1; break;
    case 7: case 8: case 17: b = breedte - std::max(b1, b2); break;
    case 9: case 25: b = breedte - 2 * std::max(b1, b2); break;
    case 15: b = b1 + b2; break;
    case 18: case 19:
        if (breedte <= b1 + b2 && hoogte > h1 + h2) {
            b = breedte;
            h = hoogte - h1 - h2;
        } else {
            b = breedte - b1 - b2;
        }
        break;
    case 5: case 6: case 10: case 16: case 20: case 21: case 22: case 23: b = breedte - b1 - b2; break;
    case 24: b = breedte - 2 * (b1 + b2); break;
    case 26:
        b = 0.7 * breedte;
        h = 0.7 * hoogte;
        break;
    default: h = 0; break;
    }
    if (bnetto != nullptr) *bnetto = b;
    if (hnetto != nullptr) *hnetto = h;
}
