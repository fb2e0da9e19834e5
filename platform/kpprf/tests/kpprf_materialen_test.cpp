// The material library: grades and classes of the standards, the filter, names typed by the user, the timber calls.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>

#include "kpprf_materialen.h"

namespace {

KPPRF_MatSoortRecord Lees(const char* naam, int16_t soort = 0) {
  KPPRF_MatSoortRecord r;
  EXPECT_EQ(KPPRF_ReadMatSoort(soort, nullptr, naam, nullptr, &r), 0) << naam;
  return r;
}

TEST(KpprfMaterialen, SteelGradesOfTable31) {
  struct Rij { const char* naam; float fy, fu; };
  for (const Rij& r : {Rij{"S235", 235, 360}, Rij{"s355", 355, 510}, Rij{"S450", 440, 550}, Rij{"S355NL", 355, 490},
                       Rij{"S460M", 460, 540}, Rij{" s355j2 ", 355, 510}}) {
    const KPPRF_MatSoortRecord m = Lees(r.naam, KPPRF_MAT_STAAL);
    EXPECT_EQ(m.soort, KPPRF_MAT_STAAL);
    EXPECT_FLOAT_EQ(m.kwaliteit, r.fy) << r.naam;
    EXPECT_FLOAT_EQ(m.treksterkte, r.fu) << r.naam;
    EXPECT_FLOAT_EQ(m.eModulus, 210000.0f);
    EXPECT_FLOAT_EQ(m.soortelijkGewicht, 78.5f);
    EXPECT_FLOAT_EQ(m.poisson, 0.3f);
  }
}

// Table 3.1 rounds E_cm = 22 (f_cm / 10)^0.3 GPa (3.1.3, Table 3.1) to whole GPa: our table must agree.
TEST(KpprfMaterialen, ConcreteModulusAgreesWithTheFormulaOfTable31) {
  KPPRF_ZoekFilter f;
  KPPRF_InitZoekFilter(&f, 2, 2, 1);
  const auto lijst = KPPRF_GetMaterialenKwaliteitLijst("Eurocode EN", &f);
  ASSERT_EQ(lijst.size(), 14u);
  for (const KPPRF_KwaliteitRecord& k : lijst) {
    const KPPRF_MatSoortRecord m = Lees(k.naam, KPPRF_MAT_BETON);
    const double fcm = m.kwaliteit + 8.0;  // f_cm = f_ck + 8   Table 3.1
    EXPECT_FLOAT_EQ(m.treksterkte, static_cast<float>(fcm)) << k.naam;
    EXPECT_NEAR(m.eModulus / 1000.0, std::round(22.0 * std::pow(fcm / 10.0, 0.3)), 0.51) << k.naam;
    EXPECT_FLOAT_EQ(m.soortelijkGewicht, 25.0f);
    EXPECT_NEAR(m.eModulusLang, m.eModulus / (1.0f + m.kruip), 0.01f);
  }
}

TEST(KpprfMaterialen, TimberClassesAndTheirDensities) {
  const KPPRF_MatSoortRecord c24 = Lees("C24", KPPRF_MAT_HOUT);
  EXPECT_FLOAT_EQ(c24.kwaliteit, 24.0f);
  EXPECT_FLOAT_EQ(c24.eModulus, 11000.0f);
  EXPECT_FLOAT_EQ(c24.soortelijkGewicht, 4.2f);
  EXPECT_EQ(c24.fabricage, 0);
  const KPPRF_MatSoortRecord gl = Lees("gl24h", KPPRF_MAT_HOUT);
  EXPECT_FLOAT_EQ(gl.eModulus, 11500.0f);
  EXPECT_EQ(gl.fabricage, 1);
  int32_t fab = -5, klasse = -5;
  KPPRF_MatSoortRecord r;
  EXPECT_EQ(KPHOUT_GetMatSoortGeg_DataIntern(2, "D30", &fab, &klasse, &r), 0);
  EXPECT_EQ(r.soort, KPPRF_MAT_HOUT);
  EXPECT_EQ(KPHOUT_Bepaal_SoortelijkGewicht_uit_Sterkteklasse(fab, klasse, 0), 640);
  EXPECT_EQ(KPHOUT_GetMatSoortGeg_DataIntern(2, "S235", &fab, &klasse, &r), 600);
  EXPECT_EQ(r.soort, 0);
  EXPECT_EQ(klasse, -1);
  EXPECT_EQ(KPHOUT_Bepaal_SoortelijkGewicht_uit_Sterkteklasse(0, klasse, 0), 0);
}

TEST(KpprfMaterialen, OneDefaultPerKindAndTheFilter) {
  for (int16_t soort : {KPPRF_MAT_STAAL, KPPRF_MAT_BETON, KPPRF_MAT_HOUT}) {
    KPPRF_ZoekFilter f;
    KPPRF_InitZoekFilter(&f, soort, soort, 1);
    int standaard = 0;
    for (const KPPRF_KwaliteitRecord& k : KPPRF_GetMaterialenKwaliteitLijst("Eurocode EN", &f)) {
      EXPECT_STREQ(k.normNaam, "Eurocode EN");
      standaard += Lees(k.naam, soort).standaard;
    }
    EXPECT_EQ(standaard, 1) << soort;
  }
  KPPRF_ZoekFilter hoofd;
  KPPRF_InitZoekFilter(&hoofd, 1, 1, 0);
  KPPRF_MatSoortRecord r;
  EXPECT_EQ(KPPRF_ReadMatSoort(1, &hoofd, "S355", nullptr, &r), 0);
  EXPECT_EQ(KPPRF_ReadMatSoort(1, &hoofd, "S355J2", nullptr, &r), 600);
  EXPECT_EQ(KPPRF_ReadMatSoort(2, nullptr, "S355", nullptr, &r), 600);  // another kind
  KPPRF_ZoekFilter a, b;
  KPPRF_CopyZoekFilter(&a, &hoofd);
  EXPECT_TRUE(KPPRF_IsIdenticalFilter(&a, &hoofd));
  KPPRF_InitZoekFilter(&b, 1, 1, 1);
  EXPECT_FALSE(KPPRF_IsIdenticalFilter(&a, &b));
}

TEST(KpprfMaterialen, TotalNamesAreDistinct) {
  const std::set<std::string> namen = {KPPRF_TotaleMateriaalNaam(2, 0), KPPRF_TotaleMateriaalNaam(1, 0),
                                        KPPRF_TotaleMateriaalNaam(16, 0), KPPRF_TotaleMateriaalNaam(12, 1),
                                        KPPRF_TotaleMateriaalNaam(12, 2), KPPRF_TotaleMateriaalNaam(3, 0)};
  EXPECT_EQ(namen.size(), 6u);
  EXPECT_EQ(KPPRF_TotaleMateriaalNaam(0, 0), "");
}

TEST(KpprfMaterialen, TypedNames) {
  struct Rij { const char* tekst; int16_t soort; int waarde, kubus; const char* rest; };
  const Rij rijen[] = {
      {"s235", 1, 235, 0, ""},      {"s235jrc", 1, 235, 0, "JRC"}, {" S355J2+N ", 1, 355, 0, "J2+N"},
      {"C30/37", 2, 30, 37, ""},    {"c90/105", 2, 90, 105, ""},   {"LC25/28", 11, 25, 28, ""},
      {"C24", 3, 24, 0, ""},        {"d30", 3, 30, 0, ""},         {"GL24h", 3, 24, 0, "H"},
      {"gl30c", 3, 30, 0, "C"},     {"", 0, 0, 0, ""},             {"S", 0, 0, 0, ""},
      {"S0", 0, 0, 0, ""},          {"S23456", 0, 0, 0, ""},       {"S235 JR", 0, 0, 0, ""},
      {"C30/", 0, 0, 0, ""},        {"C/37", 0, 0, 0, ""},         {"C24x", 0, 0, 0, ""},
      {"GL24", 0, 0, 0, ""},        {"X235", 0, 0, 0, ""},         {"B25", 0, 0, 0, ""},
      {"S235JRCXXXXXXXXXXXXXXXXXX", 0, 0, 0, ""},
  };
  for (const Rij& r : rijen) {
    KPPRF_MateriaalNaamDelen d;
    EXPECT_EQ(KPPRF_LeesMateriaalNaam(r.tekst, &d), r.soort != 0) << r.tekst;
    EXPECT_EQ(d.soort, r.soort) << r.tekst;
    EXPECT_EQ(d.waarde, r.waarde) << r.tekst;
    EXPECT_EQ(d.kubus, r.kubus) << r.tekst;
    EXPECT_STREQ(d.achtervoegsel, r.rest) << r.tekst;
  }
  EXPECT_FALSE(KPPRF_LeesMateriaalNaam(nullptr, nullptr));
}

TEST(KpprfMaterialen, TimberNamesPerFabricationAndTheirOrder) {
  char namen[50][16];
  int32_t ids[50];
  const int n = KPHOUT_GetMatSoortNamen(2, 1, 0, namen, ids, 50);
  EXPECT_EQ(n, 14);
  EXPECT_EQ(KPHOUT_GetMatSoortNamen(2, 1, 1, namen, ids, 50), 7);  // only the "h" classes
  EXPECT_EQ(KPHOUT_GetMatSoortNamen(2, 0, 0, namen, ids, 3), 3);
  std::string naam;
  int32_t fab = -1;
  ASSERT_TRUE(KPHOUT_GetMatSoortVanId(ids[2], &naam, &fab));
  EXPECT_EQ(naam, "C18");
  EXPECT_EQ(fab, 0);
  EXPECT_FALSE(KPHOUT_GetMatSoortVanId(999, &naam, &fab));
  EXPECT_EQ(ZUVAZ_BepaalSterkteKlasseUitNaam("C24", 2), 24);
  EXPECT_EQ(ZUVAZ_BepaalSterkteKlasseUitNaam("C99", 2), 99);
  EXPECT_EQ(ZUVAZ_BepaalSterkteKlasseUitNaam("eiken", 2), 0);
}

}  // namespace
