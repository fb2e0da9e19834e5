// Serviceability limits of steel members (deflection and sway) and the equivalent line load of a
// deflection.
#pragma once

#include <cstdint>

#include "kpstl_werkrecord.h"

// Deflection limits by condition 0-8 as fractions of the span (final, additional), by the steel norm.
void KPSTL_Bep_Doorb_Eisen(int32_t conditie, float* delta_v_max_eind, float* delta_v_max_bij);
// Sway limits as denominators of the height (portal frame, single storey, per storey, total height).
void KPSTL_Bep_HorVerpl_Eisen(float* delta_h_max_portal_frame, float* delta_h_max_single_storey,
                              float* delta_h_max_multi_storey, float* delta_h_max_multi_total);
// The uniformly distributed load [N/mm] that gives a member's deflection at x relative to the chord of
// its ends: with both end rotations zero the member counts as fixed at both ends, otherwise as simply
// supported under the end moments (hogging positive). 0 when it cannot be formed.
float KPSTL_Bep_Doorb_Equiv_qlast(float f_l, float f_x, float f_r, float RotBegin, float RotEinde, float MBegin,
                                  float MEinde, float x, float lengte, float E, float fI);

// Deflection check of an element (the deflection record's blocks F, final deflection, and B, additional
// deflection): for the block of the combination being checked (library code 0 characteristic, 1
// quasi-permanent, 3 frequent; block 2 holds the immediate values) the deflection relative to the chord
// between the supports, or at the free end of a cantilever whose length then counts twice. F: checked
// value = (deflection - camber) / length, reference = the relative limit for the final deflection; B:
// checked value = (deflection - immediate deflection) / length, reference = the relative limit for the
// additional deflection. A part whose combination kind is not the record's gets the not-applicable flag.
// A relative limit that is not given is taken from KPSTL_Bep_Doorb_Eisen of the element type. The
// unity check of a part is checked value / reference value. The work record is not needed (may be null).
void KPSTL_Toets_Doorb(KpstlWerkRecord* w, KpstlDrb* drb);
// Horizontal displacement check (block F): the translation of the ends and the deflection against the
// chord, amplified for sway effects, against h / limit (h the element length; the limits of the record or
// else KPSTL_Bep_HorVerpl_Eisen); the governing of the two is chosen (selector 1: the deflection), F's checked
// value is its allowed displacement, so that the unity check is the displacement over it.
void KPSTL_Toets_HorVerpl(KpstlWerkRecord* w, KpstlDrb* drb);
