// A search hit along a joined chain that lies within a step of a joint between two bars: is the joint itself
// the value crossing or the extreme?
#pragma once

#include "rek_resultpunt.h"

namespace kprek {

// Settles hit f of a search (mode 1 extreme, 2 value, 3 either) of quantity (family, slot 0..3) on the bar whose
// points are punten[eerste .. eerste + aantal - 1]; the next bar's points follow them.  b: value tolerance,
// c: step, x: search value.  Values in the model's sign.  Returns 1 when the joint is the hit (afstand = f and,
// for an extreme, waarde = its value), else 0.
//  1. modes 2, 3, slots 0, 1: the values at f on both bars (both sides) span more than 0.01 and x lies within
//     that range widened by b;
//  2. modes other than 2, slots 1 .. 3: the derivative (slot - 1) at f - c on the bar and f + c on the next bar
//     changes sign or vanishes (largest x smallest below 1e-10, 1e-24 for slot 3): the value of larger
//     magnitude at f;
//  3. modes other than 2, slots 0, 1: of the values at f on both bars the smaller is a minimum or the larger a
//     maximum against the values at f - 2c and f + 2c (1e-8).
int RekJointPeak(RekContext& ctx, int modus, const RekLijst& punten, double& waarde, double& afstand, double b,
                 double c, int eerste, int aantal, int familie, int slot, double f, double x);

}  // namespace kprek
