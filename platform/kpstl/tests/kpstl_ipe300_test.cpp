// Hand calculation of an IPE 300 member in S235 (L = 6 m, pinned ends with fork supports, N_Ed = 200 kN
// compression, M_y,Ed = 60 kNm constant over the length) against the library's point functions: class,
// N_b,Rd, M_b,Rd, k_yy, k_zy and the checks (6.61) and (6.62) within 1 % (hand values in kpstl_ipe300_hand.h).
#include <gtest/gtest.h>

#include <cmath>

#include "kpstl.h"
#include "kpstl_ipe300_hand.h"

namespace {

using namespace kpstl_hand;

void Near(double lib, double hand, const char* what) {
  EXPECT_NEAR(lib, hand, 0.01 * std::fabs(hand)) << what;
}

TEST(KpstlIpe300, ClassOfWebAndFlangeUnderNAndM) {
  // flange: c = (b - tw)/2 - r = 56.45, c/t = 5.28 <= 9 eps: class 1
  float c, t, verh, g1, g2, g3;
  DRSN_KLASSE klasse = 1;
  EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_OutstandFlange(4, 1, h, b, tw, tf, r, 0, &c, &t, &verh);
  Near(verh, ((b - tw) / 2 - r) / tf, "flange c/t");
  EN3_P11_5_5_2_Tabel_5_2_sheet2_Druk(EN3_P11_5_5_2_Tabel_5_2_Epsilon(fy), verh, &g1, &g2, &g3, &klasse);
  EXPECT_EQ(klasse, 1);
  // web: c = h - 2 tf - 2 r = 248.6, c/t = 35.0; alpha = (c + N / (tw fy)) / 2c = 0.741: limit 396 / (13 alpha - 1) = 45.9
  EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_Internal(4, 1, AS_Y, h, b, tw, tf, r, 0, 0, &c, &t, &verh);
  Near(verh, (h - 2 * tf - 2 * r) / tw, "web c/t");
  float an, hn, bc;
  EN3_P11_5_5_2_Tabel_5_2_BepDrukzone_bc(1, -NEd, -200, 100, fy, c, t, &an, &hn, &bc);
  const double alphaHand = (c + NEd / (tw * fy)) / (2 * c);
  Near(bc / c, alphaHand, "alpha of the web");
  EN3_P11_5_5_2_Tabel_5_2_sheet1_BuigingEnDruk(1.0f, verh, bc / c, -0.5f, &g1, &g2, &g3, &klasse);
  Near(g1, 396 / (13 * alphaHand - 1), "class 1 limit of the web");
  EXPECT_EQ(klasse, 1);
}

TEST(KpstlIpe300, BucklingResistancesInteractionFactorsAndChecks) {
  const Hand x = HandCalculation();
  const float lamY = EN3_P11_6_3_1_3_h1_LambdaRel(1, A, fy, A, fy, EN3_P11_6_3_1_2_h1_Ncr(E, Iy, L));
  const float lamZ = EN3_P11_6_3_1_3_h1_LambdaRel(1, A, fy, A, fy, EN3_P11_6_3_1_2_h1_Ncr(E, Iz, L));
  Near(lamY, x.lamY, "lambda_y");
  Near(lamZ, x.lamZ, "lambda_z");
  const KNIKKROMME ky = EN3_P11_6_3_1_3_h2(S235, AS_Y, 4, 1, 0, -1, 0, h, b, tw, tf);
  const KNIKKROMME kz = EN3_P11_6_3_1_3_h2(S235, AS_Z, 4, 1, 0, -1, 0, h, b, tw, tf);
  EXPECT_EQ(ky, KROMME_A);
  EXPECT_EQ(kz, KROMME_B);
  const float chiY = EN3_P11_6_3_1_2_h1_Chi(EN3_P11_6_3_1_2_h2(ky), lamY);
  const float chiZ = EN3_P11_6_3_1_2_h1_Chi(EN3_P11_6_3_1_2_h2(kz), lamZ);
  float g0, g1, g2;
  NA3_P11_6_1_h1(&g0, &g1, &g2);
  const float NbRd = EN3_P11_6_3_1_1_h3_Cap(1, std::min(chiY, chiZ), A, A, fy, fy, g1);
  Near(NbRd, x.NbRd, "N_b,Rd");

  const KNIKKROMME klt = EN3_P11_6_3_2_3_Tabel_6_5(1, b, h);
  EXPECT_EQ(klt, KROMME_B);
  float chiLT, kc, f, chiMod;
  STL_LIT_FRM f1, f2;
  EN3_P11_6_3_2_3_h1(NA3_P11_6_3_2_2_h2_Alpha(klt), x.lamLT, MyEd, MyEd, MyEd, MyEd, 3000, 50000, 0, 0, &chiLT, &f1, &kc,
                     &f, &chiMod, &f2);
  EXPECT_FLOAT_EQ(kc, 1.0f);
  const float MbRd = EN3_P11_6_3_2_h3_frm_6_55(chiMod, Wply, fy, g1);
  Near(MbRd, x.MbRd, "M_b,Rd");

  const float cmy = EN3_P11_Bijlage_B_Tabel_B_3("Y", MyEd, MyEd, MyEd, MyEd, 0, -1, 50000, false, false, KNIK_GESCHOORD,
                                                false);
  const float cmlt = EN3_P11_Bijlage_B_Tabel_B_3("LT", MyEd, MyEd, MyEd, MyEd, 0, -1, 50000, false, false,
                                                 KNIK_GESCHOORD, true);
  EXPECT_FLOAT_EQ(cmy, 1.0f);
  EXPECT_FLOAT_EQ(cmlt, 1.0f);
  float kyy, kyz, kzy, kzz;
  EN3_P11_Bijlage_B_Tabel_B_2(1, PROF_VORM_I, g1, NEd, A * fy, chiY, chiZ, lamY, lamZ, cmy, 1.0f, cmlt, &kyy, &kyz, &kzy,
                              &kzz);
  Near(kyy, x.kyy, "k_yy");
  Near(kzy, x.kzy, "k_zy");
  // (6.61) and (6.62)
  const double uc661 = NEd / (chiY * A * fy / g1) + kyy * MyEd / MbRd;
  const double uc662 = NEd / (chiZ * A * fy / g1) + kzy * MyEd / MbRd;
  Near(uc661, x.uc661, "(6.61)");
  Near(uc662, x.uc662, "(6.62)");
  EXPECT_LT(uc661, 1.0);  // 0.97: the in-plane check holds
  EXPECT_GT(uc662, 1.0);  // 1.38: weak-axis buckling with lateral-torsional buckling governs
}

}  // namespace
