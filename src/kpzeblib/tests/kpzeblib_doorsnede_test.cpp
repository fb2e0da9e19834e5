// Tests of the section record's profile record, part list and the section and material predicates.
#include "kpzeblib_doorsnede.h"
#include "kpzeblib_elementsoort.h"
#include "kpzeblib_predicaten.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

DoorsnedeGeg Leeg() {
  DoorsnedeGeg d{};
  return d;
}

TEST(KpzeblibProfielRecord, FreshRecordAndOpenings) {
  ProfielRecord r;
  ProfielRecord_Init(&r);
  EXPECT_EQ(r.vorm, -1);
  EXPECT_EQ(r.sigmabeam.lassen.lasZijZijplaat, 15);
  EXPECT_EQ(r.deltabeam.fyStaal, 355);
  DoorsnedeGeg d = Leeg();
  d.Type = 2;
  d.ShapeType = 0;
  d.GapWidthLowerLeft = 0.125;
  d.GapHeightUpperLeft = 0.05;
  d.ElementsStackedSectionWorkTogether = 1;
  d.Sigmabeam.heightFloor = 0.3;
  d.Deltabeam.width = 0.5;
  Balk_NaarProfielRecord(&d, &r);
  EXPECT_EQ(r.vorm, 0);
  EXPECT_DOUBLE_EQ(r.sparingen[0], 125.0);
  EXPECT_DOUBLE_EQ(r.sparingen[3], 50.0);
  EXPECT_EQ(r.gestapeldSamenwerkend, 1);
  EXPECT_EQ(r.sigmabeam.heightFloor, 0);  // neither block for other types
  EXPECT_EQ(r.deltabeam.width, 0);
}

TEST(KpzeblibDoorsnede, ElementKindQueries) {
  // kind: beam, wide-slab, column or wall, floor of either kind, floor or wall
  const struct { int16_t soort; bool g2, g6, g45, g36, g356; } gevallen[] = {
      {0, false, false, false, false, false}, {1, false, false, false, false, false},
      {2, true, false, false, false, false},  {3, false, false, false, true, true},
      {4, false, false, true, false, false},  {5, false, false, true, false, true},
      {6, false, true, false, true, true},    {7, false, false, false, false, false},
  };
  for (const auto& g : gevallen) {
    DoorsnedeGeg d = Leeg();
    d.ElementType = g.soort;
    SCOPED_TRACE(g.soort);
    EXPECT_EQ(CProfielRec_IsGroep2(d), g.g2);
    EXPECT_EQ(CProfielRec_IsGroep6(d), g.g6);
    EXPECT_EQ(CProfielRec_IsGroep4of5(d), g.g45);
    EXPECT_EQ(CProfielRec_IsGroep3of6(d), g.g36);
    EXPECT_EQ(CProfielRec_IsGroep3of5of6(d), g.g356);
  }
}

TEST(KpzeblibProfielRecord, SigmabeamAndDeltabeamBlocks) {
  DoorsnedeGeg d = Leeg();
  d.Sigmabeam.heightFloor = 0.3;
  d.Deltabeam.width = 0.5;
  ProfielRecord r;
  d.Type = 50;
  Balk_NaarProfielRecord(&d, &r);
  EXPECT_EQ(r.sigmabeam.heightFloor, 0.3);
  EXPECT_EQ(r.deltabeam.width, 0);
  EXPECT_EQ(r.deltabeam.fckBeton, 25);
  ProfielRecord s;
  d.Type = 52;
  Balk_NaarProfielRecord(&d, &s);
  EXPECT_EQ(s.deltabeam.width, 0.5);
  EXPECT_EQ(s.sigmabeam.heightFloor, 0);
}

TEST(KpzeblibDoorsnede, OwnedPartList) {
  DoorsnedeGeg d = Leeg();
  const GestapeldDeel delen[2] = {GestapeldDeel{}, GestapeldDeel{400, 100, 300, 300, 1, 2, 0, 0}};
  ASSERT_TRUE(DoorsnedeGeg_ZetDelen(&d, delen, 2));
  EXPECT_EQ(d.NumberStackedParts, 2);
  EXPECT_EQ(d.StackedParts[1].ZcoordBottom, 400);
  EXPECT_EQ(d.StackedParts[0].Height, 400);  // the first part of an empty list
  ASSERT_TRUE(DoorsnedeGeg_ZetDelen(&d, nullptr, 0));
  EXPECT_EQ(d.StackedParts, nullptr);
  DoorsnedeGeg_VrijDelen(&d);
  EXPECT_EQ(d.NumberStackedParts, 0);
}

struct Mat {
  int16_t MaterialType;
};

TEST(KpzeblibPredicaten, SectionKindsAndNorms) {
  for (int16_t n : {0, 1, 5, 6}) EXPECT_FALSE(IsEurocodeNorm(n));
  for (int16_t n : {2, 3, 4}) EXPECT_TRUE(IsEurocodeNorm(n));
  EXPECT_TRUE(IsNenNorm(1));
  DoorsnedeGeg d = Leeg();
  d.ShapeType = 27;
  d.Type = 2;
  EXPECT_TRUE(Balk_IsGestapeldProfiel(&d));
  d.Type = 4;
  EXPECT_FALSE(Balk_IsGestapeldProfiel(&d));
  EXPECT_FALSE(Balk_IsGestapeldProfiel(nullptr));
  int32_t code = 77;
  EXPECT_EQ(Balk_RandliggerPercentage(&d, &code), 50);
  EXPECT_EQ(code, 77);  // not integrated: untouched
  d.Type = 18;
  std::strcpy(d.Description, "IFB150-300/200*10+HEB300");
  EXPECT_EQ(Balk_RandliggerPercentage(&d, &code), 100);
  EXPECT_EQ(code, 2);
  std::strcpy(d.Description, "IFB150-200/300*10+HEB300");
  EXPECT_EQ(Balk_RandliggerPercentage(&d, &code), 0);
  EXPECT_EQ(code, 1);
  std::strcpy(d.Description, "IFB150-500*10+HEB300");
  EXPECT_EQ(Balk_RandliggerPercentage(&d, &code), 50);
  d.Type = 50;
  EXPECT_TRUE(Balk_IsSigmabeam(&d));
  EXPECT_TRUE(Balk_IsGeintegreerdProfiel(&d));
}

TEST(KpzeblibPredicaten, MaterialKinds) {
  const Mat mats[3] = {{1}, {3}, {8}};
  DoorsnedeGeg d = Leeg();
  d.Type = 4;
  d.MaterialID = 2;
  EXPECT_EQ(Prf_GetMateriaalSoort(&d, mats, 3), 3);
  EXPECT_TRUE(Doorsnede_IsHout(&d, mats, 3));
  d.MaterialID = 0;  // asks the library by type; the timber test looks at the first material
  EXPECT_EQ(Prf_GetMateriaalSoort(&d, mats, 3), 1);
  EXPECT_FALSE(Doorsnede_IsHout(&d, mats, 3));
  d.MaterialID = 9;
  d.Type = 151;
  EXPECT_EQ(Prf_GetMateriaalSoort(&d, mats, 3), 6);
  EXPECT_TRUE(Materiaal_IsMetselwerk(&mats[2]));
  EXPECT_FALSE(Materiaal_IsMetselwerk(&mats[0]));
}

TEST(KpzeblibPredicaten, TubeAndBoxNames) {
  DoorsnedeGeg d = Leeg();
  d.Type = 12;
  std::strcpy(d.Description, "K200/100/10");
  EXPECT_TRUE(Balk_WijzigBuisKokerNaam(&d, 2));
  EXPECT_STREQ(d.Description, "K200/100/10CF");
  EXPECT_TRUE(Balk_WijzigBuisKokerNaam(&d, 1));
  EXPECT_STREQ(d.Description, "K200/100/10HF");
  EXPECT_FALSE(Balk_WijzigBuisKokerNaam(&d, 1));
  d.Type = 4;
  std::strcpy(d.Description, "IPE300");
  EXPECT_FALSE(Balk_WijzigBuisKokerNaam(&d, 2));
  EXPECT_STREQ(d.Description, "IPE300");
}

TEST(KpzeblibHelpers, TablesAndFlags) {
  VrDynArray a;
  VrDynArray_Init56(&a, 0);
  EXPECT_EQ(a.elementSize, 56);
  EXPECT_EQ(a.maximum, 65000);
  VrDynArray_Init130(&a, 12);
  EXPECT_EQ(a.elementSize, 130);
  EXPECT_EQ(a.maximum, 12);
  CVrRct leeg(NewVrRctInfo());  // ten empty lines
  const int32_t regels[] = {0, 3, 12};
  EXPECT_EQ(TekstRegelsLijst(regels, 3, leeg), ";;?");
  EXPECT_EQ(Bool01(-4), 1);
  EXPECT_EQ(Bool01(0), 0);
}

}  // namespace
