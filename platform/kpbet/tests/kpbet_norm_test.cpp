// The concrete norm record, the "Unknown Eurocode NA" warning and the message list.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "kpbet.h"

using namespace kpbet;

namespace {

std::vector<std::string>* g_meldingen = nullptr;

class OnbekendeNorm : public testing::TestWithParam<std::pair<const char*, std::function<bool()>>> {
 protected:
  void SetUp() override {
    g_meldingen = &meldingen_;
    vorige_ = KPBET_SetWarningHandler([](const char* c, const char*, int, const char* d) {
      g_meldingen->push_back(std::string(c) + ":" + d);
    });
    KPBET_SetNorm(7);
  }
  void TearDown() override {
    KPBET_SetWarningHandler(vorige_);
    KPBET_SetNorm(NORM_EC_NL);
    g_meldingen = nullptr;
  }
  std::vector<std::string> meldingen_;
  KpbetWarningFn vorige_ = nullptr;
};

// Each call returns true when its answer is the neutral value of an unknown norm.
const std::pair<const char*, std::function<bool()>> kAanroepen[] = {
    {"Tabel21N",
     [] {
       double a = 0, b = 0, c = 0;
       return EN2_P11_NA_2_4_2_4_tabel_2_1N(0, &a, &b, &c) == 0 && a == 1 && b == 1 && c == 1;
     }},
    {"kf", [] { return EN2_P11_2_4_2_5_h2_k_f() == 0.0; }},
    {"alpha_cc",
     [] {
       double a = -1, b = -1;
       return EN2_P11_NA_3_1_6(&a, &b) == 0;
     }},
    {"Dekking", [] { return EN2_P11_4_4_1_2_table_4_5_N(2, MIL_XC2) == 0.0; }},
    {"theta0", [] { return EN2_P11_NA_5_2_h5_theta_0() == 0.0; }},
    {"k5k6",
     [] {
       double a = -1, b = -1;
       EN2_P11_NA_5_5_k5_k6(&a, &b);
       return a == 0 && b == 0;
     }},
    {"CRdc", [] { return NA2_P11_6_2_2_h1_CRd_c(1.5) == 0.0; }},
    {"kmax", [] { return NA2_P11_6_4_5_h1_k_max() == 0.0; }},
    {"k1pons", [] { return NA2_P11_6_4_4_h1_k1(EN2_LOAD_DRUK) == 0.0; }},
};

TEST_P(OnbekendeNorm, MeldtEnGeeftNeutraleWaarde) {
  EXPECT_TRUE(GetParam().second());
  ASSERT_EQ(meldingen_.size(), 1u);
  EXPECT_EQ(meldingen_[0], "FALSE:Unknown Eurocode NA");
}

INSTANTIATE_TEST_SUITE_P(Functies, OnbekendeNorm, testing::ValuesIn(kAanroepen));

TEST(NormRecord, VolgtDeNormBijElkeAanroep) {
  KpbetNormRecord* r = KPBET_GetNormRecord();
  Init_Beton_Dlls(nullptr, NORM_EC_CEN, r);
  EXPECT_EQ(KPLIB_GetNormBeton(), NORM_EC_CEN);
  EXPECT_DOUBLE_EQ(EN2_P11_NA_5_2_h5_theta_0(), 0.005);
  r->norm = NORM_EC_NL;  // written in place, as the suites do
  EXPECT_DOUBLE_EQ(EN2_P11_NA_5_2_h5_theta_0(), 1.0 / 300.0);
  Desel_Beton_Dlls(r);
  Init_Beton_Dlls(nullptr, NORM_EC_NL, nullptr);
  EXPECT_EQ(KPBET_GetNorm(), NORM_EC_NL);
  EXPECT_GT(Rel_Info_KPBET(), 0.0f);
  EXPECT_EQ(Init_of_Exit_KPBET("kplmt", 1), 1);
}

TEST(Meldingen, ToevoegenSorterenZoeken) {
  KpbetMeldingLijst lijst;
  const double w[4] = {1.5, 2.5, -999999999.0, -999999999.0};
  EXPECT_EQ(KPBET_AddMeldingA(&lijst, {"KPBET_MELDINGEN", KPBETMLD_DWK_VRDMAX, "vEd > vRd,max in %s"}, 3, 7, w,
                              MELDING_FOUT, 1250.0, "zone 2"),
            1);
  KpbetMelding m;
  m.tabel = "KPBET_MELDINGEN";
  m.nummer = KPBETMLD_BUIG_MINIMUM;
  m.prioriteit = 5;
  m.soort = MELDING_WAARSCHUWING;
  EXPECT_EQ(KPBET_AddMelding(&lijst, &m), 1);
  EXPECT_EQ(KPBET_AddMeldingA(&lijst, {"KPBET_MELDINGEN", 99, "info"}, 9, 1, nullptr, MELDING_INFO, 0, nullptr), 1);
  ASSERT_EQ(lijst.size(), 3u);
  EXPECT_EQ(lijst[0].tekst, "vEd > vRd,max in zone 2");
  EXPECT_EQ(lijst[2].waarden[0], -999999999.0);
  KPBET_SorteerMeldingen(&lijst);
  EXPECT_EQ(lijst[0].nummer, KPBETMLD_DWK_VRDMAX);  // errors first, then warnings, then information
  EXPECT_EQ(lijst[1].nummer, KPBETMLD_BUIG_MINIMUM);
  EXPECT_EQ(KPBET_FindMelding(&lijst, "KPBET_MELDINGEN", KPBETMLD_BUIG_MINIMUM, -1), 1);
  EXPECT_EQ(KPBET_FindMelding(&lijst, "KPBET_MELDINGEN", KPBETMLD_DWK_VRDMAX, 8), -1);
  EXPECT_EQ(KPBET_MaxPrioriteit(&lijst), 9);
  EXPECT_EQ(KPBET_AddMelding(nullptr, &m), 0);
  EXPECT_EQ(KPBET_ConvertBuigError2BetonMelding(WAPRES_DRUKWAPENING_NODIG), KPBETMLD_BUIG_DRUKWAP);
  EXPECT_EQ(KPBET_ConvertBuigError2BetonMelding(WAPRES_OK), KPBETMLD_GEEN);
  EXPECT_EQ(KPBET_ConvertDwkError2BetonMelding(DWK_OPGEBOGEN_NODIG), KPBETMLD_DWK_OPGEBOGEN);
  EXPECT_EQ(KPBET_ConvertWapError2BetonMelding(WAPRES_OVERSCHREDEN), KPBETMLD_BUIG_ONMOGELIJK);
  EXPECT_EQ(KPBET_ConvertHefboomArmError2BetonMelding(1), KPBETMLD_HEFBOOMARM);
  EXPECT_EQ(KPBET_GetMeldingPrio("KPBET_MELDINGEN", KPBETMLD_DWK_VRDMAX), 3);
  EXPECT_EQ(KPBET_GetMaxErnstSterkte(&lijst), MELDING_FOUT);
  EXPECT_EQ(KPBET_IsMeldingen(&lijst), 1);
  KpbetMeldingLijst leeg;
  EXPECT_EQ(KPBET_GetMaxErnstSterkte(&leeg), -1);
  EXPECT_EQ(KPBET_IsMeldingen(&leeg), 0);
  EXPECT_EQ(KPBET_ZoekMelding(&lijst, "KPBET_MELDINGEN", 99, 1), 2);
}

TEST(Staven, TekstHeenEnTerug) {
  WapComb c;
  ASSERT_EQ(KPBET_wapstr2WapComb("2x16 (2B) + 3x20", 2, 300, 0, &c), 1);
  char tekst[30];
  ASSERT_EQ(KPBET_WapComb2wapstr(&c, 300, 0, 0, tekst, sizeof tekst), 1);
  EXPECT_STREQ(tekst, "2x16 (2B)+3x20");
  EXPECT_NEAR(c.CalcAs(), 2 * 201.0619 + 3 * 314.1593, 1e-3);
  EXPECT_EQ(c.GetTotaalAantalStaven(), 5.0);
  EXPECT_EQ(KPBET_WapComb2wapstr(&c, 300, 0, 0, tekst, 5), 0);  // too small a buffer
  EXPECT_EQ(KPBET_wapstr2WapComb("2x12+1x16+1x20", 2, 300, 0, &c), 0);  // three diameters
  WapComb veel = c;
  veel.groep[0].aantal = 1e300;  // a count no layer holds is refused, not looped over
  int res = -1;
  EXPECT_EQ(KPBET_wap_bundel(&veel, &c, 0, 0, 1, 0, 0, 0, 300, 8, 20, 50, 50, &res), 0);
  EXPECT_EQ(res, 1);
  WapCombDiam g;
  g.Set(2, 3, 12, 0, 0);
  EXPECT_EQ(g.merk, 2);
  EXPECT_NEAR(g.CalcAs(), 339.292, 1e-3);
  EXPECT_EQ(KPBET_GetLaagNrFromZijdeAndLaagTeller(ZIJDE_BOVEN, 2, 2), 3);
  EXPECT_EQ(KPBET_GetWapZijdeFromLaagNr(3), ZIJDE_BOVEN);
  EXPECT_EQ(KPBET_GetLaagTellerFromLaagNr(2), 2);
  EXPECT_EQ(KPBET_GetLaagNrFromZijdeAndLaagTeller(2, 1, 2), -1);
}

TEST(Buiging, OngeldigeInvoerGeeftDeFoutcode) {
  KpbetWapRes r;
  KPBET_InitWapRes(&r);
  EXPECT_EQ(KPBET_Bereken_Wapening(nullptr, nullptr, -1e6, 0, &r), WAPRES_ONMOGELIJK);
  KpbetDoorsnede leeg;
  KPBET_Init_Drsn(&leeg, 0, 28);
  EXPECT_EQ(KPBET_Bepaal_Drsn_Grootheden(&leeg, DRSN_ALLES, 2, 0, 0), 0);
  KpbetBetonStaal* s = nullptr;
  ASSERT_EQ(KPBET_Create_BetonStaal(STAAL_B500B, 0, 0, 0, 0, 0, &s, 0), 1);
  for (double m : {std::nan(""), static_cast<double>(INFINITY)})
    EXPECT_EQ(KPBET_Bereken_Wapening(&leeg, s, m, 0, &r), WAPRES_ONMOGELIJK);
  EXPECT_EQ(KPBET_Bepaal_Opneembaar_Moment(&leeg, -1e6, 0, &r), WAPRES_ONMOGELIJK);
  KpbetBeton* b = nullptr;
  EXPECT_EQ(KPBET_Create_Beton(-30, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 500, 1, &b), 0);
  EXPECT_EQ(b, nullptr);
  EXPECT_EQ(KPBET_Create_Beton(std::nan(""), 2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 500, 1, &b), 0);
  KpbetBetonStaal* s2 = nullptr;
  EXPECT_EQ(KPBET_Create_BetonStaal(42, 0, 0, 0, 0, 0, &s2, 0), 0);
  KPBET_Delete_Materiaal(&s);
  EXPECT_EQ(s, nullptr);
}

}  // namespace
