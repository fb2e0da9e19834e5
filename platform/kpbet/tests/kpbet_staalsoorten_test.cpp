// Steel grades by strength and between norms, the EN 10138 prestressing types and the exposure structure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "kpbet.h"

using namespace kpbet;

namespace {

TEST(Staalsoorten, StandaardSoortUitVloeispanning) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double fy;
    int soort;
  } rijen[] = {{400, 1}, {400.009, 1}, {500, 4}, {600, 7}, {520, 10}, {400.02, 10}, {0.005, 0}, {-500, 0}, {nan, 0}};
  for (const auto& r : rijen) EXPECT_EQ(KPBET_GetStandaardBetonstaalsoortFromVloeispanning(r.fy), r.soort) << r.fy;
}

TEST(Staalsoorten, NaamBijNormWissel) {
  const struct {
    const char* naam;
    int oud, nieuw;
    const char* verwacht;  // nullptr: not converted
  } rijen[] = {
      {"b500b", NORM_EC_NL, NORM_EC_CEN, "B500B"},     {"FeB 500 HWL", NORM_NEN, NORM_EC_CEN, "B500B"},
      {"FeB 500 HK", NORM_NEN, NORM_EC_NL, "B500A"},   {"FeB 220 HWL", NORM_NEN, NORM_EC_NL, "B400B"},
      {"FeB 400 HK", NORM_NEN, NORM_EC_NL, "B400A"},   {"B500A", NORM_EC_NL, NORM_NEN, "FeB 500 HK"},
      {"B600C", NORM_EC_NL, NORM_NEN, "FeB 500 HWL"},  {"User", NORM_EC_NL, NORM_EC_CEN, nullptr},
      {"FeP 1860", NORM_NEN, NORM_EC_NL, nullptr},     {"B700B", NORM_EC_NL, NORM_EC_CEN, nullptr},
  };
  for (const auto& r : rijen) {
    char uit[20] = "x";
    const int ok = KPBET_Convert_BetonStaal(r.naam, r.oud, r.nieuw, uit, sizeof uit);
    EXPECT_EQ(ok, r.verwacht ? 1 : 0) << r.naam;
    EXPECT_STREQ(uit, r.verwacht ? r.verwacht : "") << r.naam;
  }
  char kort[4];
  EXPECT_EQ(KPBET_Convert_BetonStaal("B500B", NORM_EC_NL, NORM_NEN, kort, sizeof kort), 1);
  EXPECT_STREQ(kort, "FeB");  // cut to the buffer with its terminator
}

TEST(Staalsoorten, BetonkwaliteitBijNormWissel) {
  const struct {
    const char* naam;
    int oud, nieuw;
    const char* verwacht;  // nullptr: not converted
  } rijen[] = {
      // the older standard's cube-strength names to the class of the same cube strength
      {"B15", NORM_NEN, NORM_EC_NL, "C12/15"},       {"b25", NORM_NEN, NORM_EC_NL, "C20/25"},
      {" B 35 ", NORM_NEN, NORM_EC_CEN, "C28/35"},   {"B45", NORM_NEN, NORM_EC_NL, "C35/45"},
      {"B55", NORM_NEN, NORM_EC_NL, "C45/55"},       {"B65", NORM_NEN, NORM_GEEN, "C53/65"},
      {"B105", NORM_NEN, NORM_EC_B, "C90/105"},
      {"B22.5", NORM_NEN, NORM_EC_NL, nullptr},      {"B40", NORM_NEN, NORM_EC_NL, nullptr},
      {"B", NORM_NEN, NORM_EC_NL, nullptr},          {"B25x", NORM_NEN, NORM_EC_NL, nullptr},
      {"Beton", NORM_NEN, NORM_EC_NL, nullptr},      {"", NORM_NEN, NORM_EC_NL, nullptr},
      // a Eurocode name met under the older standard, and between Eurocode-named norms
      {"C30/37", NORM_NEN, NORM_EC_NL, "C30/37"},    {"c30x37", NORM_EC_NL, NORM_EC_CEN, "C30/37"},
      {"LC30/33", NORM_GEEN, NORM_EC_NL, "LC30/33"}, {"C25/35", NORM_EC_NL, NORM_EC_CEN, nullptr},
      {"B25", NORM_EC_NL, NORM_EC_CEN, nullptr},
      // back to the older standard
      {"C28/35", NORM_EC_NL, NORM_NEN, "B35"},       {"LC30/33", NORM_EC_NL, NORM_NEN, nullptr},
      {"B45", NORM_NEN, NORM_NEN, "B45"},
      // unknown norms
      {"B25", NORM_NEN, 7, nullptr},                 {"C20/25", -1, NORM_EC_NL, nullptr},
  };
  for (const auto& r : rijen) {
    char uit[24] = "x";
    const int ok = KPBET_Convert_Betonkwaliteit(r.naam, r.oud, r.nieuw, uit, sizeof uit);
    EXPECT_EQ(ok, r.verwacht ? 1 : 0) << r.naam << " " << r.oud << " -> " << r.nieuw;
    EXPECT_STREQ(uit, r.verwacht ? r.verwacht : "") << r.naam;
  }
  char kort[4];
  EXPECT_EQ(KPBET_Convert_Betonkwaliteit("B25", NORM_NEN, NORM_EC_NL, kort, sizeof kort), 1);
  EXPECT_STREQ(kort, "C20");
  EXPECT_EQ(KPBET_Convert_Betonkwaliteit(nullptr, NORM_NEN, NORM_EC_NL, kort, sizeof kort), 0);
}

TEST(Staalsoorten, OudeTabellen) {
  double f = -1, e = -1;
  EXPECT_EQ(NEN6720_6_2_T_12(KPBET_GetVbcStlSrtEnum(1), &f, &e), 1);
  EXPECT_EQ(f, 220.0);
  EXPECT_EQ(NEN6720_6_2_T_12(KPBET_GetVbcStlSrtEnum(6), &f, &e), 0);
  EXPECT_EQ(f, 0.0);
  EXPECT_EQ(NEN6720_6_3_T_13(VBC_FEP1860, &f, &e), 1);
  EXPECT_EQ(f, 1860.0);
  EXPECT_EQ(NEN6720_6_3_T_13(10, &f, &e), 0);
}

TEST(Staalsoorten, VoorspanTypen) {
  ASSERT_EQ(KPBET_VoorspanStaal_Aantal_origineel(), 46);
  int strengen = 0;
  for (int i = 0; i < 46; ++i) {
    const KpbetVoorspanStaalType t = KPBET_VoorspanStaal_Data_Nr_origineel(i);
    ASSERT_GT(std::strlen(t.naam), 0u) << i;
    EXPECT_GT(t.fp01k, 0.8 * t.fpk) << t.naam;
    EXPECT_LT(t.fp01k, t.fpk) << t.naam;
    EXPECT_GT(t.oppervlak, 0.0) << t.naam;
    strengen += t.tweedeNaam[0] == 'S' ? 1 : 0;
  }
  EXPECT_EQ(strengen, 24);
  const KpbetVoorspanStaalType y = KPBET_VoorspanStaal_Data_Nr_origineel(12 + 6 + 3 + 9);  // Y1860S7, 15.7 mm
  EXPECT_STREQ(y.naam, "Y1860S7-15.7");
  EXPECT_EQ(y.fp01k, 1600.0);
  EXPECT_EQ(y.oppervlak, 150.0);
  EXPECT_EQ(KPBET_VoorspanStaal_Data_Nr_origineel(46).naam[0], '\0');
  EXPECT_EQ(KPBET_VoorspanStaal_Data_Nr_origineel(-1).naam[0], '\0');
}

TEST(Milieu, StructuurUitKlasse) {
  const struct {
    int klasse, woord, verwacht;
  } rijen[] = {{MIL_XC3, 0, MIL_XC3}, {MIL_X0, 0, MIL_X0}, {MIL_XD2, 1, MIL_XD2}, {MIL_XS1, 2, MIL_XS1},
               {MIL_XF4, 3, MIL_XF4}, {MIL_XA1, 4, MIL_XA1}, {1, 0, MIL_XC1}};
  for (const auto& r : rijen) {
    int s[7] = {9, 9, 9, 9, 9, 9, 9};
    ASSERT_EQ(KPBET_milieu_2_milieustruct(r.klasse, 0, 0, s), 1) << r.klasse;
    for (int w = 0; w < 6; ++w) EXPECT_EQ(s[w], w == r.woord ? r.verwacht : 0) << r.klasse << " " << w;
    EXPECT_EQ(s[6], r.verwacht);
    EXPECT_EQ(KPBET_DebugCheckMilieu(s), 1);
  }
  int s[7] = {1, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(KPBET_milieu_2_milieustruct(999, 0, 0, s), 0);
  for (int w : s) EXPECT_EQ(w, 0);
  EXPECT_EQ(KPBET_DebugCheckMilieu(s), 1);  // no class at all
  const int fout[7] = {MIL_XD1, 0, 0, 0, 0, 0, MIL_XD1};  // a chloride class in the carbonation word
  EXPECT_EQ(KPBET_DebugCheckMilieu(fout), 0);
  EXPECT_EQ(KPBET_milieu_oud2nieuw(3), EN2_P11_4_2_h3_milieu_oud2nieuw(3));
}

}  // namespace
