// Vector tables of the concrete library: every row of tests/data/*.tsv calls one library function under one
// concrete norm and compares its outputs (relative tolerance, or exactly where marked). The rows that the
// library answers differently on purpose are listed in kAfwijkingen with the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kpbet.h"
#include "kpbet_vectors.h"

using namespace kpbet_test;

namespace {

using Uit = std::vector<Waarde>;
using Fn = std::function<Uit(const std::vector<Waarde>&)>;

Waarde N(double v) {
  Waarde w;
  w.num = v;
  return w;
}
Waarde T(const std::string& s) {
  Waarde w;
  w.text = s;
  w.isText = true;
  return w;
}
// An integer argument; NaN and values beyond the int range become -999999 (the library must refuse them).
int I(const Waarde& w) {
  if (!std::isfinite(w.num) || std::fabs(w.num) > 1e9) return -999999;
  return static_cast<int>(std::lround(w.num));
}
// A zero-filled text buffer of the size the row asks for (kept within 64 bytes), as the suites allocate it.
std::vector<char> Buffer(int size) { return std::vector<char>(static_cast<size_t>(std::clamp(size, 1, 64)) + 1, 0); }
double D(const Waarde& w) { return w.num; }

#define F0(name) {#name, [](const std::vector<Waarde>&) { return Uit{N(name())}; }}
#define F1(name) {#name, [](const std::vector<Waarde>& x) { return Uit{N(name(D(x[0])))}; }}
#define F1I(name) {#name, [](const std::vector<Waarde>& x) { return Uit{N(name(I(x[0])))}; }}
#define F2(name) {#name, [](const std::vector<Waarde>& x) { return Uit{N(name(D(x[0]), D(x[1])))}; }}
#define F3(name) {#name, [](const std::vector<Waarde>& x) { return Uit{N(name(D(x[0]), D(x[1]), D(x[2])))}; }}
#define F4(name) \
  {#name, [](const std::vector<Waarde>& x) { return Uit{N(name(D(x[0]), D(x[1]), D(x[2]), D(x[3])))}; }}
#define F5(name) \
  {#name, [](const std::vector<Waarde>& x) { return Uit{N(name(D(x[0]), D(x[1]), D(x[2]), D(x[3]), D(x[4])))}; }}
#define F7(name)                                                                                         \
  {#name, [](const std::vector<Waarde>& x) {                                                             \
     return Uit{N(name(D(x[0]), D(x[1]), D(x[2]), D(x[3]), D(x[4]), D(x[5]), D(x[6])))};                \
   }}
#define O3(name)                                                                \
  {#name, [](const std::vector<Waarde>& x) {                                    \
     double a = -1, b = -1, c = -1;                                             \
     name(D(x[0]), D(x[1]), D(x[2]), D(x[3]), D(x[4]), D(x[5]), D(x[6]), &a, &b, &c); \
     return Uit{N(a), N(b), N(c)};                                              \
   }}

const std::map<std::string, Fn>& Functies() {
  static const std::map<std::string, Fn> fns = {
      // section 2
      {"EN2_P11_NA_2_4_2_4_tabel_2_1N",
       [](const std::vector<Waarde>& x) {
         double a = -1, b = -1, c = -1;
         const int rc = EN2_P11_NA_2_4_2_4_tabel_2_1N(I(x[0]), &a, &b, &c);
         return Uit{N(a), N(b), N(c), N(rc)};
       }},
      {"EN2_P11_2_4_2_5_h2_gamma_c",
       [](const std::vector<Waarde>& x) { return Uit{N(EN2_P11_2_4_2_5_h2_gamma_c(I(x[0]), D(x[1])))}; }},
      F0(EN2_P11_2_4_2_5_h2_k_f),
      {"EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter",
       [](const std::vector<Waarde>& x) {
         return Uit{N(EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter(I(x[0]), D(x[1])))};
       }},
      {"EN2_P11_NA_2_4_2_2_h1",
       [](const std::vector<Waarde>& x) {
         double g = -1;
         EN2_P11_NA_2_4_2_2_h1(I(x[0]), &g);
         return Uit{N(g)};
       }},
      // section 3
      F1(EN2_P11_3_1_1_fctm), F1(EN2_P11_3_1_1_Ecm), F1(EN2_P11_3_1_1_fctk95), F1(EN2_P11_3_1_1_fctk05),
      {"EN2_P11_3_1_1_eps_c23",
       [](const std::vector<Waarde>& x) { return Uit{N(EN2_P11_3_1_1_eps_c23(D(x[0]), I(x[1])))}; }},
      {"EN2_P11_3_1_1_eps_cu23",
       [](const std::vector<Waarde>& x) { return Uit{N(EN2_P11_3_1_1_eps_cu23(D(x[0]), I(x[1])))}; }},
      F1I(EN2_P11_3_1_1_Poisson), F1I(EN2_P11_3_1_2_Rho_Sterkte), F1I(EN2_P11_3_1_2_h9_Bepaal_s),
      {"EN2_P11_Bijlage_B1_tbv_3_1_4_h4",
       [](const std::vector<Waarde>& x) {
         KpbetKruipRecord r;
         const double phi = EN2_P11_Bijlage_B1_tbv_3_1_4_h4(D(x[0]), D(x[1]), D(x[2]), D(x[3]), I(x[4]), D(x[5]), &r);
         return Uit{N(phi)};
       }},
      {"EN2_P11_Bijlage_B1_tbv_3_1_4_h4_record",
       [](const std::vector<Waarde>& x) {
         KpbetKruipRecord r;
         EN2_P11_Bijlage_B1_tbv_3_1_4_h4(D(x[0]), D(x[1]), D(x[2]), D(x[3]), I(x[4]), D(x[5]), &r);
         return Uit{N(r.t0_corr), N(r.fcm), N(r.phi_0), N(r.beta_c)};
       }},
      {"EN2_P11_3_1_4_h6_epscs",
       [](const std::vector<Waarde>& x) {
         KpbetKrimpRecord r;
         return Uit{N(EN2_P11_3_1_4_h6_epscs(D(x[0]), D(x[1]), D(x[2]), D(x[3]), I(x[4]), D(x[5]), &r))};
       }},
      F1(EN2_P11_3_2_7_Bepaal_eps_sud), F1(EN2_P11_3_3_6_Bepaal_eps_sud), F0(EN2_P11_3_3_6_h4_SM_voorspanstaal),
      F0(EN2_P11_3_2_7_Es), F0(EN2_P11_3_2_7_h3_SM_betonstaal),
      {"EN2_P11_3_3_2",
       [](const std::vector<Waarde>& x) { return Uit{N(EN2_P11_3_3_2(D(x[0]), I(x[1]), D(x[2]), D(x[3])))}; }},
      {"EN2_P11_NA_3_1_6",
       [](const std::vector<Waarde>&) {
         double a = -1, b = -1;
         const int rc = EN2_P11_NA_3_1_6(&a, &b);
         return Uit{N(a), N(b), N(rc)};
       }},
      {"EN2_P11_3_1_8_Bep_fctm_fl",
       [](const std::vector<Waarde>& x) {
         double a = -1, b = -1;
         EN2_P11_3_1_8_Bep_fctm_fl(D(x[0]), D(x[1]), &a, &b);
         return Uit{N(a), N(b)};
       }},
      {"EN2_P11_3_1_SetBetonKwaliteit",
       [](const std::vector<Waarde>& x) {
         std::vector<char> buf = Buffer(I(x[2]));
         const int rc = EN2_P11_3_1_SetBetonKwaliteit(D(x[0]), I(x[1]), std::min(I(x[2]), 64), buf.data());
         return Uit{T(buf.data()), N(rc)};
       }},
      {"EN2_Str2Betonkwaliteit",
       [](const std::vector<Waarde>& x) {
         double a = -1, b = -1;
         const int rc = EN2_Str2Betonkwaliteit(x[0].text.c_str(), &a, &b);
         return Uit{N(a), N(b), N(rc)};
       }},
      {"KPBET_Str2Betonkwaliteit",
       [](const std::vector<Waarde>& x) {
         double a = -1, b = -1;
         const int rc = KPBET_Str2Betonkwaliteit(x[0].text.c_str(), &a, &b);
         return Uit{N(a), N(b), N(rc)};
       }},
      // section 4 and EN 206
      {"EN_206_1_Tabel_F1_Bepaal_WCF_Cement",
       [](const std::vector<Waarde>& x) {
         double w = -1, c = -1;
         std::vector<char> buf = Buffer(I(x[1]));
         const int rc = EN_206_1_Tabel_F1_Bepaal_WCF_Cement(I(x[0]), &w, &c, buf.data(), std::min(I(x[1]), 64));
         return Uit{N(w), N(c), T(buf.data()), N(rc)};
       }},
      {"EN2_P11_4_4_1_2_table_4_5_N",
       [](const std::vector<Waarde>& x) { return Uit{N(EN2_P11_4_4_1_2_table_4_5_N(I(x[0]), I(x[1])))}; }},
      F0(EN2_P11_4_4_1_h4_2_Min), F1I(EN2_P11_NA_4_4_1_3_delta_c_dev_kwal), F0(EN2_P11_4_4_1_2_h9_min_sterkte),
      {"EN2_P11_NA_4_4_1_2",
       [](const std::vector<Waarde>&) {
         double a = -1, b = -1, c = -1;
         EN2_P11_NA_4_4_1_2(&a, &b, &c);
         return Uit{N(a), N(b), N(c)};
       }},
      F1I(EN2_P11_4_2_h3_milieu_oud2nieuw),
      // section 5
      F2(EN2_P11_5_3_1_h3_Is_Gedrongen),
      {"EN2_P11_5_10_3_h2",
       [](const std::vector<Waarde>& x) {
         double v = -1;
         EN2_P11_5_10_3_h2(D(x[0]), D(x[1]), &v);
         return Uit{N(v)};
       }},
      {"EN2_P11_5_10_3_h3",
       [](const std::vector<Waarde>& x) {
         double v = -1;
         EN2_P11_5_10_3_h3(D(x[0]), D(x[1]), D(x[2]), D(x[3]), &v);
         return Uit{N(v)};
       }},
      {"EN2_P11_5_10_6",
       [](const std::vector<Waarde>& x) {
         double v = -1;
         EN2_P11_5_10_6(D(x[0]), D(x[1]), D(x[2]), D(x[3]), D(x[4]), D(x[5]), D(x[6]), D(x[7]), D(x[8]), D(x[9]), &v);
         return Uit{N(v)};
       }},
      F0(EN2_P11_NA_5_2_h5_theta_0),
      {"EN2_P11_NA_5_5_k5_k6",
       [](const std::vector<Waarde>&) {
         double a = -1, b = -1;
         EN2_P11_NA_5_5_k5_k6(&a, &b);
         return Uit{N(a), N(b)};
       }},
      F1I(EN2_P11_NA_5_5_h4_herverdeling), F3(EN2_P11_5_8_2_h6),
      {"EN2_P11_NA_5_8_6",
       [](const std::vector<Waarde>&) {
         double g = -1;
         const int rc = EN2_P11_NA_5_8_6(&g);
         return Uit{N(g), N(rc)};
       }},
      F2(EN2_P11_5_8_8_2_frm_5_32_Meq), F2(EN2_P11_5_8_8_2_h2), F0(EN2_P11_NA_5_10_2_2_h5_k6),
      {"EN2_P11_5_10_2_1_frm5_41",
       [](const std::vector<Waarde>& x) {
         double v = -1;
         EN2_P11_5_10_2_1_frm5_41(D(x[0]), D(x[1]), &v);
         return Uit{N(v)};
       }},
      {"EN2_P11_NA_5_10_2_1_k",
       [](const std::vector<Waarde>&) {
         double a = -1, b = -1, c = -1;
         const int rc = EN2_P11_NA_5_10_2_1_k(&a, &b, &c);
         return Uit{N(a), N(b), N(c), N(rc)};
       }},
      F2(EN2_P11_5_10_3_h2_sigma_pm0_toegestaan),
      {"EN2_P11_5_10_3_h2_Pm0_toegestaan",
       [](const std::vector<Waarde>& x) {
         double v = -1;
         EN2_P11_5_10_3_h2_Pm0_toegestaan(D(x[0]), D(x[1]), D(x[2]), &v);
         return Uit{N(v)};
       }},
      {"EN2_P11_5_10_8_h3_Opm",
       [](const std::vector<Waarde>& x) {
         double a = -1, b = -1;
         EN2_P11_5_10_8_h3_Opm(I(x[0]), &a, &b);
         return Uit{N(a), N(b)};
       }},
      {"EN2_P11_5_10_8_h2",
       [](const std::vector<Waarde>&) {
         double a = -1;
         EN2_P11_5_10_8_h2(&a);
         return Uit{N(a)};
       }},
      {"EN2_P11_NA_5_10_9_Opm",
       [](const std::vector<Waarde>&) {
         double a = -1, b = -1;
         EN2_P11_NA_5_10_9_Opm(&a, &b);
         return Uit{N(a), N(b)};
       }},
      {"EN2_P11_5_10_8_h1",
       [](const std::vector<Waarde>& x) {
         double a = -1;
         EN2_P11_5_10_8_h1(D(x[0]), D(x[1]), &a);
         return Uit{N(a)};
       }},
      {"EN2_P11_5_10_8_h3",
       [](const std::vector<Waarde>& x) {
         double a = -1;
         EN2_P11_5_10_8_h3(D(x[0]), D(x[1]), &a);
         return Uit{N(a)};
       }},
      {"EN2_P11_5_10_9_h1",
       [](const std::vector<Waarde>& x) {
         double a = -1, b = -1;
         EN2_P11_5_10_9_h1(D(x[0]), D(x[1]), D(x[2]), &a, &b);
         return Uit{N(a), N(b)};
       }},
      {"EN2_P11_5_8_9_h4_factor_a",
       [](const std::vector<Waarde>& x) { return Uit{N(EN2_P11_5_8_9_h4_factor_a(I(x[0]), D(x[1]), D(x[2])))}; }},
      {"EN2_P11_5_8_8_2_h4_c",
       [](const std::vector<Waarde>&) {
         double a = -1, b = -1, c = -1;
         EN2_P11_5_8_8_2_h4_c(&a, &b, &c);
         return Uit{N(a), N(b), N(c)};
       }},
      F4(EN2_P11_5_8_7_3_frm_5_28),
      // section 6
      F0(EN2_P11_6_1_h2_Max_Spanning),
      {"EN2_P11_6_2",
       [](const std::vector<Waarde>& x) {
         double v = -1;
         EN2_P11_6_2(D(x[0]), D(x[1]), D(x[2]), &v);
         return Uit{N(v)};
       }},
      {"EN2_P11_6_2_b",
       [](const std::vector<Waarde>& x) {
         double v = -1;
         EN2_P11_6_2_b(D(x[0]), D(x[1]), D(x[2]), &v);
         return Uit{N(v)};
       }},
      F2(EN2_P11_6_2_2_theta), F2(NA2_P11_6_2_2_h1_frm_6_3N_vmin), F1(NA2_P11_6_2_2_h1_CRd_c),
      F1(EN2_P11_6_2_2_h1_k), F0(NA2_P11_6_2_2_h1_k1),
      {"EN2_P11_6_2_2_h1_rho_l",
       [](const std::vector<Waarde>& x) {
         return Uit{N(EN2_P11_6_2_2_h1_rho_l(D(x[0]), D(x[1]), D(x[2]), I(x[3]), D(x[4]), D(x[5])))};
       }},
      F4(EN2_P11_6_2_2_h1_sigma_cp), F2(EN2_P11_NA_6_2_3_sigma_cp), F1(EN2_P11_6_2_Bep_tau_s),
      {"EN2_P11_NA_6_2_3_frm_6_13_VRd_s",
       [](const std::vector<Waarde>& x) {
         return Uit{N(EN2_P11_NA_6_2_3_frm_6_13_VRd_s(D(x[0]), D(x[1]), D(x[2]), D(x[3]), D(x[4]), D(x[5])))};
       }},
      F7(EN2_P11_NA_6_2_3_frm_6_14_FRd_max), F7(EN2_P11_NA_6_2_3_frm_6_15_Asw_max),
      {"EN2_P11_6_2_2_h1_frm_6_2_a",
       [](const std::vector<Waarde>& x) {
         return Uit{N(EN2_P11_6_2_2_h1_frm_6_2_a(D(x[0]), D(x[1]), D(x[2]), D(x[3]), D(x[4]), D(x[5]), D(x[6]),
                                                 D(x[7]), D(x[8])))};
       }},
      F5(EN2_P11_6_2_2_h1_frm_6_2_b), F3(EN2_P11_NA_6_2_3_frm_6_11_alpha_cw),
      {"EN2_P11_6_2_5_Bepaal_c_en_mu",
       [](const std::vector<Waarde>& x) {
         double c = -1, m = -1;
         const int rc = EN2_P11_6_2_5_Bepaal_c_en_mu(I(x[0]), &c, &m);
         return Uit{N(c), N(m), N(rc)};
       }},
      {"EN2_P11_6_3_2_h1_u",
       [](const std::vector<Waarde>& x) {
         double u = -1;
         EN2_P11_6_3_2_h1_u(D(x[0]), D(x[1]), &u);
         return Uit{N(u)};
       }},
      // 6.4
      {"EN2_P11_11_6_4_1_h2_frm_11_6_50_vlRd_c",
       [](const std::vector<Waarde>& x) {
         double a = -1, b = -1, c = -1;
         EN2_P11_11_6_4_1_h2_frm_11_6_50_vlRd_c(D(x[0]), D(x[1]), D(x[2]), D(x[3]), D(x[4]), D(x[5]), D(x[6]),
                                                D(x[7]), &a, &b, &c);
         return Uit{N(a), N(b), N(c)};
       }},
      F1(EN2_P11_6_4_2_h1_eerste_u1), F2(EN2_P11_6_4_2_h1_eerste_u1_incl),
      {"NA2_P11_6_4_3_h6_BetaBovenGrens_fig_6_21N",
       [](const std::vector<Waarde>& x) {
         double b = -1;
         const int rc = NA2_P11_6_4_3_h6_BetaBovenGrens_fig_6_21N(I(x[0]), &b);
         return Uit{N(b), N(rc)};
       }},
      {"EN2_P11_6_4_3_h4_u1ster",
       [](const std::vector<Waarde>& x) {
         return Uit{N(EN2_P11_6_4_3_h4_u1ster(I(x[0]), I(x[1]), D(x[2]), D(x[3]), D(x[4])))};
       }},
      F2(EN2_P11_6_4_5_fywd_ef),
      {"EN2_P11_6_4_5_Asw_sr",
       [](const std::vector<Waarde>& x) {
         return Uit{N(EN2_P11_6_4_5_Asw_sr(D(x[0]), D(x[1]), D(x[2]), D(x[3]), D(x[4]), D(x[5])))};
       }},
      F1(EN2_P11_6_4_4_h1_k), F2(EN2_P11_6_4_5_v_Rd_s), F4(EN2_P11_6_4_5_u_out_ef), F4(EN2_P11_6_4_3_v_Ed),
      F3(EN2_P11_6_4_3_h3_frm_6_42_beta), F4(EN2_P11_6_4_3_h3_frm_6_43_beta), F5(EN2_P11_6_4_3_h3_frm_6_44_beta),
      F2(EN2_P11_6_4_3_h3_frm_6_46_beta), F1(EN2_P11_6_4_3_h3_T_6_1),
      F7(EN2_P11_6_4_5_v_Rd_cs_frm_6_52_ongereduceerd), F0(NA2_P11_6_4_5_h1_k_max),
      F2(EN2_P11_6_4_5_v_Rd_cs_frm_6_52_max),
      {"EN2_P11_6_4_5_v_Rd_cs_frm_6_52",
       [](const std::vector<Waarde>& x) {
         return Uit{N(EN2_P11_6_4_5_v_Rd_cs_frm_6_52(D(x[0]), D(x[1]), D(x[2]), D(x[3]), D(x[4]), D(x[5]), D(x[6]),
                                                     D(x[7])))};
       }},
      {"EN2_P11_6_4_5_v_Rd_s_frm_6_52_max",
       [](const std::vector<Waarde>& x) {
         double a = -1, b = -1, c = -1, d = -1;
         EN2_P11_6_4_5_v_Rd_s_frm_6_52_max(D(x[0]), D(x[1]), D(x[2]), D(x[3]), D(x[4]), D(x[5]), D(x[6]), &a, &b, &c,
                                           &d);
         return Uit{N(a), N(b), N(c), N(d)};
       }},
      F0(NA2_P11_6_4_5_h4_k),
      {"EN2_P11_6_4_2_BepRondeKolom_c1_c2",
       [](const std::vector<Waarde>& x) {
         double a = -1, b = -1;
         EN2_P11_6_4_2_BepRondeKolom_c1_c2(D(x[0]), &a, &b);
         return Uit{N(a), N(b)};
       }},
      F3(EN2_P11_6_4_2_h8_frm_6_33), F3(EN2_P11_6_4_2_h8_frm_6_34), F2(EN2_P11_6_4_2_h8_frm_6_35),
      F3(EN2_P11_6_4_2_h11_frm_6_36), F3(EN2_P11_6_4_2_h11_frm_6_37),
      O3(EN2_P11_6_4_4_h1_frm_6_47_vRd_c), O3(EN2_P11_6_4_4_h2_frm_6_50_vRd_c), F1I(NA2_P11_6_4_4_h1_k1),
      F2(EN2_P11_6_4_2_h8_Bep_l1), F2(EN2_P11_6_4_2_h8_Bep_l2), F2(EN2_P11_6_4_2_h9_IsControleKopEnPlaatNodig),
      F1(NA2_P11_6_4_3_frm_6_6N), F2(NA2_P11_6_4_5_h3_vRd_max),
      {"EN2_P11_6_4_5_h3_u0",
       [](const std::vector<Waarde>& x) {
         return Uit{N(EN2_P11_6_4_5_h3_u0(I(x[0]), I(x[1]), D(x[2]), D(x[3]), D(x[4])))};
       }},
      {"EN2_P11_6_4_2_VormRechthoek_Omtrek",
       [](const std::vector<Waarde>& x) {
         return Uit{N(EN2_P11_6_4_2_VormRechthoek_Omtrek(D(x[0]), D(x[1]), I(x[2]), D(x[3]), I(x[4]), D(x[5]), I(x[6]),
                                                         D(x[7])))};
       }},
      {"EN2_P11_6_4_2_VormRond_Omtrek",
       [](const std::vector<Waarde>& x) {
         return Uit{
             N(EN2_P11_6_4_2_VormRond_Omtrek(D(x[0]), I(x[1]), D(x[2]), I(x[3]), D(x[4]), I(x[5]), D(x[6])))};
       }},
      F5(EN2_P11_6_4_3_h3_frm_6_39_beta), F3(EN2_P11_6_4_3_h3_frm_6_41_W1), F3(EN2_P11_6_4_3_h3_frm_6_45_W1),
      {"EN2_P11_6_4_4_v_Rd_c",
       [](const std::vector<Waarde>& x) {
         return Uit{N(EN2_P11_6_4_4_v_Rd_c(I(x[0]), I(x[1]), D(x[2]), D(x[3]), D(x[4]), D(x[5]), D(x[6]), D(x[7]),
                                           D(x[8]), D(x[9]), D(x[10]), D(x[11]), D(x[12])))};
       }},
      {"EN2_P11_6_4_2_r_out",
       [](const std::vector<Waarde>& x) {
         return Uit{N(EN2_P11_6_4_2_r_out(I(x[0]), I(x[1]), I(x[2]), D(x[3]), D(x[4]), D(x[5]), D(x[6]), D(x[7]),
                                          D(x[8])))};
       }},
      {"EN2_P11_6_4_2_OmtrekEnOppervlakPonsControleDoorsnede",
       [](const std::vector<Waarde>& x) {
         double u = -1, a = -1;
         EN2_P11_6_4_2_OmtrekEnOppervlakPonsControleDoorsnede(I(x[0]), I(x[1]), I(x[2]), I(x[3]), I(x[4]), D(x[5]),
                                                              D(x[6]), D(x[7]), D(x[8]), D(x[9]), D(x[10]), &u, &a);
         return Uit{N(u), N(a)};
       }},
      {"EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRechthoekig",
       [](const std::vector<Waarde>& x) {
         return Uit{N(EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRechthoekig(I(x[0]), D(x[1]), D(x[2]),
                                                                                    D(x[3]), D(x[4]), D(x[5])))};
       }},
      {"EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRond",
       [](const std::vector<Waarde>& x) {
         return Uit{N(EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRond(I(x[0]), D(x[1]), D(x[2]), D(x[3]),
                                                                              D(x[4])))};
       }},
      // 6.7, 6.8
      {"EN2_P11_6_7_h2_b2d2",
       [](const std::vector<Waarde>& x) {
         double a = -1, b = -1;
         EN2_P11_6_7_h2_b2d2(D(x[0]), D(x[1]), D(x[2]), D(x[3]), D(x[4]), &a, &b);
         return Uit{N(a), N(b)};
       }},
      F5(EN2_P11_6_7_h2_kb), F2(EN2_P11_6_8_2_h2),
      {"EN2_P11_6_8_2_t6_2",
       [](const std::vector<Waarde>& x) { return Uit{N(EN2_P11_6_8_2_t6_2(I(x[0]), I(x[1]), D(x[2])))}; }},
      // section 7
      F3(EN2_P11_7_3_2_ksi1), F2(EN2_P11_7_3_4_alpha_e), F2(EN2_P11_7_3_4_h1), F0(EN2_P11_7_3_4_k3),
      F0(EN2_P11_7_3_4_k4), F1I(EN2_P11_7_3_4_kt), F1I(EN2_P11_7_4_3_h3_formule_7_19_beta),
      {"EN2_P11_7_4_3_h3_formule_7_18",
       [](const std::vector<Waarde>& x) {
         double a = -1;
         EN2_P11_7_4_3_h3_formule_7_18(D(x[0]), D(x[1]), D(x[2]), &a);
         return Uit{N(a)};
       }},
      {"EN2_P11_7_4_3_h3_formule_7_19",
       [](const std::vector<Waarde>& x) {
         double z = -1;
         EN2_P11_7_4_3_h3_formule_7_19(D(x[0]), D(x[1]), D(x[2]), &z);
         return Uit{N(z)};
       }},
      {"EN2_P11_7_3_2_h_cef",
       [](const std::vector<Waarde>& x) {
         return Uit{N(EN2_P11_7_3_2_h_cef(D(x[0]), D(x[1]), D(x[2]), I(x[3]), I(x[4])))};
       }},
      F3(EN2_P11_7_3_2_Bepaal_k1),
      {"EN2_P11_7_3_2_Bepaal_k",
       [](const std::vector<Waarde>& x) { return Uit{N(EN2_P11_7_3_2_Bepaal_k(D(x[0]), I(x[1]), D(x[2])))}; }},
      {"EN2_P11_7_3_3_table_7_2_N",
       [](const std::vector<Waarde>& x) {
         bool binnen = true;
         const double d = EN2_P11_7_3_3_table_7_2_N(D(x[0]), D(x[1]), &binnen);
         return Uit{N(binnen ? 1 : 0), N(d)};
       }},
      F2(EN2_P11_7_3_3b_table_7_2_N),
      {"EN2_P11_7_3_4_eps_sm_Min_eps_cm",
       [](const std::vector<Waarde>& x) {
         double a = -1, b = -1;
         const double r = EN2_P11_7_3_4_eps_sm_Min_eps_cm(D(x[0]), D(x[1]), D(x[2]), D(x[3]), D(x[4]), D(x[5]), &a, &b);
         return Uit{N(a), N(b), N(r)};
       }},
      // section 8
      {"EN2_P11_NA_8_2_h2",
       [](const std::vector<Waarde>& x) {
         double s = -1;
         EN2_P11_NA_8_2_h2(D(x[0]), D(x[1]), &s);
         return Uit{N(s)};
       }},
      F1I(EN2_P11_8_10_2_2_alpha2), F1I(EN2_P11_8_10_2_2_eta_p1),
      F1I(EN2_P11_8_10_2_3_eta_p2), F0(EN2_P11_8_9_1_h1_diameterVerhouding), F3(EN2_P11_8_4_2_Fig8_2),
      {"EN2_P11_8_9_1_h2_frm_8_14",
       [](const std::vector<Waarde>& x) { return Uit{N(EN2_P11_8_9_1_h2_frm_8_14(D(x[0]), I(x[1]), I(x[2])))}; }},
      {"EN2_P11_8_4_1_lb",
       [](const std::vector<Waarde>& x) {
         return Uit{N(EN2_P11_8_4_1_lb(I(x[0]), I(x[1]), D(x[2]), D(x[3]), D(x[4]), D(x[5])))};
       }},
      {"EN2_P11_8_3_table_8_1N",
       [](const std::vector<Waarde>& x) {
         return Uit{N(EN2_P11_8_3_table_8_1N(static_cast<float>(D(x[0]))))};
       }},
      F1(EN2_P11_8_4_1_fig_8_1),
      // section 9
      {"EN2_P11_NA_9_2_1_h1",
       [](const std::vector<Waarde>& x) {
         double h = -1, b = -1;
         int e = -1;
         EN2_P11_NA_9_2_1_h1(D(x[0]), I(x[1]), D(x[2]), &h, &b, &e);
         return Uit{N(h), N(b), N(e)};
       }},
      {"EN2_P11_NA_9_2_1_1_h3",
       [](const std::vector<Waarde>& x) {
         double a = -1, b = -1;
         EN2_P11_NA_9_2_1_1_h3(D(x[0]), &a, &b);
         return Uit{N(a), N(b)};
       }},
      {"EN2_P11_NA_9_5_2_h3",
       [](const std::vector<Waarde>& x) {
         double a = -1, b = -1;
         EN2_P11_NA_9_5_2_h3(D(x[0]), &a, &b);
         return Uit{N(a), N(b)};
       }},
      {"EN2_P11_NA_9_6_2_h1_Note2",
       [](const std::vector<Waarde>& x) {
         double a = -1, b = -1;
         EN2_P11_NA_9_6_2_h1_Note2(D(x[0]), &a, &b);
         return Uit{N(a), N(b)};
       }},
      F0(EN2_P11_NA_9_2_1_2_h1),
      {"EN2_P11_9_2_1_3",
       [](const std::vector<Waarde>& x) {
         double p = -1;
         const int rc = EN2_P11_9_2_1_3(I(x[0]), D(x[1]), D(x[2]), D(x[3]), I(x[4]), D(x[5]), D(x[6]), D(x[7]), D(x[8]),
                                        D(x[9]), &p, I(x[10]));
         return Uit{N(p), N(rc)};
       }},
      F4(EN2_P11_9_2_2_h5_frm_9_4), F4(EN2_P11_9_2_2_h5_frm_9_4_reverse), F2(EN2_P11_NA_9_2_2_h5_frm_9_5N),
      {"EN2_P11_NA_9_2_2_h6",
       [](const std::vector<Waarde>& x) { return Uit{N(EN2_P11_NA_9_2_2_h6(D(x[0]), I(x[1]), D(x[2])))}; }},
      F2(EN2_P11_NA_9_2_2_h7), F3(EN2_P11_NA_9_2_2_h8), F0(EN2_P11_NA_9_2_2_h9), F0(EN2_P11_NA_9_2_1_1_h5),
      F0(EN2_P11_NA_9_3_1_1_h5), F0(EN2_P11_NA_9_3_1_1_h6),
      {"EN2_P11_NA_9_6_2_h1_Note1",
       [](const std::vector<Waarde>& x) {
         double a = -1;
         EN2_P11_NA_9_6_2_h1_Note1(D(x[0]), &a);
         return Uit{N(a)};
       }},
      {"EN2_P11_9_3_2_h1",
       [](const std::vector<Waarde>& x) {
         double h = -1;
         int e = -1;
         EN2_P11_9_3_2_h1(I(x[0]) != 0, D(x[1]), &h, &e);
         return Uit{N(h), N(e)};
       }},
      F1(EN2_P11_9_3_2_h5),
      {"EN2_P11_NA_9_3_1_2_h3",
       [](const std::vector<Waarde>& x) {
         int b = -1;
         EN2_P11_NA_9_3_1_2_h3(I(x[0]), &b);
         return Uit{N(b)};
       }},
      {"EN2_P11_NA_9_4_h1",
       [](const std::vector<Waarde>& x) {
         double h = -1;
         int e = -1;
         EN2_P11_NA_9_4_h1(D(x[0]), D(x[1]), &h, &e);
         return Uit{N(h), N(e)};
       }},
      F0(EN2_P11_9_5_2_h4),
      {"EN2_P11_9_8_5_h3",
       [](const std::vector<Waarde>& x) {
         double a = -1, p = -1;
         int n = -1;
         EN2_P11_9_8_5_h3(D(x[0]), D(x[1]), D(x[2]), &a, &p, &n);
         return Uit{N(a), N(p), N(n)};
       }},
      {"EN2_P11_9_8_5_h4",
       [](const std::vector<Waarde>& x) { return Uit{N(EN2_P11_9_8_5_h4(I(x[0]), I(x[1])))}; }},
      F0(EN2_P11_9_5_1_h1), F0(EN2_P11_NA_9_5_2_h1), F3(EN2_P11_NA_9_5_2_h2), F0(EN2_P11_NA_9_5_1_h2),
      {"EN2_P11_9_5_3_h2",
       [](const std::vector<Waarde>& x) { return Uit{N(EN2_P11_9_5_3_h2(D(x[0]), I(x[1])))}; }},
      {"EN2_P11_NA_9_5_3_h3",
       [](const std::vector<Waarde>& x) { return Uit{N(EN2_P11_NA_9_5_3_h3(D(x[0]), D(x[1]), I(x[2])))}; }},
      {"EN2_P11_9_5_3_h6", [](const std::vector<Waarde>& x) { return Uit{N(EN2_P11_9_5_3_h6(I(x[0]) != 0))}; }},
      F3(EN2_P11_9_4_3_St_Max), F1(EN2_P11_9_4_3_Sr_Max), F2(EN2_P11_9_4_3_Afstand_kd), F5(EN2_P11_9_4_3_Asw_min),
      F0(EN2_P11_NA_9_6_1_h3), F0(EN2_P11_NA_9_6_1_h2d), F1(EN2_P11_NA_9_6_1_h2f), F1(EN2_P11_9_6_2_h3),
      F0(EN2_P11_9_6_1_h1), F1(EN2_P11_9_3_1_1_h3), F1(EN2_P11_NA_9_3_1_1_h3),
      {"EN2_P11_9_Max_hoh",
       [](const std::vector<Waarde>& x) {
         return Uit{N(EN2_P11_9_Max_hoh(I(x[0]), D(x[1]), D(x[2]), D(x[3]), I(x[4])))};
       }},
      {"EN2_P11_NA_9_6_3_h2",
       [](const std::vector<Waarde>& x) {
         double a = -1;
         EN2_P11_NA_9_6_3_h2(D(x[0]), D(x[1]), &a);
         return Uit{N(a)};
       }},
      {"EN2_P11_NA_9_Minimale_Afmetingen",
       [](const std::vector<Waarde>& x) {
         double h = -1, b = -1;
         int e = -1;
         const int rc = EN2_P11_NA_9_Minimale_Afmetingen(D(x[0]), D(x[1]), D(x[2]), I(x[3]), I(x[4]), D(x[5]), &h, &b, &e);
         return Uit{N(h), N(b), N(e), N(rc)};
       }},
      // section 12 and annexes
      {"EN2_P11_12_3_h1",
       [](const std::vector<Waarde>&) {
         double a = -1, b = -1;
         EN2_P11_12_3_h1(&a, &b);
         return Uit{N(a), N(b)};
       }},
      F2(EN2_P11_12_3_h2), F4(EN2_P11_12_6_1_h3),
      {"EN2_P11_12_6_5_h1",
       [](const std::vector<Waarde>& x) {
         double l0 = -1;
         const double l = EN2_P11_12_6_5_h1(I(x[0]), D(x[1]), D(x[2]), D(x[3]), D(x[4]), &l0);
         return Uit{N(l0), N(l)};
       }},
      {"EN2_P11_12_6_5_1_h1_Table_12_1",
       [](const std::vector<Waarde>& x) {
         return Uit{N(EN2_P11_12_6_5_1_h1_Table_12_1(I(x[0]), D(x[1]), D(x[2])))};
       }},
      {"EN2_P11_12_6_5_h4", [](const std::vector<Waarde>& x) { return Uit{N(EN2_P11_12_6_5_h4(I(x[0]), I(x[1])))}; }},
      {"EN2_P11_12_6_5_h5",
       [](const std::vector<Waarde>& x) {
         double m = -1;
         const int rc = EN2_P11_12_6_5_h5(I(x[0]), D(x[1]), &m);
         return Uit{N(m), N(rc)};
       }},
      F1I(EN2_P11_12_9_1_h1), F1I(EN2_P11_Bijlage_B1_Bepaal_alpha), F1I(EN2_P11_Bijlage_B1_Bepaal_alpha_ds1),
      F1I(EN2_P11_Bijlage_B1_Bepaal_alpha_ds2),
      {"EN2_P11_Bijlage_C_C1_GrenzenBetonstaal",
       [](const std::vector<Waarde>&) {
         double a = -1, b = -1, c = -1;
         EN2_P11_Bijlage_C_C1_GrenzenBetonstaal(&a, &b, &c);
         return Uit{N(a), N(b), N(c)};
       }},
      {"EN2_P11_Bijlage_C_Table_C1",
       [](const std::vector<Waarde>& x) {
         double fyk = -1, ftk = -1, eps = -1, k = -1;
         std::vector<char> buf = Buffer(I(x[2]));
         const int rc = EN2_P11_Bijlage_C_Table_C1(I(x[0]), D(x[1]), &fyk, &ftk, &eps, &k, buf.data(),
                                                   std::min(I(x[2]), 64));
         return Uit{N(fyk), N(ftk), N(eps), N(k), T(buf.data()), N(rc)};
       }},
      F1(EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse), F0(EN2_P11_Bijlage_E_IsVanToepassing),
      // miscellany
      {"KPBET_Bepaal_SM_Beton",
       [](const std::vector<Waarde>& x) { return Uit{N(KPBET_Bepaal_SM_Beton(I(x[0]), I(x[1])))}; }},
      F2(KPBET_Bep_tau_s), F3(KPBET_BepaalTangentieleAfstandPonswapening),
      {"KPBET_Bepaling_Alpha_cc_en_ct",
       [](const std::vector<Waarde>& x) {
         double a = -1, b = -1;
         KPBET_Bepaling_Alpha_cc_en_ct(I(x[0]), I(x[1]), &a, &b);
         return Uit{N(a), N(b)};
       }},
      {"KPBET_BepaalVerhoudingsgetalPonsOmtrek",
       [](const std::vector<Waarde>& x) {
         double b = -1;
         const int rc = KPBET_BepaalVerhoudingsgetalPonsOmtrek(I(x[0]), &b);
         return Uit{N(b), N(rc)};
       }},
      {"KPBET_BepaalStraalUiterstePerimeterPonsWapening",
       [](const std::vector<Waarde>& x) {
         double kd = -1;
         const double r = KPBET_BepaalStraalUiterstePerimeterPonsWapening(D(x[0]), D(x[1]), D(x[2]), &kd);
         return Uit{N(kd), N(r)};
       }},
      F1(KPBET_BepaalRadialeAfstandPonswapening),
      {"KPBET_BepaalMinimumOppervlakPonsWapening",
       [](const std::vector<Waarde>& x) {
         double a = -1, d = -1;
         const int rc = KPBET_BepaalMinimumOppervlakPonsWapening(D(x[0]), D(x[1]), D(x[2]), D(x[3]), D(x[4]), &a, &d);
         return Uit{N(a), N(d), N(rc)};
       }},
      F1I(KPBET_FactorToevalligeInklemming), F5(KPBET_IntPol),
      {"KPBET_Bepaal_Elasticiteitsmodulus_Beton",
       [](const std::vector<Waarde>& x) {
         double e = -1;
         const int rc = KPBET_Bepaal_Elasticiteitsmodulus_Beton(D(x[0]), &e);
         return Uit{N(e), N(rc)};
       }},
      {"KPBET_Bepaal_SE_diagrammen",
       [](const std::vector<Waarde>& x) {
         int a = -9, b = -9;
         KPBET_Bepaal_SE_diagrammen(I(x[0]), &a, &b);
         return Uit{N(a), N(b)};
       }},
      {"KPBET_bepaal_min_diameter",
       [](const std::vector<Waarde>& x) {
         double d = -1;
         const int rc = KPBET_bepaal_min_diameter(I(x[0]), I(x[1]), I(x[2]), D(x[3]), &d);
         return Uit{N(d), N(rc)};
       }},
      {"KPBET_bepaal_aanhechting",
       [](const std::vector<Waarde>& x) {
         int a = -1;
         const int rc = KPBET_bepaal_aanhechting(D(x[0]), D(x[1]), D(x[2]), &a);
         return Uit{N(a), N(rc)};
       }},
      {"KPBET_Bepaal_Relaxatie_Verlies",
       [](const std::vector<Waarde>& x) {
         return Uit{N(KPBET_Bepaal_Relaxatie_Verlies(D(x[0]), I(x[1]), D(x[2]), D(x[3])))};
       }},
      F0(KPBET_MinimumWapeningScheurenInstelbaar), F0(KPBET_BepaalMinimumBeugelDiameter),
      {"KPBET_Bepaal_Scheurtype",
       [](const std::vector<Waarde>&) {
         int t = -1;
         const int rc = KPBET_Bepaal_Scheurtype(&t);
         return Uit{N(t), N(rc)};
       }},
      {"KPBET_Bepaal_Staaf_Gegevens_Voorspanstaal",
       [](const std::vector<Waarde>& x) {
         int soort = -1, type = -1;
         double a = -1;
         const int rc = KPBET_Bepaal_Staaf_Gegevens_Voorspanstaal(D(x[0]), &soort, &type, &a);
         return Uit{N(soort), N(type), N(a), N(rc)};
       }},
      {"KPBET_Is_Gedrongen_Ligger",
       [](const std::vector<Waarde>& x) { return Uit{N(KPBET_Is_Gedrongen_Ligger(I(x[0]), D(x[1]), D(x[2])))}; }},
      {"KPBET_BetonStaalOmschrijving",
       [](const std::vector<Waarde>& x) {
         std::vector<char> buf = Buffer(I(x[2]));
         const int rc = KPBET_BetonStaalOmschrijving(I(x[0]), I(x[1]), buf.data(), std::min(I(x[2]), 64));
         return Uit{T(buf.data()), N(rc)};
       }},
      F1I(KPBET_convert_type_konstruktiedeel_vbc), F1I(KPBET_Get_MNK_Type_via_CombType),
      F1I(KPBET_GetLaagTellerFromLaagNr), F1I(KPBET_GetWapPosFromLaagNr), F1I(KPBET_GetWapZijdeFromLaagNr),
      F1I(KPBET_Kolwap_BevatNormVoegberekening),
      // bored piles
      {"EN1536_7_1_5", [](const std::vector<Waarde>& x) { return Uit{N(EN1536_7_1_5(I(x[0]), I(x[1])))}; }},
      {"KPBET_IsOngewapendToegestaanBijBoorpaal",
       [](const std::vector<Waarde>& x) {
         const double aben = D(x[3]);
         return Uit{N(KPBET_IsOngewapendToegestaanBijBoorpaal(D(x[0]), D(x[1]), D(x[2]), &aben, I(x[4])))};
       }},
      {"KPBET_BepaalMinimaleWapeningBoorpaalOfOngewapend",
       [](const std::vector<Waarde>& x) {
         const double aben = D(x[4]);
         int t = -1, n = -1;
         double a = -1, p = -1;
         KPBET_BepaalMinimaleWapeningBoorpaalOfOngewapend(D(x[0]), D(x[1]), D(x[2]), D(x[3]), &aben, I(x[5]), &t, &a,
                                                          &p, &n);
         return Uit{N(t), N(a), N(p), N(n)};
       }},
      {"KPBET_BepaalMinimaleWapeningBoorpaal",
       [](const std::vector<Waarde>& x) {
         int n = -1;
         double a = -1, p = -1;
         KPBET_BepaalMinimaleWapeningBoorpaal(D(x[0]), D(x[1]), &a, &p, &n);
         return Uit{N(a), N(p), N(n)};
       }},
      F0(KPBET_BepaalMinimaleLengteKopWapeningBoorpaal),
      // 10.9 and section 11
      F0(EN2_P11_NA_10_9_8_h3),
      {"EN2_P11_NA_10_9_8_h4",
       [](const std::vector<Waarde>& x) {
         double t = 1.0;  // the incoming value stays for a wall cast in situ
         EN2_P11_NA_10_9_8_h4(I(x[0]), &t);
         return Uit{N(t)};
       }},
      {"EN2_P11_NA_NL_10_9_4_3_h8_voegdikte",
       [](const std::vector<Waarde>& x) { return Uit{N(EN2_P11_NA_NL_10_9_4_3_h8_voegdikte(I(x[0]), D(x[1])))}; }},
      {"EN2_P11_NA_NL_10_9_4_3_h8_k1",
       [](const std::vector<Waarde>& x) { return Uit{N(EN2_P11_NA_NL_10_9_4_3_h8_k1(I(x[0]), D(x[1])))}; }},
      F1(EN2_P11_NA_NL_10_9_4_3_h8_f_md), F0(EN2_P11_NA_NL_10_9_4_3_h8_k5), F3(EN2_P11_NA_NL_10_9_4_3_h8_k3),
      F3(EN2_P11_NA_NL_10_9_4_3_h8_k4), F3(EN2_P11_NA_NL_10_9_4_3_h8_f_vd),
      {"NA2_P11_11_3_5",
       [](const std::vector<Waarde>&) {
         double a = -1, b = -1;
         const int rc = NA2_P11_11_3_5(&a, &b);
         return Uit{N(a), N(b), N(rc)};
       }},
      F0(NA2_P11_11_6_1_h1_k1), F1(NA2_P11_11_6_1_h1_ClRd_c), F2(NA2_P11_11_6_1_h1_vmin),
      F1(NA2_P11_11_6_2_h1_frm_11_6_6N), F0(NA2_P11_11_6_4_1_h1_k2),
      {"EN2_P11_11_6_4_1_h1_frm_11_6_47_vlRd_c",
       [](const std::vector<Waarde>& x) {
         double a = -1, b = -1, c = -1;
         EN2_P11_11_6_4_1_h1_frm_11_6_47_vlRd_c(D(x[0]), D(x[1]), D(x[2]), D(x[3]), D(x[4]), D(x[5]), D(x[6]), D(x[7]),
                                                &a, &b, &c);
         return Uit{N(a), N(b), N(c)};
       }},
      {"EN2_P11_11_3_1_Elcm",
       [](const std::vector<Waarde>& x) { return Uit{N(EN2_P11_11_3_1_Elcm(D(x[0]), D(x[1]), I(x[2])))}; }},
      {"EN2_P11_11_3_1_flctm",
       [](const std::vector<Waarde>& x) { return Uit{N(EN2_P11_11_3_1_flctm(D(x[0]), D(x[1]), I(x[2])))}; }},
      {"EN2_P11_11_3_1_flctk05",
       [](const std::vector<Waarde>& x) { return Uit{N(EN2_P11_11_3_1_flctk05(D(x[0]), D(x[1]), I(x[2])))}; }},
      {"EN2_P11_11_3_1_flctk95",
       [](const std::vector<Waarde>& x) { return Uit{N(EN2_P11_11_3_1_flctk95(D(x[0]), D(x[1]), I(x[2])))}; }},
      // bars
      {"KPBET_add_wapcomb2WapComb",
       [](const std::vector<Waarde>& x) {
         WapComb a, b, som, verwacht;
         KPBET_wapstr2WapComb(x[0].text.c_str(), 2, 1000.0, 0.0, &a);
         KPBET_wapstr2WapComb(x[1].text.c_str(), 2, 1000.0, 0.0, &b);
         KPBET_add_wapcomb2WapComb(&a, &b, 1000.0, &som);
         KPBET_wapstr2WapComb(x[2].text.c_str(), 2, 1000.0, 0.0, &verwacht);
         return Uit{N(KPBET_IsWapCombGelijk(&som, &verwacht))};
       }},
      {"KPBET_wap_bundel",
       [](const std::vector<Waarde>& x) {
         WapComb c1, c2;
         KPBET_wapstr2WapComb(x[2].text.c_str(), 2, D(x[0]), 0.0, &c2);
         KPBET_wapstr2WapComb(x[1].text.c_str(), 2, D(x[0]), 0.0, &c1);
         int res = -1;
         KPBET_wap_bundel(&c1, &c2, 0, 0, I(x[3]), 0, 0, I(x[4]), D(x[0]), 8.0, 20.0, 50.0, 50.0, &res);
         return Uit{N(c1.groep[0].bundel), N(c1.groep[0].bundelSoort), N(c1.groep[1].bundel),
                    N(c1.groep[1].bundelSoort), N(res)};
       }},
      {"KPBET_BepaalFictieveKenmiddellijnBijBundels",
       [](const std::vector<Waarde>& x) {
         return Uit{N(KPBET_BepaalFictieveKenmiddellijnBijBundels(D(x[0]), I(x[1]), I(x[2])))};
       }},
      {"KPBET_str2diam",
       [](const std::vector<Waarde>& x) {
         static WapCombDiam groepen[10];  // one array for all calls, as the bar-string suite passes it
         double opp = -1, hoh = -1;
         const int rc = KPBET_str2diam(x[0].text.c_str(), I(x[1]), 200.0, groepen, 10, 0.0, &opp, &hoh);
         Uit u{N(rc), N(opp), N(hoh)};
         for (const WapCombDiam& g : groepen) {
           u.push_back(N(g.aantal));
           u.push_back(N(g.diam));
           u.push_back(N(g.bundel));
           u.push_back(N(g.bundelSoort));
         }
         return u;
       }},
      {"EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters",
       [](const std::vector<Waarde>& x) {
         const double d[3] = {D(x[0]), D(x[1]), D(x[2])};
         return Uit{N(EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters(d, I(x[3]), I(x[4])))};
       }},
      // steels
      F1(EN2_P11_IsHogeSterkteBeton), F0(KPBET_Bepaal_Emodulus_BetonStaal), F1(KPBET_IsGeribd),
      {"KPBET_BepStaalSoort",
       [](const std::vector<Waarde>& x) { return Uit{N(KPBET_BepStaalSoort(D(x[0]), I(x[1])))}; }},
      {"KPBET_Bepaal_Staaf_Oppervlak",
       [](const std::vector<Waarde>& x) {
         return Uit{N(KPBET_Bepaal_Staaf_Oppervlak(D(x[0]), I(x[1]), I(x[2]), D(x[3])))};
       }},
      F1(KPBET_BepWapStaafTypeUitKwaliteit),
      {"KPBET_BepaalWapStaafType_Uit_TypenaamEnIndented",
       [](const std::vector<Waarde>& x) {
         return Uit{N(KPBET_BepaalWapStaafType_Uit_TypenaamEnIndented(x[0].text.c_str(), x[1].text.c_str(), I(x[2])))};
       }},
      F1I(KPBET_IsEigenBetonStaal),
      // utilities
      F1(KPBET_WapOpp),
      {"KPBET_Opp", [](const std::vector<Waarde>& x) { return Uit{N(KPBET_Opp(I(x[0]), D(x[1]), D(x[2])))}; }},
      {"KPBET_Trgh", [](const std::vector<Waarde>& x) { return Uit{N(KPBET_Trgh(I(x[0]), D(x[1]), D(x[2])))}; }},
      {"KPBET_Forceer_Momentrichting",
       [](const std::vector<Waarde>& x) { return Uit{N(KPBET_Forceer_Momentrichting(D(x[0]), I(x[1])))}; }},
      F1I(KPBET_GetDefaultTheta), F1(KPBET_BepBuigrichting), F1(KPBET_IsGeheelAantal),
      F1I(KPBET_CountBetonStaalOmschrijvingen),
      {"KPBET_ControleerTypeWapeningsstaal",
       [](const std::vector<Waarde>& x) { return Uit{N(KPBET_ControleerTypeWapeningsstaal(I(x[0]), I(x[1])))}; }},
      F5(KPBET_FindEps), F1I(KPBET_ConvertDwkError2BetonMelding),
      // fire design (EN 1992-1-2)
      F0(KPBET_Bep_TempGrens_Isotherm_Methode), F1(KPBET_Bep_Min_Wanddikte_Bij_Brand), F0(EN2_P12_Bijlage_B_1),
      F1(EN2_P12_Bijlage_B1_1_Tabel_B1_a), F1(EN2_P12_NA_6_1),
      {"EN2_P12_NA_6_4_2_1_h3",
       [](const std::vector<Waarde>& x) { return Uit{N(EN2_P12_NA_6_4_2_1_h3(I(x[0]), D(x[1])))}; }},
      {"EN2_P12_NA_6_4_2_2_h2",
       [](const std::vector<Waarde>& x) {
         return Uit{N(EN2_P12_NA_6_4_2_2_h2(I(x[0]), D(x[1]), D(x[2]), I(x[3]), I(x[4])))};
       }},
      {"EN2_P12_NA_2_3_Gamma_M_fi",
       [](const std::vector<Waarde>&) {
         double t = -1, m = -1;
         EN2_P12_NA_2_3_Gamma_M_fi(&t, &m);
         return Uit{N(t), N(m)};
       }},
      {"EN2_P12_3_2_3_Tabel_3_2a",
       [](const std::vector<Waarde>& x) { return Uit{N(EN2_P12_3_2_3_Tabel_3_2a(D(x[0]), I(x[1])))}; }},
      F1(EN2_P12_3_2_3_Tabel_3_2b), F1(EN2_P12_4_2_4_3_ks_Compression_Class_N),
      F1(EN2_P12_4_2_4_3_ks_Compression_Class_X),
      F2(EN2_P12_Bijlage_A_2_Bepaal_theta), F2(EN2_P12_Bijlage_A_16_19_Bepaal_theta),
      {"EN2_P12_Bijlage_A_Bepaal_a",
       [](const std::vector<Waarde>& x) {
         return Uit{N(EN2_P12_Bijlage_A_Bepaal_a(I(x[0]), I(x[1]), D(x[2]), D(x[3]), D(x[4])))};
       }},
      {"KPBET_Bep_a_schil_Brand",
       [](const std::vector<Waarde>& x) {
         return Uit{N(KPBET_Bep_a_schil_Brand(I(x[0]), I(x[1]), D(x[2]), D(x[3]), D(x[4]), D(x[5])))};
       }},
      {"EN2_P12_4_2_4_3_ks",
       [](const std::vector<Waarde>& x) {
         return Uit{N(EN2_P12_4_2_4_3_ks(D(x[0]), I(x[1]), I(x[2]), I(x[3])))};
       }},
  };
  return fns;
}

// Rows the library answers differently on purpose ("function:inputs" as in the table, "@norm" for one norm
// only) and the reason: the concrete rows of the program's deviation table, which the built-in suite reads too.
const std::map<std::string, std::string>& Afwijkingen() {
  static const std::map<std::string, std::string> a = [] {
    std::map<std::string, std::string> m;
    std::ifstream in(KPLMT_DEVIATIONS_FILE);
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      const std::vector<std::string> c = Split(line, '\t');
      if (c.size() != 5 || c[0] != "KPBET") continue;
      m[c[1] + ":" + c[3] + (c[2] == "*" ? "" : "@" + c[2])] = c[4];
    }
    return m;
  }();
  return a;
}

struct Telling {
  int pass = 0, fail = 0, afwijking = 0, nietGebouwd = 0;
};

// Functions of the tables that the library does not offer (see the architecture notes).
const std::set<std::string>& NietGebouwd() {
  static const std::set<std::string> n = {
      "EN2_P11_NA_NL_10_9_4_3_h8_k2",  // the formula of the Dutch annex for k2 is not known to the library
  };
  return n;
}

void Draai(const std::string& file) {
  std::map<int, Telling> perNorm;
  for (const Rij& r : LaadRijen(file)) {
    SCOPED_TRACE(r.Naam());
    const auto it = Functies().find(r.function);
    if (it == Functies().end()) {
      ++perNorm[r.norm].nietGebouwd;
      EXPECT_TRUE(NietGebouwd().count(r.function)) << "no call for " << r.function;
      continue;
    }
    KPBET_SetNorm(r.norm);
    const Uit got = it->second(r.in);
    KPBET_SetNorm(kpbet::NORM_EC_NL);
    const std::string sleutel = r.function + ":" + r.invoer;
    bool ok = got.size() >= r.out.size();
    std::string verschil;
    for (size_t i = 0; ok && i < r.out.size(); ++i) {
      const Waarde& e = r.out[i];
      if (e.skip) continue;
      bool same;
      if (e.isText) {
        same = got[i].isText && got[i].text == e.text;
      } else if (e.exact) {
        same = got[i].num == e.num;
      } else {
        same = GelijkRel(got[i].num, e.num, r.tol);
      }
      if (!same) {
        ok = false;
        verschil = "output " + std::to_string(i) + ": got " + (got[i].isText ? got[i].text : std::to_string(got[i].num)) +
                   ", expected " + (e.isText ? e.text : std::to_string(e.num));
      }
    }
    Telling& t = perNorm[r.norm];
    // a key may name one norm: "function:inputs@norm"
    const bool afwijking =
        Afwijkingen().count(sleutel) != 0 || Afwijkingen().count(sleutel + "@" + std::to_string(r.norm)) != 0;
    if (afwijking) {
      ++t.afwijking;
      EXPECT_FALSE(ok) << sleutel << " is listed as a deviation but now passes";
    } else {
      ok ? ++t.pass : ++t.fail;
      EXPECT_TRUE(ok) << sleutel << " " << verschil;
    }
  }
  for (const auto& [norm, t] : perNorm)
    std::printf("%s norm %d: %d pass, %d deviations, %d not built, %d fail\n", file.c_str(), norm, t.pass,
                t.afwijking, t.nietGebouwd, t.fail);
}

class Vectoren : public testing::TestWithParam<const char*> {};

TEST_P(Vectoren, AlleRijen) { Draai(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Tabellen, Vectoren,
                         testing::Values("en2_2_3_4.tsv", "en2_5.tsv", "en2_6.tsv", "staven.tsv", "betonstaal.tsv",
                                         "hulp.tsv", "en2_7.tsv", "en2_8.tsv", "en2_9.tsv",
                                         "en2_10_11.tsv", "boorpaal.tsv",
                                         "en2_12_bijlagen.tsv", "diversen.tsv", "brand.tsv"));

}  // namespace

namespace {

// Every function of the tables with each input in turn replaced by NaN, infinities, a negative number and zero
// (texts by empty and broken texts): the outputs stay finite, under every norm code and an unknown one.
TEST(OngeldigeInvoer, GeenNaNEnGeenCrash) {
  std::map<std::string, Rij> voorbeeld;
  for (const char* f : {"en2_2_3_4.tsv", "en2_5.tsv", "en2_6.tsv", "staven.tsv", "betonstaal.tsv", "hulp.tsv",
                        "en2_7.tsv", "en2_8.tsv", "en2_9.tsv", "en2_10_11.tsv",
                        "boorpaal.tsv", "en2_12_bijlagen.tsv", "diversen.tsv", "brand.tsv"})
    for (const Rij& r : LaadRijen(f)) voorbeeld.emplace(r.function, r);
  const double slecht[] = {std::nan(""), INFINITY, -INFINITY, -1.0, 0.0, 1e12};
  const char* slechteTekst[] = {"", "C", "x", "C25/", "/30", "2x", "+", "8-0", "(2B)", "2x16 (2B"};
  auto prev = KPBET_SetWarningHandler([](const char*, const char*, int, const char*) {});
  int aanroepen = 0;
  for (const auto& [naam, rij] : voorbeeld) {
    if (!Functies().count(naam)) continue;  // not built (listed in NietGebouwd)
    const Fn& fn = Functies().at(naam);
    for (size_t i = 0; i < rij.in.size(); ++i) {
      std::vector<Waarde> varianten;
      if (rij.in[i].isText) {
        for (const char* t : slechteTekst) varianten.push_back(T(t));
      } else {
        for (double v : slecht) varianten.push_back(N(v));
      }
      for (const Waarde& v : varianten) {
        for (int norm : {2, 4, 7}) {
          std::vector<Waarde> in = rij.in;
          in[i] = v;
          KPBET_SetNorm(norm);
          const Uit uit = fn(in);
          ++aanroepen;
          for (const Waarde& u : uit)
            EXPECT_TRUE(u.isText || std::isfinite(u.num)) << naam << " input " << i << " = "
                                                           << (v.isText ? v.text : std::to_string(v.num)) << " norm "
                                                           << norm;
        }
      }
    }
  }
  KPBET_SetNorm(kpbet::NORM_EC_NL);
  KPBET_SetWarningHandler(prev);
  EXPECT_GT(aanroepen, 3000);
}

}  // namespace
