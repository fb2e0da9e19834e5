// The distribution of the required longitudinal areas of the reinforcement items into bars: per face the
// number of bars of one diameter, the first layer as full as the clear spacing between bars allows, the rest
// in the second layer.
#pragma once

#include <string>

#include "ruzer1_balkdata.h"

namespace ruzer1 {

// Smallest clear spacing between bars of diameter `diameter` (mm) for a largest grain `korrel`:
// max(diameter, korrel + 5, 20).
double MinimaleVrijeTussenruimte(double diameter, double korrel);
// Bars of `diameter` that fit in one layer over `breedte` (mm: the width inside the stirrups, the outer bars'
// centres half a diameter in) with the clear spacing `tussenruimte`; at least 1.
int StavenPerLaag(double breedte, double diameter, double tussenruimte);
// The member kind of the library's detailing rules for the data's element kind (beam, slab, column, wall).
int DetailleringSoort(const BetonBalkData& d);
// The least number of bars of `diameter` in one layer of face `zijde` of stretch `s` whose centre spacing meets
// the library's maximum for the member (the outer bars' centres half a diameter inside the stirrups): 0 when the
// library gives no maximum.
int StavenVoorMaxHoh(const BetonBalkData& d, const WalgStrook& s, int zijde, double diameter);
// Number of bars of `diameter` for area A: 0 below 0.5 mm2, else max(2, ceil(A / A_bar - 0.001)).
int AantalStaven(double A, double diameter);
// "4Ø20" (an empty text for no bars; a diameter with a fraction as "Ø12.5").
std::string MaakWapString(int aantal, double diameter);
// The total bar area of a face of an item (both layers).
double WapItemStaafOppervlak(const WapItem& it, int zijde);
// Distributes every item of the data's design situation: faces with a required area get bars of the face's
// default diameter of their stretch (calculation type 0) or of the stretch's bar size (type 1), at least as many
// as the maximum centre spacing asks, the first layer as full as the clear spacing allows, the rest in the second
// layer. The bars of layers whose neighbour item has
// the same diameter on that face count as continuing.
void VerdeelWapItems(BetonBalkData& d);

}  // namespace ruzer1
