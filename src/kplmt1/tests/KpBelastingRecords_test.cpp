// Tests of the load records: stored images at their offsets, the record-length rule through the field lists, the model's load tables.
#include <gtest/gtest.h>

#include "KpBelastingRecords.h"
#include "KpModel.h"
#include "KpRecordVelden.h"
#include "KpTestModel.h"

namespace {

int32_t I32(const std::vector<uint8_t>& b, int off) { return VrGetI32(b.data() + off); }
int16_t I16(const std::vector<uint8_t>& b, int off) { return VrGetI16(b.data() + off); }
double F64(const std::vector<uint8_t>& b, int off) { return VrGetF64(b.data() + off); }
float F32(const std::vector<uint8_t>& b, int off) { return VrGetF32(b.data() + off); }

LoadCase EenBelastingGeval() {
    LoadCase r;
    BelGevConstrueer(r);
    KpZetTekst(r.Description, "Eigen gewicht");
    r.LoadUnloadType = 4;
    r.FactorMomentaryTGB = 0.5;
    r.SelfWeightZ = -1.0;
    r.SelfWeightX = 0.25;
    r.LoadCaseType = 22;
    r.Generated = 1;
    r.ActionType = 1;
    r.ActionCategory = 12;
    r.DrawingXminStart = 1.5f;
    r.DrawingYmaxEnd = -2.5f;
    r.Dominant = 7;
    r.GeneratedType = 3;
    r.Psi0 = 0.5;
    r.Psi1 = 0.2;
    r.Psi2 = 0.1;
    r.LoadCategory = 11;
    r.LoadDurationClass = 3;
    r.LoadDurationClassPermanent = 1;
    r.Psi1Present = 1;
    r.AnyLoadsPresent = 1;
    r.OldRainwaterPositionIndex = 9;
    r.PsiFactorsCoupling = 1;
    return r;
}

}  // namespace

TEST(KpBelastingRecords, LoadCaseImageLaysEveryFieldAtItsOffset) {
    const auto b = LoadCase_Image(EenBelastingGeval());
    ASSERT_EQ(b.size(), 182u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data())), "Eigen gewicht");
    EXPECT_EQ(I32(b, 36), 4);
    EXPECT_DOUBLE_EQ(F64(b, 40), 0.5);
    EXPECT_DOUBLE_EQ(F64(b, 48), -1.0);
    EXPECT_DOUBLE_EQ(F64(b, 56), 0.25);
    EXPECT_EQ(I32(b, 64), 22);
    EXPECT_EQ(I32(b, 68), 1);
    EXPECT_EQ(I32(b, 72), 1);
    EXPECT_EQ(I32(b, 76), 12);
    EXPECT_FLOAT_EQ(F32(b, 80), 1.5f);
    EXPECT_FLOAT_EQ(F32(b, 108), -2.5f);
    EXPECT_EQ(I16(b, 112), 7);
    EXPECT_EQ(I32(b, 114), 3);
    EXPECT_DOUBLE_EQ(F64(b, 118), 0.5);
    EXPECT_DOUBLE_EQ(F64(b, 126), 0.2);
    EXPECT_DOUBLE_EQ(F64(b, 134), 0.1);
    EXPECT_EQ(I16(b, 142), 11);
    EXPECT_EQ(I32(b, 146), 3);
    EXPECT_EQ(I32(b, 150), 1);
    EXPECT_EQ(I32(b, 158), 1);
    EXPECT_EQ(I32(b, 166), 1);
    EXPECT_EQ(I32(b, 174), 9);
    EXPECT_EQ(I32(b, 178), 1);
    LoadCase terug;
    BelGevConstrueer(terug);
    LoadCase_UitImage(terug, b.data(), 182);
    EXPECT_EQ(LoadCase_Image(terug), b);
}

TEST(KpBelastingRecords, LoadCaseBinaryFormIsTheImage) {
    LoadCase r = EenBelastingGeval();
    const auto got = BinairGeschreven([&](CVrArchive& ar) {
        KpRecordRoutine(ar, r, kLoadCaseLengte, [](auto& v, LoadCase& x) { VeldenLoadCase(v, x, false); },
                        [](int) { return false; });
    });
    ASSERT_EQ(got.size(), 184u);
    EXPECT_EQ(std::vector<uint8_t>(got.begin() + 2, got.end()), LoadCase_Image(r));
}

TEST(KpBelastingRecords, LoadCombinationTermsLieAt42InStepsOf14) {
    LoadCombination c = BelComLeeg();
    KpZetTekst(c.Description, "Fundamenteel B (6.10a)");
    c.Type = 1;
    c.NumberOfSets = 2;
    c.Sets[0] = {1, 1, 1.35};
    c.Sets[1] = {3, 5, 1.5};
    c.Sets[24] = {80, 2, -0.5};
    c.Generated = 1;
    c.DesignCase = 1;
    c.CombinationTypeFormula = 2;
    c.GeneratedType = 4;
    c.Prestressed = 1;
    c.LeadingLoadCaseType = 22;
    c.Flags = 1;
    const auto b = LoadCombination_Image(c);
    ASSERT_EQ(b.size(), 418u);
    EXPECT_EQ(I32(b, 36), 1);
    EXPECT_EQ(I16(b, 40), 2);
    EXPECT_EQ(I16(b, 42), 1);
    EXPECT_EQ(I32(b, 44), 1);
    EXPECT_DOUBLE_EQ(F64(b, 48), 1.35);
    EXPECT_EQ(I16(b, 56), 3);
    EXPECT_EQ(I32(b, 58), 5);
    EXPECT_DOUBLE_EQ(F64(b, 62), 1.5);
    EXPECT_EQ(I16(b, 42 + 14 * 24), 80);
    EXPECT_DOUBLE_EQ(F64(b, 42 + 14 * 24 + 6), -0.5);
    EXPECT_EQ(I16(b, 392), 1);
    EXPECT_EQ(I32(b, 394), 1);
    EXPECT_EQ(I32(b, 398), 2);
    EXPECT_EQ(I32(b, 402), 4);
    EXPECT_EQ(I32(b, 406), 1);
    EXPECT_EQ(I32(b, 410), 22);
    EXPECT_EQ(I32(b, 414), 1);
    const auto bin = BinairGeschreven([&](CVrArchive& ar) {
        KpRecordRoutine(ar, c, kLoadCombinationLengte, [](auto& v, LoadCombination& x) { VeldenLoadCombination(v, x); },
                        [](int) { return false; });
    });
    EXPECT_EQ(std::vector<uint8_t>(bin.begin() + 2, bin.end()), b);
}

TEST(KpBelastingRecords, FieldLoadCarriesBeamNumberAndIndexAt114And118) {
    FieldLoad l{};
    KpZetTekst(l.Reference, "L2E");
    l.Type = 1;
    l.LoadStart = -5.0f;
    l.LoadEnd = -3.0f;
    l.Distance = 1.0f;
    l.Length = 2.0f;
    l.PositionStart = 4.0f;
    l.PositionEnd = 6.0f;
    KpZetTekst(l.Description, "vloer");
    l.EccentricityY = 0.1f;
    KpZetTekst(l.LoadLibraryID1, "12");
    l.LoadFlags = 5;
    l.BeamNr = 3;
    l.LoadIndex = 7;
    const auto b = FieldLoad_Image(l);
    ASSERT_EQ(b.size(), 122u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data())), "L2E");
    EXPECT_EQ(I16(b, 12), 1);
    EXPECT_FLOAT_EQ(F32(b, 14), -5.0f);
    EXPECT_FLOAT_EQ(F32(b, 18), -3.0f);
    EXPECT_FLOAT_EQ(F32(b, 22), 1.0f);
    EXPECT_FLOAT_EQ(F32(b, 26), 2.0f);
    EXPECT_FLOAT_EQ(F32(b, 34), 4.0f);
    EXPECT_FLOAT_EQ(F32(b, 38), 6.0f);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 42)), "vloer");
    EXPECT_FLOAT_EQ(F32(b, 66), 0.1f);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 70)), "12");
    EXPECT_EQ(I32(b, 86), 5);
    EXPECT_EQ(I32(b, 114), 3);
    EXPECT_EQ(I32(b, 118), 7);
    const auto bin = BinairGeschreven([&](CVrArchive& ar) {
        KpRecordRoutine(ar, l, kVeldLastLengte, [](auto& v, FieldLoad& x) { VeldenFieldLoad(v, x, false); },
                        [](int) { return false; });
    });
    EXPECT_EQ(std::vector<uint8_t>(bin.begin() + 2, bin.end()), b);
}

TEST(KpBelastingRecords, GeneratorSettingsImageHoldsTheSwitchesAtTheirOffsets) {
    BelGenAlgGeg g{};
    g.BuildingType = 3;
    g.ReliabilityClass = 2;
    g.ReferencePeriod = 50;
    g.LoadGeneratorStatus = 1;
    g.InitNorm = 2;
    g.FavourableEffectOfPermanentLoads = 1;
    g.CharacteristicLoadCombinations = 1;
    g.QuasiPermanentLoadCombinations = 1;
    g.GroupBLoadCombinations = 1;
    g.FireLoadCombinations = 1;
    g.Vrij108[3] = 0x7F;
    const auto b = BelGenAlgGeg_Image(g);
    ASSERT_EQ(b.size(), 112u);
    EXPECT_EQ(I16(b, 0), 3);
    EXPECT_EQ(I16(b, 2), 2);
    EXPECT_EQ(I16(b, 4), 50);
    EXPECT_EQ(I16(b, 32), 1);
    EXPECT_EQ(I16(b, 52), 2);
    EXPECT_EQ(I16(b, 54), 1);
    EXPECT_EQ(I16(b, 86), 1);
    EXPECT_EQ(I16(b, 88), 0);
    EXPECT_EQ(I16(b, 90), 1);
    EXPECT_EQ(I16(b, 100), 1);
    EXPECT_EQ(I32(b, 104), 1);
    EXPECT_EQ(b[111], 0x7F);  // bytes of other programs are kept
    BelGenAlgGeg terug{};
    BelGenAlgGeg_UitImage(terug, b.data(), 112);
    EXPECT_EQ(BelGenAlgGeg_Image(terug), b);
}

TEST(KpBelastingRecords, ModelHasEightyConstructedLoadCasesAndRoomFor999Combinations) {
    KpModel m;
    ASSERT_NE(m.g_pBelGevallen, nullptr);
    ASSERT_NE(m.g_pCombinaties, nullptr);
    EXPECT_EQ(m.g_pBelGevallen->count, 0);
    EXPECT_EQ(m.g_pBelGevallen->capacity, 80);
    EXPECT_EQ(m.g_pBelGevallen->maximum, 80);
    EXPECT_EQ(m.g_pCombinaties->capacity, 999);
    EXPECT_EQ(m.g_pCombinaties->maximum, 999);
    const LoadCase& lc = *m.g_pBelGevallen->At<LoadCase>(79);
    EXPECT_EQ(lc.lastenA.maximum, 65000);
    EXPECT_EQ(lc.lastenB.elementSize, static_cast<int32_t>(sizeof(LastElementB)));
    EXPECT_EQ(lc.lastenC.count, 0);
}

TEST(KpBelastingRecords, SwapAndCopyCarryTheLoadTables) {
    KpModel a, b;
    *a.g_pBelGevallen->At<LoadCase>(0) = EenBelastingGeval();
    a.g_pBelGevallen->count = 1;
    a.g_pCombinaties->At<LoadCombination>(0)->Type = 8;
    a.g_pCombinaties->count = 1;
    a.g_BelGenAlgGeg.ReliabilityClass = 3;
    LoadCase& eerste = *a.g_pBelGevallen->At<LoadCase>(0);
    ASSERT_EQ(VrGArrayAlloc(&eerste.lastenA, 2), VRGARRAY_OK);
    eerste.lastenA.count = 2;

    ASSERT_TRUE(KpModel_Kopieer(b, a));
    EXPECT_EQ(b.g_pBelGevallen->count, 1);
    EXPECT_EQ(b.g_pCombinaties->At<LoadCombination>(0)->Type, 8);
    EXPECT_EQ(b.g_BelGenAlgGeg.ReliabilityClass, 3);
    const LoadCase& kopie = *b.g_pBelGevallen->At<LoadCase>(0);
    EXPECT_EQ(LoadCase_Image(kopie), LoadCase_Image(eerste));
    EXPECT_EQ(kopie.lastenA.count, 2);
    EXPECT_NE(kopie.lastenA.data, eerste.lastenA.data);  // its own list

    KpModel c;
    c.Wissel(a);
    EXPECT_EQ(c.g_pBelGevallen->count, 1);
    EXPECT_EQ(a.g_pBelGevallen->count, 0);
    EXPECT_EQ(c.g_pCombinaties->count, 1);
    EXPECT_EQ(c.g_BelGenAlgGeg.ReliabilityClass, 3);
    EXPECT_EQ(a.g_BelGenAlgGeg.ReliabilityClass, 0);

    c.VrijAlles();
    EXPECT_EQ(c.g_pBelGevallen->count, 0);
    EXPECT_EQ(c.g_pBelGevallen->At<LoadCase>(0)->lastenA.data, nullptr);
    EXPECT_EQ(c.g_pCombinaties->At<LoadCombination>(0)->Type, 0);
}
