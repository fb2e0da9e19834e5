// EN 1993-1-8 chapter 4 (welds: Table 4.1, the fixed limits, the directional method (4.1), effective
// widths of 4.10) and chapter 5 (eccentricity limits of 5.1.5, classification by stiffness and strength).
#include <algorithm>
#include <cmath>

#include "kpstl_en3p11.h"
#include "kpstl_en3p18.h"
#include "kpstl_intern.h"
#include "kpstl_na3p11.h"

using kpstl::Eindig;
using kpstl::Fl;
using kpstl::Positief;

namespace {

// Table 4.1: correlation factor beta_w by steel grade. Codes 1-5 are the grades S235 .. S460; the codes
// from 10 on are the grade variants of the product standards that Table 4.1 lists.
struct BetaW {
  STLSRT code;
  const char* naam;
  float beta_w;
};
constexpr BetaW kBetaW[] = {
    {S235, "S235", 0.8f}, {S275, "S275", 0.85f}, {S355, "S355", 0.9f}, {S420, "S420", 1.0f}, {S460, "S460", 1.0f},
    {10, "S235W", 0.8f},   {11, "S235H", 0.8f},
    {15, "S275N", 0.85f},  {16, "S275NL", 0.85f}, {17, "S275M", 0.85f},  {18, "S275ML", 0.85f},
    {19, "S275H", 0.85f},  {20, "S275NH", 0.85f}, {21, "S275NLH", 0.85f}, {22, "S275MH", 0.85f},
    {23, "S275MLH", 0.85f},
    {25, "S355N", 0.9f},   {26, "S355NL", 0.9f},  {27, "S355M", 0.9f},   {28, "S355ML", 0.9f},
    {29, "S355W", 0.9f},   {30, "S355H", 0.9f},   {31, "S355NH", 0.9f},  {32, "S355NLH", 0.9f},
    {33, "S355MH", 0.9f},  {34, "S355MLH", 0.9f},
    {35, "S420N", 1.0f},   {36, "S420NL", 1.0f},  {37, "S420M", 1.0f},   {38, "S420ML", 1.0f},
    {39, "S420MH", 1.0f},  {40, "S420MLH", 1.0f},
    {41, "S460N", 1.0f},   {42, "S460NL", 1.0f},  {43, "S460M", 1.0f},   {44, "S460ML", 1.0f},
    {45, "S460Q", 1.0f},   {46, "S460QL", 1.0f},  {47, "S460QL1", 1.0f}, {48, "S460NH", 1.0f},
    {49, "S460NLH", 1.0f},
};

// f_y and f_u (t <= 40 mm: Table 3.1 of EN 1993-1-1) of a base grade, from EN 10025-2 or else EN 10025-3
bool Sterkte(STLSRT srt, float t, float* fy, float* fu) {
  return EN3_P11_3_2_1_h1(STLSPEC_EN10025, srt, t, fy, fu, nullptr) ||
         EN3_P11_3_2_1_h1(STLSPEC_EN10113, srt, t, fy, fu, nullptr);
}

}  // namespace

float EN3_P18_4_5_3_2_h6_Tabel_4_1(STLSPEC_NORM /*eNormStaalSpec*/, STLSRT eStaalSoort) {
  for (const BetaW& b : kBetaW)
    if (b.code == eStaalSoort) return b.beta_w;
  return 1.0f;
}

// A full-strength fillet weld on a plate t of grade StaalSoort: the plate force f_y t per unit length on a
// throat a with sigma_perp = tau_perp = F / (a sqrt 2) and (4.1) against the weakest connected material:
//   a = sqrt(2) beta_w gamma_M2 f_y t / f_u   (beta_w and f_y of the plate, f_u of the weakest material)
float EN3_P18_4_5_3_MinLasDikte_BuisVerb(STLSRT StaalSoort, float t, STLSRT staalsoortZwakstAansluitendMateriaal) {
  if (!Positief(t)) return 0.0f;
  float fy = 0, fu_plaat = 0, fy_zwak = 0, fu = 0;
  if (!Sterkte(StaalSoort, t, &fy, &fu_plaat) || !Sterkte(staalsoortZwakstAansluitendMateriaal, t, &fy_zwak, &fu))
    return 0.0f;
  float gM2 = 1.25f;
  NA3_P11_6_1_h1(nullptr, nullptr, &gM2);
  const double bw = EN3_P18_4_5_3_2_h6_Tabel_4_1(STLSPEC_EN10025, StaalSoort);
  return Fl(std::sqrt(2.0) * bw * gM2 * fy * t / fu);
}

// smallest effective length of a fillet weld: 30 mm   4.5.1(2)
float EN3_P18_4_3_2_1_h1() { return 30.0f; }

// l_eff >= max(30 mm, 6 a)   4.5.1(2)
float EN3_P18_4_5_1_h2(float a) {
  if (!Eindig(a)) return 30.0f;
  return Fl(std::max(30.0, 6.0 * a));
}

// a >= 3 mm   4.5.2(2)
float EN3_P18_4_5_2_h2() { return 3.0f; }

// Two fillet welds of throat a_w over b_eff, loaded across the welds and along them by VEd:
//   tau_par = VEd / (a_w b_eff); F_w,Rd = (sqrt 2 / alpha) a_w b_eff sqrt((f_u / (beta_w gamma_M2))^2 - 3 tau_par^2)
// following (4.1); 0 when the longitudinal shear alone exhausts the weld or the inputs are not valid.
double EN3_P18_4_5_3_2_h6_frm_4_1_Fw_Rd_dubbele_hoeklas(double a_w, double b_eff, double VEd_b_eff, double f_u,
                                                      double beta_w, double gamma_M2, double alpha) {
  if (!Positief(a_w) || !Positief(b_eff) || !Positief(f_u) || !Positief(beta_w) || !Positief(gamma_M2) ||
      !Positief(alpha) || !Eindig(VEd_b_eff))
    return 0.0;
  const double f = f_u / (beta_w * gamma_M2);
  const double tau = VEd_b_eff / (a_w * b_eff);
  const double rest = f * f - 3.0 * tau * tau;
  if (rest <= 0.0) return 0.0;
  return std::sqrt(2.0) / alpha * a_w * b_eff * std::sqrt(rest);
}

// sigma_vgl = sqrt(sigma_perp^2 + 3 (tau_perp^2 + tau_par^2)) <= f_u / (beta_w gamma_M2)   (4.1)
void EN3_P18_4_5_3_2_h6_frm_4_1_a(float fu, float Gamma_M2, float beta_w, float sigma_ldr, float tau_ldr,
                                  float tau_evw, float* sigma_vgl, float* las_eis_1, float* las_uc_1) {
  double s = 0.0;
  if (Eindig(sigma_ldr) && Eindig(tau_ldr) && Eindig(tau_evw))
    s = std::sqrt(double(sigma_ldr) * sigma_ldr + 3.0 * (double(tau_ldr) * tau_ldr + double(tau_evw) * tau_evw));
  const double eis = (Positief(fu) && Positief(Gamma_M2) && Positief(beta_w)) ? fu / (double(beta_w) * Gamma_M2) : 0.0;
  if (sigma_vgl) *sigma_vgl = Fl(s);
  if (las_eis_1) *las_eis_1 = Fl(eis);
  if (las_uc_1) *las_uc_1 = eis > 0 ? Fl(s / eis) : KPSTL_UC_FOUT;
}

// |sigma_perp| <= 0.9 f_u / gamma_M2   (4.1)
void EN3_P18_4_5_3_2_h6_frm_4_1_b(float fu, float Gamma_M2, float sigma_ldr, float* las_eis_2, float* las_uc_2) {
  const double eis = (Positief(fu) && Positief(Gamma_M2)) ? 0.9 * fu / Gamma_M2 : 0.0;
  if (las_eis_2) *las_eis_2 = Fl(eis);
  if (las_uc_2) *las_uc_2 = (eis > 0 && Eindig(sigma_ldr)) ? Fl(std::fabs(double(sigma_ldr)) / eis) : KPSTL_UC_FOUT;
}

float EN3_P18_4_10_h2_frm_4_6b_factor_k(float tf, float fyf, float tp, float fyp) {
  if (!Positief(tf) || !Positief(fyf) || !Positief(tp) || !Positief(fyp)) return 0.0f;
  return Fl(std::min(1.0, (double(tf) / tp) * (double(fyf) / fyp)));
}

// s = r for a rolled section, s = sqrt(2) a for a welded section; b_eff = t_w + 2 s + 7 k t_f   (4.6a)
void EN3_P18_4_10_h2_beff_IofH(GEWALST_OF_GELAST KeuzeGewalstOfGelast, float tw, float tf, float r, float a,
                               float fyf, float tp, float fyp, float* s, float* k, float* b_eff) {
  double sw = 0.0, kw = 0.0, b = 0.0;
  const bool soort = KeuzeGewalstOfGelast == GEWALST || KeuzeGewalstOfGelast == GELAST;
  if (soort && Positief(tw)) {
    const double hulp = KeuzeGewalstOfGelast == GEWALST ? r : std::sqrt(2.0) * a;
    kw = EN3_P18_4_10_h2_frm_4_6b_factor_k(tf, fyf, tp, fyp);
    if (Eindig(hulp) && hulp >= 0 && kw > 0) {
      sw = hulp;
      b = tw + 2.0 * sw + 7.0 * kw * tf;
    }
  }
  if (s) *s = Fl(sw);
  if (k) *k = Fl(kw);
  if (b_eff) *b_eff = Fl(b);
}

// b_eff >= (f_y,p / f_u,p) b_p   (4.7): uc = (f_y,p / f_u,p) b_p / b_eff; 999 without b_eff or when
// f_u,p < f_y,p
float EN3_P18_4_10_h3_frm_4_7_Toets_beff(float b_eff, float fyp, float fup, float bp) {
  if (!Positief(b_eff) || !Positief(fyp) || !Positief(fup) || !Eindig(bp) || fup < fyp) return KPSTL_UC_FOUT;
  return Fl(double(fyp) / fup * bp / b_eff);
}

void EN3_P18_4_10_h4_beff_Overig(float tw, float tf, float fyf, float tp, float fyp, float* k, float* b_eff) {
  const double kw = EN3_P18_4_10_h2_frm_4_6b_factor_k(tf, fyf, tp, fyp);
  const double b = (kw > 0 && Positief(tw)) ? 2.0 * tw + 5.0 * std::min(1.0, kw) * tf : 0.0;
  if (k) *k = Fl(kw);
  if (b_eff) *b_eff = Fl(b);
}

void EN3_P18_4_10_h4_beff_Koker(float t0, float b0, float fy0, float ti, float bi, float fyi, float* b_eff) {
  double b = 0.0;
  if (Positief(t0) && Positief(b0) && Positief(fy0) && Positief(ti) && Positief(bi) && Positief(fyi))
    b = std::min<double>(bi, 10.0 / (b0 / t0) * (double(fy0) * t0) / (double(fyi) * ti) * bi);
  if (b_eff) *b_eff = Fl(b);
}

void EN3_P18_5_1_5_frm_5_1a(float d0, float* fExcMin, float* fExcMax) {
  const double d = Eindig(d0) ? d0 : 0.0;
  if (fExcMin) *fExcMin = Fl(-0.55 * d);
  if (fExcMax) *fExcMax = Fl(0.25 * d);
}

void EN3_P18_5_1_5_frm_5_1b(float h0, float* fExcMin, float* fExcMax) { EN3_P18_5_1_5_frm_5_1a(h0, fExcMin, fExcMax); }

// 5.2.2.5: a beam-to-column joint is rigid when S_j,ini >= k_b E I_b / L_b (k_b = 8 braced; 25 unbraced
// when K_b / K_c >= 0.1, else at most semi-rigid) and nominally pinned when S_j,ini <= 0.5 E I_b / L_b.
// A column base (I and l of the column) is rigid: braced, for lambda_0 <= 0.5, or S_j,ini >= 7 (2 lambda_0 - 1)
// E I / L for 0.5 < lambda_0 < 3.93, or >= 48 E I / L from 3.93; unbraced, for S_j,ini >= 30 E I / L.
// Otherwise semi-rigid.
JXQ_STIJFHEIDSKLASSIFIKATIE EN3_P18_5_2_2(KNIKCLASSIFICATIE RaamwerkClassificatie, float C_vd, float E_d, float I_bm,
                                          float l_b, float k_b, float k_cln, NEE_JA isVoetplaat,
                                          float lambda_rel_0) {
  const bool geschoord = RaamwerkClassificatie == KNIK_GESCHOORD;
  if (isVoetplaat == 1 && geschoord && Eindig(lambda_rel_0) && lambda_rel_0 <= 0.5f) return STIJFHEIDSKLASS_STIJF;
  if (!Eindig(C_vd) || !Positief(E_d) || !Positief(I_bm) || !Positief(l_b)) return STIJFHEIDSKLASS_FLEXIBEL;
  const double eil = double(E_d) * I_bm / l_b;
  const double s = C_vd;
  if (isVoetplaat == 1) {
    double grens = 30.0;
    if (geschoord) grens = lambda_rel_0 < 3.93f ? 7.0 * (2.0 * lambda_rel_0 - 1.0) : 48.0;
    return s >= grens * eil ? STIJFHEIDSKLASS_STIJF : STIJFHEIDSKLASS_FLEXIBEL;
  }
  if (s <= 0.5 * eil) return STIJFHEIDSKLASS_SCHARNIEREND;
  if (geschoord) return s >= 8.0 * eil ? STIJFHEIDSKLASS_STIJF : STIJFHEIDSKLASS_FLEXIBEL;
  const bool kb_kc = Positief(k_b) && Positief(k_cln) && double(k_b) / k_cln >= 0.1;
  return (kb_kc && s >= 25.0 * eil) ? STIJFHEIDSKLASS_STIJF : STIJFHEIDSKLASS_FLEXIBEL;
}

// 5.2.3: full strength when M_j,Rd reaches the full-strength value (the beam's M_pl,Rd, or the smaller
// of beam and column where a column is connected, M_pl,Rd of the column > 0), nominally pinned when
// M_j,Rd <= 0.25 times that value, partial strength between.
JXQ_MOMENTKLASSIFIKATIE EN3_P18_5_2_3(VBT_VERBTYPE /*eVerbType*/, float Mvud_verb, float Mvud_kolom,
                                      float Mvud_ligger) {
  if (!Eindig(Mvud_verb) || !Eindig(Mvud_kolom) || !Eindig(Mvud_ligger)) return MOMENTKLASS_PARTIEEL;
  double vol = std::fabs(double(Mvud_ligger));
  if (Mvud_kolom > 0) vol = std::min(vol, double(Mvud_kolom));
  const double m = std::fabs(double(Mvud_verb));
  if (vol <= 0) return MOMENTKLASS_VOLLEDIG;
  if (m >= vol) return MOMENTKLASS_VOLLEDIG;
  if (m <= 0.25 * vol) return MOMENTKLASS_SCHARNIEREND;
  return MOMENTKLASS_PARTIEEL;
}
