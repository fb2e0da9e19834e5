// EN 1993-1-5 4.4: buckling factors of Tables 4.1 and 4.2, plate slenderness, reduction factors (4.2)
// and (4.3); and eta of 5.1(2).
#include <algorithm>
#include <cmath>

#include "kpstl_en3p15.h"
#include "kpstl_intern.h"

using kpstl::Eindig;
using kpstl::Positief;

// internal element   EN 1993-1-5 Table 4.1
//   psi = 1: 4; 1 > psi > 0: 8.2 / (1.05 + psi); psi = 0: 7.81; 0 > psi > -1: 7.81 - 6.29 psi + 9.78 psi^2;
//   psi = -1: 23.9; -1 > psi > -3: 5.98 (1 - psi)^2
float EN3_P15_4_4_h2_kSigma_Intern(float Psi) {
  if (!Eindig(Psi)) return 0.0f;
  const double p = std::min(1.0, static_cast<double>(Psi));
  double k;
  if (p > 0)
    k = 8.2 / (1.05 + p);
  else if (p == 0)
    k = 7.81;
  else if (p > -1)
    k = 7.81 - 6.29 * p + 9.78 * p * p;
  else if (p == -1)
    k = 23.9;
  else
    k = 5.98 * (1 - p) * (1 - p);
  if (p == 1) k = 4.0;
  return kpstl::Fl(k);
}

// outstand element   EN 1993-1-5 Table 4.2
//   situation 3 (largest compression at the supported edge... as the library's callers pass it):
//     0.57 - 0.21 psi + 0.07 psi^2 (0.43 at psi = 1);
//   situation 2: psi = 1: 0.43; 1 > psi > 0: 0.578 / (psi + 0.34); psi = 0: 1.70;
//     0 > psi > -1: 1.7 - 5 psi + 17.1 psi^2; psi = -1: 23.8
float EN3_P15_4_4_h2_kSigma_Extern(SITPLT_KEUZE Situatie, float Psi) {
  if (!Eindig(Psi)) return 0.0f;
  const double p = std::clamp(static_cast<double>(Psi), -3.0, 1.0);
  if (Situatie == 3) {
    if (p == 1) return 0.43f;
    return kpstl::Fl(0.57 - 0.21 * p + 0.07 * p * p);
  }
  if (Situatie == 2) {
    if (p == 1) return 0.43f;
    if (p > 0) return kpstl::Fl(0.578 / (p + 0.34));
    if (p == 0) return 1.70f;
    if (p > -1) return kpstl::Fl(1.7 - 5 * p + 17.1 * p * p);
    return 23.8f;
  }
  return 0.0f;
}

// k_sigma by situation: 1 internal element, 2 and 3 outstand elements
float EN3_P15_4_4_h2_kSigma(SITPLT_KEUZE Situatie, float Psi1) {
  if (Situatie == 1) return EN3_P15_4_4_h2_kSigma_Intern(Psi1);
  return EN3_P15_4_4_h2_kSigma_Extern(Situatie, Psi1);
}

// lambda_p = (b / t) / (28.4 eps sqrt(k_sigma))   EN 1993-1-5 4.4(2); 999999 when it cannot be formed
float EN3_P15_4_4_h2_RelLambda_p(float b_streep, float t, float eps, float kSigma) {
  if (!Positief(t) || !Positief(eps) || !Positief(kSigma) || !Eindig(b_streep)) return KPSTL_SLANKHEID_FOUT;
  return kpstl::Fl(b_streep / static_cast<double>(t) / (28.4 * eps * std::sqrt(static_cast<double>(kSigma))));
}

// rho = 1 for lambda_p <= 0.5 + sqrt(0.085 - 0.055 psi), else (lambda_p - 0.055 (3 + psi)) / lambda_p^2 <= 1
//   EN 1993-1-5 4.4(2) (4.2), internal elements
float EN3_P15_4_4_h2_frm_4_2_Rho_Intern(float Lambda_p, float Psi) {
  if (!Eindig(Lambda_p) || !Eindig(Psi)) return 0.0f;
  const double p = std::min(1.0, static_cast<double>(Psi));
  const double grens = 0.5 + std::sqrt(std::max(0.0, 0.085 - 0.055 * p));
  if (Lambda_p <= grens) return 1.0f;
  const double l = Lambda_p;
  return kpstl::Fl(std::clamp((l - 0.055 * (3 + p)) / (l * l), 0.0, 1.0));
}

// rho = 1 for lambda_p <= 0.748, else (lambda_p - 0.188) / lambda_p^2 <= 1   EN 1993-1-5 4.4(2) (4.3), outstands
float EN3_P15_4_4_h2_frm_4_3_Rho_Extern(float Lambda_p) {
  if (!Eindig(Lambda_p)) return 0.0f;
  if (Lambda_p <= 0.748f) return 1.0f;
  const double l = Lambda_p;
  return kpstl::Fl(std::clamp((l - 0.188) / (l * l), 0.0, 1.0));
}

// eta = 1.2 for steel grades up to and including S460, else 1.0   EN 1993-1-5 5.1(2)
float NA3_P15_5_1_h2_eta(STLSRT StaalSoort) {
  return (StaalSoort >= S235 && StaalSoort <= S460) ? 1.2f : 1.0f;
}
