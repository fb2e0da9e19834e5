// EN 1993-1-8 chapter 2 (partial factors of Table 2.1) and chapter 3 (bolts): bolt classes, distances,
// Table 3.4 with the reductions of 3.6.1, long joints, block tearing and angles on one leg.
#include <algorithm>
#include <cmath>

#include "kpstl_en3p18.h"
#include "kpstl_intern.h"
#include "kpstl_norm.h"

using kpstl::Eindig;
using kpstl::Fl;
using kpstl::Positief;

namespace {

// EN 1993-1-8 Table 3.1: nominal yield strength f_yb and ultimate strength f_ub of the bolt classes;
// alpha_v of Table 3.4 for a shear plane through the threaded part.
struct BoutKlasse {
  float klasse, fyb, fub, alpha_v_draad;
};
constexpr BoutKlasse kBoutKlassen[] = {
    {4.6f, 240, 400, 0.6f}, {4.8f, 320, 400, 0.5f}, {5.6f, 300, 500, 0.6f}, {5.8f, 400, 500, 0.5f},
    {6.8f, 480, 600, 0.5f}, {8.8f, 640, 800, 0.6f}, {10.9f, 900, 1000, 0.5f},
};

const BoutKlasse* ZoekKlasse(float klasse) {
  if (!Eindig(klasse)) return nullptr;
  for (const BoutKlasse& b : kBoutKlassen)
    if (std::fabs(b.klasse - klasse) < 0.01f) return &b;
  return nullptr;
}

// The Dutch annex does not allow the classes 4.8 and 5.8 (3.1.1(3)).
bool KlasseToegestaan(const BoutKlasse& b, int norm) {
  if (norm == kpstl::NORM_EC_NL) return std::fabs(b.klasse - 4.8f) > 0.01f && std::fabs(b.klasse - 5.8f) > 0.01f;
  return norm == kpstl::NORM_EC_CEN;
}

// a unity check of a load against a capacity: 999 without a capacity
float Uc(double last, double capaciteit) {
  if (!Positief(capaciteit) || !Eindig(last)) return KPSTL_UC_FOUT;
  return Fl(std::fabs(last) / capaciteit);
}

// f / gamma of a strength and a partial factor; 0 when it cannot be formed
double Rekenwaarde(double f, double gamma) { return Positief(f) && Positief(gamma) ? f / gamma : 0.0; }

}  // namespace

// Table 2.1 (recommended and Dutch values): gamma_M2 1.25, gamma_M3 1.25, gamma_M3,ser 1.1, gamma_M4 1.0,
// gamma_M5 1.0, gamma_M6,ser 1.0, gamma_M7 1.1; the Dutch annex takes gamma_M3,ser 1.25 for the slip
// resistance of 3.9.1 and 3.9.2. Another norm gets the warning and the recommended values.
void NA3_P18_2_2_h2_Tabel_2_1_Gamma_M(bool bArt391Of392, float* Gamma_M2, float* Gamma_M3, float* Gamma_M3ser,
                                      float* Gamma_M4, float* Gamma_M5, float* Gamma_M6ser, float* Gamma_M7) {
  const int norm = KPSTL_NormNLofCEN(__FILE__, __LINE__);
  if (Gamma_M2) *Gamma_M2 = 1.25f;
  if (Gamma_M3) *Gamma_M3 = 1.25f;
  if (Gamma_M3ser) *Gamma_M3ser = (norm == kpstl::NORM_EC_NL && bArt391Of392) ? 1.25f : 1.1f;
  if (Gamma_M4) *Gamma_M4 = 1.0f;
  if (Gamma_M5) *Gamma_M5 = 1.0f;
  if (Gamma_M6ser) *Gamma_M6ser = 1.0f;
  if (Gamma_M7) *Gamma_M7 = 1.1f;
}

// f_yb and f_ub of Table 3.1; TRUE when the class is allowed (the Dutch annex excludes 4.8 and 5.8, which
// keep their strengths). An unknown class gives 0, 0 and FALSE; an unknown norm the warning and FALSE.
bool NA3_P18_3_1_1_h3(float SterkteKlasse, float* f_y_b_rep, float* f_u_b_rep) {
  const BoutKlasse* b = ZoekKlasse(SterkteKlasse);
  if (f_y_b_rep) *f_y_b_rep = b ? b->fyb : 0.0f;
  if (f_u_b_rep) *f_u_b_rep = b ? b->fub : 0.0f;
  if (b == nullptr) return false;
  return KlasseToegestaan(*b, KPSTL_NormNLofCEN(__FILE__, __LINE__));
}

bool EN3_P18_3_1_1_h3(float BoutSterkteKlasse, float* f_y_b_rep, float* f_t_b_rep) {
  return NA3_P18_3_1_1_h3(BoutSterkteKlasse, f_y_b_rep, f_t_b_rep);
}

// Table 3.3 with d0 the hole diameter and t the thinnest outer plate:
//   e1, e2 >= 1.2 d0; p1 >= 2.2 d0; p2 >= 2.4 d0 (products in single precision);
//   e1, e2 <= 4 t + 40 for steel exposed to corrosion, else unlimited (9999);
//   p1 <= min(14 t, 200) for compression and for exposed members, unlimited for other members in tension;
//   p2 <= min(14 t, 200);
//   in compression also e2 <= the local-buckling limit e2plooi and p1 <= s1plooi (Table 3.3 note 2).
void EN3_P18_3_5_h1_Tabel_3_3(float d_g_nom, float t, NEE_JA MilieuCorrosief, JXQ_BELSIT_DRUK_OF_TREK DrukTrek,
                              NEE_JA /*BuitensteBoutrij*/, float /*e1plooi*/, float e2plooi, float s1plooi,
                              float /*s2plooi*/, float* e1min, float* e1max, float* e2min, float* e2max,
                              float* s1min, float* s1max, float* s2min, float* s2max) {
  float v[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  const bool geldig = Positief(d_g_nom) && Positief(t) && (MilieuCorrosief == 0 || MilieuCorrosief == 1) &&
                      (DrukTrek == JXQ_BELSIT_DRUK || DrukTrek == JXQ_BELSIT_TREK);
  if (geldig) {
    const float vrij = KPSTL_VERH_FOUT;
    const bool corrosief = MilieuCorrosief == 1, druk = DrukTrek == JXQ_BELSIT_DRUK;
    const float pmax = Fl(std::min(14.0 * t, 200.0));
    const float emax = corrosief ? Fl(4.0 * t + 40.0) : vrij;
    v[0] = 1.2f * d_g_nom;
    v[1] = emax;
    v[2] = 1.2f * d_g_nom;
    v[3] = emax;
    v[4] = 2.2f * d_g_nom;
    v[5] = (druk || corrosief) ? pmax : vrij;
    v[6] = 2.4f * d_g_nom;
    v[7] = pmax;
    if (druk) {
      if (Positief(e2plooi)) v[3] = std::min(v[3], e2plooi);
      if (Positief(s1plooi)) v[5] = std::min(v[5], s1plooi);
    }
  }
  float* uit[8] = {e1min, e1max, e2min, e2max, s1min, s1max, s2min, s2max};
  for (int k = 0; k < 8; ++k)
    if (uit[k]) *uit[k] = v[k];
}

// alpha_v of Table 3.4: 0.6 through the unthreaded shank; through the thread 0.6 for 4.6, 5.6 and 8.8,
// 0.5 for 4.8, 5.8, 6.8 and 10.9, 0 for a class the table does not hold
float EN3_P18_3_6_1_h1_Tabel_3_4_alpha_v(float BoutSterkteKlasse, bool bIsSteeldoorsnede) {
  if (bIsSteeldoorsnede) return 0.6f;
  const BoutKlasse* b = ZoekKlasse(BoutSterkteKlasse);
  return b ? b->alpha_v_draad : 0.0f;
}

// F_v,Rd = alpha_v f_ub A / gamma_M2, times the reductions of 3.6.1(3), 3.6.1(5) and beta_p   Table 3.4
float EN3_P18_3_6_1_h1_Tabel_3_4_FvRd(float fub, float Gamma_M2, float A, float alpha_v, float alpha_v_red_2,
                                      float alpha_v_red_3, float beta_p) {
  if (!Positief(A) || !Eindig(alpha_v) || !Eindig(alpha_v_red_2) || !Eindig(alpha_v_red_3) || !Eindig(beta_p))
    return 0.0f;
  return Fl(std::max(0.0, alpha_v * Rekenwaarde(fub, Gamma_M2) * A * alpha_v_red_2 * alpha_v_red_3 * beta_p));
}

// F_t,Rd = k2 f_ub A_s / gamma_M2, times the reduction of 3.6.1(3)   Table 3.4
float EN3_P18_3_6_1_h1_Tabel_3_4_FtRd(float fub, float Gamma_M2, float As, float k2, float alpha_v_red_2) {
  if (!Positief(As) || !Eindig(k2) || !Eindig(alpha_v_red_2)) return 0.0f;
  return Fl(std::max(0.0, k2 * Rekenwaarde(fub, Gamma_M2) * As * alpha_v_red_2));
}

// B_p,Rd = 0.6 pi d_m t_p f_u / gamma_M2 (punching shear), times the reduction of 3.6.1(3)   Table 3.4
float EN3_P18_3_6_1_h1_Tabel_3_4_BpRd(float dm, float tp, float fu, float Gamma_M2, float alpha_v_red_2) {
  if (!Positief(dm) || !Positief(tp) || !Eindig(alpha_v_red_2)) return 0.0f;
  return Fl(std::max(0.0, 0.6 * M_PI * dm * tp * Rekenwaarde(fu, Gamma_M2) * alpha_v_red_2));
}

// k2 = 0.9 (k2 = 0.63 for countersunk bolts is not used)   Table 3.4
float EN3_P18_3_6_1_h1_Tabel_3_4_k2() { return 0.9f; }

// F_b,Rd = k1 alpha_b f_u d t / gamma_M2   Table 3.4
float EN3_P18_3_6_1_h1_Tabel_3_4_FbRd(float fu, float Gamma_M2, float d, float t, float k1, float alpha_b) {
  if (!Positief(d) || !Positief(t) || !Eindig(k1) || !Eindig(alpha_b)) return 0.0f;
  return Fl(std::max(0.0, k1 * alpha_b * Rekenwaarde(fu, Gamma_M2) * d * t));
}

// F_v,Ed / F_v,Rd + F_t,Ed / (1.4 F_t,Rd)   Table 3.4
float EN3_P18_3_6_1_h1_Tabel_3_4_InteractieToets(float Ftsd, float Ftud, float Fvsd, float Fvud) {
  if (!Positief(Ftud) || !Positief(Fvud) || !Eindig(Ftsd) || !Eindig(Fvsd)) return KPSTL_UC_FOUT;
  return Fl(std::fabs(static_cast<double>(Fvsd)) / Fvud + std::max(0.0f, Ftsd) / (1.4 * Ftud));
}

// F_v,Ed,max = F_v,Rd (1 - F_t,Ed / (1.4 F_t,Rd)), not below 0   Table 3.4
float EN3_P18_3_6_1_h1_Tabel_3_4_MaxDwarskracht(float Ftsd, float Ftud, float Fvud) {
  if (!Positief(Ftud) || !Positief(Fvud) || !Eindig(Ftsd)) return 0.0f;
  return Fl(std::max(0.0, Fvud * (1.0 - std::max(0.0f, Ftsd) / (1.4 * Ftud))));
}

// 0.85 for cut threads; rolled threads and cut threads to EN 1090 keep 1   3.6.1(3)
float EN3_P18_3_6_1_h3_alpha_v_red_2(JXQ_BOUTDRAAD GeroldGesneden) {
  return GeroldGesneden == BOUTDRAAD_GESNEDEN ? 0.85f : 1.0f;
}

namespace {
// M12 or M14 in a hole of 2 mm clearance or more   3.6.1(5). The clause allows 2 mm clearance in place of the
// normal 1 mm on the condition of the reduced shear resistance; a wider hole (an anchor in a base plate, 4 mm)
// is no better, so the same reduction applies to it.
bool M12ofM14Speling2(float d, float d0) {
  if (!Positief(d) || !Positief(d0)) return false;
  const bool m12_14 = std::fabs(d - 12.0f) < 0.01f || std::fabs(d - 14.0f) < 0.01f;
  return m12_14 && d0 - d > 2.0f - 0.01f;
}
}  // namespace

// 0.85 for M12 and M14 of the classes 4.6 to 10.9 in 2 mm clearance holes, else 1   3.6.1(5)
float EN3_P18_3_6_1_h5_alpha_v_red_3(float BoutSterkteKlasse, float d, float d0) {
  if (ZoekKlasse(BoutSterkteKlasse) == nullptr) return 1.0f;
  return M12ofM14Speling2(d, d0) ? 0.85f : 1.0f;
}

// For M12 and M14 (any clearance) the bearing resistance that is used is not more than the shear resistance
// of the bolt (3.6.1(5) NOTE): above the shear resistance through the thread it takes that value, else above
// the one through the shank that value. Other bolts keep F_b,Rd.
float EN3_P18_3_6_1_h5_gatspeling(float d, float d0, float FvRd_b, float FvRd_bs, float FbRd_ongered) {
  if (!Eindig(FbRd_ongered)) return 0.0f;
  if (!Positief(d) || !Positief(d0)) return FbRd_ongered;
  const bool m12_14 = std::fabs(d - 12.0f) < 0.01f || std::fabs(d - 14.0f) < 0.01f;
  if (!m12_14) return FbRd_ongered;
  if (Eindig(FvRd_bs) && FvRd_bs > 0 && FbRd_ongered > FvRd_bs) return FvRd_bs;
  if (Eindig(FvRd_b) && FvRd_b > 0 && FbRd_ongered > FvRd_b) return FvRd_b;
  return FbRd_ongered;
}

// F_b,Rd <= 1.5 f_u d t / gamma_M2 for a single bolt in a lap joint   3.6.1(10)
void EN3_P18_3_6_1_h10_FcudEenBout(float t, float d, float fu, float GammaM2, float* fFcudEenBout,
                                   STL_LIT_FRM* iFrmEenBout) {
  const double f = (Positief(t) && Positief(d)) ? 1.5 * Rekenwaarde(fu, GammaM2) * d * t : 0.0;
  if (fFcudEenBout) *fFcudEenBout = Fl(f);
  if (iFrmEenBout) *iFrmEenBout = FRM_3_6_1_h10;
}

// beta_p = 9 d / (8 d + 3 t_p) <= 1   3.6.1(12)
float EN3_P18_3_6_1_h12_beta_p(float d, float tp) {
  if (!Positief(d) || !Eindig(tp) || tp <= 0) return 1.0f;
  return Fl(std::min(1.0, 9.0 * d / (8.0 * d + 3.0 * tp)));
}

// beta_Lf = 1 - (L_j - 15 d) / (200 d), 0.75 <= beta_Lf <= 1   3.8(1)
float EN3_P18_3_8(float d, float Lj) {
  if (!Positief(d) || !Eindig(Lj)) return 1.0f;
  return Fl(std::clamp(1.0 - (Lj - 15.0 * d) / (200.0 * d), 0.75, 1.0));
}

namespace {
void Blokscheur(double fAnt, float fu, float GammaM2, float Ant, float fy, float GammaM0, float Anv, float Vsd,
                float* V, float* uc) {
  double v = 0.0;
  if (Eindig(Ant) && Eindig(Anv) && Ant >= 0 && Anv >= 0)
    v = fAnt * Rekenwaarde(fu, GammaM2) * Ant + Rekenwaarde(fy, GammaM0) * Anv / std::sqrt(3.0);
  if (V) *V = Fl(v);
  if (uc) *uc = Uc(Vsd, v);
}
}  // namespace

// V_eff,1,Rd = f_u A_nt / gamma_M2 + (1/sqrt 3) f_y A_nv / gamma_M0   (3.9); uc = V_Ed / V_eff,1,Rd
void EN3_P18_3_10_2_h2(float fu, float GammaM2, float Ant, float fy, float GammaM0, float Anv, float Vsd,
                       float* Veff_1_Rd, float* uc, STL_LIT_ART* art, STL_LIT_FRM* frm) {
  Blokscheur(1.0, fu, GammaM2, Ant, fy, GammaM0, Anv, Vsd, Veff_1_Rd, uc);
  if (art) *art = ART_EN3_P18_3_10_2_h2;
  if (frm) *frm = FRM_3_9;
}

// V_eff,2,Rd = 0.5 f_u A_nt / gamma_M2 + (1/sqrt 3) f_y A_nv / gamma_M0   (3.10)
void EN3_P18_3_10_2_h3(float fu, float GammaM2, float Ant, float fy, float GammaM0, float Anv, float Vsd,
                       float* Veff_2_Rd, float* uc, STL_LIT_ART* art, STL_LIT_FRM* frm) {
  Blokscheur(0.5, fu, GammaM2, Ant, fy, GammaM0, Anv, Vsd, Veff_2_Rd, uc);
  if (art) *art = ART_EN3_P18_3_10_2_h3;
  if (frm) *frm = FRM_3_10;
}

namespace {
void Hoek(double n, float* Ntud, JXQ_BEZWIJKCRITERIUM* krit, STL_LIT_FRM* frm, STL_LIT_FRM code) {
  if (Ntud) *Ntud = Fl(std::max(0.0, n));
  if (krit) *krit = BEZWIJK_NETTO_DOORSNEDE_HOEKPROFIEL;
  if (frm) *frm = code;
}
}  // namespace

// N_u,Rd = 2.0 (e2 - 0.5 d0) t f_u / gamma_M2   (3.11)
void EN3_P18_3_10_3_h2_frm_3_11(float e2, float d0, float t, float fu, float GammaM2, float* Ntud,
                                JXQ_BEZWIJKCRITERIUM* Ntud_Kriterium, STL_LIT_FRM* Formule) {
  const double n = (Eindig(e2) && Eindig(d0) && Positief(t)) ? 2.0 * (e2 - 0.5 * d0) * t * Rekenwaarde(fu, GammaM2)
                                                            : 0.0;
  Hoek(n, Ntud, Ntud_Kriterium, Formule, FRM_3_11);
}

// N_u,Rd = beta_2 A_net f_u / gamma_M2   (3.12)
void EN3_P18_3_10_3_h2_frm_3_12(float beta2, float Anet, float fu, float GammaM2, float* Ntud,
                                JXQ_BEZWIJKCRITERIUM* Ntud_Kriterium, STL_LIT_FRM* Formule) {
  const double n = (Eindig(beta2) && Positief(Anet)) ? beta2 * Anet * Rekenwaarde(fu, GammaM2) : 0.0;
  Hoek(n, Ntud, Ntud_Kriterium, Formule, FRM_3_12);
}

// N_u,Rd = beta_3 A_net f_u / gamma_M2   (3.13)
void EN3_P18_3_10_3_h2_frm_3_13(float beta3, float Anet, float fu, float GammaM2, float* Ntud,
                                JXQ_BEZWIJKCRITERIUM* Ntud_Kriterium, STL_LIT_FRM* Formule) {
  const double n = (Eindig(beta3) && Positief(Anet)) ? beta3 * Anet * Rekenwaarde(fu, GammaM2) : 0.0;
  Hoek(n, Ntud, Ntud_Kriterium, Formule, FRM_3_13);
}
