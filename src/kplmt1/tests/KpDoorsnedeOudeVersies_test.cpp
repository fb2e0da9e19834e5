// Cross-sections of older project files: each conversion on a file written in the old version it belongs to
// (made here frame by frame), against the same file one version later, which keeps what it stored.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "KpBelastingTestModel.h"
#include "KpDoorsnedeGeg.h"
#include "KpMateriaalLijst.h"
#include "KpOudBestand.h"
#include "KpProjectBestand.h"
#include "KpRecords.h"
#include "kplib_msgbox.h"
#include "kpprf.h"

namespace {

class DoorsnedeOudeVersies : public KpLeegModelFixture {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK) << KPPRF_LaatsteFout(); }
    static void TearDownTestSuite() { KPPRF_Closedb(); }

    static Materiaal Mat(const char* naam, int16_t soort) {
        Materiaal r{};
        KpZetTekst(r.Description, naam);
        r.MaterialType = soort;
        r.Quality = soort == kMatBeton ? 30 : 235;
        r.EmodulusX = soort == kMatBeton ? 33000 : 210000;
        r.SpecificWeight = soort == kMatBeton ? 24 : 78.5;
        r.Poisson = 0.2;
        return r;
    }
    static DoorsnedeGeg Sectie(const char* naam, int16_t type, int16_t materiaal) {
        DoorsnedeGeg d{};
        std::strncpy(d.Description, naam, sizeof d.Description - 1);
        std::strncpy(d.DescriptionSize24, naam, sizeof d.DescriptionSize24 - 1);
        d.Type = type;
        d.MaterialID = materiaal;
        d.Height = 0.5;
        d.Width = 0.3;
        d.Area = 0.15;
        d.InertiaY = 0.3 * 0.125 / 12;
        d.InertiaZ = 0.5 * 0.027 / 12;
        d.Torsion = 0.001;
        d.WorkingWidth = 1.0;
        return d;
    }
    // A file of version `versie`: its materials (records 30) and sections (records 31), nothing else.
    static std::vector<uint8_t> Bestand(float versie, const std::vector<Materiaal>& mats,
                                        const std::vector<DoorsnedeGeg>& secties) {
        OudBestand f;
        f.Kop(versie);
        for (const Materiaal& m : mats) f.Frame(30, Materiaal_Image(m));
        for (const DoorsnedeGeg& d : secties) {
            KpDoorsnede s;
            DoorsnedeGeg_NaarImage(d, &s);
            f.Frame(31, std::vector<uint8_t>(s.img.begin(), s.img.end()));
        }
        f.Einde();
        return f.b.b;
    }
    // Opens the file as the engineer does (messages shown) and gives section i.
    static DoorsnedeGeg Open(const std::vector<uint8_t>& b, int i = 0) {
        DoorsnedeGeg d{};
        KpLeesUitslag u;
        EXPECT_EQ(LeesProjectBytes(b, "oud.lmw", kLeesOpenen, false, &u), 1) << u.melding;
        if (static_cast<int>(g_Model.proj.doorsneden.size()) > i)
            EXPECT_TRUE(DoorsnedeGeg_UitImage(g_Model.proj.doorsneden[static_cast<std::size_t>(i)], &d));
        return d;
    }
    static std::string Naam(const DoorsnedeGeg& d) { return std::string(d.Description, strnlen(d.Description, 48)); }
};

// Files before 1.1199: a beam profile keeps only the openings whose width is a length (here the lower-left one
// with a width of -0.05 goes, width and height); a file of 1.12 keeps what it stored.
TEST_F(DoorsnedeOudeVersies, VeryOldBeamProfilesLoseTheOpeningsThatAreNoLength) {
    DoorsnedeGeg d = Sectie("B*H 300*500", 2, 1);
    d.GapWidthLowerLeft = -0.05;
    d.GapHeightLowerLeft = 0.1;
    for (const auto& [versie, breedte, hoogte] : {std::tuple{1.10f, 0.0, 0.0}, std::tuple{1.12f, -0.05, 0.1}}) {
        SCOPED_TRACE(versie);
        const DoorsnedeGeg na = Open(Bestand(versie, {Mat("C30/37", kMatBeton)}, {d}));
        EXPECT_EQ(na.GapWidthLowerLeft, breedte);
        EXPECT_EQ(na.GapHeightLowerLeft, hoogte);
    }
}

// Files before 2.2599: the notional size is worked out automatically, 2 A / u of the outline: 300 x 500 mm gives
// 2 x 150000 / 1600 = 187.5 mm. A file of 2.26 keeps its switch off and its own 0.999 m.
TEST_F(DoorsnedeOudeVersies, TheNotionalSizeOfConcreteSectionsOfFilesBefore226IsWorkedOut) {
    DoorsnedeGeg d = Sectie("B*H 300*500", 2, 1);
    d.CalculateFictionalHeightAutomatically = 0;
    d.FictionalHeight = 0.999;
    const struct {
        float versie;
        int32_t automatisch;
        double h0;
    } rijen[] = {{2.20f, 1, 0.1875}, {2.26f, 0, 0.999}};
    for (const auto& r : rijen) {
        SCOPED_TRACE(r.versie);
        const DoorsnedeGeg na = Open(Bestand(r.versie, {Mat("C30/37", kMatBeton)}, {d}));
        EXPECT_EQ(na.CalculateFictionalHeightAutomatically, r.automatisch);
        EXPECT_NEAR(na.FictionalHeight, r.h0, 1e-9);
    }
}

// In every file: the top layer of a concrete section is of concrete. Material 2 of steel, or a material 5 of a
// table of two, becomes the section's own material 1 with the warning that names both; a concrete top layer
// stays.
TEST_F(DoorsnedeOudeVersies, ATopLayerOfAMaterialThatIsGoneOrNotConcreteTakesTheSectionsMaterial) {
    const std::vector<Materiaal> mats = {Mat("C30/37", kMatBeton), Mat("S235", kMatStaal), Mat("C20/25", kMatBeton)};
    const struct {
        int32_t laag, verwacht;
        const char* melding;  // start of the warning, or null
    } rijen[] = {{2, 1, "Van profiel nr:1 is het materiaal van de druklaag gewijzigd van 2:S235 naar 1:C30/37"},
                 {5, 1, "Van profiel nr:1 is het materiaal van de druklaag gewijzigd van 5 naar 1:C30/37"},
                 {3, 3, nullptr}};
    for (const auto& r : rijen) {
        SCOPED_TRACE(r.laag);
        kplib::ClearMessageBoxLog();
        DoorsnedeGeg d = Sectie("B*H 300*500", 2, 1);
        d.TopLayerHeight = 0.1;
        d.TopLayerMaterialID = r.laag;
        const DoorsnedeGeg na = Open(Bestand(3.281f, mats, {d}));
        EXPECT_EQ(na.TopLayerMaterialID, r.verwacht);
        bool gemeld = false;
        for (const auto& m : kplib::MessageBoxLog())
            gemeld = gemeld || (r.melding && m.request.text.rfind(r.melding, 0) == 0);
        EXPECT_EQ(gemeld, r.melding != nullptr);
    }
}

// Files before 2.8199: a composed profile goes through the profile library again; the library computes no
// composed profiles, so the section keeps its stored values (nothing is cleared), in a 2.80 file as in a 2.82 one.
TEST_F(DoorsnedeOudeVersies, ComposedProfilesOfFilesBefore282KeepTheirValuesWhenTheLibraryHasNone) {
    DoorsnedeGeg d = Sectie("2*UNP200", 0, 1);
    d.Area = 0.0064;
    d.AreaWeightCalculation = 0.0064;
    for (float versie : {2.80f, 2.82f}) {
        SCOPED_TRACE(versie);
        const DoorsnedeGeg na = Open(Bestand(versie, {Mat("S235", kMatStaal)}, {d}));
        EXPECT_EQ(Naam(na), "2*UNP200");
        EXPECT_DOUBLE_EQ(na.Area, 0.0064);
        EXPECT_DOUBLE_EQ(na.Height, 0.5);
        EXPECT_DOUBLE_EQ(na.InertiaY, d.InertiaY);
    }
}

// Files before 2.9699: a strip turned on its side, "P10x200Z", becomes "STRIP200x10", 200 mm wide and 10 mm high;
// a strip of a 2.97 file and one that is not turned keep their names.
TEST_F(DoorsnedeOudeVersies, TurnedStripsOfFilesBefore297BecomeStrips) {
    const struct {
        float versie;
        const char* naam;
        const char* verwacht;
        double breedte, hoogte;
    } rijen[] = {{2.90f, "P10x200Z", "STRIP200x10", 0.2, 0.01},
                 {2.90f, "P 12*250 Z", "STRIP250x12", 0.25, 0.012},
                 {2.97f, "P10x200Z", "P10x200Z", 0.3, 0.5},
                 {2.90f, "P10x200", "P10x200", 0.3, 0.5}};
    for (const auto& r : rijen) {
        SCOPED_TRACE(std::string(r.naam) + " " + std::to_string(r.versie));
        const DoorsnedeGeg na = Open(Bestand(r.versie, {Mat("S235", kMatStaal)}, {Sectie(r.naam, 15, 1)}));
        EXPECT_EQ(Naam(na), r.verwacht);
        EXPECT_DOUBLE_EQ(na.Width, r.breedte);
        EXPECT_DOUBLE_EQ(na.Height, r.hoogte);
    }
}

}  // namespace
