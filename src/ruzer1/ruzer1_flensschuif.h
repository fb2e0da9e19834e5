// The longitudinal shear between the web and the flange of a T or L beam (EN 1992-1-1 6.2.4). Positions in mm
// along the beam, forces in N, stresses in N/mm2, the transverse reinforcement of the flange in mm2/m.
#pragma once

#include "rek_model.h"
#include "ruzer1_balkdata.h"

namespace ruzer1 {

// The check of a flange in compression at a shear stress v_Ed [N/mm2] in its joint with the web:
//   the strut: v_Ed <= nu f_cd sin theta_f cos theta_f, nu = 0.6 (1 - f_ck/250), with the flattest strut
//   1 <= cot theta_f <= 2 (26.5 to 45 degrees, 6.2.4(4)) that holds;
//   no transverse reinforcement when v_Ed <= k f_ctd, k = 0.4 (6.2.4(6));
//   otherwise A_sf / s_f = v_Ed h_f / (f_yd cot theta_f) (6.21).
// h_f the flange's thickness [mm], f_yd of the transverse bars. Fills the stresses, the angle, the area and
// the status of `r`.
void ToetsFlensSchuif(double vEd, double hf, double fck, double fcd, double fctd, double fyd, FlensSchuif& r);

// The force in the compression zone of a flanged stretch that one overhang carries under a moment of size M
// [Nmm] with effective depth d [mm]: the zone of the design's concrete diagram (parabola-rectangle or bilinear)
// whose moment about the tension bars is M, over the web and the effective overhangs o (the bars in
// compression not counted). Beyond the moment the concrete alone can take, the zone stops at d.
double FlensOverstekKracht(const WalgStrook& s, const std::array<double, 2>& o, double d, double M, int overstek);

// The web-flange shear of the normal situation of a beam, after its items are designed: for every item whose
// flange is in compression (the top flange under a sagging moment, a bottom flange under a hogging one), each
// half between the item's end and its governing point is a length over which the flange's force grows; over
// dx = half that length (6.2.4(3)) the larger growth of the overhang's force gives v_Ed = dF_d / (h_f dx). The
// results go into the situation's `flensSchuif` with their reasons. A flange in tension carries no bars of the
// design (they all lie in the web): no force passes its joint.
void BerekenFlensSchuif(kprek::RekContext& ctx, BetonBalkData& d, const WapResultaten& r);

}  // namespace ruzer1
