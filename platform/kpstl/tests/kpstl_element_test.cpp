// The element check of the steel library: hand cases of an IPE 300 in S235 over 6 m computed independently
// below, the deflection record, the refusals of bad input and the message table.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include "kpprf.h"
#include "kpstl.h"
#include "kpstl_element_bouw.h"
#include "kpstl_ipe300_hand.h"
#include "kpstl_vector_rij.h"

namespace {

using kpstl_test::Element;
using kpstl_test::Krachten;
using kpstl_test::NormScope;

class KpstlElement : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK) << KPPRF_LaatsteFout(); }
};

const KpstlUc* Zoek(const KpstlWerkRecord& w, STL_LIT_FRM frm, int16_t punt = -1) {
  const KpstlUc* beste = nullptr;
  for (const KpstlUc& e : w.uc)
    if (e.soort == STL_TOETS && e.formule == frm && (punt < 0 || e.punt == punt) && (!beste || e.unity > beste->unity))
      beste = &e;
  return beste;
}

void Near(double lib, double hand, const char* what) { EXPECT_NEAR(lib, hand, 0.01 * std::fabs(hand)) << what; }

// IPE 300, S235, simply supported over 6 m with fork supports, no lateral support between them, design line
// load 10 kN/m. Hand calculation (catalogue values A 5381, I_z 6.038e6, I_t 201.2e3, I_w 125.9e9 mm6,
// W_pl,y 628.4e3 mm3; E 210000, G 80769; gamma_M0 = gamma_M1 = 1):
//   M_Ed = q L^2 / 8 = 45 kNm, V_Ed = q L / 2 = 30 kN;
//   M_c,Rd = W_pl,y f_y = 147.67 kNm, unity 0.305;
//   A_v = A - 2 b t_f + (t_w + 2 r) t_f = 2568 mm2 (> 1.2 h_w t_w = 2374), V_pl,Rd = A_v f_y / sqrt 3 = 348.4 kN, unity 0.086;
//   M_cr = C1 pi^2 E I_z / L^2 [sqrt(I_w / I_z + L^2 G I_t / (pi^2 E I_z) + (C2 z_g)^2) - C2 z_g] with
//   pi^2 E I_z / L^2 = 347.6 kN; C1 1.13, C2 0.4615 (the Dutch annex grid of a uniform load without end
//   moments; the classical C1 1.127 gives 101.9 kNm):
//     load at the centroid (z_g = 0): M_cr = 102.1 kNm, lambda_LT = sqrt(147.67 / 102.1) = 1.2025;
//       6.3.2.3, rolled h/b = 2: curve b, alpha 0.34, lambda_LT,0 0.4, beta 0.75: Phi = 1.1788, chi_LT = 0.5778;
//       k_c 0.94 (Table 6.6), f = 1 - 0.5 (1 - 0.94)(1 - 2 (1.2025 - 0.8)^2) = 0.9797, chi_LT,mod = 0.5898;
//       M_b,Rd = 87.09 kNm, unity 0.517;
//     load on the top flange (z_g = h / 2 = 150 mm): M_cr = 78.5 kNm, lambda_LT 1.3716, chi_LT 0.4867,
//       f 0.9896, chi_LT,mod 0.4918, M_b,Rd = 72.63 kNm, unity 0.620.
struct HandLijnlast {
  float aangrijp;
  double Mcr, lambda, chiMod, uc;
};

TEST_F(KpstlElement, LineLoadHandCaseCentroidAndTopFlange) {
  NormScope norm(2);
  const double L = 6000, q = 10;
  Krachten k;
  k.M = [&](double x) { return -q * x * (L - x) / 2; };  // sagging: negative
  k.V = [&](double x) { return q * (L / 2 - x); };
  k.q = -q;
  for (const HandLijnlast& g : {HandLijnlast{0.5f, 102.13e6, 1.2025, 0.5898, 0.5167},
                                HandLijnlast{1.0f, 78.50e6, 1.3716, 0.4918, 0.6196}}) {
    KpstlWerkRecord w = Element("IPE300", L, k, "6", "6", g.aangrijp);
    EXPECT_EQ(KPSTL_InvoerKontrole(&w), 0);
    KPSTL_Toets_Sterkte_Stab(&w);
    ASSERT_TRUE(KPSTL_IsBerekeningOk(w.uc));
    // bending at mid-span, shear at the supports
    const KpstlUc* m = Zoek(w, FRM_6_12, 11);
    ASSERT_NE(m, nullptr);
    Near(m->unity, 0.3047, "bending unity at mid-span");
    Near(m->waarden[1], 147.67e6, "M_c,Rd");
    EXPECT_FLOAT_EQ(m->positie, 3000.0f);
    const KpstlUc* v = Zoek(w, FRM_6_17, 1);
    ASSERT_NE(v, nullptr);
    Near(v->unity, 0.0861, "shear unity at the start");
    Near(v->waarden[1], 348.4e3, "V_pl,Rd");
    EXPECT_NE(Zoek(w, FRM_6_17, 21), nullptr);
    // lateral-torsional buckling governs
    const KpstlUc* kip = Zoek(w, FRM_6_54, 0);
    ASSERT_NE(kip, nullptr);
    Near(w.res.kip[0].Mcr, g.Mcr, "M_cr");
    Near(w.res.kip[0].lambdaLT, g.lambda, "lambda_LT");
    Near(w.res.kip[0].chiLTmod, g.chiMod, "chi_LT,mod");
    Near(kip->unity, g.uc, "unity of (6.54)");
    float uc = 0;
    int32_t index = 0;
    KPSTL_Bep_Maatg_Unity(w.uc, &uc, &index);
    ASSERT_GT(index, 0);
    EXPECT_EQ(w.uc[index - 1].formule, FRM_6_54);
    Near(uc, g.uc, "governing unity");
    // every code of an entry has its text for the report
    for (const KpstlUc& e : w.uc) {
      if (e.soort != STL_TOETS) continue;
      EXPECT_STRNE(KPSTL_LitTekst(e.norm), "?");
      EXPECT_STRNE(KPSTL_LitTekst(e.artikel), "?");
      EXPECT_STRNE(KPSTL_LitTekst(e.formule), "?");
    }
    EXPECT_STREQ(KPSTL_LitTekst(kip->artikel), "6.3.2.1");
    EXPECT_STREQ(KPSTL_LitTekst(kip->formule), "(6.54)");
    EXPECT_STREQ(KPSTL_LitTekst(kip->norm), "NEN-EN 1993-1-1");
  }
}

// The same IPE 300 with N_Ed = 200 kN compression and a constant M_y,Ed of 60 kNm (the point-function hand
// case of kpstl_ipe300_hand.h) checked as a whole element: class 1, N_b,Rd, M_b,Rd, k_yy, k_zy and the
// (6.61) / (6.62) entries within 1 %.
TEST_F(KpstlElement, CompressionAndBendingHandCase) {
  NormScope norm(2);
  const kpstl_hand::Hand x = kpstl_hand::HandCalculation();
  Krachten k;
  k.N = [](double) { return -kpstl_hand::NEd; };
  k.M = [](double) { return -kpstl_hand::MyEd; };
  KpstlWerkRecord w = Element("IPE300", kpstl_hand::L, k);
  KPSTL_Toets_Sterkte_Stab(&w);
  ASSERT_TRUE(KPSTL_IsBerekeningOk(w.uc));
  EXPECT_EQ(w.res.klasse, 1);
  Near(w.res.lambdaRel[0], x.lamY, "lambda_y");
  Near(w.res.lambdaRel[1], x.lamZ, "lambda_z");
  Near(std::min(w.res.NbRd[0], w.res.NbRd[1]), x.NbRd, "N_b,Rd");
  Near(w.res.kip[0].MbRd, x.MbRd, "M_b,Rd");
  Near(w.res.kip[0].C1, 1.0, "C1 of a constant moment");
  Near(w.res.kyy, x.kyy, "k_yy");
  Near(w.res.kzy, x.kzy, "k_zy");
  const KpstlUc* e61 = Zoek(w, FRM_6_61, 0);
  const KpstlUc* e62 = Zoek(w, FRM_6_62, 0);
  ASSERT_NE(e61, nullptr);
  ASSERT_NE(e62, nullptr);
  Near(e61->unity, x.uc661, "(6.61)");
  Near(e62->unity, x.uc662, "(6.62)");
  EXPECT_EQ(e61->artikel, ART_EN3_P11_6_3_3);
  // two flexural buckling entries (6.46), one per axis
  int knik = 0;
  for (const KpstlUc& e : w.uc) knik += e.formule == FRM_6_46;
  EXPECT_EQ(knik, 2);
  EXPECT_EQ(KPSTL_Bep_Record_Krachtswerking(w), 1);  // compression and bending about the strong axis
}

// Torsional and torsional-flexural buckling with the critical forces the engineer gave (6.3.1.4): IPE 300 in S235
// under 200 kN, N_cr,T 1000 kN and N_cr,TF 800 kN, curve b of the z axis (alpha 0.34):
//   lambda_T = sqrt(5381 x 235 / 1000e3) = 1.1245, chi_T = 0.5207; lambda_TF = sqrt(5381 x 235 / 800e3) = 1.2572,
//   chi_TF = 0.4480; N_b,Rd = 0.4480 x 5381 x 235 = 566.6 kN, unity 200 / 566.6 = 0.353.
// Without the forces the factors stay 1 and no further buckling entry is made.
TEST_F(KpstlElement, TorsionalBucklingFromTheGivenCriticalForces) {
  NormScope norm(2);
  Krachten k;
  k.N = [](double) { return -200e3; };
  KpstlWerkRecord w = Element("IPE300", 6000, k);
  w.kr.NcrT = 1000e3f, w.kr.NcrTF = 800e3f;
  KPSTL_Toets_Sterkte_Stab(&w);
  ASSERT_TRUE(KPSTL_IsBerekeningOk(w.uc));
  Near(w.res.chiT, 0.5207, "chi_T");
  Near(w.res.chiTF, 0.4480, "chi_TF");
  int knik = 0;
  const KpstlUc* torsie = nullptr;
  for (const KpstlUc& e : w.uc)
    if (e.formule == FRM_6_46) ++knik, torsie = &e;
  EXPECT_EQ(knik, 3);  // y, z and the torsional mode
  ASSERT_NE(torsie, nullptr);
  Near(torsie->waarden[1], 566.57e3, "N_b,Rd of the torsional mode");
  Near(torsie->unity, 0.3530, "torsional buckling unity");

  KpstlWerkRecord zonder = Element("IPE300", 6000, k);
  KPSTL_Toets_Sterkte_Stab(&zonder);
  EXPECT_EQ(zonder.res.chiT, 1.0f);
  knik = 0;
  for (const KpstlUc& e : zonder.uc) knik += e.formule == FRM_6_46;
  EXPECT_EQ(knik, 2);
}

// The web above an end whose bottom flange is restrained (Dutch annex 6.3.2.5), IPE 300 (t_w 7.1, t_f 10.7,
// r 15, h 300) in S235: at an end support with bearing width 100 and 50 mm to the beam's end
// b_eff = 100 + 25.7 + min(50, 25.7) = 151.4 mm, N_w;Rd = 151.4 x 7.1 x 235 = 252.61 kN; over a continuous support
// of 120 mm b_eff = 120 + 2 x 25.7 = 171.4, N_w;Rd = 285.98 kN. The strip as a strut of 2h on curve c:
// N_cr,x = pi^2 E b t_w^3 / 12 / (2h)^2 = 25.998 kN for the first, lambda_x = 3.1172, chi_x = 0.0886 (the same for
// both: b_eff drops out). Without the Dutch annex, or at a fork, nothing is given.
TEST_F(KpstlElement, BottomFlangeRestraintOfTheWeb) {
  const double L = 6000, q = 10;
  Krachten k;
  k.M = [&](double x) { return -q * x * (L - x) / 2; };
  k.V = [&](double x) { return q * (L / 2 - x); };
  for (int normCode : {2, 4}) {
    NormScope norm(normCode);
    KpstlWerkRecord w = Element("IPE300", L, k);
    w.ig.eindSteunType = {2, 3};
    w.kr.oplegBreedte = {100, 120};
    w.kr.oplegEindMaat = {50, 0};
    KPSTL_Toets_Sterkte_Stab(&w);
    ASSERT_TRUE(KPSTL_IsBerekeningOk(w.uc));
    if (normCode == 2) {
      Near(w.res.NwRd[0], 252.61e3, "N_w;Rd at the end support");
      Near(w.res.NwRd[1], 285.98e3, "N_w;Rd over the continuous support");
      Near(w.res.chiX[0], 0.08861, "chi_x");
      Near(w.res.chiX[1], 0.08861, "chi_x");
    } else {
      EXPECT_EQ(w.res.NwRd[0], 0.0f);
      EXPECT_EQ(w.res.chiX[1], 0.0f);
    }
  }
  NormScope norm(2);
  KpstlWerkRecord vork = Element("IPE300", L, k);
  vork.ig.eindSteunType = {1, 1};
  KPSTL_Toets_Sterkte_Stab(&vork);
  EXPECT_EQ(vork.res.NwRd[0], 0.0f);
}

// The load height moves M_cr of the element check: a load on the top flange lowers it, one on the bottom
// flange raises it (0 bottom flange, 0.5 centroid, 1 top flange).
TEST_F(KpstlElement, TopFlangeLoadLowersMcr) {
  NormScope norm(4);
  const double L = 6000, q = 10;
  Krachten k;
  k.M = [&](double x) { return -q * x * (L - x) / 2; };
  k.q = -q;
  double vorige = 1e30;
  for (float a : {0.0f, 0.5f, 1.0f}) {
    KpstlWerkRecord w = Element("IPE300", L, k, "6", "6", a);
    KPSTL_Toets_Sterkte_Stab(&w);
    EXPECT_LT(w.res.kip[0].Mcr, vorige) << "load height " << a;
    vorige = w.res.kip[0].Mcr;
  }
}

// Deflection record: 9.62 mm final deflection over 6000 mm against the limit 0.004: ratio 0.401
// (9.62 / 6000 = 0.0016033; / 0.004 = 0.4008). A combination of another kind marks the block not applicable.
TEST(KpstlDoorbuiging, FinalDeflectionRatioAndNotApplicable) {
  NormScope norm(2);
  KpstlDrb d;
  KPSTL_Init_Drb(&d);
  d.L = 6000, d.elementType = 2, d.relLimietWmax = 0.004f, d.relLimietWbij = 0.003f;
  d.combCode = 0, d.combCodeWmax = 0, d.combCodeWbij = 1, d.isWmax = 1, d.isWbij = 0;
  d.blokken[0].w = {0, -9.62f, -9.62f, 0};
  d.blokken[0].pos = {0, 3000, 3000, 6000};
  KPSTL_Toets_Doorb(nullptr, &d);
  EXPECT_EQ(d.F.nvt, 0);
  EXPECT_NEAR(d.F.getoetst / d.F.referentie, 0.4008, 0.001);
  EXPECT_FLOAT_EQ(d.F.referentie, 0.004f);
  EXPECT_EQ(d.B.nvt, 1);  // the characteristic combination is not the kind of the additional deflection
  // camber comes off the final deflection; a cantilever counts its length twice
  d.zeeg = 4.0f;
  KPSTL_Toets_Doorb(nullptr, &d);
  EXPECT_NEAR(d.F.getoetst, 5.62 / 6000, 1e-6);
  d.zeeg = 0, d.uitkragingEind = 1;
  d.blokken[0].w = {0, -4.8f, -4.0f, -9.62f};
  KPSTL_Toets_Doorb(nullptr, &d);
  EXPECT_NEAR(d.F.getoetst, 9.62 / 12000, 1e-6);
  // horizontal displacement: 12 mm drift over 6000 mm against h / 300 = 20 mm
  KpstlDrb h;
  h.L = 6000, h.elementType = 1, h.relLimietHorTranslatie = 300, h.relLimietHorDoorbuiging = 300;
  h.combCode = 0, h.isWmax = 1;
  h.blokken[0].w = {0, 6, 6, 12};
  h.blokken[0].pos = {0, 3000, 3000, 6000};
  KPSTL_Toets_HorVerpl(nullptr, &h);
  EXPECT_EQ(h.F.keuze, 0);
  EXPECT_NEAR(h.F.waarden[0] / h.F.getoetst, 0.6, 1e-6);
  h.isWmax = 0;
  KPSTL_Toets_HorVerpl(nullptr, &h);
  EXPECT_EQ(h.F.nvt, 1);
}

// Bad input gets its message (severity 10), never a crash or a pass.
struct SlechteInvoer {
  const char* naam;
  std::function<void(KpstlWerkRecord&)> maak;
  int32_t code;
};

TEST_F(KpstlElement, BadInputGivesItsCodeAndNoPass) {
  NormScope norm(2);
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const std::vector<SlechteInvoer> gevallen = {
      {"no check points", [](KpstlWerkRecord& w) { KPSTL_Free_Dg(&w.ig); }, 2},
      {"profile index outside the buffer",
       [](KpstlWerkRecord& w) {
         KPSTL_Malloc_Sg(2, &w.ig);
         w.ig.staven[0].profiel = 5, w.ig.staven[0].materiaal = 1;
       },
       3},
      {"bar records without profile and material",
       [](KpstlWerkRecord& w) {
         KPSTL_Malloc_Sg(3, &w.ig);
         for (KpstlSg& sg : w.ig.staven) sg.profiel = 0, sg.materiaal = 0;
       },
       3},
      {"the second section of two bars outside the buffer",
       [](KpstlWerkRecord& w) {
         KPSTL_Malloc_Sg(3, &w.ig);
         w.ig.staven[0].profiel = w.ig.staven[0].materiaal = 1;
         w.ig.staven[1].profiel = 2, w.ig.staven[1].materiaal = 1;
       },
       3},
      {"profile of type 0", [](KpstlWerkRecord& w) { w.pg[0].type = 0; }, 4},
      {"not a steel material", [](KpstlWerkRecord& w) { w.mg[0].isStaal = 0; }, 5},
      {"f_y below 0.1", [](KpstlWerkRecord& w) { w.mg[0].fy = 0.05f; }, 6},
      {"length 0", [](KpstlWerkRecord& w) { w.ig.lengte = 0; }, 7},
      {"NaN force", [&](KpstlWerkRecord& w) { w.kr.krachten[4].My = static_cast<float>(nan); }, 8},
      {"infinite force", [&](KpstlWerkRecord& w) { w.kr.krachten[0].N = static_cast<float>(-inf); }, 8},
      {"NaN position", [&](KpstlWerkRecord& w) { w.ig.punten[20].positie = static_cast<float>(nan); }, 8},
      // finite forces whose sum at the point leaves the range of single precision
      {"forces beyond the range together",
       [](KpstlWerkRecord& w) { w.kr.krachten[7].Vz = 3e38f, w.kr.krachten[7].My = 3e38f; },
       8},
      {"castellated beam", [](KpstlWerkRecord& w) { w.pg[0].type = 22; }, 57},
  };
  Krachten k;
  k.M = [](double x) { return -10.0 * x * (6000 - x) / 2; };
  for (const SlechteInvoer& g : gevallen) {
    KpstlWerkRecord w = Element("IPE300", 6000, k);
    g.maak(w);
    EXPECT_EQ(KPSTL_InvoerKontrole(&w), g.code) << g.naam;
    EXPECT_EQ(KPSTL_Bepaal_Ernst_Melding(g.code), 10) << g.naam;
    KPSTL_Toets_Sterkte_Stab(&w);
    EXPECT_FALSE(KPSTL_IsBerekeningOk(w.uc)) << g.naam;
    ASSERT_FALSE(w.uc.empty()) << g.naam;
    EXPECT_EQ(w.uc.back().code, g.code) << g.naam;
    EXPECT_EQ(w.uc.back().soort, STL_FOUT) << g.naam;
    // the entry with the answer of the input check the caller made gives the same message and no check
    KpstlWerkRecord v = Element("IPE300", 6000, k);
    g.maak(v);
    KPSTL_Toets_Sterkte_Stab(&v, KPSTL_InvoerKontrole(&v));
    ASSERT_EQ(v.uc.size(), w.uc.size()) << g.naam;
    EXPECT_EQ(v.uc.back().code, g.code) << g.naam;
    EXPECT_FALSE(KPSTL_IsBerekeningOk(v.uc)) << g.naam;
  }
  {
    // large finite forces whose sum stays within the range pass the input check
    KpstlWerkRecord w = Element("IPE300", 6000, k);
    w.kr.krachten[3].My = 1e38f, w.kr.krachten[3].Vz = -2e38f, w.kr.krachten[9].N = 2e37f;
    EXPECT_EQ(KPSTL_InvoerKontrole(&w), 0);
    // bar records of one section and material after each other
    KPSTL_Malloc_Sg(4, &w.ig);
    for (KpstlSg& sg : w.ig.staven) sg.profiel = sg.materiaal = 1;
    EXPECT_EQ(KPSTL_InvoerKontrole(&w), 0);
  }
  {
    // an input that passes: both entries give the same checks
    KpstlWerkRecord w = Element("IPE300", 6000, k), v = Element("IPE300", 6000, k);
    KPSTL_Toets_Sterkte_Stab(&w);
    ASSERT_EQ(KPSTL_InvoerKontrole(&v), 0);
    KPSTL_Toets_Sterkte_Stab(&v, 0);
    ASSERT_EQ(v.uc.size(), w.uc.size());
    ASSERT_GT(w.uc.size(), 3u);
    for (size_t i = 0; i < w.uc.size(); ++i) {
      EXPECT_EQ(v.uc[i].formule, w.uc[i].formule) << i;
      EXPECT_EQ(v.uc[i].unity, w.uc[i].unity) << i;
    }
    EXPECT_TRUE(KPSTL_IsBerekeningOk(v.uc));
  }
  // norms 1 and 3: "Unknown Eurocode NA" and no check
  const KpstlWarningFn oud = KPSTL_SetWarningHandler([](const char*, const char*, int, const char*) {});
  for (int n : {1, 3}) {
    NormScope anders(n);
    KpstlWerkRecord w = Element("IPE300", 6000, k);
    KPSTL_Toets_Sterkte_Stab(&w);
    EXPECT_FALSE(KPSTL_IsBerekeningOk(w.uc)) << n;
    ASSERT_EQ(w.uc.size(), 1u) << n;
    EXPECT_EQ(w.uc[0].code, 1) << n;
  }
  KPSTL_SetWarningHandler(oud);
}

// Points under M_y alone (a beam of a grillage): the class of web and flange and their load codes at every point
// are those of the single-section classification, the codes by hand: the web in bending (2) and the flange in
// compression (-1) where their stresses exceed the noise limit 1e-9 N/mm2, unloaded (-2) below it. The web's stress
// |M| c / (2 I_y) lies below the flange's |M| / W_el,y, so a moment between the two limits loads the flange alone
// (IPE 300: 5.571e-4 and 6.722e-4 Nmm). HE 300 A in S355 has a flange outstand in class 3 (c / t = 8.48 > 10 eps =
// 8.14) and a web in class 1 (c / t = 24.5), IPE 300 in S235 class 1 throughout.
TEST_F(KpstlElement, ClassesUnderBendingAloneAreThoseOfTheSection) {
  NormScope norm(2);
  struct Geval {
    const char* profiel;
    STLSRT soort;
    float fy;
    DRSN_KLASSE flensBijBuiging;
  };
  for (const Geval& g : {Geval{"IPE300", S235, 235, 1}, Geval{"HEA300", S355, 355, 3}}) {
    KpstlWerkRecord w = Element(g.profiel, 6000, Krachten{});
    ASSERT_EQ(KPSTL_Bep_ProfGeg(g.profiel, 1, 0, 0, -1, g.soort, g.fy, 210000, 0.0000785f, 0.3f, 0, 0, 4, 0, nullptr,
                                &w.pg[0], nullptr, &w.mg[0]),
              1);
    // the last moment in single precision at each noise limit and the next one above it (searched float by float
    // from a value below the limit)
    std::vector<float> momenten = {0.0f, -0.0f, 1e-4f, 6.1e-4f, -6.1e-4f, 1e-2f, 60e6f, -60e6f, 250e6f};
    {
      const KpstlPg& pg = w.pg[0];
      float c = 0, t = 0, verh = 0;
      EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_Internal(pg.type, pg.gewalst, AS_Y, pg.h, pg.b, pg.tw, pg.tf, pg.r, 0, 0, &c, &t,
                                                   &verh);
      float mf = 1e-4f, ml = 1e-4f;
      // (the stresses in double precision, as the classification works them out)
      auto sf = [&](float m) { return static_cast<double>(m) / pg.Wely; };
      auto sl = [&](float m) { return static_cast<double>(m) * c / 2.0 / pg.Iy; };
      while (!(sf(std::nextafter(mf, 1.0f)) > 1e-9)) mf = std::nextafter(mf, 1.0f);
      while (!(sl(std::nextafter(ml, 1.0f)) > 1e-9)) ml = std::nextafter(ml, 1.0f);
      for (float m : {mf, std::nextafter(mf, 1.0f), ml, std::nextafter(ml, 1.0f)}) momenten.push_back(m), momenten.push_back(-m);
    }
    const int n = static_cast<int>(momenten.size());
    for (int i = 0; i < static_cast<int>(w.kr.krachten.size()); ++i) w.kr.krachten[i].My = momenten[i % n];
    ASSERT_EQ(KPSTL_InvoerKontrole(&w), 0) << g.profiel;
    KPSTL_Toets_Sterkte_Stab(&w);
    const KpstlPg& pg = w.pg[0];
    for (int i = 0; i < static_cast<int>(w.ig.punten.size()); ++i) {
      const KpstlDg& d = w.ig.punten[i];
      const float M = momenten[i % n];
      DRSN_KLASSE flens = 0, lijf = 0;
      const DRSN_KLASSE totaal = KPSTL_Bep_DoorsnedeKlasse(pg, g.fy, 0.0f, M, 0.0f, &flens, &lijf);
      EXPECT_EQ(d.klasseBerekend, totaal) << g.profiel << " M " << M;
      EXPECT_EQ(d.klasseFlens, flens) << g.profiel << " M " << M;
      EXPECT_EQ(d.klasseLijf, lijf) << g.profiel << " M " << M;
      const double sFlens = std::fabs(static_cast<double>(M)) / pg.Wely;
      float c = 0, t = 0, verh = 0;
      EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_Internal(pg.type, pg.gewalst, AS_Y, pg.h, pg.b, pg.tw, pg.tf, pg.r, 0, 0, &c, &t,
                                                   &verh);
      const double sLijf = std::fabs(static_cast<double>(M)) * c / 2.0 / pg.Iy;
      EXPECT_EQ(d.belastingFlens, sFlens > 1e-9 ? -1 : -2) << g.profiel << " M " << M;
      EXPECT_EQ(d.belastingLijf, sLijf > 1e-9 ? 2 : -2) << g.profiel << " M " << M;
      if (std::fabs(M) > 1e3f) {
        EXPECT_EQ(d.klasseFlens, g.flensBijBuiging) << g.profiel;
        EXPECT_EQ(d.klasseLijf, 1) << g.profiel;
      }
    }
    if (std::string(g.profiel) == "IPE300") {
      // the moment between the two noise limits loads the flange and not the web
      EXPECT_EQ(w.ig.punten[3].belastingFlens, -1);
      EXPECT_EQ(w.ig.punten[3].belastingLijf, -2);
    }
  }
}

// A welded I-section whose web is in class 4 gets "lateral-torsional buckling not checked" as an error.
TEST_F(KpstlElement, WeldedClass4WebIsNoSilentLateralTorsionalPass) {
  NormScope norm(2);
  Krachten k;
  k.M = [](double x) { return -20.0 * x * (8000 - x) / 2; };
  KpstlWerkRecord w = Element("I=1200/300/6/20/0", 8000, k);
  w.pg[0].gewalst = 2;
  KPSTL_Toets_Sterkte_Stab(&w);
  bool fout = false;
  for (const KpstlUc& e : w.uc) fout = fout || (e.code == 151 && e.soort == STL_FOUT);
  EXPECT_TRUE(fout);
  EXPECT_FALSE(KPSTL_IsBerekeningOk(w.uc));
  EXPECT_EQ(w.res.klasse, 4);
}

// The profile record from the profile library: the grade's yield strength by the largest plate thickness
// (EN 1993-1-1 Table 3.1: S235 215 and S355 335 from 40 to 80 mm), never above the given one.
TEST_F(KpstlElement, ProfileRecordTakesTheYieldStrengthOfItsThickestPlate) {
  NormScope norm(2);
  struct Geval {
    const char* naam;
    STLSRT soort;
    float fyGegeven, fy, tMax;
  };
  for (const Geval& g : {Geval{"IPE300", S235, 235, 235, 10.7f}, Geval{"I=600/400/20/50/0", S235, 235, 215, 50},
                         Geval{"I=600/400/20/50/0", S355, 355, 335, 50}, Geval{"IPE300", S355, 300, 300, 10.7f}}) {
    KpstlPg p, p2;
    KpstlMg m;
    ASSERT_EQ(KPSTL_Bep_ProfGeg(g.naam, 1, 0, 0, -1, g.soort, g.fyGegeven, 210000, 0.0000785f, 0.3f, 0, 0, 4, 0, nullptr, &p,
                                &p2, &m),
              1)
        << g.naam;
    EXPECT_FLOAT_EQ(p.fy, g.fy) << g.naam;
    EXPECT_NEAR(KPSTL_ProfAfm_Tmtg_ZEB(p), g.tMax, 0.01) << g.naam;
    EXPECT_EQ(p2.naam, p.naam);
    EXPECT_EQ(m.isStaal, 1);
  }
  KpstlPg p;
  EXPECT_EQ(KPSTL_Bep_ProfGeg("XYZ123", 1, 0, 0, -1, S235, 235, 210000, 0, 0.3f, 0, 0, 4, 0, nullptr, &p, nullptr, nullptr), 0);
  EXPECT_EQ(p.geldig, 0);
  EXPECT_EQ(p.naam, "XYZ123");
}

// A copy of a profile record or of a work record is a deep copy; the buffers are kept per combination type.
TEST(KpstlRecords, CopiesAreDeepAndBuffersArePerType) {
  KpstlPg a;
  ASSERT_EQ(KPSTL_Alloc_Extra_PG(&a), 1);
  ASSERT_EQ(KPSTL_Alloc_StaalBeton(&*a.extra), 1);
  a.extra->staalBeton->dekking = 30;
  KpstlPg b;
  KPSTL_Copy_Pg(&b, a);
  a.extra->staalBeton->dekking = 45;
  ASSERT_TRUE(b.extra && b.extra->staalBeton);
  EXPECT_EQ(b.extra->staalBeton->dekking, 30);
  KPSTL_Free_Extra_PG(&a);
  EXPECT_TRUE(b.extra);

  KpstlWerkRecord w, kopie;
  KPSTL_Next_Warning(&w.uc, 0, 0, 0, 0, 0, 0, 155);
  ASSERT_EQ(KPSTL_Malloc_Uc_Detail(&w.uc[0]), 1);
  w.uc[0].detail->maatgevendDetailPunt = 3;
  ASSERT_EQ(KPSTL_Malloc_Pg(3, &w.pg), 1);
  ASSERT_EQ(KPSTL_Copy_WerkRecord(&kopie, w), 1);
  w.uc[0].detail->maatgevendDetailPunt = 7;
  EXPECT_EQ(kopie.uc[0].detail->maatgevendDetailPunt, 3);
  EXPECT_EQ(KPSTL_Pg_Count(kopie.pg), 3);
  EXPECT_EQ(KPSTL_Malloc_Pg(-1, &kopie.pg), 0);
  EXPECT_EQ(KPSTL_Pg_Count(kopie.pg), 3);
  KPSTL_Free_Pg_till_Mg(&kopie);
  EXPECT_EQ(KPSTL_Pg_Count(kopie.pg), 0);

  KPSTL_SetProfBuffer_Aantal_InitAll();
  KPSTL_SetProfBuffer_CombinatieType(1);
  KPSTL_SetProfBuffer_Aantal(4);
  KPSTL_SetProfBuffer_CombinatieType(6);
  EXPECT_EQ(KPSTL_GetProfBuffer_Aantal(), 0);
  KPSTL_SetProfBuffer_Pointer(std::vector<KpstlPg>(2));
  EXPECT_EQ(KPSTL_GetProfBuffer_Aantal(), 2);
  KPSTL_SetProfBuffer_CombinatieType(1);
  EXPECT_EQ(KPSTL_GetProfBuffer_Aantal(), 4);
  KPSTL_SetProfBuffer_Pointer({});
  EXPECT_EQ(KPSTL_GetProfBuffer_Aantal(), 0);
  KPSTL_SetProfBuffer_Aantal_InitAll();
  KPSTL_SetMatBuffer_Aantal(3);
  EXPECT_EQ(KPSTL_GetMatBuffer_Aantal(), 3);
  KPSTL_SetMatBuffer_Pointer({});
  EXPECT_EQ(KPSTL_GetMatBuffer_Aantal(), 0);
  KPSTL_SetProfBuffer_CombinatieType(0);
}

// A result record made new for the next element: every value back at its start and the lists empty, while the lists
// keep their room (the check of the next element fills them without asking for memory again).
TEST(KpstlRecords, ResultRecordMadeNewIsEmptyAndKeepsTheRoomOfItsLists) {
  KpstlRes r;
  r.NEd = -5e5f, r.klasse = 3, r.chiT = 0.5f, r.berekeningOk = 1, r.NwRd = {1, 2};
  for (KpstlKipRes& k : r.kip) {
    k.zijde = 1, k.deel = 2, k.Mcr = 7e7f, k.mcrExact = 1;
    k.delen[0].assign(5, KpstlKipDeelRes{1, 2, 3, 4, 5, 6});
    k.delen[1].assign(3, KpstlKipDeelRes{1, 2, 3, 4, 5, 6});
  }
  r.vlaggen.druk = 1, r.vlaggen.afdrukPerPunt.assign(21, 1);
  KPSTL_Init_Res(&r);
  const KpstlRes nieuw;
  EXPECT_EQ(r.NEd, nieuw.NEd);
  EXPECT_EQ(r.klasse, nieuw.klasse);
  EXPECT_EQ(r.chiT, nieuw.chiT);
  EXPECT_EQ(r.berekeningOk, nieuw.berekeningOk);
  EXPECT_EQ(r.NwRd, nieuw.NwRd);
  EXPECT_EQ(r.vlaggen.druk, nieuw.vlaggen.druk);
  EXPECT_TRUE(r.vlaggen.afdrukPerPunt.empty());
  EXPECT_GE(r.vlaggen.afdrukPerPunt.capacity(), 21u);
  for (const KpstlKipRes& k : r.kip) {
    EXPECT_EQ(k.zijde, -1);
    EXPECT_EQ(k.deel, -1);
    EXPECT_EQ(k.Mcr, 0.0f);
    EXPECT_EQ(k.mcrExact, 0);
    EXPECT_TRUE(k.delen[0].empty());
    EXPECT_TRUE(k.delen[1].empty());
    EXPECT_GE(k.delen[0].capacity(), 5u);
    EXPECT_GE(k.delen[1].capacity(), 3u);
  }
}

// Every message code has its Dutch text in text table 40015; the exceedances are errors.
TEST(KpstlMeldingen, TextsAndSeverities) {
  std::ifstream f(KPSTL_TEKSTTABEL);
  ASSERT_TRUE(f.good());
  std::vector<std::string> regels;
  for (std::string r; std::getline(f, r);) regels.push_back(r);
  ASSERT_EQ(regels.size(), 177u);
  EXPECT_EQ(regels[0], "Fouten;Waarschuwingen;B.C.");
  for (int c = 1; c <= 176; ++c) {
    char kop[8];
    std::snprintf(kop, sizeof kop, "[%3d] ", c);
    EXPECT_EQ(regels[c].rfind(kop, 0), 0u) << c;
    EXPECT_GT(regels[c].size(), 7u) << c;
  }
  EXPECT_EQ(regels[54], "[ 54] Bijkomende doorbuiging is te groot.");
  EXPECT_EQ(regels[55], "[ 55] Einddoorbuiging is te groot.");
  EXPECT_EQ(regels[56], "[ 56] Horizontale verplaatsing is te hoog.");
  for (int c : {51, 52, 53, 54, 55, 56, 64, 168}) EXPECT_GT(KPSTL_Bepaal_Ernst_Melding(c), 5) << c;
  EXPECT_EQ(KPSTL_Bepaal_Ernst_Melding(0), 0);
  EXPECT_EQ(KPSTL_Bepaal_Ernst_Melding(177), 10);
}

}  // namespace
