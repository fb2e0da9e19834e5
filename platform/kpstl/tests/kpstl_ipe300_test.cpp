// Hand calculation of an IPE 300 member in S235 (L = 6 m, pinned ends with fork supports, N_Ed = 200 kN
// compression, M_y,Ed = 60 kNm constant over the length) against the library: class, N_b,Rd, M_b,Rd,
// k_yy, k_zy and the checks (6.61) and (6.62) within 1 %. The hand values are written out here from
// EN 1993-1-1 with the section's catalogue values; they do not call the library.
#include <gtest/gtest.h>

#include <cmath>

#include "kpstl.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// IPE 300 (catalogue values)
constexpr double h = 300, b = 150, tw = 7.1, tf = 10.7, r = 15, A = 5381;
constexpr double Iy = 83.56e6, Iz = 6.038e6, Wply = 628.4e3, It = 201.2e3, Iw = 125.9e9;
constexpr double fy = 235, E = 210000, G = 80769, L = 6000, NEd = 200e3, MyEd = 60e6;

struct Hand {
  double chiY, chiZ, lamY, lamZ, NbRd, lamLT, chiLT, MbRd, kyy, kzy, uc661, uc662;
};

Hand HandCalculation() {
  Hand x{};
  const double Npl = A * fy;
  x.lamY = std::sqrt(Npl / (kPi * kPi * E * Iy / (L * L)));  // 0.513
  x.lamZ = std::sqrt(Npl / (kPi * kPi * E * Iz / (L * L)));  // 1.907
  auto chi = [](double a, double l) {
    const double phi = 0.5 * (1 + a * (l - 0.2) + l * l);
    return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - l * l)));
  };
  x.chiY = chi(0.21, x.lamY);  // curve a: rolled I, h/b > 1.2, tf <= 40, y-y
  x.chiZ = chi(0.34, x.lamZ);  // curve b: z-z
  x.NbRd = std::min(x.chiY, x.chiZ) * Npl;
  // M_cr for a constant moment (C1 = 1), load at the shear centre
  const double ncrz = kPi * kPi * E * Iz / (L * L);
  const double Mcr = ncrz * std::sqrt(Iw / Iz + L * L * G * It / (kPi * kPi * E * Iz));
  x.lamLT = std::sqrt(Wply * fy / Mcr);
  // 6.3.2.3: rolled, h/b <= 2: curve b, lambda_LT,0 = 0.4, beta = 0.75; k_c = 1, f = 1
  const double phi = 0.5 * (1 + 0.34 * (x.lamLT - 0.4) + 0.75 * x.lamLT * x.lamLT);
  x.chiLT = std::min({1.0, 1 / (x.lamLT * x.lamLT), 1 / (phi + std::sqrt(phi * phi - 0.75 * x.lamLT * x.lamLT))});
  x.MbRd = x.chiLT * Wply * fy;
  // annex B, Table B.2 (susceptible to torsional deformations), class 1, C_my = C_mLT = 1
  const double ny = NEd / (x.chiY * Npl), nz = NEd / (x.chiZ * Npl);
  x.kyy = std::min(1 + (x.lamY - 0.2) * ny, 1 + 0.8 * ny);
  x.kzy = std::max(1 - 0.1 * x.lamZ * nz / (1 - 0.25), 1 - 0.1 * nz / (1 - 0.25));
  x.uc661 = ny + x.kyy * MyEd / x.MbRd;
  x.uc662 = nz + x.kzy * MyEd / x.MbRd;
  return x;
}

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
