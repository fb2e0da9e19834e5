// The shifted moment line of EN 1992-1-1 9.2.1.3(2) (the line moved by a_l in the direction of decreasing
// moment) and the cracking moment of a section at a position, which bounds the force a cut-off bar has to
// anchor. Positions along the beam in mm.
#pragma once

#include "ruzer1_balkdata.h"

namespace ruzer1 {

// The shifted position of `positie` in direction `richting` (1 forwards, 0 backwards): a_l of the library with
// the effective depth z1 (mm; z2 is the caller's second lever-arm value, not used) and the strut angle of the
// section's record, limited at stretch borders (BeperkVerschuivingBijOvergang) and to the face's bar range
// that holds the lookup position. Unchanged when the stretch at `zoekX` is no concrete stretch or `zoekX` lies
// outside the beam.
void BepaalVerschuivingMomentLijn(const kprek::RekenModel* m, const BetonBalkData& d, int richting, int zijde,
                                  double zoekX, double positie, double z1, double z2, double& uit);
// The same for a position of an item, kept inside the item by its clamps; without an item `uit` = positie.
void BepaalVerschuivingItem(const kprek::RekenModel* m, const BetonBalkData& d, const WapItem* it, int richting,
                            double zoekX, double positie, double z1, double z2, double& uit);
// x = max(x, begin + 2) with the begin clamp, x = min(x, end - 2) with the end clamp.
void KlemPositieInItem(const WapItem& it, double& x);
// The analysis flag at x (mm) on a face.
int WalgAnalyseVlagOpPositie(const kprek::RekenModel* m, int balk, double x, int zijde);
// Limits the shift of x to `verschoven` at stretch borders: cancelled when the stretch beyond x is no concrete
// stretch; held at the end of a stretch whose successor may not be crossed (continuity 0). No change for
// x <= -1, x >= length + 1 or a shift below 1 mm. Returns 1 when it changed the value.
int BeperkVerschuivingBijOvergang(const BetonBalkData& d, double x, double& verschoven);
// Cracking moment at x for the moment M (Nmm) of the item's stretch: M_cr = W (f_ct - N/A) of the gross
// section, at most 1.25 |M| with the sign of M; 0 under a concrete norm other than 2 or with the analysis flag
// set. Returns 1.
int BepaalScheurmoment(const kprek::RekenModel* m, const BetonBalkData& d, const WapItem& it, double x, double M,
                       double& mcr);

}  // namespace ruzer1
