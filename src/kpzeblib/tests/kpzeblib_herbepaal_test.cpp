// Tests of the re-determination of stored section properties after loading or a material change.
#include "kpzeblib_herbepaal.h"

#include <gtest/gtest.h>

#include <cstring>

#include "kplib_msgbox.h"
#include "kputl_contour.h"
#include "kplib_taal.h"

namespace {

struct Mat {
  double EmodulusX;
};
const Mat kMaterialen[2] = {{30000}, {10000}};

class KpzeblibHerbepaal : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK) << KPPRF_LaatsteFout(); }
  static void TearDownTestSuite() { KPPRF_Closedb(); }
  void SetUp() override {
    volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
    m_lib = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                              major + minor / 100.0f + build / 10000.0f, 1, nullptr);
    kplib::ClearMessageBoxLog();
  }
  void TearDown() override {
    if (m_lib) KPLIB_CloseTaalDll(m_lib);
  }
  KpModule m_lib = nullptr;

  // A library section holding exactly the library's values.
  static DoorsnedeGeg Bibliotheek(const char* naam) {
    DoorsnedeGeg d{};
    std::strcpy(d.Description, naam);
    ProfielRecord rec;
    ProfielRecord_Init(&rec);
    d.Type = KPPRF_GetType(naam, &rec);
    ProfielWaarden w;
    EXPECT_EQ(KPPRF_GetProfWaarden(naam, &w, &rec, 3, 0, 1), 0);
    KPPRF_ProfDim(&w, 3);
    d.Height = w.h, d.Width = w.b, d.Area = w.a, d.AreaWeightCalculation = w.agem, d.InertiaY = w.Iy;
    d.InertiaZ = w.Iz, d.Torsion = w.It, d.NeutralAxisVertical = w.z, d.NeutralAxisHorizontal = w.y;
    d.SectionModulus = w.Wely, d.MaterialID = 1;
    return d;
  }
  static int Meldingen() { return static_cast<int>(kplib::MessageBoxLog().size()); }
};

TEST(KpzeblibRelatiefVerschil, Cases) {
  struct Geval {
    double a, b, verschil;
  } gevallen[] = {{1.0e-2, 1.0005e-2, 0.0005 / 1.0005}, {2, 2, 0}, {0, 0, 0}, {1e-101, 0, 0},
                  {-1, 1, 2}, {1e-90, 0, 1}, {1e-101, 3e-101, 0}, {1e101, 1, 1e100}};
  for (const Geval& g : gevallen) EXPECT_NEAR(RelatiefVerschil(g.a, g.b), g.verschil, 1e-12) << g.a << " " << g.b;
}

TEST_F(KpzeblibHerbepaal, AreaWithinATenthOfAPercentStays) {
  DoorsnedeGeg d = Bibliotheek("HEA200");
  const double A = d.Area;
  d.Area = A / 1.0005;
  d.AreaWeightCalculation = d.Area;  // the weight area follows suit
  const DoorsnedeGeg voor = d;
  EXPECT_EQ(Doorsnede_HerbepaalGrootheden(&d, kMaterialen, 2, nullptr, true, 3), 1);
  EXPECT_EQ(d.Area, voor.Area);
  EXPECT_EQ(Meldingen(), 0);
}

TEST_F(KpzeblibHerbepaal, AreaOffByTwoTenthsIsRewrittenAndReported) {
  DoorsnedeGeg d = Bibliotheek("HEA200");
  const double A = d.Area;
  d.Area = A / 1.002;
  EXPECT_EQ(Doorsnede_HerbepaalGrootheden(&d, kMaterialen, 2, nullptr, true, 3), 1);
  EXPECT_FLOAT_EQ(static_cast<float>(d.Area), static_cast<float>(A));
  ASSERT_EQ(Meldingen(), 1);
  EXPECT_NE(kplib::MessageBoxLog()[0].request.text.find("In profiel 3 waren"), std::string::npos);
  // Without messages the same happens silently.
  d.Area = A / 1.002;
  kplib::ClearMessageBoxLog();
  Doorsnede_HerbepaalGrootheden(&d, kMaterialen, 2, nullptr, false, 3);
  EXPECT_FLOAT_EQ(static_cast<float>(d.Area), static_cast<float>(A));
  EXPECT_EQ(Meldingen(), 0);
}

TEST_F(KpzeblibHerbepaal, MissingSectionModulusIsAlwaysFilled) {
  DoorsnedeGeg d = Bibliotheek("IPE300");
  const double W = d.SectionModulus;
  d.SectionModulus = 0;
  Doorsnede_HerbepaalGrootheden(&d, kMaterialen, 2, nullptr, true, 1);
  EXPECT_DOUBLE_EQ(d.SectionModulus, W);
  EXPECT_EQ(Meldingen(), 0);
}

TEST_F(KpzeblibHerbepaal, TypesLeftAloneAndStackedSections) {
  DoorsnedeGeg d = Bibliotheek("HEA200");
  d.Type = DRS_CC_K;
  d.Area *= 2;
  d.AreaWeightCalculation = d.Area;
  const DoorsnedeGeg voor = d;
  Doorsnede_HerbepaalGrootheden(&d, kMaterialen, 2, nullptr, true, 1);
  EXPECT_EQ(std::memcmp(&d, &voor, sizeof d), 0);
  DoorsnedeGeg s{};
  s.Type = DRS_PARAMETRISCH;
  s.ShapeType = CONTOUR_GESTAPELD;
  std::strcpy(s.Description, "B*H 300*400");
  s.Area = 0.5, s.AreaWeightCalculation = 0.5;
  const DoorsnedeGeg sVoor = s;
  Doorsnede_HerbepaalGrootheden(&s, kMaterialen, 2, nullptr, true, 1);
  EXPECT_EQ(std::memcmp(&s, &sVoor, sizeof s), 0);
  EXPECT_EQ(Meldingen(), 0);
}

TEST_F(KpzeblibHerbepaal, ParametricSectionFromItsFormulas) {
  DoorsnedeGeg d{};
  d.Type = DRS_PARAMETRISCH;
  d.ShapeType = CONTOUR_RECHTHOEK;
  std::strcpy(d.Description, "B*H 300*400");
  d.Height = 0.4, d.Width = 0.3, d.MaterialID = 1;
  d.Area = 0.1;  // wrong: 0.12
  d.CalculationAxisLiesAutomaticallyInCentreOfGravity = 1;
  Doorsnede_HerbepaalGrootheden(&d, kMaterialen, 2, nullptr, false, 1);
  EXPECT_NEAR(d.Area, 0.12, 1e-7);
  EXPECT_NEAR(d.AreaWeightCalculation, 0.12, 1e-7);
  EXPECT_NEAR(d.InertiaY, 0.3 * 0.064 / 12, 1e-9);
  EXPECT_NEAR(d.NeutralAxisVertical, 0.2, 1e-7);
  EXPECT_NEAR(d.NeutralAxisHorizontal, 0.15, 1e-7);
  EXPECT_NEAR(d.EccentricityCalculationAxis, 0, 1e-7);
}

TEST_F(KpzeblibHerbepaal, TopLayerOfAnotherMaterialIsWeighted) {
  DoorsnedeGeg d{};
  d.Type = DRS_BETON_BALK;
  d.ShapeType = CONTOUR_RECHTHOEK;
  std::strcpy(d.Description, "H*B 500*300");
  d.Height = 0.5, d.Width = 0.3, d.MaterialID = 1, d.TopLayerHeight = 0.06, d.TopLayerMaterialID = 2;
  d.Area = 0.15, d.AreaWeightCalculation = 0.15;
  Doorsnede_HerbepaalGrootheden(&d, kMaterialen, 2, nullptr, true, 4);
  EXPECT_NEAR(d.Area, 0.138, 1e-9);  // 440 x 300 + 60 x 300 / 3 mm2
  EXPECT_NEAR(d.AreaWeightCalculation, 0.15, 1e-9);
  EXPECT_EQ(Meldingen(), 1);
}

TEST_F(KpzeblibHerbepaal, OnlySectionsOfTheChangedMaterial) {
  DoorsnedeGeg t[3];
  for (auto& d : t) {
    d = DoorsnedeGeg{};
    d.Type = DRS_PARAMETRISCH;
    std::strcpy(d.Description, "B*H 300*400");
    d.Height = 0.4, d.Width = 0.3, d.Area = 0.01;
  }
  t[0].MaterialID = 1, t[1].MaterialID = 2, t[2].MaterialID = 1, t[2].TopLayerMaterialID = 2;
  Doorsneden_HerbepaalVoorMateriaal(nullptr, false, t, 3, kMaterialen, 2, 1);
  EXPECT_DOUBLE_EQ(t[0].Area, 0.01);
  EXPECT_NEAR(t[1].Area, 0.12, 1e-7);
  EXPECT_NEAR(t[2].Area, 0.12, 1e-7);
}

}  // namespace
