// The sub-pages of the profile dialog without their windows: values of parametric sections with a top layer and
// of stacked parts, precast widths, notional size, direction, eccentricity, edge beams, enabling and ranges.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <tuple>

#include "KpModelRecords.h"
#include "KpProjectLaden.h"
#include "KpRekConversie.h"
#include "VrSmallQueries.h"
#include "KpRecords.h"
#include "KpUndo.h"
#include "ProfDlgToestand.h"
#include "ProfDlgVelden.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"
#include "kpprf.h"
#include "kpzeblib_profielcontour.h"

namespace {

class ProfDlgVelden : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK) << KPPRF_LaatsteFout(); }
    static void TearDownTestSuite() { KPPRF_Closedb(); }
    void SetUp() override
    {
        g_Model.VrijAlles();
        UndoLijstenLegen();
        volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
        lib_ = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                 major + minor / 100.0f + build / 10000.0f, 1, nullptr);
        kplib::ClearMessageBoxLog();
        ProfDlg_Toestand() = ProfDlgToestand{};
        Materiaal(2, "C30/37", 30000, 30);   // 1
        Materiaal(2, "Druklaag", 10000, 20);  // 2: a third of the modulus of material 1
        Materiaal(1, "S235", 210000, 235);    // 3
        ProfDlgToestand& t = St();
        t.model = &g_Model;
        t.berekeningsType = 1;  // concrete design
        t.werkkopie.d.CalculationAxisLiesAutomaticallyInCentreOfGravity = 1;
        t.werkkopie.d.CalculateFictionalHeightAutomatically = 1;
    }
    void TearDown() override
    {
        ProfDlg_Toestand() = ProfDlgToestand{};
        g_Model.VrijAlles();
        UndoLijstenLegen();
        if (lib_) KPLIB_CloseTaalDll(lib_);
    }
    static ProfDlgToestand& St() { return ProfDlg_Toestand(); }
    static DoorsnedeGeg& D() { return ProfDlg_Toestand().werkkopie.d; }
    static void Materiaal(int soort, const char* naam, double e, double kwaliteit)
    {
        ::Materiaal mat{};
        mat.MaterialType = static_cast<int16_t>(soort);
        std::strncpy(mat.Description, naam, sizeof mat.Description - 1);
        mat.EmodulusX = e;
        mat.Quality = kwaliteit;
        KpTabelVoegToe(KpModel_Materialen(g_Model), &mat);
    }
    // A parametric concrete shape of b x h m.
    static void Parametrisch(int vorm, double b, double h)
    {
        DoorsnedeGeg& d = D();
        d.Type = 2, d.ShapeType = static_cast<int16_t>(vorm), d.MaterialID = 1;
        d.Width = b, d.Height = h;
        d.GapWidthLowerLeft = d.GapHeightLowerLeft = d.GapWidthUpperLeft = d.GapHeightUpperLeft = 0.05;
        std::snprintf(d.Description, sizeof d.Description, "%s", ProfDlg_RechthoekNaam(b, h).c_str());
        ProfDlg_BepaalProfielWaarden(St());
    }
    KpModule lib_ = nullptr;
};

// Worked out by hand: a 300 x 500 mm rectangle whose upper 60 mm are of a concrete with a third of the modulus
// is 300 x 440 + 300 x 60 / 3 = 138000 mm2 with its centroid 230.87 mm above the underside and
// Iy = 300 x 440^3 / 12 + 132000 x 10.87^2 + (300 x 60^3 / 12) / 3 + 6000 x 239.13^2 = 2.490096e9 mm4.
TEST_F(ProfDlgVelden, ATopLayerOfAnotherConcreteCountsWithItsModulusRatio)
{
    Parametrisch(0, 0.3, 0.5);
    EXPECT_NEAR(D().Area, 0.15, 1e-7);  // the library computes in single precision
    D().TopLayerMaterialID = 2;
    ASSERT_TRUE(ProfDlg_ZetVeld(St(), 13020, "60"));
    EXPECT_NEAR(D().TopLayerHeight, 0.06, 1e-12);
    EXPECT_NEAR(D().Area, 0.138, 1e-6);
    EXPECT_NEAR(D().InertiaY, 2.490096e-3, 1e-8);
    EXPECT_NEAR(D().NeutralAxisVertical, 0.2308696, 1e-6);
    EXPECT_NEAR(D().HeightWithoutTopLayer, 0.44, 1e-12);
    EXPECT_EQ(D().TopLayerMaterialID, 2);
    // A top layer up to the height keeps the engineer on the profile.
    ASSERT_TRUE(ProfDlg_ZetVeld(St(), 13020, "495"));
    EXPECT_EQ(ProfDlg_ControleerAfmetingen(St()), 2);
    EXPECT_EQ(St().melding, "Druklaag > totale doorsnede hoogte ");
}

// A T of a 200 x 400 mm web under a 600 x 100 mm flange: A = 140000 mm2, centroid 307.14 mm above the underside,
// Iy = 200 x 400^3/12 + 80000 x 107.14^2 + 600 x 100^3/12 + 60000 x 142.86^2 = 3.259524e9 mm4; exposed perimeter
// 200 + 2 x 400 + 2 x 200 + 2 x 100 + 600 = 2200 mm, notional size 2A/u = 127.27 mm.
TEST_F(ProfDlgVelden, StackedPartsTypedRowByRowGiveTheSectionAndItsName)
{
    D().Type = 2, D().ShapeType = 27, D().MaterialID = 1;
    const struct {
        int rij, kolom;
        double waarde;
    } cellen[] = {{0, 1, 400}, {0, 2, 200}, {0, 3, 200}, {0, 4, 200}, {0, 5, 200},
                  {1, 0, 400}, {1, 1, 100}, {1, 2, 0},   {1, 3, 600}, {1, 4, 0}, {1, 5, 600}};
    for (const auto& c : cellen) ASSERT_TRUE(ProfDlg_GestapeldZetCel(St(), c.rij, c.kolom, c.waarde)) << c.rij << "," << c.kolom;
    ASSERT_EQ(D().NumberStackedParts, 2);
    EXPECT_NEAR(D().Width, 0.6, 1e-12);
    EXPECT_NEAR(D().Height, 0.5, 1e-12);
    EXPECT_STREQ(D().Description, "B*H 600.0*500.0");
    EXPECT_NEAR(D().Area, 0.14, 1e-9);
    EXPECT_NEAR(D().InertiaY, 3.259524e-3, 1e-8);
    EXPECT_NEAR(D().NeutralAxisVertical, 0.3071429, 1e-6);
    EXPECT_NEAR(D().FictionalHeight, 0.1272727, 1e-6);
    // The figure draws both parts.
    EXPECT_EQ(ProfielContouren(D()).size(), 2u);
    // The new row copied the previous one: material 1, no top layer.
    EXPECT_EQ(D().StackedParts[1].MaterialID, 1);
    // Refused cells leave the parts as they were: a row beyond the new line, a material not in the table, NaN.
    EXPECT_FALSE(ProfDlg_GestapeldZetCel(St(), 3, 1, 100));
    EXPECT_FALSE(ProfDlg_GestapeldZetCel(St(), 0, 7, 9));
    EXPECT_FALSE(ProfDlg_GestapeldZetCel(St(), 0, 1, std::nan("")));
    EXPECT_FALSE(ProfDlg_GestapeldZetCel(St(), 0, 1, -5));
    // A steel part in a concrete calculation is refused by the dimension check.
    ASSERT_TRUE(ProfDlg_GestapeldZetCel(St(), 1, 7, 3));
    EXPECT_EQ(ProfDlg_ControleerAfmetingen(St()), 99);
    EXPECT_EQ(St().melding, "Bij gestapeld profiel is alleen beton toegestaan");
    // Deleting every part leaves a section of height and width 0.
    ASSERT_TRUE(ProfDlg_GestapeldVerwijder(St(), 1));
    ASSERT_TRUE(ProfDlg_GestapeldVerwijder(St(), 0));
    EXPECT_EQ(D().NumberStackedParts, 0);
    EXPECT_EQ(D().Width, 0);
    EXPECT_EQ(D().Height, 0);
    EXPECT_FALSE(ProfDlg_GestapeldVerwijder(St(), 0));
}

TEST_F(ProfDlgVelden, PrecastPanelWidthsInSinglePrecision)
{
    const struct {
        float paneel;
        double rekenbreedte, werkbreedte;
    } gevallen[] = {{2.4f, 2.41, 2.4}, {2.3f, 2.30, 2.3}, {1.187f, 1.19, 1.19}, {1.2f, 1.21, 1.2}};
    for (const auto& g : gevallen) {
        D() = DoorsnedeGeg{};
        D().Type = 97, D().CalculationWidth = 2.5, D().WidthPrecastConcretePanel = g.paneel;
        ProfDlg_BreedplaatBreedten(St());
        EXPECT_NEAR(D().CalculationWidth, g.rekenbreedte, 1e-9) << g.paneel;
        EXPECT_NEAR(D().WorkingWidthHollowCoreSlab, g.werkbreedte, 1e-6) << g.paneel;
        EXPECT_EQ(D().Width, static_cast<double>(g.paneel));
        EXPECT_EQ(D().ElementType, 3);
    }
}

TEST_F(ProfDlgVelden, NotionalSizeDirectionAndEccentricity)
{
    Parametrisch(0, 0.3, 0.4);
    EXPECT_NEAR(D().FictionalHeight, 2 * 0.12 / 1.4, 1e-9);
    // Direction from the second moments: a tenth of a percent does not count.
    for (const auto& [factor, richting] : {std::pair{1.0005, 0}, std::pair{1.002, 1}}) {
        D().InertiaZ = factor * D().InertiaY;
        EXPECT_EQ(ProfDlg_BepaalRichting(D()), richting) << factor;
    }
    // The calculation axis outside the section is put on its edge, with the message naming the profile.
    D().CalculationAxisLiesAutomaticallyInCentreOfGravity = 0;
    D().NeutralAxisHorizontal = 0.15;
    ASSERT_TRUE(ProfDlg_ZetVeld(St(), 13026, "200"));
    EXPECT_NEAR(D().EccentricityCalculationAxis, 0.15, 1e-12);
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_NE(kplib::MessageBoxLog()[0].request.text.find("Profiel (nr:1) heeft een rekenas"), std::string::npos);
    ASSERT_TRUE(ProfDlg_ZetVeld(St(), 13026, "-100"));
    EXPECT_NEAR(D().EccentricityCalculationAxis, -0.1, 1e-12);
    EXPECT_EQ(kplib::MessageBoxLog().size(), 1u);
}

TEST_F(ProfDlgVelden, TypedValuesOutsideTheirRangesAreRefused)
{
    Parametrisch(0, 0.3, 0.4);
    const DoorsnedeGeg voor = D();
    const struct {
        int id;
        const char* tekst;
    } fout[] = {{13017, "0"}, {13017, "-5"}, {13018, "nan"}, {13018, "abc"}, {13018, ""}, {13020, "-1"},
                {13755, "5"}, {13749, "11"}, {13743, "1"}, {13036, "1e9"}, {13736, "10000"}, {13025, "100"}};
    for (const auto& f : fout) {
        EXPECT_FALSE(ProfDlg_ZetVeld(St(), f.id, f.tekst)) << f.id << " " << f.tekst;
        EXPECT_EQ(std::memcmp(&D(), &voor, offsetof(DoorsnedeGeg, StackedParts)), 0) << f.id;
    }
    EXPECT_FALSE(ProfDlg_ZetVeld(St(), 13060, "a\tb"));
    EXPECT_TRUE(ProfDlg_ZetVeld(St(), 13060, "Ligger A"));
    EXPECT_EQ(ProfDlg_VeldTekst(St(), 13060), "Ligger A");
    // Typing a width renames the rectangle.
    ASSERT_TRUE(ProfDlg_ZetVeld(St(), 13017, "250"));
    EXPECT_STREQ(D().Description, "B*H 250.0*400.0");
    EXPECT_EQ(ProfDlg_VeldTekst(St(), 13017), "250.000");
    EXPECT_EQ(ProfDlg_VeldTekst(St(), 13027), "1.0000e+05");
}

TEST_F(ProfDlgVelden, EnablingFollowsTheShapeTheTopLayerAndTheKind)
{
    const struct {
        int vorm;
        bool b, b1, h1, b2, h2;
    } vormen[] = {{22, true, true, true, true, false}, {26, false, false, false, false, false}, {0, true, false, false, false, false}};
    for (const auto& v : vormen) {
        Parametrisch(v.vorm, 0.3, 0.4);
        EXPECT_EQ(ProfDlg_IsBeschikbaar(St(), 13017), v.b) << v.vorm;
        EXPECT_EQ(ProfDlg_IsBeschikbaar(St(), 13039), v.b1) << v.vorm;
        EXPECT_EQ(ProfDlg_IsBeschikbaar(St(), 13022), v.h1) << v.vorm;
        EXPECT_EQ(ProfDlg_IsBeschikbaar(St(), 13041), v.b2) << v.vorm;
        EXPECT_EQ(ProfDlg_IsBeschikbaar(St(), 13035), v.h2) << v.vorm;
    }
    // Without a top layer its material and the interface are off; the element type needs concrete design.
    Parametrisch(0, 0.3, 0.4);
    D().TopLayerHeight = 0.000999;
    EXPECT_FALSE(ProfDlg_IsBeschikbaar(St(), 13073));
    EXPECT_FALSE(ProfDlg_IsBeschikbaar(St(), 13061));
    D().TopLayerHeight = 0.05;
    EXPECT_TRUE(ProfDlg_IsBeschikbaar(St(), 13073));
    EXPECT_TRUE(ProfDlg_IsBeschikbaar(St(), 13061));
    EXPECT_TRUE(ProfDlg_IsBeschikbaar(St(), 13059));
    St().berekeningsType = 0;
    EXPECT_FALSE(ProfDlg_IsBeschikbaar(St(), 13059));
    EXPECT_FALSE(ProfDlg_IsBeschikbaar(St(), 13073));
    // A name the library does not know is a section of its own values: area and inertia are typed.
    D() = DoorsnedeGeg{};
    std::strcpy(D().Description, "Eigen ligger");
    EXPECT_TRUE(ProfDlg_IsBeschikbaar(St(), 13027));
    EXPECT_TRUE(ProfDlg_IsBeschikbaar(St(), 13028));
    EXPECT_FALSE(ProfDlg_IsBeschikbaar(St(), 13799));
    // The composite tube's bars by number or by percentage.
    D().Type = 40;
    D().SteelConcreteReinforcementType = 0, D().SteelConcreteReinforcementNumber = 0;
    EXPECT_TRUE(ProfDlg_IsBeschikbaar(St(), 13750));
    EXPECT_FALSE(ProfDlg_IsBeschikbaar(St(), 13751));
    EXPECT_FALSE(ProfDlg_IsBeschikbaar(St(), 13749));
    ASSERT_TRUE(ProfDlg_ZetKeuze(St(), 13754, 1));
    EXPECT_TRUE(ProfDlg_IsBeschikbaar(St(), 13749));
    EXPECT_FALSE(ProfDlg_IsBeschikbaar(St(), 13750));
}

TEST_F(ProfDlgVelden, ListsOfTheSubPages)
{
    Parametrisch(0, 0.3, 0.4);
    const auto element = ProfDlg_KeuzeLijst(St(), 13059, 13805);
    ASSERT_EQ(element.size(), 4u);
    EXPECT_EQ(element[0].waarde, 0);
    EXPECT_EQ(element[0].tekst, "Overig");
    EXPECT_EQ(element[3].waarde, 6);
    EXPECT_EQ(element[3].tekst, "Breedplaatvloer");
    const auto as = ProfDlg_KeuzeLijst(St(), 13746, 13805);
    ASSERT_EQ(as.size(), 3u);
    EXPECT_EQ(as[1].waarde, 2);
    EXPECT_EQ(as[1].tekst, "Midden");
    const auto vlak = ProfDlg_KeuzeLijst(St(), 13061, 13805);
    ASSERT_EQ(vlak.size(), 4u);
    EXPECT_EQ(vlak[2].waarde, 13);
    EXPECT_EQ(vlak[2].tekst, "ruw");
    // Concrete materials for a precast floor, numbered by their place in the table.
    D().Type = 97;
    const auto mat = ProfDlg_KeuzeLijst(St(), 13019, 13814);
    ASSERT_EQ(mat.size(), 2u);
    EXPECT_EQ(mat[1].waarde, 2);
    EXPECT_EQ(mat[1].tekst, "2:Druklaag");
    EXPECT_EQ(ProfDlg_KeuzeLijst(St(), 13750, 13810).size(), 2u);
    EXPECT_EQ(ProfDlg_KeuzeLijst(St(), 13750, 13811).size(), 8u);
}

// A left edge beam of a THQ with 10 mm webs round a 280 mm top plate: the bottom plate ends 1.8 web thicknesses
// beyond the box, (280 + 2 x 10 + 18) / 2 = 159 mm left of the centre; on the right it keeps its 250 mm.
TEST_F(ProfDlgVelden, AnEdgeBeamGetsItsBottomPlateWidthsInItsName)
{
    std::strcpy(D().Description, "THQ320*10-280*40-500*25");
    D().Type = 20, D().MaterialID = 3, D().ThicknessWeb = 0.010;
    ProfDlg_BepaalAfgeleiden(St());
    EXPECT_EQ(St().randVlag, 0);
    EXPECT_NEAR(St().bu1, 250, 1e-9);
    EXPECT_TRUE(ProfDlg_IsBeschikbaar(St(), 13717));
    EXPECT_FALSE(ProfDlg_IsBeschikbaar(St(), 13736));
    ASSERT_TRUE(ProfDlg_ZetKeuze(St(), 13717, 1));
    EXPECT_STREQ(D().Description, "THQ320*10-280*40-159/250*25");
    EXPECT_EQ(St().randCode, 1);
    EXPECT_NEAR(St().bu1, 159, 1e-9);
    EXPECT_NEAR(St().bu2, 250, 1e-9);
    EXPECT_EQ(D().Type, 20);
    EXPECT_TRUE(ProfDlg_IsBeschikbaar(St(), 13736));
    // The right side, then back to a symmetric plate.
    ASSERT_TRUE(ProfDlg_ZetKeuze(St(), 13719, 2));
    EXPECT_STREQ(D().Description, "THQ320*10-280*40-250/159*25");
    ASSERT_TRUE(ProfDlg_ZetKeuze(St(), 13717, 0));
    EXPECT_STREQ(D().Description, "THQ320*10-280*40-500*25");
    EXPECT_EQ(St().randVlag, 0);
    // A typed plate width below 45 mm becomes 45.
    ASSERT_TRUE(ProfDlg_ZetKeuze(St(), 13718, 1));
    ASSERT_TRUE(ProfDlg_ZetVeld(St(), 13737, "300"));
    EXPECT_STREQ(D().Description, "THQ320*10-280*40-159/300*25");
}

TEST_F(ProfDlgVelden, DirectionButtonsTurnALibraryProfile)
{
    std::strcpy(D().Description, "HEA200");
    D().MaterialID = 3;
    EXPECT_FALSE(ProfDlg_ZetKeuze(St(), 13038, 0));  // already on its strong axis
    ASSERT_TRUE(ProfDlg_ZetKeuze(St(), 13034, 1));
    EXPECT_STREQ(D().Description, "HEA200Z");
    EXPECT_EQ(St().richting, 1);
    const double iyZ = D().InertiaY;
    ASSERT_TRUE(ProfDlg_ZetKeuze(St(), 13038, 0));
    EXPECT_STREQ(D().Description, "HEA200");
    EXPECT_EQ(St().richting, 0);
    // About the weak axis the second moment in the plane of the grillage is the smaller one.
    EXPECT_LT(iyZ, D().InertiaY);
    EXPECT_FALSE(ProfDlg_ZetRichting(St(), 13954));
}

}  // namespace

namespace {

TEST(ProfDlgSymmetrie, TheSecondOpeningFollowsTheFirstWhileTheyAreEqual)
{
    const struct {
        int vorm;
        double b1, b2;
        bool volgt;
    } gevallen[] = {{5, 0.05, 0.05, true}, {5, 0.05, 0.06, false}, {23, 0.05, 0.05, false}, {24, 0.05, 0.05, false},
                    {22, 0.05, 0.05, true}, {1, 0.05, 0.05, false}};
    for (const auto& g : gevallen) {
        DoorsnedeGeg d{};
        d.Type = 2, d.ShapeType = static_cast<int16_t>(g.vorm);
        d.GapWidthLowerLeft = g.b1, d.GapWidthUpperLeft = g.b2;
        EXPECT_EQ(ProfDlg_B2VolgtB1(d), g.volgt) << g.vorm << " " << g.b2;
    }
    // Shape 22 has no h2.
    DoorsnedeGeg d{};
    d.Type = 2, d.ShapeType = 22;
    EXPECT_FALSE(ProfDlg_H2VolgtH1(d));
    d.ShapeType = 5;
    EXPECT_TRUE(ProfDlg_H2VolgtH1(d));
}

}  // namespace

namespace {

// A T of stacked parts typed into the dialog is what the analysis of the beams that use it works with.
TEST_F(ProfDlgVelden, AStackedSectionStoredByTheDialogReachesTheAnalysis)
{
    g_Model.VrijAlles();
    ASSERT_TRUE(KpLaadProjectBestand(std::string(KP_SAMPLE_DIR) + "/vloer_3x4.xml").ok);
    ProfDlg_Toestand() = ProfDlgToestand{};
    ProfDlg_Voorbereiden(St(), g_Model, 0, 0);
    ASSERT_GE(GetAantalBalken(g_Model), 1);
    ASSERT_EQ(GetBalk(g_Model, 0)->rec.DefaultSectionID, 1);
    D().Type = 2, D().ShapeType = 27;
    for (const auto& [rij, kolom, waarde] : {std::tuple{0, 1, 400.0}, {0, 2, 200.0}, {0, 3, 200.0}, {0, 4, 200.0}, {0, 5, 200.0},
                                             {1, 0, 400.0}, {1, 1, 100.0}, {1, 2, 0.0}, {1, 3, 600.0}, {1, 4, 0.0}, {1, 5, 600.0}})
        ASSERT_TRUE(ProfDlg_GestapeldZetCel(St(), rij, kolom, waarde));
    ASSERT_TRUE(ProfDlg_Bewaar(St()));
    kprekdrv::KpConversieUitslag u = kprekdrv::RekConverteerModel(g_Model);
    ASSERT_EQ(u.code, 0);
    ASSERT_TRUE(u.model);
    const kprek::RekDoorsnede& d = u.model->doorsneden[0];
    EXPECT_NEAR(d.A, 0.14, 1e-9);
    EXPECT_NEAR(d.I, 3.259524e-3, 1e-8);
    EXPECT_NEAR(d.h, 0.5, 1e-12);
    // Its torsion constant is that of its two rectangles, J(600, 100) + J(200, 400) = 9.11418e-4 m4 with
    // J = t^3 w (1/3 - 0.21 q (1 - q^4/12)), times the project's torsion share; no longer the stand-in I / 10000.
    const double aandeel = std::max(0.001, std::min(1.0, g_Model.g_AlgGeg.TorsionPerc / 100.0));
    EXPECT_NEAR(d.It, std::max(9.11418e-4 * aandeel, d.I / 10000), 1e-8);
    EXPECT_GT(d.It, d.I / 10000);
}

}  // namespace

namespace {

TEST_F(ProfDlgVelden, HotRolledOrColdFormedRenamesATubeAndTakesItsValues)
{
    std::strcpy(D().Description, "K100/100/10");
    D().MaterialID = 3, D().Type = 12;
    EXPECT_TRUE(ProfDlg_IsZichtbaar(St(), 13740));
    EXPECT_TRUE(ProfDlg_IsBeschikbaar(St(), 13741));
    ASSERT_TRUE(ProfDlg_ZetKeuze(St(), 13741, 2));
    EXPECT_STREQ(D().Description, "K100/100/10CF");
    EXPECT_EQ(St().prodMethode, 2);
    const double koud = D().Area;
    ASSERT_TRUE(ProfDlg_ZetKeuze(St(), 13740, 1));
    EXPECT_STREQ(D().Description, "K100/100/10HF");
    EXPECT_EQ(St().prodMethode, 1);
    EXPECT_GT(koud, 0);
    // Hot-finished corners are tighter than cold-formed ones: a little more steel.
    EXPECT_GT(D().Area, koud);
    // A rolled I-section has no such choice.
    std::strcpy(D().Description, "HEA200");
    D().Type = 6;
    EXPECT_FALSE(ProfDlg_IsZichtbaar(St(), 13740));
    EXPECT_FALSE(ProfDlg_ZetProductieMethode(St(), 2));
}

}  // namespace

namespace {

// Whatever is typed into whichever field: a refusal, or a value within the field's range.
TEST_F(ProfDlgVelden, HostileTextsInEveryFieldAreRefusedOrInRange)
{
    const std::string lang(300, '9');
    const char* teksten[] = {"", " ", "nan", "inf", "-inf", "1e400", "-1e400", "1,5", "0x10", "12abc", "--3", lang.c_str(), "\x01", "5"};
    for (int id = 13000; id < 14000; ++id) {
        const ProfDlgVeld* v = ProfDlg_Veld(id);
        if (!v || v->soort != ProfVeldSoort::getal) continue;
        for (const char* tekst : teksten) {
            Parametrisch(0, 0.3, 0.4);
            if (!ProfDlg_ZetVeld(St(), id, tekst)) continue;
            double getoond = 0;
            ASSERT_EQ(std::sscanf(ProfDlg_VeldTekst(St(), id).c_str(), "%lf", &getoond), 1) << id;
            EXPECT_TRUE(std::isfinite(getoond)) << id << " " << tekst;
            // The shown value may be rounded by its format, or corrected by the field's reaction.
            EXPECT_GE(getoond, v->min - 1) << id << " " << tekst;
            EXPECT_LE(getoond, v->max + 1) << id << " " << tekst;
        }
    }
}

}  // namespace
