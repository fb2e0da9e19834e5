// The anchorage of the bottom bars at a simple end support of a beam (EN 1992-1-1 9.2.1.4 with 8.4.4): the
// bars that reach the support anchor the force F_E = |V_Ed| a_l / z + N_Ed from the support's face, straight or
// bent up at the beam end; where they cannot, more of the span's bars are carried on to the support, and where
// that does not help either the beam fails. Lengths in mm, forces in N.
#pragma once

#include <array>

#include "ruzer1_balkdata.h"  // EindVerankering

struct KpModel;
namespace kprek {
class RekContext;
}

namespace ruzer1 {

// Checks the anchorage at both ends of the beam of the data's situation after its bar list was built
// (BouwStavenLijst): at an end that is not held rigidly and whose bottom item carries a shear force there, the
// bars that reach the end must hold F_E (A_s f_yd >= F_E), be at least a quarter of the item's bottom bars and
// fit their l_bd (alpha_1 of a bend where the cover allows) from the support's face; where they do not, the
// item's bar groups that stop nearest the support are carried on to it one by one and the bar list built again.
// The bars at the support get their anchorage length and, bent up, their leg as the hook; an end that cannot be
// anchored gets the reason "cannot be anchored" on the course table. The results go into `uit` (start, end).
void VerankerEindOpleggingen(KpModel& m, kprek::RekContext& ctx, BetonBalkData& d, const WapResultaten& r,
                             std::array<EindVerankering, 2>& uit);

}  // namespace ruzer1
