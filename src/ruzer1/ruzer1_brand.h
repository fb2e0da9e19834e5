// The fire situation of the concrete design of a beam (EN 1992-1-2 4.2, the 500 degree isotherm method): the
// project's fire requirement handed to the section objects of the stretches, the bars of the normal design whose
// temperatures the fire design of an item takes, the stirrups in fire, and the design of the fire situation
// after the normal one.
#pragma once

#include <vector>

#include "KpModel.h"
#include "kpbet_doorsnede.h"
#include "ruzer1_balkdata.h"
#include "ruzer1_dwarskracht.h"

namespace ruzer1 {

// The project's fire requirement: the required fire resistance [min] and the heated face (kpbet::VERHIT_ONDER 2,
// VERHIT_BOVEN 1). 0 minutes when the project checks no fire (fire resistance off, no duration or no fire
// combination).
struct BrandEis {
    double minuten = 0;
    int zijde = 2;
};
BrandEis BrandEisVanProject(const KpModel& m);

// Gives the section object of every concrete stretch the requirement; true when some stretch can be designed in
// fire (a rectangular beam or floor section).
bool ZetBrandEis(BetonBalkData& d, const BrandEis& eis);

// The places across the width (x in the section's coordinates, mm) of the n bars of a layer of face `zijde`
// (0 bottom, 1 top) whose thickest bar has diameter phi: the corner bars inside the stirrups at the face's side
// cover, the others evenly between them; a single bar in the middle. A flanged section: across its web.
std::vector<double> StaafPlaatsenOverBreedte(const WalgStrook& s, int zijde, double phi, int n);

// The bars of the normal design's item at x on a face (0 bottom, 1 top): its first layer laid across the
// stretch's width between the stirrups, at the level `y` of the layer. Empty when the normal design has no bars
// there.
std::vector<KpbetLangsWap> NormaleStavenOpZijde(const BetonBalkData& d, const WalgStrook& s, double x, int zijde,
                                                double y);

// In the fire situation: hands the normal design's bars at x of both faces to the stretch's section (levels
// zOnder and zBoven) and determines their temperatures and the values of both layers. Nothing outside fire.
void BrandStavenVoorItem(const BetonBalkData& d, WalgStrook& s, double x, double zOnder, double zBoven);

// The stirrups of a stretch in fire: theta_p at the stirrups' leg beside the bars of the heated face and
// f_swd,fi (into the section object's fire values; the section's stirrup steel works at it). 1 when determined.
int BrandBeugelWaarden(WalgStrook& s, int rekenType);

// Designs the fire situation of a beam whose normal situation is designed: the longitudinal reinforcement of the
// fire combinations with the temperatures of the normal design's bars, the stirrups in fire (theta_p and
// f_swd,fi into the zones), the stirrups of both situations evened out, the verdicts of the fire items (the bars
// laid against the area required in fire) and zones. The beam is left in the normal situation. False when the
// fire situation could not be designed (the reason is in the data).
bool OntwerpBrandSituatie(KpModel& m, const kprek::RekenModel* rm, kprek::RekContext& ctx, BetonBalkData& d,
                          DwkRunVlaggen& vlag, const BetonOntwerpInstellingen& inst);

}  // namespace ruzer1
