// Sections from library names with the model's materials: the section fill, the material kept, found or added.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "KpDoorsnedeMateriaal.h"
#include "KpModel.h"
#include "KpModelRecords.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"
#include "kpprf.h"
#include "kputl_contour.h"

namespace {

class DoorsnedeMateriaal : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK) << KPPRF_LaatsteFout(); }
    static void TearDownTestSuite() { KPPRF_Closedb(); }
    void SetUp() override {
        g_Model.VrijAlles();
        volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
        m_lib = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                  major + minor / 100.0f + build / 10000.0f, 1, nullptr);
        kplib::ClearMessageBoxLog();
    }
    void TearDown() override {
        g_Model.VrijAlles();
        if (m_lib) KPLIB_CloseTaalDll(m_lib);
    }
    static int Materiaal(int soort, const char* naam, double e = 210000) {
        ::Materiaal mat{};
        mat.MaterialType = static_cast<int16_t>(soort);
        std::strncpy(mat.Description, naam, sizeof mat.Description - 1);
        mat.EmodulusX = e;
        return KpTabelVoegToe(KpModel_Materialen(g_Model), &mat);
    }
    static int Aantal() { return KpModel_Materialen(g_Model)->count; }
    KpModule m_lib = nullptr;
};

TEST(DoorsnedeAfronding, LibraryDimensionsOnATenthOfAMillimetre) {
    struct Geval {
        double x, uit;
    } gevallen[] = {{0.123456, 0.1235}, {0.12345, 0.1234}, {0.2, 0.2}, {0.30004, 0.3}};
    for (const Geval& g : gevallen) EXPECT_NEAR(Doorsnede_RondAf(g.x), g.uit, 1e-12) << g.x;
}

TEST_F(DoorsnedeMateriaal, ASteelProfileKeepsItsSteelAndTakesTheLibraryValues) {
    const int staal = Materiaal(1, "S235");
    KpModelMaterialen mat(g_Model, 0, 2);
    DoorsnedeGeg d{};
    d.MaterialID = static_cast<int16_t>(staal + 1);
    EXPECT_EQ(Doorsnede_ZetProfielNaam("hea200", &d, &mat, -1), 0);
    EXPECT_STREQ(d.Description, "HEA200");
    EXPECT_EQ(d.Type, 6);
    EXPECT_EQ(d.ShapeType, 0);
    EXPECT_NEAR(d.Height, 0.19, 1e-12);
    EXPECT_NEAR(d.Width, 0.2, 1e-12);
    EXPECT_NEAR(d.Area, 53.8e-4, 0.5e-4);
    EXPECT_EQ(d.MaterialID, staal + 1);
    EXPECT_EQ(d.CalculationAxisLiesAutomaticallyInCentreOfGravity, 1);
    EXPECT_NEAR(d.EccentricityCalculationAxis, 0, 1e-8);  // single-precision library values
    EXPECT_DOUBLE_EQ(d.CalculationWidth, d.Width);
    EXPECT_EQ(Aantal(), 1);
}

TEST_F(DoorsnedeMateriaal, AConcreteSectionOnATimberOrSteelModelGetsAConcreteMaterial) {
    Materiaal(3, "C24", 11000);
    KpModelMaterialen mat(g_Model, 0, 2);
    DoorsnedeGeg d{};
    d.MaterialID = 1;
    d.ShapeType = CONTOUR_RECHTHOEK;
    Doorsnede_ZetProfielNaam("B*H 300*400", &d, &mat, -1);
    EXPECT_EQ(d.Type, 2);
    EXPECT_NEAR(d.Area, 0.12, 1e-7);
    EXPECT_EQ(d.MaterialID, 1);  // a beam profile keeps timber
    // With the timber check off the concrete of the kind is searched for an own section type.
    DoorsnedeGeg e{};
    e.MaterialID = 1;
    e.Type = DRS_HOUT_EIGEN;
    std::strcpy(e.Description, "eigen hout");
    EXPECT_EQ(mat.ZoekMateriaal(e, 0), 0);  // type 91 keeps its timber material
}

TEST_F(DoorsnedeMateriaal, SheetPilesOfSeries124TakeS235JR) {
    Materiaal(1, "S355");
    const int jr = Materiaal(1, "S235JR");
    KpModelMaterialen mat(g_Model, 0, 2);
    DoorsnedeGeg d{};
    d.Type = 124;
    std::strcpy(d.Description, "WRL 12");
    EXPECT_EQ(mat.ZoekOfMaakSoort(d, 5, true), jr);
    EXPECT_EQ(Damwand_ZoekStaalsoort(124, g_Model, jr), jr);
    EXPECT_EQ(Damwand_ZoekStaalsoort(124, g_Model, 0), -1);
    EXPECT_EQ(Damwand_ZoekStaalsoort(95, g_Model, jr), -1);
    struct Graad {
        int16_t type;
        const char* naam;
    } graden[] = {{120, "S235JRC"}, {124, "S235JR"}, {127, "S235JR"}, {128, "S235JR+AR"}, {101, "S240GP"},
                  {132, "S240GP"}, {133, ""}, {100, ""}};
    for (const Graad& g : graden) EXPECT_STREQ(Damwand_Staalsoort(g.type), g.naam) << g.type;
}

TEST_F(DoorsnedeMateriaal, WithoutAMaterialOfTheKindOneIsAdded) {
    Materiaal(3, "C24", 11000);
    KpModelMaterialen mat(g_Model, 0, 2);
    DoorsnedeGeg d{};
    d.Type = 6;
    std::strcpy(d.Description, "HEA200");
    d.MaterialID = 1;
    const int i = mat.ZoekMateriaal(d, 0);
    ASSERT_EQ(i, 1);
    EXPECT_EQ(Aantal(), 2);
    EXPECT_EQ(mat.Soort(1), 1);
}

// A new project has no materials table yet: the first section's material makes it, instead of being refused as
// if the table were full.
TEST_F(DoorsnedeMateriaal, TheFirstMaterialOfANewProjectMakesItsTable) {
    KpModel nieuw;
    ASSERT_EQ(nieuw.g_pMaterialen, nullptr);
    KpModelMaterialen mat(nieuw, 1, 2);
    DoorsnedeGeg d{};
    d.Type = 6;
    std::strcpy(d.Description, "HEA200");
    const int i = mat.ZoekMateriaal(d, -1);
    ASSERT_EQ(i, 0);
    ASSERT_NE(nieuw.g_pMaterialen, nullptr);
    EXPECT_EQ(nieuw.g_pMaterialen->count, 1);
    EXPECT_EQ(mat.Soort(0), 1);
    EXPECT_TRUE(kplib::MessageBoxLog().empty());
}

TEST_F(DoorsnedeMateriaal, AFullTableIsReportedAndTheSectionKeepsItsMaterial) {
    for (int i = 0; i < KpModel_Materialen(g_Model)->maximum; ++i) Materiaal(3, "C24", 11000);
    KpModelMaterialen mat(g_Model, 0, 2);
    DoorsnedeGeg d{};
    d.MaterialID = 7;
    Doorsnede_ZetProfielNaam("HEA200", &d, &mat, -1);
    EXPECT_EQ(d.Type, 6);
    EXPECT_EQ(d.MaterialID, 7);
    ASSERT_FALSE(kplib::MessageBoxLog().empty());
    EXPECT_NE(kplib::MessageBoxLog().back().request.text.find("materiaaltabel is vol"), std::string::npos);
}

TEST_F(DoorsnedeMateriaal, CompositeProfilesGetConcreteAndTheirDefaults) {
    Materiaal(1, "S355");
    const int beton = Materiaal(2, "C30/37", 33000);
    KpModelMaterialen mat(g_Model, 0, 2);
    DoorsnedeGeg d{};
    d.MaterialID = 1;
    d.SteelConcreteCoverage = 0.5;
    Doorsnede_ZetProfielNaam("CC-K 200/200/8", &d, &mat, -1);
    if (d.Type == 0) GTEST_SKIP() << "the library has no composite box of that name";
    EXPECT_EQ(d.SteelConcreteMaterialID, beton + 1);
    EXPECT_DOUBLE_EQ(d.SteelConcreteReinforcementQuality, 500);
    EXPECT_DOUBLE_EQ(d.SteelConcreteCoverage, 30);
}

TEST_F(DoorsnedeMateriaal, UnknownAndBadNamesLeaveTypeZeroAndTheValues) {
    Materiaal(1, "S235");
    KpModelMaterialen mat(g_Model, 0, 2);
    const std::string lang(200, 'H');
    const char* namen[] = {"", "HEA", "I=abc", lang.c_str(), "HEA\x01\x02" "200", "ONBEKEND 12"};
    for (const char* naam : namen) {
        DoorsnedeGeg d{};
        d.Type = 6;
        d.ShapeType = 5;
        d.Area = 0.5;
        d.MaterialID = 1;
        Doorsnede_ZetProfielNaam(naam, &d, &mat, -1);
        EXPECT_EQ(d.Type, 0) << naam;
        EXPECT_EQ(d.ShapeType, 0) << naam;
        EXPECT_EQ(d.Area, 0.5) << naam;
        EXPECT_EQ(d.MaterialID, 1) << naam;
    }
}

TEST_F(DoorsnedeMateriaal, ANameWithDimensionsBeyondAnySectionLeavesNoInfiniteValue) {
    Materiaal(1, "S235");
    KpModelMaterialen mat(g_Model, 0, 2);
    // A composite name, and a library beam (type 1, not kept as such) whose values were written before that was
    // known.
    for (const char* naam : {"CC_B56666666666666:'1", "BALK777777777777 1K41||77\x17" "701//71K\xee" "2"}) {
        DoorsnedeGeg d{};
        d.MaterialID = 1;
        Doorsnede_ZetProfielNaam(naam, &d, &mat, -1);
        for (double v : {d.Height, d.Width, d.Area, d.InertiaY, d.InertiaZ, d.NeutralAxisVertical, d.WorkingWidth})
            EXPECT_TRUE(std::isfinite(v)) << naam << ": " << v;
        EXPECT_EQ(d.ShapeType, 0) << naam;
        DoorsnedeGeg_VrijDelen(&d);
    }
}

TEST_F(DoorsnedeMateriaal, StackedSectionWeighsItsPartsByTheirMaterials) {
    Materiaal(2, "C30/37", 30000);
    Materiaal(2, "C20/25", 10000);
    KpModelMaterialen mat(g_Model, 0, 2);
    GestapeldDeel p[2];
    p[0].Height = 400, p[0].BottomWidth = p[0].TopWidth = 300, p[0].MaterialID = 1;
    p[1].ZcoordBottom = 400, p[1].Height = 60, p[1].BottomWidth = p[1].TopWidth = 300, p[1].MaterialID = 2;
    p[1].WithTopLayer = 1;
    DoorsnedeGeg d{};
    d.ShapeType = CONTOUR_GESTAPELD;
    ASSERT_TRUE(DoorsnedeGeg_ZetDelen(&d, p, 2));
    Doorsnede_BepaalGestapeld(&d, &mat);
    // A = 300 x 400 + 300 x 60 / 3 = 126 000 mm2; z = (120000 x 200 + 6000 x 430) / 126000
    EXPECT_NEAR(d.Area, 0.126, 1e-12);
    EXPECT_NEAR(d.NeutralAxisVertical, (120000.0 * 200 + 6000.0 * 430) / 126000 / 1000, 1e-12);
    EXPECT_NEAR(d.AreaWeightCalculation, 0.138, 1e-12);
    EXPECT_NEAR(d.TopLayerHeight, 0.06, 1e-12);
    EXPECT_EQ(d.TopLayerMaterialID, 2);
    EXPECT_EQ(d.MaterialID, 1);
    // St Venant of the two rectangles, the top layer's at a third:
    // J(300, 400) + J(300, 60) / 3 = 1.9501435e9 mm4
    EXPECT_NEAR(d.Torsion, 1.9501435e-3, 2e-8);
    DoorsnedeGeg_VrijDelen(&d);
}

}  // namespace
