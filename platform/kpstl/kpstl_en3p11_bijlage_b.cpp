// EN 1993-1-1 annex B: interaction factors k_ij of Table B.1 (members not susceptible to torsional
// deformations) and Table B.2 (members susceptible to torsional deformations).
#include <algorithm>
#include <cmath>

#include "kpstl_en3p11.h"
#include "kpstl_intern.h"

using kpstl::Eindig;
using kpstl::Positief;

namespace {
// n = N_Ed / (chi N_Rk / gamma_M1); 0 when it cannot be formed
double Nratio(float gamma_M1, float N_Ed, float N_Rk, float chi) {
  const double nb = static_cast<double>(chi) * N_Rk;
  if (!Positief(gamma_M1) || !Positief(nb) || !Eindig(N_Ed)) return 0.0;
  return std::fabs(static_cast<double>(N_Ed)) / (nb / gamma_M1);
}
bool Elastisch(DRSN_KLASSE k) { return k == DRSN_ELAST || k == DRSN_SLANK; }
double Lambda(float l) { return Eindig(l) ? std::max(0.0, static_cast<double>(l)) : 0.0; }
}  // namespace

// k_yy: classes 1, 2: C_my (1 + (lambda_y - 0.2) n_y) <= C_my (1 + 0.8 n_y);
//       classes 3, 4: C_my (1 + 0.6 lambda_y n_y) <= C_my (1 + 0.6 n_y)   EN 1993-1-1 Table B.1
float EN3_P11_Bijlage_B_Tabel_B_1_k_yy(DRSN_KLASSE ePrfKlasse, float gamma_M1, float N_Ed, float N_Rk, float chi_y,
                                       float lambda_rel_y, float C_my) {
  if (!Eindig(C_my)) return 0.0f;
  const double n = Nratio(gamma_M1, N_Ed, N_Rk, chi_y), l = Lambda(lambda_rel_y);
  const double k = Elastisch(ePrfKlasse) ? std::min(1 + 0.6 * l * n, 1 + 0.6 * n)
                                         : std::min(1 + (l - 0.2) * n, 1 + 0.8 * n);
  return static_cast<float>(C_my * k);
}

// k_zz: classes 1, 2, I sections: C_mz (1 + (2 lambda_z - 0.6) n_z) <= C_mz (1 + 1.4 n_z);
//       rectangular hollow sections: C_mz (1 + (lambda_z - 0.2) n_z) <= C_mz (1 + 0.8 n_z);
//       classes 3, 4: C_mz (1 + 0.6 lambda_z n_z) <= C_mz (1 + 0.6 n_z)   EN 1993-1-1 Table B.1
float EN3_P11_Bijlage_B_Tabel_B_1_k_zz(DRSN_KLASSE ePrfKlasse, PROF_VORM profielvorm, float gamma_M1, float N_Ed,
                                       float N_Rk, float chi_z, float lambda_rel_z, float C_mz) {
  if (!Eindig(C_mz)) return 0.0f;
  const double n = Nratio(gamma_M1, N_Ed, N_Rk, chi_z), l = Lambda(lambda_rel_z);
  double k;
  if (Elastisch(ePrfKlasse))
    k = std::min(1 + 0.6 * l * n, 1 + 0.6 * n);
  else if (profielvorm == PROF_VORM_KOKER)
    k = std::min(1 + (l - 0.2) * n, 1 + 0.8 * n);
  else
    k = std::min(1 + (2 * l - 0.6) * n, 1 + 1.4 * n);
  return static_cast<float>(C_mz * k);
}

// k_yz = 0.6 k_zz (classes 1, 2), k_zz (classes 3, 4)   EN 1993-1-1 Table B.1
float EN3_P11_Bijlage_B_Tabel_B_1_k_yz(DRSN_KLASSE ePrfKlasse, float k_zz) {
  if (!Eindig(k_zz)) return 0.0f;
  return Elastisch(ePrfKlasse) ? k_zz : 0.6f * k_zz;
}

// k_zy = 0.6 k_yy (classes 1, 2), 0.8 k_yy (classes 3, 4)   EN 1993-1-1 Table B.1
float EN3_P11_Bijlage_B_Tabel_B_1_k_zy(DRSN_KLASSE ePrfKlasse, float k_yy) {
  if (!Eindig(k_yy)) return 0.0f;
  return Elastisch(ePrfKlasse) ? 0.8f * k_yy : 0.6f * k_yy;
}

// Table B.1, all four factors. Under compression and bending about y only, k_zy = 0 for I and H
// sections and rectangular hollow sections (note to Table B.1).
void EN3_P11_Bijlage_B_Tabel_B_1(DRSN_KLASSE ePrfKlasse, PROF_VORM profielvorm, float gamma_M1, float N_Ed, float N_Rk,
                                 bool bBending_y, bool bBending_z, float chi_y, float chi_z, float lambda_rel_y,
                                 float lambda_rel_z, float C_my, float C_mz, float* k_yy, float* k_yz, float* k_zy,
                                 float* k_zz) {
  const float yy = EN3_P11_Bijlage_B_Tabel_B_1_k_yy(ePrfKlasse, gamma_M1, N_Ed, N_Rk, chi_y, lambda_rel_y, C_my);
  const float zz =
      EN3_P11_Bijlage_B_Tabel_B_1_k_zz(ePrfKlasse, profielvorm, gamma_M1, N_Ed, N_Rk, chi_z, lambda_rel_z, C_mz);
  float zy = EN3_P11_Bijlage_B_Tabel_B_1_k_zy(ePrfKlasse, yy);
  if (bBending_y && !bBending_z) zy = 0.0f;
  if (k_yy) *k_yy = yy;
  if (k_yz) *k_yz = EN3_P11_Bijlage_B_Tabel_B_1_k_yz(ePrfKlasse, zz);
  if (k_zy) *k_zy = zy;
  if (k_zz) *k_zz = zz;
}

// k_zy of Table B.2: classes 1, 2: [1 - 0.1 lambda_z n_z / (C_mLT - 0.25)] >= [1 - 0.1 n_z / (C_mLT - 0.25)],
//   for lambda_z < 0.4 at most 0.6 + lambda_z; classes 3, 4: [1 - 0.05 lambda_z n_z / (C_mLT - 0.25)]
//   >= [1 - 0.05 n_z / (C_mLT - 0.25)]   EN 1993-1-1 Table B.2
float EN3_P11_Bijlage_B_Tabel_B_2_k_zy(DRSN_KLASSE ePrfKlasse, float gamma_M1, float N_Ed, float N_Rk, float chi_z,
                                       float lambda_rel_z, float C_mLT) {
  const double d = static_cast<double>(C_mLT) - 0.25;
  if (!Positief(d)) return 0.0f;
  const double n = Nratio(gamma_M1, N_Ed, N_Rk, chi_z), l = Lambda(lambda_rel_z);
  const double f = Elastisch(ePrfKlasse) ? 0.05 : 0.1;
  double k = std::max(1 - f * l * n / d, 1 - f * n / d);
  if (!Elastisch(ePrfKlasse) && l < 0.4) k = std::min(0.6 + l, 1 - f * l * n / d);
  return static_cast<float>(k);
}

// Table B.2: k_yy, k_yz and k_zz as in Table B.1, k_zy for members susceptible to torsional deformations
void EN3_P11_Bijlage_B_Tabel_B_2(DRSN_KLASSE ePrfKlasse, PROF_VORM profielvorm, float gamma_M1, float N_Ed, float N_Rk,
                                 float chi_y, float chi_z, float lambda_rel_y, float lambda_rel_z, float C_my,
                                 float C_mz, float C_mLT, float* k_yy, float* k_yz, float* k_zy, float* k_zz) {
  const float yy = EN3_P11_Bijlage_B_Tabel_B_1_k_yy(ePrfKlasse, gamma_M1, N_Ed, N_Rk, chi_y, lambda_rel_y, C_my);
  const float zz =
      EN3_P11_Bijlage_B_Tabel_B_1_k_zz(ePrfKlasse, profielvorm, gamma_M1, N_Ed, N_Rk, chi_z, lambda_rel_z, C_mz);
  if (k_yy) *k_yy = yy;
  if (k_yz) *k_yz = EN3_P11_Bijlage_B_Tabel_B_1_k_yz(ePrfKlasse, zz);
  if (k_zy) *k_zy = EN3_P11_Bijlage_B_Tabel_B_2_k_zy(ePrfKlasse, gamma_M1, N_Ed, N_Rk, chi_z, lambda_rel_z, C_mLT);
  if (k_zz) *k_zz = zz;
}
