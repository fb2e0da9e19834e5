// Error sweep: every exported function of the steel library called with NaN, infinite, zero and negative
// values (and unknown codes) gives finite answers, never a crash or a NaN; the functions with a defined
// error answer give it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "kpstl.h"

namespace {

using V = std::vector<double>;

// A swept value as the argument of a function taking a code: NaN as 0 and values beyond an int as its nearest
// end (the conversion itself would be undefined there).
int Geheel(float v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483520.0f) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}
struct Geval {
  const char* naam;
  std::function<V(float)> f;
};

const std::vector<Geval>& Functies() {
  static const std::vector<Geval> g = {
      {"Gmod", [](float v) { return V{EN3_P11_3_2_6_h1_Gmod(v, v)}; }},
      {"3_2_1_h1",
       [](float v) {
         float a, b;
         STL_LIT_ART c;
         return V{double(EN3_P11_3_2_1_h1(10025, 1, v, &a, &b, &c)), a, b, double(c)};
       }},
      {"Beta2", [](float v) { return V{EN3_P11_3_10_3_h2_Tabel_3_8_Beta2(v, v), EN3_P11_3_10_3_h2_Tabel_3_8_Beta3(20, v)}; }},
      {"e0_verh", [](float v) { return V{EN3_P11_5_3_2_Tabel_5_2_e0_verh(Geheel(v), Geheel(v))}; }},
      {"Epsilon", [](float v) { return V{EN3_P11_5_5_2_Tabel_5_2_Epsilon(v)}; }},
      {"Klasse", [](float v) { return V{double(EN3_P11_5_5_2_h8_Klasse(v, v, v, v))}; }},
      {"Psi", [](float v) { return V{EN3_P11_5_5_2_Tabel_5_2_sheet1_Psi(v, v, v), EN3_P11_5_5_2_Tabel_5_2_sheet1_AfstandTotZwaartelijnElastisch(v, v, v)}; }},
      {"sheets",
       [](float v) {
         V out;
         float a, b, c, d;
         DRSN_KLASSE k = 1;
         EN3_P11_5_5_2_Tabel_5_2_sheet1_Druk(v, v, v, &a, &b, &c, &k), out.insert(out.end(), {a, b, c, double(k)});
         EN3_P11_5_5_2_Tabel_5_2_sheet1_Buiging(v, v, v, &a, &b, &c, &k), out.insert(out.end(), {a, b, c, double(k)});
         EN3_P11_5_5_2_Tabel_5_2_sheet1_BuigingEnDruk(v, v, v, v, &a, &b, &c, &k), out.insert(out.end(), {a, b, c});
         EN3_P11_5_5_2_Tabel_5_2_sheet2_Druk(v, v, &a, &b, &c, &k), out.insert(out.end(), {a, b, c});
         EN3_P11_5_5_2_Tabel_5_2_sheet2_TipTrek(v, v, v, v, &a, &b, &c, &k), out.insert(out.end(), {a, b, c});
         EN3_P11_5_5_2_Tabel_5_2_sheet2_TipDruk(v, v, v, v, &a, &b, &c, &k), out.insert(out.end(), {a, b, c});
         EN3_P11_5_5_2_Tabel_5_2_sheet3_CHS(v, v, &a, &b, &c, &k), out.insert(out.end(), {a, b, c});
         EN3_P11_5_5_2_Tabel_5_2_sheet3_Hoekstaal(v, v, v, &a, &b, &c, &d, &k), out.insert(out.end(), {a, b, c, d, double(k)});
         return out;
       }},
      {"Drukzone",
       [](float v) {
         V out;
         for (int type = 0; type <= 5; ++type) {
           float a, b, c;
           EN3_P11_5_5_2_Tabel_5_2_BepDrukzone_bc(type, v, v, v, v, v, v, &a, &b, &c);
           out.insert(out.end(), {a, b, c});
         }
         return out;
       }},
      {"c_t",
       [](float v) {
         V out;
         for (int type : {4, 5, 9, 10, 11, 12, 15, 18, 22, 0}) {
           float c, t, r, r2;
           EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_B_H(type, v, v, &c, &t, &r), out.insert(out.end(), {c, t, r});
           EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_Internal(type, 1, 1, v, v, v, v, v, v, v, &c, &t, &r);
           out.insert(out.end(), {c, t, r});
           EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_OutstandFlange(type, 2, v, v, v, v, v, v, &c, &t, &r);
           out.insert(out.end(), {c, t, r});
           EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_Strip(type, 2, v, v, &c, &t, &r), out.insert(out.end(), {c, t, r});
           out.push_back(EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_CHS(type, v, v));
           EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_Hoekstaal(type, v, v, v, &r, &r2), out.insert(out.end(), {r, r2});
           EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_Hoekstaal_flens(type, v, v, v, &r, &r2), out.insert(out.end(), {r, r2});
         }
         return out;
       }},
      {"Ypl", [](float v) { return V{EN3_P11_5_5_2_Tabel_5_2_sheet1_Ypl(v, v, v, v, v, v, v, v, v, v, v, v), EN3_P11_5_5_2_Tabel_5_2_sheet1_Ypl(100, 200, 9, 9, 5, 4359, 1e5, 275, v, v, 10, 1e4)}; }},
      {"6_1",
       [](float v) {
         float a, b;
         EN3_P11_6_2_1_frm_6_1(v, v, v, v, v, &a, &b);
         return V{a, b};
       }},
      {"6.2",
       [](float v) {
         float n;
         STL_LIT_FRM f;
         EN3_P11_6_2_3_h2b_frm_6_7(v, v, v, &n, &f);
         return V{EN3_P11_6_2_3_frm_6_5(v, v), EN3_P11_6_2_3_TrekCapDrsn(v, v, v), n, EN3_P11_6_2_4_DrukCapDrsn123(v, v, v),
                  EN3_P11_6_2_4_DrukCapDrsn4Sp(v, v, v), EN3_P11_6_2_4_DrukCapDrsn4Eff(v, v, v), EN3_P11_6_2_4_frm_6_9(v, v),
                  EN3_P11_6_2_5_frm_6_12(v, v), EN3_P11_6_2_5_frm_6_13(v, v, v), EN3_P11_6_2_5_frm_6_14(v, v, v),
                  EN3_P11_6_2_5_frm_6_15(v, v, v), EN3_P11_6_2_5_h4_frm_6_16(v, v, v, v, v, v),
                  EN3_P11_6_2_6_h2_max_schuifsp(v), EN3_P11_6_2_6_h2_frm_6_18(v, v, v),
                  EN3_P11_6_2_7_Bep_Alpha_T(4, v), EN3_P11_6_2_7_Bep_Beta_T(v, v, v, v, v)};
       }},
      {"6.3.1",
       [](float v) {
         return V{EN3_P11_6_3_1_1_h3_Cap(1, v, v, v, v, v, v), EN3_P11_6_3_1_1_h3_Cap(4, v, v, v, v, v, v),
                  EN3_P11_6_3_1_2_h1_hulpfactor_phi(v, v), EN3_P11_6_3_1_2_h1_Chi(v, v), EN3_P11_6_3_1_2_h1_Ncr(v, v, v),
                  EN3_P11_6_3_1_2_h2(Geheel(v)), EN3_P11_6_3_1_3_h1_Lambda(v, v), EN3_P11_6_3_1_3_h1_LambdaRel(1, v, v, v, v, v),
                  EN3_P11_6_3_1_3_h1_LambdaRel(4, v, v, v, v, v), double(EN3_P11_6_3_1_3_h2(5, 1, 4, 1, 0, -1, 0, v, v, v, v)),
                  double(EN3_P11_6_3_1_3_h2(5, 1, 12, 2, 0, -1, 1, v, v, v, v)), EN3_P11_6_3_1_3_Lcr(0)};
       }},
      {"6.3.2",
       [](float v) {
         float chi, kc, f, mod;
         STL_LIT_FRM f1, f2;
         V out;
         EN3_P11_6_3_2_2_h1(v, v, &chi, &f1), out.push_back(chi);
         EN3_P11_6_3_2_3_h1(v, v, v, v, v, v, v, v, v, v, &chi, &f1, &kc, &f, &mod, &f2);
         out.insert(out.end(), {chi, kc, f, mod});
         EN3_P11_6_3_2_3_h2(v, v, v, v, v, v, v, v, v, v, &kc, &f, &mod, &f2), out.insert(out.end(), {kc, f, mod});
         out.insert(out.end(), {EN3_P11_6_3_2_2_h1_Phi_LT(v, v), double(EN3_P11_6_3_2_2_Tabel_6_4(1, 1, v, v)),
                                double(EN3_P11_6_3_2_2_h4_VerwaarlozingKipEffectenMogelijk(false, v, v, v, v)),
                                EN3_P11_6_3_2_h3_frm_6_55(v, v, v, v), double(EN3_P11_6_3_2_3_Tabel_6_5(1, v, v)),
                                EN3_P11_6_3_2_3_h1_Phi_LT(v, v, v, v), double(EN3_P11_IsMomentenlijnLineair(v, v, v, v, v, v)),
                                EN3_P11_Kipsteun_EffectieveAfstandTotMomentenNulpunt(v)});
         PLAATS_KIPSTEUN_KEUZE a1, a2;
         EN3_P11_Kipsteun_EffectieveFlens(v, v, v, v, v, &a1, &a2, &f1), out.insert(out.end(), {double(a1), double(a2)});
         float q;
         GOOD_BAD e;
         NA3_P11_6_2_10_h6_Bepaling_q(v, v, &q, &e), out.insert(out.end(), {q, double(e)});
         return out;
       }},
      {"annex B",
       [](float v) {
         float a, b, c, d, e, f, g;
         V out;
         EN3_P11_Bijlage_B_Tabel_B_1(1, 9, v, v, v, true, false, v, v, v, v, v, v, &a, &b, &c, &d);
         out.insert(out.end(), {a, b, c, d});
         EN3_P11_Bijlage_B_Tabel_B_2(3, 15, v, v, v, v, v, v, v, v, v, v, &a, &b, &c, &d);
         out.insert(out.end(), {a, b, c, d});
         out.push_back(EN3_P11_Bijlage_B_Tabel_B_3("Y", v, v, v, v, v, v, v, false, false, 2, false));
         out.push_back(EN3_P11_Bijlage_B_Tabel_B_3(nullptr, v, v, v, v, v, v, v, true, false, 2, false));
         EN3_P11_Bijlage_B(v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, 2, 2, 1, 1, 9, v, v, v, v, v, v, v, v, v, &a,
                           &b, &c, &d, &e, &f, &g);
         out.insert(out.end(), {a, b, c, d, e, f, g});
         return out;
       }},
      {"national annex",
       [](float v) {
         float a, b, c, d;
         STL_LIT_ART art;
         V out{NA3_P11_5_3_2_h3_frm_NB_20(v, v, v, v), NA3_P11_6_3_2_3_Tabel_6_6(v, v, v, v, v, v, v, v),
               NA3_P11_6_3_2_3_h2(v, v), NA3_P11_6_3_2_2_h2_Alpha(Geheel(v)), NA3_P11_6_3_2_5_h1_NL_NB_71(v, v, v),
               NA3_P11_6_3_2_5_h1_NL_Nw_Rd(v, v, v), NA3_P11_6_3_2_5_h1_NL_Ncr_x(v, v, v, v),
               NA3_P11_6_3_2_5_h1_NL_lambda_x_rel(v, v), double(NA3_P11_3_1_h2(10113, 41, v, &a, &b, &art))};
         NA3_P11_7_2_1_h1(Geheel(v), &a, &b), out.insert(out.end(), {a, b});
         NA3_P11_Bijlage_NB_NB_4_3_h2_Tabel_NB_NB_1(Geheel(v), v, &a, &b), out.insert(out.end(), {a, b});
         NA3_P11_Bijlage_NB_NB_4_3_h3_Tabel_NB_NB_2(v, v, v, &a, &b, &c, &d), out.insert(out.end(), {a, b, c, d});
         out.insert(out.end(), {double(NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig(12, v, v)),
                                NA3_P11_Bijlage_NB_NB_4_3_h3_Tabel_NB_NB_2_c2_correctie(v, v, v, v),
                                NA3_P11_Bijlage_NB_NB_Bepaling_s(0, v, v, v, v, v, v), NA3_P11_Bijlage_NB_NB_Bepaling_C(v, v, v, v, v),
                                NA3_P11_Bijlage_NB_NB_frm_NB_NB_2_Mcr(v, v, v, v, v, v, v),
                                NA3_P11_Bijlage_NB_NB_4_2_h3_frm_NB_NB_10(v, v, v),
                                NA3_P11_Bijlage_NB_NB_Bepaling_lkip(v, v, v, 1, 4),
                                NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_2(v, v, v), NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_6(v, v, v),
                                NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_2(6000, v, v), NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_6(6000, v, v)});
         float c1 = v, c2 = v, l;
         NA3_P11_Bijlage_NB_NA_Lk_M_Phi(v, v, v, v, v, v, v, 0, 1, &c1, &c2, &l), out.insert(out.end(), {c1, c2, l});
         NA3_P11_Bijlage_NB_NA_Lk_M_Phi(v, v, v, v, v, v, 3500, 1, 2, &c1, &c2, &l), out.insert(out.end(), {c1, c2, l});
         return out;
       }},
      {"plates and serviceability",
       [](float v) {
         float a = 0, l = 0, e = 0;
         KPSTL_BepaalImperfectiesTweedeOrde("X", 4, 1, 1, 1, v, v, v, v, v, v, v, v, 1, v, v, v, v, v, 3, &a, &l, &e);
         return V{EN3_P15_4_4_h2_kSigma_Intern(v), EN3_P15_4_4_h2_kSigma_Extern(2, v), EN3_P15_4_4_h2_kSigma(3, v),
                  EN3_P15_4_4_h2_RelLambda_p(v, v, v, v), EN3_P15_4_4_h2_frm_4_2_Rho_Intern(v, v),
                  EN3_P15_4_4_h2_frm_4_3_Rho_Extern(v), NA3_P15_5_1_h2_eta(Geheel(v)),
                  KPSTL_Bep_Doorb_Equiv_qlast(v, v, v, v, v, v, v, v, v, v, v), a, l, e};
       }},
      {"joints: bolts",
       [](float v) {
         V out;
         float a = 0, b = 0, c[8];
         STL_LIT_ART art;
         STL_LIT_FRM frm;
         JXQ_BEZWIJKCRITERIUM krit;
         float g[7];
         NA3_P18_2_2_h2_Tabel_2_1_Gamma_M(v != 0, &g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6]);
         out.insert(out.end(), g, g + 7);
         out.push_back(NA3_P18_3_1_1_h3(v, &a, &b)), out.insert(out.end(), {a, b});
         out.push_back(EN3_P18_3_1_1_h3(v, &a, &b)), out.insert(out.end(), {a, b});
         EN3_P18_3_5_h1_Tabel_3_3(v, v, static_cast<NEE_JA>(Geheel(v)), Geheel(v), NEE, v, v, v, v, &c[0], &c[1], &c[2], &c[3],
                                  &c[4], &c[5], &c[6], &c[7]);
         out.insert(out.end(), c, c + 8);
         EN3_P18_3_5_h1_Tabel_3_3(14, 10, NEE, 1, NEE, v, v, v, v, &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6], &c[7]);
         out.insert(out.end(), c, c + 8);
         out.insert(out.end(), {EN3_P18_3_6_1_h1_Tabel_3_4_alpha_v(v, false), EN3_P18_3_6_1_h1_Tabel_3_4_FvRd(v, v, v, v, v, v, v),
                                EN3_P18_3_6_1_h1_Tabel_3_4_FtRd(v, v, v, v, v), EN3_P18_3_6_1_h1_Tabel_3_4_BpRd(v, v, v, v, v),
                                EN3_P18_3_6_1_h1_Tabel_3_4_FbRd(v, v, v, v, v, v),
                                EN3_P18_3_6_1_h1_Tabel_3_4_InteractieToets(v, v, v, v),
                                EN3_P18_3_6_1_h1_Tabel_3_4_MaxDwarskracht(v, v, v), EN3_P18_3_6_1_h3_alpha_v_red_2(Geheel(v)),
                                EN3_P18_3_6_1_h5_alpha_v_red_3(v, v, v), EN3_P18_3_6_1_h5_alpha_v_red_3(8.8f, 12, v),
                                EN3_P18_3_6_1_h5_gatspeling(v, v, v, v, v), EN3_P18_3_6_1_h5_gatspeling(12, 14, v, v, 1e5f),
                                EN3_P18_3_6_1_h12_beta_p(v, v), EN3_P18_3_8(v, v), EN3_P18_3_8(12, v)});
         EN3_P18_3_6_1_h10_FcudEenBout(v, v, v, v, &a, &frm), out.insert(out.end(), {a, double(frm)});
         EN3_P18_3_10_2_h2(v, v, v, v, v, v, v, &a, &b, &art, &frm), out.insert(out.end(), {a, b});
         EN3_P18_3_10_2_h3(360, 1.25f, 100, 235, 1, 250, v, &a, &b, &art, &frm), out.insert(out.end(), {a, b});
         EN3_P18_3_10_3_h2_frm_3_11(v, v, v, v, v, &a, &krit, &frm), out.push_back(a);
         EN3_P18_3_10_3_h2_frm_3_12(v, v, v, v, &a, &krit, &frm), out.push_back(a);
         EN3_P18_3_10_3_h2_frm_3_13(v, v, v, v, &a, &krit, &frm), out.push_back(a);
         return out;
       }},
      {"joints: welds and classification",
       [](float v) {
         V out;
         float a = 0, b = 0, c = 0;
         out.insert(out.end(), {EN3_P18_4_5_3_2_h6_Tabel_4_1(Geheel(v), Geheel(v)), EN3_P18_4_5_3_MinLasDikte_BuisVerb(Geheel(v), v, Geheel(v)),
                                EN3_P18_4_5_3_MinLasDikte_BuisVerb(3, v, 1), EN3_P18_4_5_1_h2(v),
                                EN3_P18_4_5_3_2_h6_frm_4_1_Fw_Rd_dubbele_hoeklas(v, v, v, v, v, v, v),
                                EN3_P18_4_5_3_2_h6_frm_4_1_Fw_Rd_dubbele_hoeklas(6, 100, v, 360, 0.8, 1.25, 1.4),
                                EN3_P18_4_10_h2_frm_4_6b_factor_k(v, v, v, v), EN3_P18_4_10_h3_frm_4_7_Toets_beff(v, v, v, v)});
         EN3_P18_4_5_3_2_h6_frm_4_1_a(v, v, v, v, v, v, &a, &b, &c), out.insert(out.end(), {a, b, c});
         EN3_P18_4_5_3_2_h6_frm_4_1_b(v, v, v, &a, &b), out.insert(out.end(), {a, b});
         EN3_P18_4_10_h2_beff_IofH(static_cast<GEWALST_OF_GELAST>(Geheel(v)), v, v, v, v, v, v, v, &a, &b, &c);
         out.insert(out.end(), {a, b, c});
         EN3_P18_4_10_h2_beff_IofH(GELAST, 10, 20, 30, v, 275, 25, 355, &a, &b, &c), out.insert(out.end(), {a, b, c});
         EN3_P18_4_10_h4_beff_Overig(v, v, v, v, v, &a, &b), out.insert(out.end(), {a, b});
         EN3_P18_4_10_h4_beff_Koker(v, v, v, v, v, v, &a), out.push_back(a);
         EN3_P18_5_1_5_frm_5_1a(v, &a, &b), out.insert(out.end(), {a, b});
         out.push_back(EN3_P18_5_2_2(Geheel(v), v, v, v, v, v, v, static_cast<NEE_JA>(Geheel(v)), v));
         out.push_back(EN3_P18_5_2_3(Geheel(v), v, v, v));
         return out;
       }},
      {"welds and product standards",
       [](float v) {
         V out{KPSTL_Lasspanning_Formule_1(v, v, v), KPSTL_LasEis_Formule_1(v, v, v), KPSTL_LasEis_Formule_2(v, v),
               KPSTL_LasToets_1(v, v), KPSTL_LasToets_2(v, v), KPSTL_Brand_Bep_RedFactor_fu(v)};
         float fy = 0, fu = 0;
         STL_LIT_ART art;
         out.push_back(EN10025_2_Tabel_7(10025, Geheel(v), v, &fy, &fu, &art)), out.insert(out.end(), {fy, fu});
         out.push_back(EN10025_3_Tabel_5(10025, 3, v, &fy, &fu, &art)), out.insert(out.end(), {fy, fu});
         out.push_back(EN3_P110_2_3_2_h1(10025, 1, v, &fy, &fu, &art)), out.insert(out.end(), {fy, fu});
         return out;
       }},
      {"joints: components",
       [](float v) {
         float f = 0, f1 = 0, f2 = 0;
         const double rc = NA3_P18_6_2_7_2_h9_BepalingFactorVoor_F_t_Rd(&f);
         const double anker = EN3_P18_6_2_2_h7_BepalingRekenwaardeAfschuifweerstandAnkerbout_F_vb_Rd(v, v, v, v, Geheel(v), v, &f1, &f2);
         return V{EN3_P18_6_2_4_3_Tabel_6_2_MbpRd(v, v, v, v), EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_1(v, v, v, v, v, v, v),
                  EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_2(v, v, v, v, v, v, v, v),
                  EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_2(2e6f, 0, 0, 1, 10, 30, 400, 0),  // e_w beyond the T-stub
                  EN3_P18_6_2_4_3_Tabel_6_2_Mode_2(v, v, v, v), EN3_P18_6_2_4_3_Tabel_6_2_Mode_3(v),
                  EN3_P18_6_2_4_3_Tabel_6_2_Geen_wrikkrachten(v, v), EN3_P18_6_2_5_h4(v, v, v), EN3_P18_6_2_5_h7(v, v),
                  rc, f, anker, f1, f2, EN3_P18_6_2_6_3_h1_frm_6_15(v, v, v, v, v), EN3_P18_6_2_6_8_h1_frm_6_22(v, v, v, v),
                  EN3_P18_6_2_3_h5_alpha(Geheel(v)), EN3_P18_6_2_2_h8(v, v, v), EN3_P18_6_2_6_1_h13_eis(v, v, v != 0),
                  EN3_P18_6_2_2_h6_BepalingWrijvingsweerstand_F_f_Rd(v), EN3_P18_6_2_6_1_frm_6_7(v, v, v),
                  EN3_P18_6_2_6_2_h2_BepalingReductiefactor_k_wc(v, v), EN3_P18_6_2_6_2_h2_BepalingReductiefactor_k_wc(v, 235),
                  EN3_P18_6_3_1_h6_Tabel_6_8(Geheel(v)), EN3_P18_6_3_1_h6(Geheel(v), v, v), EN3_P18_6_3_1_h6(1, v, 2e7f)};
       }},
      {"general functions",
       [](float v) {
         float n = 0, a = 0, b = 0, c = 0, d = 0;
         STL_LIT_FRM f;
         STL_LIT_ART art;
         V out;
         KPSTL_BepDrukCapDrsn(1, v, v, v, v, v, v, &n, &f), out.push_back(n);
         KPSTL_BepDrukCapDrsn(4, v, v, v, v, v, v, &n, &f), out.push_back(n);
         KPSTL_Bep_Gamma_M_factoren(&a, &b, &c, &d), out.insert(out.end(), {a, b, c, d});
         out.push_back(KPSTL_BepalingStaal_fy_en_fu(10025, 1, v, &a, &b, &art)), out.insert(out.end(), {a, b});
         out.push_back(KPSTL_BepalingPlaatGegevens(10025, 5, v, &a, &b, &art)), out.insert(out.end(), {a, b});
         KPSTL_BepalingKlasseGrenzenVoorDruk(v, true, &a, &b, &c), out.insert(out.end(), {a, b, c});
         KPSTL_BepalingLasParameters(v, v, &a, &b, &c), out.insert(out.end(), {a, b, c});
         KPSTL_BepalingLasParameters(235, v, &a, &b, &c), out.insert(out.end(), {a, b, c});
         out.insert(out.end(), {KPSTL_Bep_fyd_afh_van_t(v, v, 0), KPSTL_Bep_fyd_afh_van_t(235, v, 0),
                                KPSTL_Bep_ftd_afh_van_t(v, v), KPSTL_BerekenBenodigdePlaatdikte(3, v, v, v),
                                KPSTL_Bep_Tauyd(v), double(KPSTL_BepalingStaalsoort(v)), KPSTL_Bep_G_Modulus(v, v),
                                KPSTL_Bep_Epsilon_bij_fy(v, false), KPSTL_NGrensWaarde(v), KPSTL_VGrensWaarde(v),
                                KPSTL_MGrensWaarde(v), KPSTL_raat_Tstuk_Mcap(v, v, v, v, v, 3, v, v),
                                KPSTL_raat_Tstuk_Mcap(400, 100, 10, 10, v, 1, 235, v),
                                KPSTL_Koker_Inw_Maat_c(v, v, v, v, AS_Y, 1), KPSTL_Toets_Vergelijkingsspanning(v, v, v),
                                KPSTL_Bepaling_3D_Vergelijkingsspanning(v, v, v, v, v), KPSTL_Bep_Slankheid_Lambda(v, v),
                                double(KPSTL_Bepaal_Ernst_Melding(Geheel(v)))});
         return out;
       }},
      {"lateral-torsional preparation",
       [](float v) {
         V out;
         float q = 0, f = 0, c1 = 0, c2 = 0, a = 0, b = 0;
         NEE_JA_STL eq = 0;
         TABEL_NB_NB_1 soort = 0;
         STL_LIT_FRM t;
         KPSTL_Bep_Kip_Equiv_qlast(v, v, v, v, v, v, v, 0, 0, v, v, 0, 1, &q, &f, &eq, &soort), out.insert(out.end(), {q, f});
         KPSTL_Bep_Kip_Equiv_qlast(0, -60, -80, -60, 0, 4, 8, 0, 0, v, v, 0, 1, &q, &f, &eq, &soort);
         out.insert(out.end(), {q, f});
         KPSTL_Bep_Kip_Equiv_qlast(v, v, v, v, v, 2, 4, 1, 0, 0.1f, 0.1f, 0, 1, &q, &f, &eq, &soort);
         out.insert(out.end(), {q, f});
         out.insert(out.end(), {KPSTL_Bep_Kip_F(v, v, v, v, v, v), KPSTL_Bep_Kip_q(v, v, v, v, v, v),
                                KPSTL_Bep_Kip_q(0, -80, 0, v, 8, 0),
                                KPSTL_Bep_Mcr(v, v, v, v, v, v, v, v, v, v), KPSTL_Bep_Mcr(1, 0, v, 300, 6000, 210000, 80769, 6e6, 2e5, 1e11)});
         KPSTL_Bep_C1_C2(v, v, v, v, &c1, &c2, &t, &a), out.insert(out.end(), {c1, c2, a});
         NA3_P11_Bijlage_NB_NB_4_3_h3_puntlast(v, v, &c1, &c2), out.insert(out.end(), {c1, c2});
         NA3_P11_Bijlage_NB_NB_4_3_h3_qlast(v, v, &c1, &c2), out.insert(out.end(), {c1, c2});
         NA3_P11_Bijlage_NB_NB_Bepaling_C1_C2(v, v, v, v, v, v, v, v, v, -1, &c1, &c2, &t, &a, &b);
         out.insert(out.end(), {c1, c2, a, b});
         float lijst[50];
         int32_t n = 0, k1, k2, code;
         KPSTL_GetKipSteunAfst("4*1.5", "", v, v, 0, 1, lijst, 50, &n, &k1, &k2, &code);
         for (int i = 0; i < n; ++i) out.push_back(lijst[i]);
         KPSTL_GetKipSteunAfst("LST=2", "", v, v, 0, 1, lijst, 50, &n, &k1, &k2, &code);
         for (int i = 0; i < n; ++i) out.push_back(lijst[i]);
         KpstlKr kr;
         kr.systeemLengte = {v, v};
         int32_t ok[2];
         KPSTL_BepaalKipSteunAfst(&kr, "2*3", "LST=2", v, 1, 1, 0, &code, ok, &n);
         for (int s = 0; s < 2; ++s)
           for (int j = 0; j < kr.kip[0].aantalDelen[s]; ++j) out.push_back(kr.kip[0].lengte[s][j]);
         return out;
       }},
      // fire: material properties, member resistances, heating
      {"brand materiaal",
       [](float v) {
         return V{EN3_P12_3_2_1_Tabel_3_1_kyTheta(v), EN3_P12_3_2_1_Tabel_3_1_kpTheta(v), EN3_P12_3_2_1_Tabel_3_1_kETheta(v),
                  EN3_P12_3_4_1_2_h1_Ca(v), EN3_P12_Bijlage_D_1_Tabel_D_1_kb_Theta(v), EN3_P12_Bijlage_D_1_Tabel_D_1_kw_Theta(v),
                  EN3_P12_Bijlage_D_2_2_frm_D_4_Fw_t_Rd_hoeklas(v, v, v, v), EN3_P12_Bijlage_E2_Tabel_E_1_kyTheta(v, Geheel(v)),
                  EN3_P12_3_2_1_h3_Tabel_3_1_theta_a_BrandNvt(Geheel(v)), KPSTL_Brand_Bep_RedFactor_fy(v, 4, 0),
                  KPSTL_Brand_Bep_RedFactor_fp(v), KPSTL_Brand_Bep_RedFactor_Emod(v),
                  KPSTL_Brand_Bep_KritischeStaalTemperatuur(v, v, 3), EN3_P12_4_2_4_h2_frm_4_22(v)};
       }},
      {"brand staaf",
       [](float v) {
         V out{EN3_P12_4_2_2_h1_EpsilonBrand(v), EN3_P12_4_2_3_1_h1_TrekCap(v, v, v, v),
               EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123(v, v, v, v, v), EN3_P12_4_2_3_2_h2_alpha(v),
               EN3_P12_4_2_3_2_h2_chi_fi(v, v), EN3_P12_4_2_3_2_h2_lambda_rel_theta(v, v, v),
               EN3_P12_4_2_3_2_h2_phi_theta(v, v), EN3_P12_4_2_3_3_h4_frm_4_11(v, v, v, v, v),
               EN3_P12_4_2_3_4_h3_frm_4_19(v, v, v, v, v), EN3_P12_4_2_3_3_h1_MomCap12(v, v, v, v),
               EN3_P12_4_2_3_3_h3_frm_4_10_MomCap12_NonUniform(v, v, v, v), EN3_P12_4_2_3_3_h6_DwkCap12(v, v, v, v),
               EN3_P12_4_2_3_4_h2_frm_4_18_MomCap3_NonUniform(v, v, v, v, v, v), EN3_P12_4_2_3_4_h4_DwkCap3(v, v, v, v)};
         float a, b, c, d;
         EN3_P12_4_2_3_2_h2(v, v, v, v, v, v, v, v, &a, &b, &c, &d), out.insert(out.end(), {a, b, c, d});
         EN3_P12_4_2_3_3_h4_en_h5_KipMomVars(v, v, v, v, &a, &b, &c, &d), out.insert(out.end(), {a, b, c, d});
         return out;
       }},
      {"brand verhitting",
       [](float v) {
         double ksh = 0, curve[4] = {0, 0, 0, 0}, tijd = 0;
         int32_t err = 0;
         V out{EN3_P12_4_2_5_1_h1(1, true, false, true, v, v, v, v, v, v, &ksh), ksh,
               KPSTL_Brand_Bep_ToenameStaalTemp(1, 1, 0, 1, 0, v, v, v, v, v, v, 0, v, v, &ksh), ksh,
               KPSTL_Brand_Bep_ToenameStaalTemp(1, 1, 0, 1, 1, 200, 150, 1, 30, v, v, 0, v, v, &ksh),
               KPSTL_Brand_Bereken_Brandwerendheid(1, 1, 0, 1, 0, 0, 4, v, v, v, v, v, 0, v),
               KPSTL_Brand_Bereken_Staaltemperatuur(1, 1, 0, 1, 0, 0, 4, v, v, v, v, v, 0, v, nullptr, &tijd, &err), tijd};
         KPSTL_Brand_Bereken_StaaltemperatuurCurve(1, 1, 0, 1, 0, v, v, v, v, v, v, 0, v, 4, curve);
         out.insert(out.end(), curve, curve + 4);
         double oa, a, p;
         KPSTL_Brand_THQ_Profielfactor("THQ150*5-290*15-500*10", Geheel(v), 1, 1, 1, Geheel(v), &oa, &a, &p);
         out.insert(out.end(), {oa, a, p, KPSTL_CheckRange(v, v, v) * 1.0});
         return out;
       }},
      // hollow-section joints
      {"buisverbindingen",
       [](float v) {
         V out{EN3_P18_1_5_h5_Bep_n_of_np(v, v, v), EN3_P18_7_4_2_Tabel_7_2_kp(v), EN3_P18_7_4_2_Tabel_7_2_kg(v, v, v),
               EN3_P18_7_5_2_1_Tabel_7_10_kn(v, v), EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_beff(v, v, v, v, v, v),
               EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_bep(v, v, v), EN3_P18_7_5_2_1_Tabel_7_12_Bep_Av(v, v, v, v),
               EN3_P18_7_5_2_1_Tabel_7_12_en_7_21_Bep_alpha(12, v, v), EN3_P18_7_5_2_1_Tabel_7_21_Bep_Av(v, v, v, v, v, v),
               EN3_P18_7_6_Tabel_7_21_Bep_bw(v, v, v, v, v), EN3_P18_7_5_2_1_Tabel_7_10_BenuttGrd(v, v, v, v, v),
               EN3_P18_7_1_2_h5_Bep_MinGap(v, 0)};
         float n;
         JXQ_BEZWIJKCRITERIUM k;
         STL_LIT_FRM f;
         EN3_P18_7_4_2_Tabel_7_2_TY_ChordFaceFailure(v, v, v, v, v, v, v, &n, &k, &f), out.push_back(n);
         EN3_P18_7_4_2_Tabel_7_2_X_ChordFaceFailure(v, v, v, v, v, v, &n, &k, &f), out.push_back(n);
         EN3_P18_7_5_2_1_Tabel_7_10_KNgap_ChordFaceFailure(v, v, v, v, v, v, v, v, v, true, &n, &k, &f), out.push_back(n);
         EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_25_50(v, v, v, v, v, v, v, false, &n, &k, &f), out.push_back(n);
         EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_50_80(v, v, v, v, v, v, false, &n, &k, &f), out.push_back(n);
         EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_80_100(v, v, v, v, v, v, false, &n, &k, &f), out.push_back(n);
         EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordFaceFailure(v, v, v, v, v, v, v, v, v, v, v, false, &n, &k, &f), out.push_back(n);
         EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordFaceFailure_via_Tabel_7_15(v, v, v, v, v, v, v, v, v, &n, &k, &f), out.push_back(n);
         EN3_P18_7_5_2_1_Tabel_7_12_KNgap_BraceFailure(v, v, v, v, v, v, false, &n, &k, &f), out.push_back(n);
         EN3_P18_7_5_2_1_Tabel_7_12_PunchingShear(v, v, v, v, v, v, v, v, v, &n, &k, &f), out.push_back(n);
         return out;
       }},
      // slim-floor beams
      {"kanaalplaatligger",
       [](float v) {
         float a, b, c;
         V out{ECCS_83_Art_5_3_3_Frm_5_15(v, v, v), ECCS_83_4_1_1_Frm_4_1_ksi_out_of_balance(v, v, v),
               KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis(v, v, v), KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis120(v, 20),
               KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis30(100, v)};
         ECCS_83_4_1_1_Frm_4_1(v, v, v, v, v, v, v, &a, &b, &c), out.insert(out.end(), {a, b, c});
         KPSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2(v, v, v, v, v, &a, &b, &c), out.insert(out.end(), {a, b, c});
         ECCS_83_4_1_1_Frm_4_1(1, 1e30f, 1, 355, 1e-30f, 1e30f, 0, &a, &b, &c), out.insert(out.end(), {a, b, c});
         KpstlDetailPunt p;
         KPSTL_Toets_JM_Sigmabeam_Punt(0, v, v, 1, v, 0, 0, v, v, v, v, v, 0, &p);
         KpstlDetailLas l;
         KPSTL_Toets_JM_Sigmabeam_Las(v, v, v, 0, v, v, 1, v, v, v, &l);
         out.insert(out.end(), {p.sigmaVgl, p.unity, l.sigmaVgl, l.eis1, l.eis2, l.unity1, l.unity2});
         KPSTL_Toets_JM_Sigmabeam_Punt(0, 235, 1, 0, 1, 0, 0, v, 0, 0, 0, 0, 0, &p);
         KPSTL_Toets_JM_Sigmabeam_Las(510, 1.25f, 0.9f, 0, 1, 1, 0, v, 0, 0, &l);
         out.insert(out.end(), {p.sigmaVgl, p.unity, l.sigmaVgl, l.unity1, l.unity2});
         return out;
       }},
  };
  return g;
}

class KpstlFouten : public ::testing::TestWithParam<float> {};

TEST_P(KpstlFouten, EveryFunctionAnswersFinite) {
  for (const Geval& g : Functies()) {
    const V out = g.f(GetParam());
    for (size_t k = 0; k < out.size(); ++k)
      EXPECT_TRUE(std::isfinite(out[k])) << g.naam << " output " << k << " for input " << GetParam();
  }
}

INSTANTIATE_TEST_SUITE_P(Invoer, KpstlFouten,
                         ::testing::Values(std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                           -std::numeric_limits<float>::infinity(), 0.0f, -1.0f, -1e30f));

// The element check with a bad value in any section value of the profile or any force of a point: no crash, a
// finite unity for every entry, and either a refusal or a check.
TEST(KpstlFoutAntwoorden, ElementCheckWithBadSectionValuesAndForces) {
  const KpstlWarningFn oud = KPSTL_SetWarningHandler([](const char*, const char*, int, const char*) {});
  const int saved = KPLIB_GetNormStaal();
  Init_Staal_Dlls(nullptr, 2, KPSTL_GetNormRecord());
  auto element = [] {
    KpstlWerkRecord w;
    KPSTL_Malloc_Pg(1, &w.pg);
    KPSTL_Malloc_Mg(1, &w.mg);
    KpstlPg& p = w.pg[0];  // IPE 300 (catalogue values)
    p.naam = "IPE300", p.geldig = 1, p.type = 4, p.h = 300, p.b = 150, p.tw = 7.1f, p.tf = 10.7f, p.r = 15, p.A = 5381;
    p.Iy = 83.56e6, p.Iz = 6.038e6, p.It = 201.2e3, p.Iw = 125.9e9, p.Wely = 557.1e3f, p.Welz = 80.5e3f;
    p.Wply = 628.4e3f, p.Wplz = 125.2e3f, p.Wt = 18.8e3f, p.staalSoort = S235, p.fy = 235, p.gewalst = 1;
    KPSTL_Init_Mg(0, &w.mg[0], S235, 235, 0);
    w.ig.lengte = 6000;
    w.kr.systeemLengte = {6000, 6000};
    KPSTL_Malloc_Dg(5, &w.ig);
    KPSTL_Malloc_Kr_D(5, &w.kr);
    for (int i = 0; i < 5; ++i) {
      w.ig.punten[i].positie = 1500.0f * i;
      w.kr.krachten[i] = {-1e5f, 1e3f, 2e4f, -3e7f, 1e6f, 1e5f, 0, {-5, 0}, {0, 0}};
    }
    w.kr.kipTekstBoven = "6", w.kr.kipTekstOnder = "2*3";
    return w;
  };
  std::vector<std::function<void(KpstlWerkRecord&, float)>> velden = {
      [](KpstlWerkRecord& w, float v) { w.pg[0].A = v; },    [](KpstlWerkRecord& w, float v) { w.pg[0].h = v; },
      [](KpstlWerkRecord& w, float v) { w.pg[0].b = v; },    [](KpstlWerkRecord& w, float v) { w.pg[0].tw = v; },
      [](KpstlWerkRecord& w, float v) { w.pg[0].tf = v; },   [](KpstlWerkRecord& w, float v) { w.pg[0].Iy = v; },
      [](KpstlWerkRecord& w, float v) { w.pg[0].Iz = v; },   [](KpstlWerkRecord& w, float v) { w.pg[0].It = v; },
      [](KpstlWerkRecord& w, float v) { w.pg[0].Iw = v; },   [](KpstlWerkRecord& w, float v) { w.pg[0].Wely = v; },
      [](KpstlWerkRecord& w, float v) { w.pg[0].Wply = v; }, [](KpstlWerkRecord& w, float v) { w.pg[0].Wt = v; },
      [](KpstlWerkRecord& w, float v) { w.pg[0].fy = v; },   [](KpstlWerkRecord& w, float v) { w.mg[0].fy = v; },
      [](KpstlWerkRecord& w, float v) { w.ig.lengte = v; },  [](KpstlWerkRecord& w, float v) { w.kr.knikLengte[1] = v; },
      [](KpstlWerkRecord& w, float v) { w.kr.krachten[2].N = v; },
      [](KpstlWerkRecord& w, float v) { w.kr.krachten[2].My = v; },
      [](KpstlWerkRecord& w, float v) { w.kr.krachten[3].Mx = v; },
      [](KpstlWerkRecord& w, float v) { w.ig.punten[1].positie = v; },
      [](KpstlWerkRecord& w, float v) { w.kr.kip[0].aangrijpHoogte = v; },
  };
  for (size_t i = 0; i < velden.size(); ++i)
    for (float v : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 0.0f, -1.0f, -1e30f}) {
      KpstlWerkRecord w = element();
      velden[i](w, v);
      KPSTL_Toets_Sterkte_Stab(&w);
      for (const KpstlUc& e : w.uc) {
        EXPECT_TRUE(std::isfinite(e.unity)) << "field " << i << " value " << v;
        for (float x : e.waarden) EXPECT_TRUE(std::isfinite(x)) << "field " << i << " value " << v;
      }
      EXPECT_FALSE(w.uc.empty()) << "field " << i << " value " << v;
      float uc = 0;
      int32_t index = 0;
      KPSTL_Bep_Maatg_Unity(w.uc, &uc, &index);
      EXPECT_TRUE(std::isfinite(uc));
      KpstlDrb d;
      d.L = v, d.relLimietWmax = v, d.combCode = 0, d.isWmax = 1, d.blokken[0].w = {0, v, v, 0};
      KPSTL_Toets_Doorb(&w, &d);
      KPSTL_Toets_HorVerpl(&w, &d);
      for (float x : {d.F.getoetst, d.F.referentie, d.B.getoetst, d.F.waarden[0]}) EXPECT_TRUE(std::isfinite(x)) << v;
    }
  Init_Staal_Dlls(nullptr, saved, KPSTL_GetNormRecord());
  KPSTL_SetWarningHandler(oud);
}

// The defined error answers of the functions that have one.
TEST(KpstlFoutAntwoorden, SentinelsAndCodes) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  float a, b;
  STL_LIT_ART art;
  EXPECT_FALSE(EN3_P11_3_2_1_h1(10025, 41, 20, &a, &b, &art));  // unknown grade
  EXPECT_EQ(art, 0);
  EXPECT_FALSE(EN3_P11_3_2_1_h1(12345, 1, 20, &a, &b, &art));  // unknown product standard
  EXPECT_FALSE(EN3_P11_3_2_1_h1(10025, 1, nan, &a, &b, &art));
  EXPECT_EQ(EN3_P11_5_5_2_Tabel_5_2_Epsilon(nan), 1e10f);
  EXPECT_EQ(EN3_P11_6_3_1_3_h1_Lambda(1000, nan), 999999.0f);
  EXPECT_EQ(EN3_P11_6_3_1_3_h1_LambdaRel(1, 500, 235, 0, 0, nan), 999999.0f);
  EXPECT_EQ(EN3_P11_6_3_1_2_h1_Chi(0.34f, nan), 0.001f);
  EXPECT_EQ(EN3_P11_6_3_1_2_h2(7), 0.76f);  // an unknown curve counts as curve d
  EXPECT_EQ(EN3_P11_5_3_2_Tabel_5_2_e0_verh(9, 1), 0.0f);
  EXPECT_EQ(EN3_P11_6_2_3_frm_6_5(1000, nan), 999.0f);
  EXPECT_EQ(EN3_P11_6_2_5_frm_6_13(1e5f, 235, nan), 0.0f);
  EN3_P11_6_2_1_frm_6_1(100, 0, 0, nan, 1, &a, &b);
  EXPECT_EQ(a, 999.0f);
  EXPECT_EQ(b, 999.0f);
  EXPECT_EQ(EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_CHS(11, 100, nan), 9999.0f);
  EXPECT_EQ(EN3_P11_5_5_2_h8_Klasse(nan, 10, 20, 30), 4);
  EXPECT_EQ(NA3_P11_6_3_2_5_h1_NL_NB_71(1000, 0, 1e6f), 999.0f);
  EXPECT_EQ(EN3_P15_4_4_h2_RelLambda_p(100, 0, 1, 4), 999999.0f);
}

// Refusals: a yield strength that is not positive (epsilon 1e10) or NaN gives no class limits and class 4,
// never the S235 limits or class 1; a negative section value gives no resistance, so no unity check passes.
TEST(KpstlFoutAntwoorden, ClassificationAndResistanceRefuseWhatHasNoMeaning) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (float fy : {0.0f, -235.0f, nan}) {
    const float eps = EN3_P11_5_5_2_Tabel_5_2_Epsilon(fy);
    float g1 = -1, g2 = -1, g3 = -1, g4 = -1;
    using Sheet = std::function<void(float*, float*, float*, DRSN_KLASSE*)>;
    const std::vector<Sheet> sheets = {
        [&](float* a, float* b, float* c, DRSN_KLASSE* k) { EN3_P11_5_5_2_Tabel_5_2_sheet1_Druk(eps, 5, 1, a, b, c, k); },
        [&](float* a, float* b, float* c, DRSN_KLASSE* k) { EN3_P11_5_5_2_Tabel_5_2_sheet1_Buiging(eps, 5, 0.5f, a, b, c, k); },
        [&](float* a, float* b, float* c, DRSN_KLASSE* k) {
          EN3_P11_5_5_2_Tabel_5_2_sheet1_BuigingEnDruk(eps, 5, 0.7f, -0.5f, a, b, c, k);
        },
        [&](float* a, float* b, float* c, DRSN_KLASSE* k) { EN3_P11_5_5_2_Tabel_5_2_sheet2_Druk(eps, 2, a, b, c, k); },
        [&](float* a, float* b, float* c, DRSN_KLASSE* k) { EN3_P11_5_5_2_Tabel_5_2_sheet2_TipTrek(eps, 2, 1, 0.43f, a, b, c, k); },
        [&](float* a, float* b, float* c, DRSN_KLASSE* k) { EN3_P11_5_5_2_Tabel_5_2_sheet2_TipDruk(eps, 2, 1, 0.43f, a, b, c, k); },
        [&](float* a, float* b, float* c, DRSN_KLASSE* k) { EN3_P11_5_5_2_Tabel_5_2_sheet3_CHS(eps, 5, a, b, c, k); },
    };
    for (size_t i = 0; i < sheets.size(); ++i) {
      DRSN_KLASSE k = 1;
      sheets[i](&g1, &g2, &g3, &k);
      EXPECT_EQ(k, DRSN_SLANK) << "sheet " << i << " f_y " << fy;
      EXPECT_EQ(g1, 0.0f) << "sheet " << i;
      EXPECT_EQ(g3, 0.0f) << "sheet " << i;
    }
    DRSN_KLASSE k = 1;
    EN3_P11_5_5_2_Tabel_5_2_sheet3_Hoekstaal(eps, 2, 2, &g1, &g2, &g3, &g4, &k);
    EXPECT_EQ(k, DRSN_SLANK);
  }
  for (float w : {-628.4e3f, -1.0f}) {
    EXPECT_EQ(EN3_P11_6_2_5_frm_6_13(w, 235, 1), 0.0f);
    EXPECT_EQ(EN3_P11_6_2_5_frm_6_14(w, 235, 1), 0.0f);
    EXPECT_EQ(EN3_P11_6_2_5_frm_6_15(w, 235, 1), 0.0f);
    EXPECT_EQ(EN3_P11_6_2_3_TrekCapDrsn(w, 235, 1), 0.0f);
    EXPECT_EQ(EN3_P11_6_2_5_frm_6_12(45e6f, EN3_P11_6_2_5_frm_6_13(w, 235, 1)), 999.0f);
  }
  EXPECT_EQ(EN3_P11_6_2_5_frm_6_13(628.4e3f, -235, 1), 0.0f);
  // k_j above 3 passed directly to f_jd is capped at 3
  EXPECT_EQ(EN3_P18_6_2_5_h7(5, 24), 48.0f);
}

// The error answers of the joint functions: unknown bolt classes and threads, missing capacities.
TEST(KpstlFoutAntwoorden, Joints) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  float a = -1, b = -1;
  for (float klasse : {3.2f, 13.2f, 0.0f, nan, -4.6f}) {
    EXPECT_FALSE(EN3_P18_3_1_1_h3(klasse, &a, &b)) << klasse;
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
  }
  EXPECT_EQ(EN3_P18_3_6_1_h1_Tabel_3_4_alpha_v(nan, false), 0.0f);
  EXPECT_EQ(EN3_P18_3_6_1_h3_alpha_v_red_2(7), 1.0f);
  EXPECT_EQ(EN3_P18_3_6_1_h1_Tabel_3_4_InteractieToets(1e5f, nan, 1e4f, 1e5f), 999.0f);
  EXPECT_EQ(EN3_P18_3_6_1_h1_Tabel_3_4_FvRd(800, 0, 200, 0.6f, 1, 1, 1), 0.0f);
  EXPECT_EQ(EN3_P18_3_6_1_h1_Tabel_3_4_FbRd(360, 1.25f, -20, 10, 2.5f, 1), 0.0f);
  float uc = -1;
  STL_LIT_ART art;
  STL_LIT_FRM frm;
  EN3_P18_3_10_2_h2(360, 1.25f, nan, 235, 1, 500, 1e5f, &a, &uc, &art, &frm);
  EXPECT_EQ(a, 0.0f);
  EXPECT_EQ(uc, 999.0f);
  float m[8];
  EN3_P18_3_5_h1_Tabel_3_3(14, 10, NEE, 3, NEE, 60, 60, 60, 60, &m[0], &m[1], &m[2], &m[3], &m[4], &m[5], &m[6], &m[7]);
  for (float x : m) EXPECT_EQ(x, 0.0f);  // an unknown load situation gives no distances
  EXPECT_EQ(EN3_P18_4_5_3_2_h6_Tabel_4_1(10025, 999), 1.0f);
  EXPECT_EQ(EN3_P18_4_5_3_MinLasDikte_BuisVerb(3, 20, 99), 0.0f);
  EXPECT_EQ(EN3_P18_4_10_h3_frm_4_7_Toets_beff(nan, 355, 510, 200), 999.0f);
  // the longitudinal shear alone exhausts the weld: no transverse resistance left
  EXPECT_EQ(EN3_P18_4_5_3_2_h6_frm_4_1_Fw_Rd_dubbele_hoeklas(6, 100, 1e6, 360, 0.8, 1.25, 1.4), 0.0);
  float s, k, beff;
  EN3_P18_4_10_h2_beff_IofH(static_cast<GEWALST_OF_GELAST>(5), 10, 20, 30, 15, 275, 25, 355, &s, &k, &beff);
  EXPECT_EQ(beff, 0.0f);
  EXPECT_EQ(KPSTL_LasEis_Formule_1(360, nan, 1.25f), 0.0001f);
  EXPECT_EQ(KPSTL_LasToets_1(100, nan), 999.0f);
  EXPECT_EQ(KPSTL_Brand_Bep_RedFactor_fu(std::nan("")), 0.0001);
  EXPECT_FALSE(EN10025_2_Tabel_7(10025, 3, 300, &a, &b, &art));  // beyond 250 mm
  EXPECT_EQ(art, 0);
  EXPECT_FALSE(EN3_P110_2_3_2_h1(10025, 1, -4, &a, &b, &art));
}

// The annex of the norm in force: the Dutch annex excludes the bolt classes 4.8 and 5.8 but keeps their
// strengths, and raises gamma_M3,ser for slip resistance; the other norms warn and take the recommended values.
TEST(KpstlJointAnnex, BoltClassesAndPartialFactorsFollowTheNorm) {
  static int warnings = 0;
  const KpstlWarningFn oud = KPSTL_SetWarningHandler([](const char*, const char*, int, const char*) { ++warnings; });
  const int saved = KPLIB_GetNormStaal();
  const int savedUt = KPSTL_GetNormRecord()->isUnitTesting;
  KPSTL_GetNormRecord()->isUnitTesting = 0;
  struct Geval { int norm; bool toegestaan58; float gM3ser; int warn; };
  for (const Geval& g : {Geval{2, false, 1.25f, 0}, Geval{4, true, 1.1f, 0}, Geval{1, false, 1.1f, 2}, Geval{3, false, 1.1f, 2}}) {
    Init_Staal_Dlls(nullptr, g.norm, KPSTL_GetNormRecord());
    warnings = 0;
    float fy = 0, fu = 0, g2, g3, g3s, g4, g5, g6, g7;
    EXPECT_EQ(NA3_P18_3_1_1_h3(5.8f, &fy, &fu), g.toegestaan58) << g.norm;
    EXPECT_EQ(fy, 400.0f);
    EXPECT_EQ(fu, 500.0f);
    NA3_P18_2_2_h2_Tabel_2_1_Gamma_M(true, &g2, &g3, &g3s, &g4, &g5, &g6, &g7);
    EXPECT_EQ(g3s, g.gM3ser) << g.norm;
    EXPECT_EQ(g2, 1.25f);
    EXPECT_EQ(warnings, g.warn) << g.norm;
  }
  Init_Staal_Dlls(nullptr, saved, KPSTL_GetNormRecord());
  KPSTL_GetNormRecord()->isUnitTesting = savedUt;
  KPSTL_SetWarningHandler(oud);
}

}  // namespace
