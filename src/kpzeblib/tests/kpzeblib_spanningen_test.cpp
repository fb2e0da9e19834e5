// Tests of the stresses in a beam's profile: own I-names, library profiles, section values and the maxima over a beam.
#include "kpzeblib_spanningen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

class KpzeblibSpanningen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK) << KPPRF_LaatsteFout(); }
  static void TearDownTestSuite() { KPPRF_Closedb(); }
  void SetUp() override { Balk_VergeetSpanningsCache(); }
};

DoorsnedeGeg Sectie(int16_t type, const char* naam) {
  DoorsnedeGeg d{};
  d.Type = type;
  std::strncpy(d.Description, naam, sizeof d.Description - 1);
  return d;
}

TEST_F(KpzeblibSpanningen, OwnINameGivesJunctionStresses) {
  const char* naam = "~^~/300/150/7.1/10.7/15";
  const DoorsnedeGeg d = Sectie(DRS_STAAL_EIGEN, naam);
  SpanningsGeg s;
  ASSERT_EQ(Balk_BepaalDoorsnedeGrootheden(4, naam, &d, 0, 0, 100, 50, 0, &s), SPS_GELDIG);
  EXPECT_DOUBLE_EQ(s.t, 7.1);
  EXPECT_NEAR(s.z, 124.3, 1e-9);
  EXPECT_EQ(s.as, 'Y');
  // Hand values (IPE 300 dimensions): I = 83 561 027 mm4, W = I/150, S = 314 177.9 mm3, S1 = S - z t z / 2
  EXPECT_NEAR(s.A, 5381.2017, 1e-3);
  EXPECT_NEAR(s.I / 83561026.917, 1, 1e-6);
  EXPECT_NEAR(s.S, 314177.943, 1e-2);
  EXPECT_NEAR(s.S1, 259328.704, 1e-2);
  EXPECT_NEAR(s.sigma, 89.75476, 1e-4);
  EXPECT_NEAR(s.tauV, 52.95581, 1e-4);
  EXPECT_NEAR(s.sigmaJ, 74.37678, 1e-4);
  EXPECT_NEAR(s.tauJ, 43.71077, 1e-4);
  EXPECT_NEAR(s.sigmaV, 106.13105, 1e-4);  // the junction governs
  EXPECT_NEAR(s.p, 124.3, 1e-9);
  EXPECT_EQ(s.vlaggen, SPV_SIGMA | SPV_TAU_V | SPV_SIGMA_V | SPV_AANSLUITING | SPV_TAU_T);
  EXPECT_GT(s.Wt, 0);
  EXPECT_EQ(s.N, 0);  // no normal force in a grillage
}

TEST_F(KpzeblibSpanningen, OwnINameWithTooFewNumbersHasNoValues) {
  const char* naam = "~^~/300/150";
  const DoorsnedeGeg d = Sectie(DRS_STAAL_EIGEN, naam);
  SpanningsGeg s;
  EXPECT_EQ(Balk_BepaalDoorsnedeGrootheden(4, naam, &d, 0, 0, 10, 5, 0, &s), SPS_GEEN_WAARDEN);
  EXPECT_EQ(s.h, 0);
  EXPECT_EQ(s.A, 0);
}

TEST_F(KpzeblibSpanningen, RectangleUsesItsShearArea) {
  // BALK b*h: 100 wide, 200 deep; Av = b h = 20000 mm2, tau = 10 kN / Av = 0.5 N/mm2
  const char* naam = "BALK 100*200";
  DoorsnedeGeg d = Sectie(DRS_BALK_BIBLIOTHEEK, naam);
  SpanningsGeg s;
  ASSERT_EQ(Balk_BepaalDoorsnedeGrootheden(4, naam, &d, 0, 0, 10, 2, 0, &s), SPS_GELDIG);
  EXPECT_DOUBLE_EQ(s.Av, 20000);
  EXPECT_DOUBLE_EQ(s.tauV, 0.5);
  const double W = 100.0 * 200 * 200 / 6;
  EXPECT_NEAR(s.sigma, 2e6 / W, 1e-4);
  EXPECT_NEAR(s.sigmaV, std::sqrt(std::pow(2e6 / W, 2) + 3 * 0.25), 1e-4);
  EXPECT_NEAR(s.p, 100, 1e-9);
  EXPECT_TRUE(s.vlaggen & SPV_AFSCHUIFOPP);
}

TEST_F(KpzeblibSpanningen, LibraryProfilesOfEachKind) {
  struct Geval {
    const char* naam;
    int16_t type;
    int32_t status;
  } gevallen[] = {{"HEA200", 6, SPS_GELDIG}, {"UNP200", 5, SPS_GELDIG}, {"K100/100/5", 12, SPS_GELDIG},
                  {"H100/100/10", 10, SPS_ONBEKEND}, {"GEENPROFIEL 12", 0, SPS_ONBEKEND}};
  for (const Geval& g : gevallen) {
    const DoorsnedeGeg d = Sectie(g.type, g.naam);
    SpanningsGeg s;
    EXPECT_EQ(Balk_BepaalDoorsnedeGrootheden(4, g.naam, &d, 0, 0, 50, 20, 1, &s), g.status) << g.naam;
    if (g.status != SPS_GELDIG) continue;
    ProfielWaarden w;
    ProfielRecord rec;
    ProfielRecord_Init(&rec);
    ASSERT_EQ(KPPRF_GetProfielData(g.naam, &rec, &w), 0);
    // A doubly symmetric section's first moment at the centroid is half its plastic modulus.
    if (g.type != 5) {
      EXPECT_NEAR(s.S / (w.Wply / 2), 1, 0.02) << g.naam;
    }
    EXPECT_NEAR(s.sigma, 20e6 / w.Wely, 1e-3) << g.naam;
    EXPECT_GT(s.tauV, 0) << g.naam;
  }
}

TEST_F(KpzeblibSpanningen, ChannelFirstMomentComesFromItsOutline) {
  const DoorsnedeGeg d = Sectie(5, "UNP200");
  SpanningsGeg s;
  ASSERT_EQ(Balk_BepaalDoorsnedeGrootheden(4, "UNP200", &d, 0, 0, 50, 20, 0, &s), SPS_GELDIG);
  // UNP 200 (h 200, b 75, tw 8.5, tf 11.5): the half above the axis of symmetry as rectangles,
  // S = 75 x 11.5 x 94.25 + 8.5 x 88.5 x 44.25 = 114 577 mm3; the tables give W_pl,y / 2 = 228 000 / 2
  EXPECT_NEAR(s.S, 114577, 114577 * 0.02);
  EXPECT_NEAR(s.S, 114000, 114000 * 0.01);
  EXPECT_NEAR(s.z, 100 - 11.5 - 11.5, 1e-4);
}

TEST_F(KpzeblibSpanningen, OwnSectionsWithTheSameNameKeepTheirOwnValues) {
  // Parametric T-sections of a free name: the values come from the section record itself.
  DoorsnedeGeg a = Sectie(DRS_STAAL_EIGEN, "B*H 300*500");
  a.ShapeType = 5, a.Height = 0.5, a.Area = 0.1, a.InertiaY = 0.002, a.NeutralAxisVertical = 0.3;
  DoorsnedeGeg b = a;
  b.Area = 0.12, b.InertiaY = 0.003;
  SpanningsGeg sa, sb, sa2;
  ASSERT_EQ(Balk_BepaalDoorsnedeGrootheden(4, a.Description, &a, 0, 0, 10, 10, 0, &sa), SPS_GELDIG);
  ASSERT_EQ(Balk_BepaalDoorsnedeGrootheden(4, b.Description, &b, 0, 0, 10, 10, 0, &sb), SPS_GELDIG);
  ASSERT_EQ(Balk_BepaalDoorsnedeGrootheden(4, a.Description, &a, 0, 0, 10, 10, 0, &sa2), SPS_GELDIG);
  EXPECT_DOUBLE_EQ(sa.A, 0.1e6);
  EXPECT_DOUBLE_EQ(sb.A, 0.12e6);
  EXPECT_DOUBLE_EQ(sa2.A, 0.1e6);
  // W = I / max(zs, h - zs)
  EXPECT_NEAR(sa.W, 0.002 / 0.3 * 1e9, 1e-3);
  EXPECT_NEAR(sb.sigma, 10e6 / (0.003 / 0.3 * 1e9), 1e-9);
}

TEST_F(KpzeblibSpanningen, MaximaOverBothEndsAndBothForceSets) {
  const char* naam = "~^~/300/150/7.1/10.7/15";
  const DoorsnedeGeg d = Sectie(DRS_STAAL_EIGEN, naam);
  BalkKrachtenTabel k;
  k.set[0][0] = {10, 80, 1};   // largest moment
  k.set[0][1] = {150, 5, 0};   // largest shear force
  k.set[1][0] = {90, 60, -3};  // torque of larger magnitude at the first end
  k.set[1][1] = {20, 20, 0};
  SpanningsGeg s[3];
  ASSERT_EQ(Balk_BepaalMaxSpanningen(4, naam, &d, 0, k, s), 0);
  EXPECT_DOUBLE_EQ(s[0].M, 80);
  EXPECT_DOUBLE_EQ(s[1].V, 150);
  EXPECT_DOUBLE_EQ(s[0].T, -3);  // the larger torque of the two sets at that end
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s[i].status, 0);
  EXPECT_GE(s[2].sigmaV, s[0].sigma);

  const DoorsnedeGeg l = Sectie(10, "H100/100/10");
  ASSERT_EQ(Balk_BepaalMaxSpanningen(4, "H100/100/10", &l, 0, k, s), SPS_ONBEKEND);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s[i].status, SPS_ONBEKEND);
}

TEST(KpzeblibSpanningenNaam, OwnINameMark) {
  EXPECT_TRUE(IsEigenIProfielNaam("~^~/1/2", 4));
  EXPECT_FALSE(IsEigenIProfielNaam("~^~1/2", 4));
  EXPECT_FALSE(IsEigenIProfielNaam("HEA200", 4));
  EXPECT_FALSE(IsEigenIProfielNaam(nullptr, 4));
}

}  // namespace
