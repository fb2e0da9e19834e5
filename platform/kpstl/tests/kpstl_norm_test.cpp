// The steel norm record, the norm switch, the "Unknown Eurocode NA" reporter and the library entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kpprf.h"
#include "kpstl.h"

namespace {

std::vector<std::string> g_meldingen;
void Vang(const char* cond, const char*, int, const char* description) {
  g_meldingen.push_back(std::string(cond) + "|" + description);
}

class KpstlNorm : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = KPLIB_GetNormStaal();
    savedUt_ = KPSTL_GetNormRecord()->isUnitTesting;
    previous_ = KPSTL_SetWarningHandler(&Vang);
    g_meldingen.clear();
  }
  void TearDown() override {
    Init_Staal_Dlls(nullptr, saved_, KPSTL_GetNormRecord());
    KPSTL_GetNormRecord()->isUnitTesting = savedUt_;
    KPSTL_SetWarningHandler(previous_);
  }
  int saved_ = 2, savedUt_ = 0;
  KpstlWarningFn previous_ = nullptr;
};

TEST_F(KpstlNorm, SwitchIsReadAtEveryCall) {
  ASSERT_EQ(Init_Staal_Dlls(nullptr, 2, KPSTL_GetNormRecord()), 1);
  EXPECT_EQ(KPLIB_GetNormStaal(), 2);
  EXPECT_EQ(NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig(12, 300, 100), 0);
  ASSERT_EQ(Init_Staal_Dlls(nullptr, 4, KPSTL_GetNormRecord()), 1);
  EXPECT_EQ(NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig(12, 300, 100), 1);
  float e, bij;
  KPSTL_Bep_Doorb_Eisen(3, &e, &bij);
  EXPECT_FLOAT_EQ(bij, 0.002f);
  Init_Staal_Dlls(nullptr, 2, KPSTL_GetNormRecord());
  KPSTL_Bep_Doorb_Eisen(3, &e, &bij);
  EXPECT_FLOAT_EQ(bij, 0.002f);
  EXPECT_FLOAT_EQ(e, 0.004f);
  Desel_Staal_Dlls(KPSTL_GetNormRecord());
}

TEST_F(KpstlNorm, CodeOutside1To4IsRefusedAndTheRecordKept) {
  Init_Staal_Dlls(nullptr, 4, KPSTL_GetNormRecord());
  EXPECT_EQ(Init_Staal_Dlls(nullptr, 7, KPSTL_GetNormRecord()), 0);
  EXPECT_EQ(Init_Staal_Dlls(nullptr, 0, KPSTL_GetNormRecord()), 0);
  EXPECT_EQ(KPLIB_GetNormStaal(), 4);
}

TEST_F(KpstlNorm, UnservedCodeWarnsUnknownEurocodeNaAndGivesTheNeutralValue) {
  Init_Staal_Dlls(nullptr, 1, KPSTL_GetNormRecord());
  EXPECT_EQ(KPSTL_NormNLofCEN(__FILE__, __LINE__), 0);
  ASSERT_EQ(g_meldingen.size(), 1u);
  EXPECT_EQ(g_meldingen[0], "FALSE|Unknown Eurocode NA");
  float a, b, c, d;
  KPSTL_Bep_HorVerpl_Eisen(&a, &b, &c, &d);  // the neutral value 1, with the warning
  EXPECT_FLOAT_EQ(a, 1.0f);
  ASSERT_EQ(g_meldingen.size(), 2u);
  EXPECT_EQ(NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig(12, 300, 100), 1);
  ASSERT_EQ(g_meldingen.size(), 3u);
  g_meldingen.clear();
  // code 3 warns only outside unit testing
  Init_Staal_Dlls(nullptr, 3, KPSTL_GetNormRecord());
  KPSTL_GetNormRecord()->isUnitTesting = 1;
  KPSTL_NormNLofCEN(__FILE__, __LINE__);
  EXPECT_EQ(g_meldingen.size(), 0u);
  KPSTL_GetNormRecord()->isUnitTesting = 0;
  KPSTL_NormNLofCEN(__FILE__, __LINE__);
  EXPECT_EQ(g_meldingen.size(), 1u);
}

TEST_F(KpstlNorm, ReleaseEntries) {
  EXPECT_FLOAT_EQ(Rel_Info_KPSTL_2_KPPRF(), Rel_Info_KPPRF());
  EXPECT_GT(Rel_Info_KPSTL(), 0.0f);
  EXPECT_EQ(KPSTL_Check_EN2006(), 1);
  EXPECT_EQ(Init_of_Exit_KPSTL("kplmt", true), 1);
}

TEST_F(KpstlNorm, ImperfectionsOfAnIpe400FollowTheAnnex) {
  float a, l, e0;
  auto run = [&] {
    return KPSTL_BepaalImperfectiesTweedeOrde("IPE400", 4, 1, AS_Y, 1, 400, 180, 8.6f, 13.5f, 21, 8450, 1308000,
                                              231300000, S235, 235, 1, 210000, 4000, 3000, 3, &a, &l, &e0);
  };
  Init_Staal_Dlls(nullptr, 2, KPSTL_GetNormRecord());
  ASSERT_TRUE(run());
  EXPECT_NEAR(a, 0.21, 1e-6);
  EXPECT_NEAR(l, 0.2574, 0.0003);
  EXPECT_NEAR(e0, 1.867, 0.002);  // (NB.20)
  Init_Staal_Dlls(nullptr, 4, KPSTL_GetNormRecord());
  ASSERT_TRUE(run());
  EXPECT_NEAR(e0, 10.0, 0.01);  // L / 300, curve a, elastic analysis
  EXPECT_FALSE(KPSTL_BepaalImperfectiesTweedeOrde("X", 4, 1, AS_Y, 1, 400, 180, 8.6f, 13.5f, 21, 0, 1308000, 231300000,
                                                  S235, 235, 1, 210000, 4000, 3000, 3, &a, &l, &e0));
  EXPECT_EQ(e0, 0.0f);
}

}  // namespace
