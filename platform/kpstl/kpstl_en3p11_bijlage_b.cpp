// EN 1993-1-1 annex B: interaction factors k_ij of Table B.1 (members not susceptible to torsional
// deformations) and Table B.2 (members susceptible to torsional deformations).
#include <algorithm>
#include <cmath>
#include <string_view>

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
// smallest normal force that counts as axial compression for the note to Table B.1 [N]
constexpr double kNGrens = 1000.0;
}  // namespace

// k_yy: classes 1, 2: C_my (1 + (lambda_y - 0.2) n_y) <= C_my (1 + 0.8 n_y);
//       classes 3, 4: C_my (1 + 0.6 lambda_y n_y) <= C_my (1 + 0.6 n_y)   EN 1993-1-1 Table B.1
float EN3_P11_Bijlage_B_Tabel_B_1_k_yy(DRSN_KLASSE ePrfKlasse, float gamma_M1, float N_Ed, float N_Rk, float chi_y,
                                       float lambda_rel_y, float C_my) {
  if (!Eindig(C_my)) return 0.0f;
  const double n = Nratio(gamma_M1, N_Ed, N_Rk, chi_y), l = Lambda(lambda_rel_y);
  const double k = Elastisch(ePrfKlasse) ? std::min(1 + 0.6 * l * n, 1 + 0.6 * n)
                                         : std::min(1 + (l - 0.2) * n, 1 + 0.8 * n);
  return kpstl::Fl(C_my * k);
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
  return kpstl::Fl(C_mz * k);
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
  if (bBending_y && !bBending_z && Eindig(N_Ed) && std::fabs(N_Ed) > kNGrens) zy = 0.0f;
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
  return kpstl::Fl(k);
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

// C_m by Table B.3 from the end moments M_begin, M_eind and the span moment M_veld_mid:
//   linear moment line (5.5: the span moment within M_Grens of the mean of the ends): 0.6 + 0.4 psi >= 0.4;
//   otherwise with M_h the end moment of the larger magnitude and psi the other over it:
//     |M_s| > |M_h|: alpha_h = M_h / M_s; 0 <= alpha_h: 0.95 + 0.05 alpha_h (distributed), 0.90 + 0.10 alpha_h (point);
//       alpha_h < 0 and psi < 0: 0.95 + 0.05 alpha_h (1 + 2 psi), 0.90 + 0.10 alpha_h (1 + 2 psi);
//     else alpha_s = M_s / M_h; 0 <= alpha_s: 0.2 + 0.8 alpha_s >= 0.4;
//       alpha_s < 0: psi >= 0: 0.1 - 0.8 alpha_s (distributed), -0.8 alpha_s (point);
//                    psi < 0: 0.1 (1 - psi) - 0.8 alpha_s, 0.2 (-psi) - 0.8 alpha_s; at least 0.4.
//   C_my and C_mz of a member with a sway buckling mode (unbraced): 0.9.
float EN3_P11_Bijlage_B_Tabel_B_3(const char* szTypeBerekening, float /*M_max*/, float M_veld_mid, float M_begin,
                                  float M_eind, float /*M_extr*/, float /*Pos_extr*/, float M_Grens,
                                  bool bGeconcentreerdeBelasting, bool /*bAanpBel*/, KNIKCLASSIFICATIE eClassificatie,
                                  bool bC_mLT_berekenen) {
  const bool lt = bC_mLT_berekenen || (szTypeBerekening != nullptr && std::string_view(szTypeBerekening) == "LT");
  if (!lt && eClassificatie == KNIK_ONGESCHOORD) return 0.9f;
  if (!Eindig(M_veld_mid) || !Eindig(M_begin) || !Eindig(M_eind)) return 1.0f;
  const double a = M_begin, b = M_eind, ms = M_veld_mid;
  const double mh = std::fabs(a) >= std::fabs(b) ? a : b, ander = std::fabs(a) >= std::fabs(b) ? b : a;
  const double psi = std::fabs(mh) > 0 ? std::clamp(ander / mh, -1.0, 1.0) : 1.0;
  if (EN3_P11_IsMomentenlijnLineair(M_veld_mid, M_begin, M_eind, 0, -1, M_Grens)) {
    if (std::fabs(mh) <= 0) return 1.0f;
    return kpstl::Fl(std::max(0.4, 0.6 + 0.4 * psi));
  }
  const bool punt = bGeconcentreerdeBelasting;
  if (std::fabs(ms) > std::fabs(mh)) {
    const double ah = mh / ms;
    const double f = (ah < 0 && psi < 0) ? ah * (1 + 2 * psi) : ah;
    return kpstl::Fl(punt ? 0.90 + 0.10 * f : 0.95 + 0.05 * f);
  }
  const double as = std::fabs(mh) > 0 ? ms / mh : 0.0;
  double c;
  if (as >= 0)
    c = 0.2 + 0.8 * as;
  else if (psi >= 0)
    c = punt ? -0.8 * as : 0.1 - 0.8 * as;
  else
    c = punt ? 0.2 * (-psi) - 0.8 * as : 0.1 * (1 - psi) - 0.8 * as;
  return kpstl::Fl(std::max(0.4, c));
}

void EN3_P11_Bijlage_B(float M_d_y_max, float /*Pos_d_y_max*/, float M_d_z_max, float /*Pos_d_z_max*/,
                       float /*StaafLengte*/, float M_veld_mid_y, float M_begin_y, float M_eind_y, float M_d_y_kipst_mid,
                       float M_d_y_kipst_links, float M_d_y_kipst_rechts, float M_veld_z, float M_d_z_kipst_links,
                       float M_d_z_kipst_rechts, float qlast_y, float qlast_z, float aanp_bel_y, float aanp_bel_z,
                       KNIKCLASSIFICATIE eClassificatie_y, KNIKCLASSIFICATIE eClassificatie_z,
                       NEE_JA_STL eIsTorsieGevoelig, DRSN_KLASSE ePrfKlasse, PROF_VORM profielvorm, float N_Ed,
                       float N_Rk, float gamma_M1, float lambda_rel_y, float lambda_rel_z, float chi_y, float chi_z,
                       float M_GrensY, float M_GrensZ, float* C_my, float* C_mz, float* C_mLT, float* k_yy,
                       float* k_yz, float* k_zy, float* k_zz) {
  // a distributed load of 0 means a concentrated load
  const bool puntY = !(Eindig(qlast_y) && qlast_y != 0.0f), puntZ = !(Eindig(qlast_z) && qlast_z != 0.0f);
  const float cmy = EN3_P11_Bijlage_B_Tabel_B_3("Y", M_d_y_max, M_veld_mid_y, M_begin_y, M_eind_y, 0, -1, M_GrensY,
                                                puntY, aanp_bel_y != 0.0f, eClassificatie_y, false);
  const float cmz = EN3_P11_Bijlage_B_Tabel_B_3("Z", M_d_z_max, M_veld_z, M_d_z_kipst_links, M_d_z_kipst_rechts, 0, -1,
                                                M_GrensZ, puntZ, aanp_bel_z != 0.0f, eClassificatie_z, false);
  const bool torsie = eIsTorsieGevoelig == 1;
  const float cmlt = torsie ? EN3_P11_Bijlage_B_Tabel_B_3("LT", M_d_y_max, M_d_y_kipst_mid, M_d_y_kipst_links,
                                                          M_d_y_kipst_rechts, 0, -1, M_GrensY, puntY, false,
                                                          eClassificatie_y, true)
                            : 0.0f;
  auto telt = [](float m, float grens) { return Eindig(m) && std::fabs(m) >= std::fabs(grens); };
  const bool buigingY = telt(M_d_y_max, M_GrensY) || telt(M_veld_mid_y, M_GrensY) || telt(M_begin_y, M_GrensY) ||
                        telt(M_eind_y, M_GrensY);
  const bool buigingZ = telt(M_d_z_max, M_GrensZ) || telt(M_veld_z, M_GrensZ) || telt(M_d_z_kipst_links, M_GrensZ) ||
                        telt(M_d_z_kipst_rechts, M_GrensZ);
  float yy, yz, zy, zz;
  if (torsie)
    EN3_P11_Bijlage_B_Tabel_B_2(ePrfKlasse, profielvorm, gamma_M1, N_Ed, N_Rk, chi_y, chi_z, lambda_rel_y, lambda_rel_z,
                                cmy, cmz, cmlt, &yy, &yz, &zy, &zz);
  else
    EN3_P11_Bijlage_B_Tabel_B_1(ePrfKlasse, profielvorm, gamma_M1, N_Ed, N_Rk, buigingY, buigingZ, chi_y, chi_z,
                                lambda_rel_y, lambda_rel_z, cmy, cmz, &yy, &yz, &zy, &zz);
  if (C_my) *C_my = cmy;
  if (C_mz) *C_mz = cmz;
  if (C_mLT) *C_mLT = cmlt;
  if (k_yy) *k_yy = yy;
  if (k_yz) *k_yz = yz;
  if (k_zy) *k_zy = zy;
  if (k_zz) *k_zz = zz;
}
