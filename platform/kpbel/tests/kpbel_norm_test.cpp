// Tests of the loads norm record: the library follows the norm at each call, and an unknown norm
// gives the "Unknown Eurocode NA" warning and a neutral value instead of a crash.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kpbel.h"

using namespace kpbel;

namespace {

struct Warning {
  std::string condition, description;
};
std::vector<Warning>* g_warnings = nullptr;

class UnknownNorm : public testing::TestWithParam<std::pair<const char*, std::function<bool()>>> {
 protected:
  void SetUp() override {
    g_warnings = &warnings_;
    previous_ = KPBEL_SetWarningHandler([](const char* c, const char*, int, const char* d) {
      g_warnings->push_back({c, d});
    });
    KPBEL_SetNormLast(7);
  }
  void TearDown() override {
    KPBEL_SetWarningHandler(previous_);
    KPBEL_SetNormLast(NORM_EC_NL);
    g_warnings = nullptr;
  }
  std::vector<Warning> warnings_;
  KpbelWarningFn previous_ = nullptr;
};

// Each call returns true when its result is the neutral value of an unknown norm.
const std::pair<const char*, std::function<bool()>> kUnknownNormCalls[] = {
    {"DefaultFactor",
     [] {
       double f = 0;
       return !KPBEL_BepaalDefaultBelastingFactor(BCT_FUNDAMENTEEL, BGT_PERMANENT, RC2, true, true, false, false, 0, &f) &&
              f == 1.0;
     }},
    {"CrackCombination", [] { return KPBEL_ScheurvormingsCombinatie() == BCT_ONBEKEND; }},
    {"IsCrackCombination", [] { return !KPBEL_IsScheurvormingsCombinatie(BCT_FREQUENT); }},
    {"DeflectionType", [] { return !KPBEL_IsCombTypeDoorbuiging(7, BCT_KARAKTERISTIEK); }},
    {"RainIntensity", [] { return KPBEL_WaterAccumulatie_RegenIntensiteit(50) == 0.0f; }},
    {"GroundSnow",
     [] {
       double sk = -1, sn = -1, psi = -1;
       KPBEL_SneeuwBelastingOpGrond(50, 0, 0, 0, 0, &sk, &sn, &psi);
       return sk == 0 && sn == 0 && psi == 0;
     }},
    {"WindFactors",
     [] {
       double v = -1, a = -1, d = -1, t = -1, k = -1, n = -1;
       KPBEL_BepaalWindfactoren(1, 0, 0, &v, &a, &d, &t, &k, &n);
       return v == 0 && a == 0 && d == 0 && t == 0 && k == 0 && n == 0;
     }},
    {"DriftMaximum", [] { return NA1_P13_7_4_cw_max() == 0.0; }},
    {"DeflectionLimits",
     [] {
       float e = -1, b = -1;
       NA0_Bijlage_A_1_4_3_Eisen_Vert_Verpl(DBT_VLOER, &e, &b);
       return e == 0 && b == 0;
     }},
    {"Xi", [] { return NA0_Ksi_direct(7) == 1.0; }},
    {"PsiFactors",
     [] {
       double p0 = -1, p1 = -1, p2 = -1;
       return !KPBEL_BepaalBelastingReductieFactoren(CAT_A, &p0, &p1, &p2) && p0 == -1;
     }},
};

TEST_P(UnknownNorm, WarnsOnceAndGivesTheNeutralValue) {
  EXPECT_TRUE(GetParam().second());
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_EQ(warnings_[0].condition, "FALSE");
  EXPECT_EQ(warnings_[0].description, "Unknown Eurocode NA");
}

INSTANTIATE_TEST_SUITE_P(Calls, UnknownNorm, testing::ValuesIn(kUnknownNormCalls),
                         [](const auto& info) { return std::string(info.param.first); });

TEST(NormRecord, TheLibraryFollowsTheRecordAtEachCall) {
  KpbelNormRecord* record = KPBEL_GetNormRecord();
  const int before = KPBEL_GetNormLast();
  Init_Last_Dlls(nullptr, NORM_EC_CEN, record);
  EXPECT_EQ(KPBEL_GetNormLast(), NORM_EC_CEN);
  EXPECT_EQ(KPBEL_ScheurvormingsCombinatie(), BCT_QUASI_BLIJVEND);
  Init_Last_Dlls(nullptr, NORM_EC_NL, record);
  EXPECT_EQ(KPBEL_ScheurvormingsCombinatie(), BCT_FREQUENT);
  // only the low 16 bits of the record's norm count
  record->norm = 0x10004;
  EXPECT_EQ(KPBEL_GetNormLast(), NORM_EC_CEN);
  Desel_Last_Dlls(record);
  Init_Last_Dlls(nullptr, before, record);
  EXPECT_EQ(KPBEL_GetNormLast(), before);
}

// Every category with factors is found back from its own psi factors (or an earlier category with
// the same factors), under both Eurocode annexes.
TEST(PsiFactors, TableA11RoundTrip) {
  for (int norm : {NORM_EC_NL, NORM_EC_CEN}) {
    KPBEL_SetNormLast(norm);
    for (int cat : {CAT_A, CAT_B, CAT_C, CAT_D, CAT_E, CAT_F, CAT_G, CAT_H, CAT_SNOW, CAT_WIND, CAT_TEMPERATURE,
                    CAT_INDUSTRIAL_LONG}) {
      double p[3], q[3];
      ASSERT_TRUE(KPBEL_BepaalBelastingReductieFactoren(cat, &p[0], &p[1], &p[2])) << cat;
      const int found = EN0_TA1_1_find(p[0], p[1], p[2]);
      ASSERT_TRUE(KPBEL_BepaalBelastingReductieFactoren(found, &q[0], &q[1], &q[2]));
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(p[k], q[k], 1e-6) << "norm " << norm << " category " << cat;
    }
    EXPECT_EQ(EN0_TA1_1_find(0.33, 0.22, 0.11), CAT_USER);
  }
  KPBEL_SetNormLast(NORM_EC_NL);
}

struct Classification {
  int loadCaseType, actionType, actionCategory, group;
};

class LoadCaseTypes : public testing::TestWithParam<Classification> {};

TEST_P(LoadCaseTypes, ActionTypeCategoryAndGroup) {
  const Classification& c = GetParam();
  int at = -9, ac = -9;
  GetActionTypeAndCategory(c.loadCaseType, &at, &ac);
  EXPECT_EQ(at, c.actionType);
  EXPECT_EQ(ac, c.actionCategory);
  EXPECT_EQ(KPBEL_GetBGTGroep(c.loadCaseType), c.group);
  EXPECT_EQ(KPBEL_IsPermanenteBelasting(c.loadCaseType), c.actionType == AT_PERMANENT);
  EXPECT_EQ(KPBEL_IsVeranderlijkeBelasting(c.loadCaseType), c.actionType == AT_VARIABLE);
}

INSTANTIATE_TEST_SUITE_P(Types, LoadCaseTypes,
                         testing::Values(Classification{LCT_USER, AT_USER, AC_USER, 100},
                                         Classification{LCT_PERMANENT, AT_PERMANENT, AC_PERMANENT, 101},
                                         Classification{LCT_VARIABLE_NODAL, AT_VARIABLE, AC_VARIABLE_NODAL, 102},
                                         Classification{LCT_WIND_RIGHT_OVER_B, AT_VARIABLE, AC_WIND_RIGHT, 103},
                                         Classification{LCT_WIND_PERPEND_OVER_B, AT_VARIABLE, AC_WIND_PERPENDICULAR, 103},
                                         Classification{LCT_SNOW_D, AT_VARIABLE, AC_SNOW, 104},
                                         Classification{LCT_RAIN, AT_VARIABLE, AC_RAIN, 105},
                                         Classification{LCT_ACC_EARTHQUAKE, AT_ACCIDENTAL, AC_SEISMIC, 107},
                                         Classification{LCT_PRESTRESSING, AT_PRESTRESSING, AC_PRESTRESSING, 108},
                                         Classification{48, AT_USER, AC_USER, -1},
                                         Classification{-1, AT_USER, AC_USER, -1}));

}  // namespace

namespace {

TEST(LoadCaseContents, EmptyUnlessALoadExceedsTheThreshold) {
  EXPECT_TRUE(KPBEL_IsBelgevalLeeg_ZEB({}));
  const double small[] = {0.0, 1e-4, -1e-4};
  EXPECT_TRUE(KPBEL_IsBelgevalLeeg_ZEB(small));
  const double loaded[] = {0.0, -2.5e-4};
  EXPECT_FALSE(KPBEL_IsBelgevalLeeg_ZEB(loaded));
}

}  // namespace

namespace {

TEST(EnvelopeTypes, FollowTheNorm) {
  const int oud = KPBEL_GetNormLast();
  KPBEL_SetNormLast(2);
  for (int t : {1, 2, 3, 6, 7, 8, 9, 10, 21, 22, 100, 133, 149}) EXPECT_TRUE(KPBEL_IsCombinatieMetMogelijkeOmhullende(t)) << t;
  for (int t : {0, 4, 5, 11, 23, 99, 150}) EXPECT_FALSE(KPBEL_IsCombinatieMetMogelijkeOmhullende(t)) << t;
  KPBEL_SetNormLast(1);
  for (int t : {1, 2, 3, 4}) EXPECT_TRUE(KPBEL_IsCombinatieMetMogelijkeOmhullende(t)) << t;
  for (int t : {0, 5, 8, 21, 101}) EXPECT_FALSE(KPBEL_IsCombinatieMetMogelijkeOmhullende(t)) << t;
  KPBEL_SetNormLast(oud);
}

}  // namespace
