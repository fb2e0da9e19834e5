// Deflection and sway limits (EN 1993-1-1 7.2 with the annexes) and the equivalent line load of a deflection.
#include "kpstl_doorbuiging.h"

#include <cmath>

#include "kpstl_intern.h"
#include "kpstl_na3p11.h"

using kpstl::Eindig;
using kpstl::Positief;

void KPSTL_Bep_Doorb_Eisen(int32_t conditie, float* eind, float* bij) { NA3_P11_7_2_1_h1(conditie, eind, bij); }

void KPSTL_Bep_HorVerpl_Eisen(float* portal, float* single_storey, float* multi_storey, float* multi_total) {
  NA3_P11_7_2_2_h1(portal, single_storey, multi_storey, multi_total);
}

// deflection at x (positive upward) relative to the chord:
//   fixed ends:        q x^2 (L - x)^2 / (24 E I)
//   simply supported:  q x (L^3 - 2 L x^2 + x^3) / (24 E I) + M_A x (L - x)(2L - x) / (6 E I L)
//                      + M_B x (L - x)(L + x) / (6 E I L)
float KPSTL_Bep_Doorb_Equiv_qlast(float f_l, float f_x, float f_r, float RotBegin, float RotEinde, float MBegin,
                                  float MEinde, float x, float lengte, float E, float fI) {
  if (!Positief(lengte) || !Positief(E) || !Positief(fI) || !Eindig(x) || x <= 0 || x >= lengte || !Eindig(f_l) ||
      !Eindig(f_x) || !Eindig(f_r))
    return 0.0f;
  const double L = lengte, X = x, EI = static_cast<double>(E) * fI;
  const double delta = f_x - (f_l + (static_cast<double>(f_r) - f_l) * X / L);
  double per_q, uitM = 0.0;
  if (RotBegin == 0.0f && RotEinde == 0.0f) {
    per_q = X * X * (L - X) * (L - X) / (24.0 * EI);
  } else {
    per_q = X * (L * L * L - 2 * L * X * X + X * X * X) / (24.0 * EI);
    const double ma = Eindig(MBegin) ? MBegin : 0.0, mb = Eindig(MEinde) ? MEinde : 0.0;
    uitM = ma * X * (L - X) * (2 * L - X) / (6 * EI * L) + mb * X * (L - X) * (L + X) / (6 * EI * L);
  }
  return kpstl::Fl((delta - uitM) / per_q);
}
