// Meshes of floor elements (floors and wide-slab floors): the required area per metre width of a face becomes
// one diameter of the floor series at a spacing rounded by the rounding settings, not above the largest
// spacing of EN 1992-1-1 9.3.1.1(3).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ruzer1_balkdata.h"

namespace ruzer1 {

// The rounding of floor-mesh spacings, kept in section "beton" of the settings.
struct AfrondingHohInstellingen {
    int keuze = 1;                           // 1 to a multiple of the constant, 2 to the series
    double constante = 5.0;                  // mm
    std::array<double, 16> reeks{50, 75, 100, 150, 200, 250, 300};  // mm, remaining places 0
};
// richting 1 writes the record to the settings, any other value reads it (a stored series whose first value
// is below 0.01 reads as the default series).
void Beton_AfrondingHohInstellingen(int richting, AfrondingHohInstellingen& r);
// A spacing rounded down: to a multiple of the constant (choice 1; unrounded for a constant below 0.1) or to
// the largest series value not above it (choice 2; 0 when every value is larger).
double RondVloerHohAf(double hoh, const AfrondingHohInstellingen& r);

// The floor-bar diameters of the setting "std_diam_hfdwap_Vloer" (ascending; 8, 10, 12, 16 when it holds none).
std::vector<double> VloerDiameterReeks();

// The mesh for A (mm2/m) in a slab of thickness h (mm): per diameter (smallest first) the spacing
// A_bar 1000 / A, not above min(3 h, 400), rounded down; the first diameter whose spacing is at least 100 mm,
// else the largest diameter with its spacing (voldoet false). No mesh for A below 0.5 mm2/m or no diameters.
VloerNet OntwerpVloerNet(double A, double h, const std::vector<double>& diameters, const AfrondingHohInstellingen& r);

// The meshes of the items of a floor element (per face from the required area over the section's width); a
// face whose largest diameter stays below 100 mm gets a message on the beam.
void OntwerpVloerNetten(BetonBalkData& d);

}  // namespace ruzer1
