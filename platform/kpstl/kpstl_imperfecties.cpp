// Bow imperfections for a second-order analysis (EN 1993-1-1 5.3.2, Dutch annex NB.20).
#include "kpstl_imperfecties.h"

#include <algorithm>
#include <cmath>

#include "kpstl_en3p11.h"
#include "kpstl_intern.h"
#include "kpstl_na3p11.h"
#include "kpstl_norm.h"

using kpstl::Eindig;
using kpstl::Positief;

bool KPSTL_BepaalImperfectiesTweedeOrde(const char* /*profielnaam*/, int32_t ePrfType, int32_t gewalst, XYZ_as rich,
                                        DRSN_KLASSE /*ePrfKlasse*/, float h, float b, float tw, float tf, float /*r*/,
                                        float A, float W, float I, STLSRT StaalSoort, float fy, float Gamma_M1, float E,
                                        float lk, float lsys, REKENMODEL_STAAL eRekenModel, float* alpha,
                                        float* lambda_rel, float* e0) {
  if (alpha) *alpha = 0;
  if (lambda_rel) *lambda_rel = 0;
  if (e0) *e0 = 0;
  if (!Positief(A) || !Positief(W) || !Positief(I) || !Positief(fy) || !Positief(Gamma_M1) || !Positief(E) ||
      !Positief(lk) || !Eindig(lsys) || lsys < 0)
    return false;
  const KNIKKROMME kromme =
      EN3_P11_6_3_1_3_h2(StaalSoort, rich, ePrfType, gewalst, gewalst == 2 ? 0 : 1, -1, 0, h, b, tw, tf);
  const float a = EN3_P11_6_3_1_2_h2(kromme);
  const float ncr = EN3_P11_6_3_1_2_h1_Ncr(E, I, lk);
  const float lambda = EN3_P11_6_3_1_3_h1_LambdaRel(DRSN_PLAST, A, fy, A, fy, ncr);
  double e;
  if (KPLIB_GetNormStaal() == kpstl::NORM_EC_NL) {
    // (NB.20): e0 = alpha (lambda - 0.2) M_Rk / N_Rk (1 - chi lambda^2 / gamma_M1) / (1 - chi lambda^2)
    const double chi = EN3_P11_6_3_1_2_h1_Chi(a, lambda);
    const double cl = chi * lambda * lambda;
    double factor = 1.0;
    if (std::fabs(1.0 - cl) > 1e-9) factor = (1.0 - cl / Gamma_M1) / (1.0 - cl);
    e = NA3_P11_5_3_2_h3_frm_NB_20(a, lambda, W * fy, A * fy) * factor;
  } else {
    e = lsys * static_cast<double>(EN3_P11_5_3_2_Tabel_5_2_e0_verh(kromme, eRekenModel));
  }
  if (alpha) *alpha = a;
  if (lambda_rel) *lambda_rel = lambda;
  if (e0) *e0 = kpstl::Fl(e);
  return true;
}
