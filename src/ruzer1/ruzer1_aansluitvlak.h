// The interface shear between a concrete section and the compression layer cast on it (EN 1992-1-1 6.2.5), and
// the concrete that the shear checks of each stretch use. Positions in mm along the beam, forces in N, moments
// in Nmm, stresses in N/mm2, reinforcement across the joint in mm2/mm as input and mm2/m in the results.
#pragma once

#include <string>

#include "KpModel.h"
#include "ruzer1_balkdata.h"

namespace ruzer1 {

// A compression layer lies on the stretch's section: a concrete stretch whose section record has a top layer
// of at least 1 mm.
bool HeeftDruklaag(const KpModel& m, const WalgStrook& s);
// The joint surface of the stretch's section record (11 very smooth, 12 smooth, 13 rough, 14 indented); a value
// outside these counts as smooth.
int AansluitvlakSoort(const KpModel& m, const WalgStrook& s);
// The concrete strength of the stretch's compression layer (its material, material 1 when none is named), 0
// without a layer or when the layer's material is not concrete.
double DruklaagSterkte(const KpModel& m, const WalgStrook& s);

// Repeats the check of `r` for the reinforcement `As` [mm2/mm] across the joint: v_Rdi, the present area.
void HerberekenAansluitvlak(AansluitvlakResultaat& r, double As);

// The interface check at x for the shear force VEd and the moment MEd (its tension face gives z = 0.9 d) with
// the reinforcement `As` [mm2/mm] of the stirrups crossing the joint at 90 degrees. The interface width is the
// shear width, beta = 1 (the whole change of the compression force passes the joint) and no normal stress
// across the joint is counted; the weaker concrete of element and layer governs. Returns 1 when checked or when
// no compression layer lies at x (then `uit.vlag` stays 0), 0 when the library refused the input (outputs 0).
int BerekenAansluitvlak(const KpModel& m, const BetonBalkData& d, double x, double VEd, double MEd, double As,
                        AansluitvlakResultaat& uit);
// The interval form the stirrup design calls: as BerekenAansluitvlak; when reinforcement is required
// (above 0.001 mm2/m) v_Edi is at least 0.1; the required area is at least `minimum` [mm2/m].
int BerekenAansluitvlakGebied(const KpModel& m, const BetonBalkData& d, double x, double VEd, double MEd, double As,
                              double minimum, AansluitvlakResultaat& uit);

// For every stretch: the concrete for shear is the one of its materials whose strength equals the strength of
// the shear section at the stretch middle (the compression layer's when the section asks for it); without such
// a material the previous choice stays.
void ZetMateriaalDwarskrachtBeton(const KpModel& m, BetonBalkData& d);

}  // namespace ruzer1
