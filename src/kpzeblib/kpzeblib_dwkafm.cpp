// The net dimensions of section shapes with recesses.
#include "kpzeblib_dwkafm.h"

#include <algorithm>

void PrfB_BepDwkAfm(int16_t eVormType, double breedte, double hoogte, double b1, double /*h1*/, double b2, double /*h2*/,
                    double* bnetto, double* hnetto)
{
    double b = breedte;
    if (eVormType >= 1 && eVormType <= 4) {
        b = breedte - b1;
    } else if (eVormType == 5 || eVormType == 6) {
        b = breedte - b1 - b2;
    } else if (eVormType == 7 || eVormType == 8) {
        b = breedte - std::max(b1, b2);
    }
    if (bnetto != nullptr) *bnetto = b;
    if (hnetto != nullptr) *hnetto = hoogte;
}
