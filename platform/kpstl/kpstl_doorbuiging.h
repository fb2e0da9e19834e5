// Serviceability limits of steel members (deflection and sway) and the equivalent line load of a
// deflection.
#pragma once

#include <cstdint>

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
