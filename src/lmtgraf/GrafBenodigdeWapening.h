// GrafBenodigdeWapening.h - the support optimisation's required-reinforcement display: at every result
// cross-section of a beam's concrete design the required area of the top face is written just above the beam
// line and that of the bottom face just below it (areas of 1 mm2 or less are left out); along every beam of the
// overview (turned with the beam, read from below or from the right) and on the beam line of the view.
#pragma once

#include <string>
#include <vector>

#include "GrafOverzicht.h"

class KpModel;
struct tagTHDC;

// The areas along beam `balk` of the overview in plan; light grey when `huidig` is false (the model changed
// since the design).
void TekenBenodigdeWapeningBalk(tagTHDC* ctx, KpModel& m, int balk, const std::vector<BenodigdeWapening>& lijst,
                                bool huidig);
// The areas on the beam line of the view (x along the beam in metres, y = 0 the beam line).
void TekenBenodigdeWapeningAanzicht(tagTHDC* ctx, const std::vector<BenodigdeWapening>& lijst, bool huidig);
// The text of an area [mm2]: "%.0f"; empty when the area is 1 mm2 or less (nothing is written).
std::string BenodigdeWapeningTekst(double oppervlak);
