// Sections and the profile library: the profile refresh of an XML section and the profile check on load.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "CVrArchive.h"
#include "KpDoorsnedeGeg.h"
#include "KpDoorsnedeProfiel.h"
#include "KpModel.h"
#include "KpProjectData.h"
#include "KpRecords.h"
#include "kpprf.h"
#include "kputl_contour.h"

namespace {

class DoorsnedeProfiel : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK) << KPPRF_LaatsteFout(); }
    static void TearDownTestSuite() { KPPRF_Closedb(); }
    void SetUp() override { g_Model.VrijAlles(); }
    void TearDown() override { g_Model.VrijAlles(); }
    // Reads one XML section record "<Section .../>" into `d` through the profile refresh.
    static void Lees(const std::string& attributen, KpDoorsnede& d) {
        CVrArchive ar;
        const std::string xml = "<?xml version=\"1.0\"?>\n<Korvane_Structural_Analysis>\n<Sections>\n<Section ID=\"1\" " +
                                attributen + "/>\n</Sections>\n</Korvane_Structural_Analysis>\n";
        ASSERT_TRUE(ar.OpenXmlText(xml));
        ASSERT_TRUE(ar.InitRoot(false));
        int n = 0;
        ASSERT_TRUE(ar.BeginList("Sections", n));
        ASSERT_TRUE(ar.BeginRecord("Section", 0));
        XmlSectionProfiel(ar, d.img.data());
    }
    static int Materiaal(int soort) {
        ::Materiaal mat{};
        mat.MaterialType = static_cast<int16_t>(soort);
        KpTabelVoegToe(KpModel_Materialen(g_Model), &mat);
        return KpModel_Materialen(g_Model)->count;
    }
    static KpDoorsnede Sectie(const char* naam, int materiaal) {
        KpDoorsnede d;
        std::memcpy(d.img.data() + kDoorsnedeOmschrijving, naam, std::strlen(naam));
        KpImgZetI16(d.img.data(), kDoorsnedeMateriaal, static_cast<int16_t>(materiaal));
        KpImgZetI16(d.img.data(), 0, 4);
        return d;
    }
};

TEST_F(DoorsnedeProfiel, AKnownNameTakesTheLibraryValuesInMetres) {
    ProfielWaarden w;
    ASSERT_EQ(KPPRF_GetProfWaarden("HEA200", &w, nullptr, 3, 0, 1), KPPRF_OK);
    KpDoorsnede d;
    Lees("Description=\"HEA200\"", d);
    const uint8_t* s = d.img.data();
    EXPECT_DOUBLE_EQ(KpImgF64(s, 42), w.a / 1e6);       // Area
    EXPECT_DOUBLE_EQ(KpImgF64(s, 58), w.Iy / 1e12);     // InertiaY
    EXPECT_DOUBLE_EQ(KpImgF64(s, 66), w.Iz / 1e12);     // -InertiaZ
    EXPECT_DOUBLE_EQ(KpImgF64(s, 50), w.It / 1e12);     // Torsion
    EXPECT_NEAR(KpImgF64(s, 26), w.h / 1000.0, 1e-10);  // Height
    EXPECT_NEAR(KpImgF64(s, 34), w.b / 1000.0, 1e-10);  // Width
    EXPECT_DOUBLE_EQ(KpImgF64(s, 248), w.Wely / 1e9);   // -SectionModulus
    EXPECT_EQ(KpImgI16(s, 0), static_cast<int16_t>(w.type));
    EXPECT_EQ(KpImgI16(s, 272), 1);
    EXPECT_DOUBLE_EQ(KpImgF64(s, 458), 1.0);
    // A profile about its strong axis: e = b/2 - y (zero for a symmetric section).
    EXPECT_NEAR(KpImgF64(s, 274), KpImgF64(s, 34) / 2 - w.y / 1000.0, 1e-12);
    EXPECT_NEAR(KpImgF64(s, 274), 0.0, 1e-9);
}

TEST_F(DoorsnedeProfiel, AnUnknownNameLeavesTheSectionAsItIs) {
    KpDoorsnede d;
    KpImgZetF64(d.img.data(), 66, 0.25);
    KpImgZetF64(d.img.data(), 42, 0.5);
    Lees("Description=\"Eigen vorm 12\"", d);
    EXPECT_EQ(KpImgF64(d.img.data(), 66), 0.25);
    EXPECT_EQ(KpImgF64(d.img.data(), 42), 0.5);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(d.img.data() + kDoorsnedeOmschrijving)), "Eigen vorm 12");
}

TEST_F(DoorsnedeProfiel, AProfileOfAnotherMaterialLeavesTheLibrary) {
    const int staal = Materiaal(1), beton = Materiaal(2);
    struct Geval { const char* naam; int materiaal; bool veranderd; const char* nieuw; int vorm; };
    const Geval gevallen[] = {
        {"HEA200", staal, false, "HEA200", 4}, {"HEA200", beton, true, "_HEA200", 0},
        {"HEA200", 0, true, "_HEA200", 0},     {"Eigen vorm", beton, false, "Eigen vorm", 4},
    };
    for (const Geval& g : gevallen) {
        KpDoorsnede d = Sectie(g.naam, g.materiaal);
        EXPECT_EQ(DoorsnedeProfielControleren(d.img.data(), g_Model, 0), g.veranderd) << g.naam << " " << g.materiaal;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(d.img.data() + kDoorsnedeOmschrijving)), g.nieuw);
        EXPECT_EQ(KpImgI16(d.img.data(), 0), g.vorm) << g.naam;
    }
    // Round steel in a concrete section becomes the rectangle of its width and height.
    ProfielWaarden w;
    ASSERT_EQ(KPPRF_GetProfWaarden("ROND20", &w, nullptr, 3, 0, 1), KPPRF_OK);
    ASSERT_EQ(static_cast<int>(w.type), 14);
    KpDoorsnede r = Sectie("ROND20", beton);
    EXPECT_TRUE(DoorsnedeProfielControleren(r.img.data(), g_Model, 0));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.img.data() + kDoorsnedeOmschrijving)), "B*H 20*20");
    EXPECT_EQ(KpImgI16(r.img.data(), 0), 2);
    EXPECT_EQ(KpImgI16(r.img.data(), 198), 26);
    // Checked again: the detached name is not a library profile.
    KpDoorsnede h = Sectie("HEA200", beton);
    DoorsnedeProfielControleren(h.img.data(), g_Model, 0);
    EXPECT_FALSE(DoorsnedeProfielControleren(h.img.data(), g_Model, 0));
    g_Model.proj.doorsneden.push_back(h);
    EXPECT_EQ(Doorsnede_GetNaam(0), "_HEA200");
    EXPECT_EQ(Doorsnede_GetVorm(0), 0);
    EXPECT_EQ(Doorsnede_GetNaam(1), "");
}

}  // namespace

TEST(DoorsnedeGegImage, EveryFieldTravelsBothWays) {
    // An image of arbitrary bytes (the part-list reference zero, as stored) with two stacked parts.
    KpDoorsnede s;
    for (std::size_t i = 0; i < s.img.size(); ++i) s.img[i] = static_cast<uint8_t>((i * 37 + 11) & 0xFF);
    KpImgZetI32(s.img.data(), kDoorsnedeAantalDelen, 2);
    KpImgZetI32(s.img.data(), kDoorsnedeDelenRef, 0);
    for (int k = 0; k < 2; ++k) {
        std::array<uint8_t, kGestProfLengte> b{};
        for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(i * 5 + k);
        s.delen.push_back(b);
    }
    DoorsnedeGeg d{};
    ASSERT_TRUE(DoorsnedeGeg_UitImage(s, &d));
    EXPECT_EQ(d.NumberStackedParts, 2);
    KpDoorsnede terug;
    DoorsnedeGeg_NaarImage(d, &terug);
    EXPECT_TRUE(terug == s);
    DoorsnedeGeg_VrijDelen(&d);
}

TEST(DoorsnedeGegImage, FieldsSitWhereTheFileHasThem) {
    KpDoorsnede s;
    KpImgZetF64(s.img.data(), 178, 0.125);   // NeutralAxisVertical
    KpImgZetI32(s.img.data(), 366, 2);       // ReferenceAxis
    KpImgZetF32(s.img.data(), 450, 2.4f);    // WidthPrecastConcretePanel
    KpImgZetF64(s.img.data(), 506, 1.5);     // CalculationWidth
    KpImgZetF64(s.img.data(), 514 + 15 * 8, 4.0);  // the first weld of the slim-floor block
    KpImgZetF64(s.img.data(), 766 + 12 * 8, 25.0); // FckBeton of the Deltabeam block
    DoorsnedeGeg d{};
    ASSERT_TRUE(DoorsnedeGeg_UitImage(s, &d));
    EXPECT_EQ(d.NeutralAxisVertical, 0.125);
    EXPECT_EQ(d.ReferenceAxis, 2);
    EXPECT_EQ(d.WidthPrecastConcretePanel, 2.4f);
    EXPECT_EQ(d.CalculationWidth, 1.5);
    EXPECT_EQ(d.Sigmabeam.lassen.lasBovenFlens, 4.0);
    EXPECT_EQ(d.Deltabeam.fckBeton, 25.0);
}

TEST_F(DoorsnedeProfiel, LoadedSectionsAreWorkedOutAnew) {
    Materiaal(1);
    ProfielWaarden w;
    ASSERT_EQ(KPPRF_GetProfWaarden("HEA200", &w, nullptr, 3, 0, 1), KPPRF_OK);
    KpDoorsnede goed;
    Lees("Description=\"HEA200\"", goed);
    KpImgZetI16(goed.img.data(), kDoorsnedeMateriaal, 1);
    KpDoorsnede fout = goed;
    KpImgZetF64(fout.img.data(), 42, w.a / 1e6 / 1.01);  // an area 1 % short
    g_Model.proj.doorsneden = {goed, fout};
    DoorsnedenHerbepalen(g_Model, false);
    EXPECT_TRUE(g_Model.proj.doorsneden[0] == goed);
    EXPECT_FLOAT_EQ(static_cast<float>(KpImgF64(g_Model.proj.doorsneden[1].img.data(), 42)), w.a / 1e6f);
}

TEST_F(DoorsnedeProfiel, LoadedStackedSectionGetsTheTorsionOfItsParts) {
    // A T of a web 200 x 400 under a flange 600 x 100, stored with torsion 0 as older versions did:
    // J(600, 100) + J(200, 400) = 9.11418e8 mm4 with J = t^3 w (1/3 - 0.21 q (1 - q^4/12)), q = t/w.
    Materiaal(2);
    GestapeldDeel p[2];
    p[0].XpositionBottom = p[0].XpositionTop = 200, p[0].Height = 400, p[0].BottomWidth = p[0].TopWidth = 200;
    p[1].ZcoordBottom = 400, p[1].Height = 100, p[1].BottomWidth = p[1].TopWidth = 600;
    DoorsnedeGeg d{};
    d.Type = 2;
    d.ShapeType = CONTOUR_GESTAPELD;
    d.MaterialID = 1;
    std::strcpy(d.Description, "T 600*500");
    ASSERT_TRUE(DoorsnedeGeg_ZetDelen(&d, p, 2));
    KpDoorsnede s;
    DoorsnedeGeg_NaarImage(d, &s);
    DoorsnedeGeg_VrijDelen(&d);
    g_Model.proj.doorsneden = {s};
    DoorsnedenHerbepalen(g_Model, false);
    DoorsnedeGeg uit{};
    ASSERT_TRUE(DoorsnedeGeg_UitImage(g_Model.proj.doorsneden[0], &uit));
    EXPECT_NEAR(uit.Torsion, 9.11418017e-4, 1e-8);
    EXPECT_EQ(uit.NumberStackedParts, 2);
    DoorsnedeGeg_VrijDelen(&uit);
}
