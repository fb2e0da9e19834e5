// EN 1993-1-1 6.3: flexural buckling (6.3.1) and lateral-torsional buckling (6.3.2) of members.
#include <algorithm>
#include <cmath>

#include "kpstl_en3p11.h"
#include "kpstl_intern.h"
#include "kpstl_na3p11.h"

using kpstl::Eindig;
using kpstl::Positief;

// N_b,Rd = chi A f_y / gamma_M1 (classes 1-3), chi A_eff f_y / gamma_M1 (class 4)   EN 1993-1-1 6.3.1.1(3) (6.47), (6.48)
float EN3_P11_6_3_1_1_h3_Cap(DRSN_KLASSE ePrfKlasse, float Chi, float Aeff, float A, float fy, float /*fy_plooi*/,
                             float Gamma_M1) {
  const float opp = ePrfKlasse == DRSN_SLANK ? Aeff : A;
  if (!Positief(Gamma_M1) || !Eindig(Chi) || !Eindig(opp) || !Eindig(fy)) return 0.0f;
  return kpstl::Fl(static_cast<double>(Chi) * opp * fy / Gamma_M1);
}

// plateau slenderness 0.2   EN 1993-1-1 6.3.1.2(4)
float EN3_P11_6_3_1_2_h1_lambda_0() { return 0.2f; }

// Phi = 0.5 [1 + alpha (lambda - 0.2) + lambda^2]   EN 1993-1-1 6.3.1.2(1)
float EN3_P11_6_3_1_2_h1_hulpfactor_phi(float fAlpha, float fLambdaRel) {
  if (!Eindig(fAlpha) || !Eindig(fLambdaRel)) return 0.0f;
  return kpstl::Fl(kpstl::PhiKnik(fAlpha, fLambdaRel, 0.2, 1.0));
}

// chi = 1 / (Phi + sqrt(Phi^2 - lambda^2)) <= 1   EN 1993-1-1 6.3.1.2(1) (6.49); within [0.001, 1]
float EN3_P11_6_3_1_2_h1_Chi(float fAlpha, float fLambdaRel) {
  return kpstl::Fl(kpstl::ChiKnik(fAlpha, fLambdaRel, 0.2, 1.0));
}

// N_cr = pi^2 E I / l_k^2   [N; N/mm2, mm4, mm]; 1e10 for a buckling length that is not positive
float EN3_P11_6_3_1_2_h1_Ncr(float E, float fI, float lk) {
  if (!Eindig(E) || !Eindig(fI)) return 0.0f;
  if (!Positief(lk)) return KPSTL_GROOT;
  const double pi = 3.14159265358979323846;
  return kpstl::Fl(pi * pi * E * static_cast<double>(fI) / (static_cast<double>(lk) * lk));
}

// imperfection factor alpha of a buckling curve   EN 1993-1-1 Table 6.1 (an unknown curve counts as d)
float EN3_P11_6_3_1_2_h2(KNIKKROMME Kromme) {
  switch (Kromme) {
    case KROMME_A0: return 0.13f;
    case KROMME_A: return 0.21f;
    case KROMME_B: return 0.34f;
    case KROMME_C: return 0.49f;
    default: return 0.76f;
  }
}

// lambda = l_ef / i; 999999 for a radius of gyration below 0.001 mm
float EN3_P11_6_3_1_3_h1_Lambda(float lef, float i_str) {
  if (!Eindig(lef) || !Eindig(i_str) || i_str < 0.001f) return KPSTL_SLANKHEID_FOUT;
  return kpstl::Fl(static_cast<double>(lef) / i_str);
}

// lambda_rel = sqrt(A f_y / N_cr) (classes 1-3), sqrt(A sigma_plooi / N_cr) (class 4, reduced stress)
//   EN 1993-1-1 6.3.1.2(1) (6.50), (6.51); 999999 for N_cr below 0.001 N
float EN3_P11_6_3_1_3_h1_LambdaRel(DRSN_KLASSE ePrfKlasse, float A, float fy, float /*Aeff*/, float sigma_plooi,
                                   float Ncr) {
  if (!Eindig(Ncr) || Ncr < 0.001f) return KPSTL_SLANKHEID_FOUT;
  const double f = ePrfKlasse == DRSN_SLANK ? sigma_plooi : fy;
  const double n = A * f;
  if (!Eindig(n) || n < 0) return KPSTL_SLANKHEID_FOUT;
  return kpstl::Fl(std::sqrt(n / Ncr));
}

// Buckling curve by EN 1993-1-1 Table 6.2
//   rolled I, h/b > 1.2: tf <= 40 y a, z b; 40 < tf <= 100 y b, z c (S460: a0, a0; a, a); tf > 100 y c, z d (S460 b, b)
//   rolled I, h/b <= 1.2: tf <= 100 y b, z c; tf > 100 y d, z d (S460: a, a; c, c)
//   welded I: tf <= 40 y b, z c; tf > 40 y c, z d; castellated beams c; integrated floor beams d
//   hollow sections: hot finished a (S460 a0), cold formed c; welded box b, thick welds (b/tf < 30, h/tw < 30) c
//   angles b; channels, tees, solid and other sections c
KNIKKROMME EN3_P11_6_3_1_3_h2(STLSRT StaalSoort, XYZ_as rich, KPPRF_TYPE_ARG ePrfType, int32_t gewalst,
                              int32_t warm_koud, int32_t /*keuze_fymd*/, int32_t zware_lassen, float h, float b,
                              float tw, float tf) {
  const bool s460 = StaalSoort == S460;
  const bool y = rich != AS_Z;
  const bool gelast = gewalst == 2;
  if (kpstl::IsGeintegreerdProfiel(ePrfType)) return KROMME_D;
  if (kpstl::IsRaatProfiel(ePrfType)) return KROMME_C;
  if (kpstl::IsKokerProfiel(ePrfType) || kpstl::IsBuisProfiel(ePrfType)) {
    if (gelast) {
      const bool dik = zware_lassen == 1 && Positief(tf) && Positief(tw) && b / static_cast<double>(tf) < 30.0 &&
                       h / static_cast<double>(tw) < 30.0;
      return dik ? KROMME_C : KROMME_B;
    }
    if (warm_koud == 2) return KROMME_C;
    return s460 ? KROMME_A0 : KROMME_A;
  }
  if (kpstl::IsHoekProfiel(ePrfType)) return KROMME_B;
  if (!kpstl::IsIProfiel(ePrfType)) return KROMME_C;
  if (!Eindig(tf)) return KROMME_D;
  if (gelast) {
    if (tf <= 40.0f) return y ? KROMME_B : KROMME_C;
    return y ? KROMME_C : KROMME_D;
  }
  const bool hoog = Positief(b) && Eindig(h) && h / static_cast<double>(b) > 1.2 + 1e-9;
  if (hoog) {
    if (tf <= 40.0f) return s460 ? KROMME_A0 : (y ? KROMME_A : KROMME_B);
    if (tf <= 100.0f) return s460 ? KROMME_A : (y ? KROMME_B : KROMME_C);
    return s460 ? KROMME_B : (y ? KROMME_C : KROMME_D);
  }
  if (tf <= 100.0f) return s460 ? KROMME_A : (y ? KROMME_B : KROMME_C);
  return s460 ? KROMME_C : KROMME_D;
}

// L_cr = the system length (members with both ends held against lateral displacement)
float EN3_P11_6_3_1_3_Lcr(float lsys) { return lsys; }

// chi_LT = 1 / (Phi_LT + sqrt(Phi_LT^2 - lambda_LT^2)) <= 1   EN 1993-1-1 6.3.2.2(1) (6.56)
void EN3_P11_6_3_2_2_h1(float Alpha_LT, float lambda_LT_rel, float* chi_LT, STL_LIT_FRM* frm_chi_LT) {
  kpstl::Zet(chi_LT, kpstl::ChiKnik(Alpha_LT, lambda_LT_rel, 0.2, 1.0));
  if (frm_chi_LT) *frm_chi_LT = FRM_6_56;
}

// Phi_LT = 0.5 [1 + alpha_LT (lambda_LT - 0.2) + lambda_LT^2]   EN 1993-1-1 6.3.2.2(1)
float EN3_P11_6_3_2_2_h1_Phi_LT(float Alpha_LT, float lambda_LT_rel) {
  return EN3_P11_6_3_1_2_h1_hulpfactor_phi(Alpha_LT, lambda_LT_rel);
}

// lateral-torsional buckling curve, general case   EN 1993-1-1 Table 6.4
//   rolled I h/b <= 2 a, > 2 b; welded I h/b <= 2 c, > 2 d; other sections d
KNIKKROMME EN3_P11_6_3_2_2_Tabel_6_4(int32_t ivormig, int32_t KeuzeGewalstOfGelast, float b, float h) {
  if (ivormig != 1) return KROMME_D;
  const bool slank = !(Positief(b) && Eindig(h) && h <= 2.0 * b);
  if (KeuzeGewalstOfGelast == 1) return slank ? KROMME_B : KROMME_A;
  if (KeuzeGewalstOfGelast == 2) return slank ? KROMME_D : KROMME_C;
  return KROMME_D;
}

// lateral-torsional buckling may be neglected when lambda_LT <= lambda_LT,0 (flag 1) or
// M_Ed / M_cr <= lambda_LT,0^2 (flag 2)   EN 1993-1-1 6.3.2.2(4); never in a fire design
VERWAARLOZINGKIPMOGELIJK EN3_P11_6_3_2_2_h4_VerwaarlozingKipEffectenMogelijk(bool bIsBrandBerekening,
                                                                             float lambda_LT_rel,
                                                                             float lambdaRel_LT_0, float MaxMom,
                                                                             float Mcr) {
  if (bIsBrandBerekening || !Eindig(lambdaRel_LT_0)) return KIP_NIET_VERWAARLOZEN;
  int v = KIP_NIET_VERWAARLOZEN;
  if (Eindig(lambda_LT_rel) && lambda_LT_rel <= lambdaRel_LT_0) v |= KIP_VERW_SLANKHEID;
  if (Positief(Mcr) && Eindig(MaxMom) &&
      std::fabs(static_cast<double>(MaxMom)) / Mcr <= static_cast<double>(lambdaRel_LT_0) * lambdaRel_LT_0)
    v |= KIP_VERW_MOMENT;
  return v;
}

// M_b,Rd = chi_LT W_y f_y / gamma_M1   EN 1993-1-1 6.3.2.1(3) (6.55); 0 when gamma_M1 is not positive
float EN3_P11_6_3_2_h3_frm_6_55(float chi_LT, float Wy, float fy_reken, float Gamma_M1) {
  if (!Positief(Gamma_M1) || !Eindig(chi_LT) || !Eindig(Wy) || !Eindig(fy_reken)) return 0.0f;
  return kpstl::Fl(static_cast<double>(chi_LT) * Wy * fy_reken / Gamma_M1);
}

// lateral-torsional buckling curve, rolled and equivalent welded sections   EN 1993-1-1 Table 6.5
//   rolled I h/b <= 2 b, > 2 c; welded I h/b <= 2 c, > 2 d
KNIKKROMME EN3_P11_6_3_2_3_Tabel_6_5(int32_t KeuzeGewalstOfGelast, float b, float h) {
  const bool slank = !(Positief(b) && Eindig(h) && h <= 2.0 * b);
  if (KeuzeGewalstOfGelast == 1) return slank ? KROMME_C : KROMME_B;
  return slank ? KROMME_D : KROMME_C;
}

// Phi_LT = 0.5 [1 + alpha_LT (lambda_LT - lambda_LT,0) + beta lambda_LT^2]   EN 1993-1-1 6.3.2.3(1)
float EN3_P11_6_3_2_3_h1_Phi_LT(float Alpha_LT, float lambda_LT_rel, float lambda_LT_rel_0, float Beta) {
  if (!Eindig(Alpha_LT) || !Eindig(lambda_LT_rel) || !Eindig(lambda_LT_rel_0) || !Eindig(Beta)) return 0.0f;
  return kpstl::Fl(kpstl::PhiKnik(Alpha_LT, lambda_LT_rel, lambda_LT_rel_0, Beta));
}

namespace {
// chi_LT,mod = chi_LT / f <= min(1, 1 / lambda_LT^2)   EN 1993-1-1 6.3.2.3(2) (6.58)
double ChiMod(double chi, double lambda, double f) {
  double m = f > 0 ? chi / f : chi;
  m = std::min(m, 1.0);
  if (lambda > 0) m = std::min(m, 1.0 / (lambda * lambda));
  return std::max(m, 0.001);
}
}  // namespace

// chi_LT of rolled and equivalent welded sections (6.57) with the annex's lambda_LT,0 and beta, and its
// modification by k_c (Table 6.6) and f   EN 1993-1-1 6.3.2.3(1), (2)
void EN3_P11_6_3_2_3_h1(float Alpha_LT, float lambda_LT_rel, float M_begin, float M_eind, float M_midden,
                        float M_extr, float Pos_extr, float M_Grens, float qlast, float Plast, float* chi_LT,
                        STL_LIT_FRM* frm_chi_LT, float* kc, float* f, float* chi_LT_mod,
                        STL_LIT_FRM* frm_chi_LT_mod) {
  float l0 = 0.4f, beta = 0.75f;
  NA3_P11_6_3_2_3_h1(&l0, &beta);
  double chi = kpstl::ChiKnik(Alpha_LT, lambda_LT_rel, l0, beta);
  if (Eindig(lambda_LT_rel) && lambda_LT_rel > 0) chi = std::min(chi, 1.0 / (double(lambda_LT_rel) * lambda_LT_rel));
  chi = std::max(chi, 0.001);
  kpstl::Zet(chi_LT, chi);
  if (frm_chi_LT) *frm_chi_LT = FRM_6_57;
  float k = 1.0f, ff = 1.0f, mod = 0.0f;
  EN3_P11_6_3_2_3_h2(kpstl::Fl(chi), lambda_LT_rel, M_begin, M_eind, M_midden, M_extr, Pos_extr, M_Grens,
                     qlast, Plast, &k, &ff, &mod, frm_chi_LT_mod);
  kpstl::Zet(kc, k), kpstl::Zet(f, ff), kpstl::Zet(chi_LT_mod, mod);
}

void EN3_P11_6_3_2_3_h2(float Chi_LT, float lambda_LT_rel, float M_begin, float M_eind, float M_midden, float M_extr,
                        float Pos_extr, float M_Grens, float qlast, float Plast, float* kc, float* f_red,
                        float* chi_LT_mod, STL_LIT_FRM* frm_chi_LT_mod) {
  const float k = NA3_P11_6_3_2_3_Tabel_6_6(M_begin, M_eind, M_midden, M_extr, Pos_extr, M_Grens, qlast, Plast);
  const float f = NA3_P11_6_3_2_3_h2(lambda_LT_rel, k);
  kpstl::Zet(kc, k), kpstl::Zet(f_red, f);
  const double chi = Eindig(Chi_LT) ? Chi_LT : 0.001;
  kpstl::Zet(chi_LT_mod, ChiMod(chi, Eindig(lambda_LT_rel) ? lambda_LT_rel : 0.0, f));
  if (frm_chi_LT_mod) *frm_chi_LT_mod = FRM_6_58;
}

bool EN3_P11_IsMomentenlijnLineair(float M_mid, float M_begin, float M_eind, float /*M_extr*/, float /*Pos_extr*/,
                                   float M_Grens) {
  if (!Eindig(M_mid) || !Eindig(M_begin) || !Eindig(M_eind) || !Eindig(M_Grens)) return false;
  const double gemiddeld = (static_cast<double>(M_begin) + M_eind) / 2.0;
  return std::fabs(M_mid - gemiddeld) <= std::fabs(static_cast<double>(M_Grens));
}

// the distance from a lateral restraint to the moment zero point that counts: the profile height
float EN3_P11_Kipsteun_EffectieveAfstandTotMomentenNulpunt(float fProfielHoogte) {
  return Eindig(fProfielHoogte) ? fProfielHoogte : 0.0f;
}

void EN3_P11_Kipsteun_EffectieveFlens(float M_A_sd, float M_B_sd, float q_sd, float l, float M_Grens,
                                      PLAATS_KIPSTEUN_KEUZE* eEffKipsteunFlensVeld,
                                      PLAATS_KIPSTEUN_KEUZE* eEffKipsteunFlensSteunpunt, STL_LIT_FRM* eVoorwaarde) {
  PLAATS_KIPSTEUN_KEUZE steun = KIPSTEUN_ONDERFLENS, veld = KIPSTEUN_BOVENFLENS;
  STL_LIT_FRM voorwaarde = FRM_KIPSTEUN_VOORWAARDE_NIET;
  if (Eindig(M_A_sd) && Eindig(M_B_sd) && Eindig(q_sd) && Eindig(l) && Eindig(M_Grens)) {
    const double a = M_A_sd, b = M_B_sd;
    const bool tegengesteld = std::fabs(a + b) < std::fabs(static_cast<double>(M_Grens));
    if (!tegengesteld) {
      const double mL = std::fabs(a) >= std::fabs(b) ? a : b;
      steun = mL > 0 ? KIPSTEUN_ONDERFLENS : KIPSTEUN_BOVENFLENS;
      const double mq = std::fabs(static_cast<double>(q_sd)) * l * l / 8.0;
      const bool tegen = q_sd != 0.0f && ((q_sd > 0) != (mL > 0));
      if (!tegen || std::fabs(mL) >= mq) voorwaarde = FRM_KIPSTEUN_VOORWAARDE_WEL;
    }
    veld = voorwaarde == FRM_KIPSTEUN_VOORWAARDE_WEL ? steun
                                                     : (steun == KIPSTEUN_ONDERFLENS ? KIPSTEUN_BOVENFLENS : KIPSTEUN_ONDERFLENS);
  }
  if (eEffKipsteunFlensVeld) *eEffKipsteunFlensVeld = veld;
  if (eEffKipsteunFlensSteunpunt) *eEffKipsteunFlensSteunpunt = steun;
  if (eVoorwaarde) *eVoorwaarde = voorwaarde;
}
