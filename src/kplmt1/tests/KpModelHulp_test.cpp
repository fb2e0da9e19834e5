// Small operations on the model records: fire settings, beam ends at a node, the immediate combination and the
// translation of load-case and combination names into the interface language.
#include <gtest/gtest.h>

#include <cstring>

#include "KpBelGevallen.h"
#include "KpBelastingTestModel.h"
#include "KpBetonAlgGeg.h"
#include "KpModelHulp.h"
#include "KpProjectData.h"
#include "KpInvoerBalken.h"
#include "KpNieuwProject.h"
#include "KpTestModel.h"

namespace {

class ModelHulp : public KpBelastingFixture {};

}  // namespace

TEST_F(ModelHulp, TheFireCheckNeedsFireResistanceAFireCombinationAndADuration) {
    KpImgZetI32(g_Model.proj.betonAlgGeg.data(), kBetFireExposureSide, 2);
    KpImgZetI32(g_Model.proj.betonAlgGeg.data(), kBetFireResistanceInMinutes, 60);
    EXPECT_EQ(GetVerhittingszijde(g_Model), 2);
    EXPECT_EQ(GetBrandduur(g_Model), 60);
    NieuwGeval(4, 1, "G");
    g_Model.g_AlgGeg.FireResistance = 1;
    EXPECT_FALSE(IsBrandToetsNodig(g_Model));  // no fire combination
    NieuweCombinatie(6, {{1, 1, 1.0}});
    EXPECT_TRUE(IsBrandToetsNodig(g_Model));
    KpImgZetI32(g_Model.proj.betonAlgGeg.data(), kBetFireResistanceInMinutes, 0);
    EXPECT_FALSE(IsBrandToetsNodig(g_Model));
    EXPECT_FALSE(HeeftOnmiddellijkeCombinatie(g_Model));
    NieuweCombinatie(7, {{1, 1, 1.0}});  // the permanent type is the immediate one under Eurocode
    EXPECT_TRUE(HeeftOnmiddellijkeCombinatie(g_Model));
}

TEST_F(ModelHulp, BeamEndsAtANode) {
    KpModel m;
    BouwTestModel(m);
    const std::string begin = KpTekst(GetBalk(m, 0)->rec.PositionStart);
    const int knoop = GetKnoopNrUitReferentie(begin);
    if (knoop > 0) {
        EXPECT_GE(TelBalkEindenOpKnoop(m, knoop), 1);
    }
    EXPECT_EQ(TelBalkEindenOpKnoop(m, 0), -1);
    EXPECT_EQ(TelBalkEindenOpKnoop(m, 998), 0);
}

TEST_F(ModelHulp, NamesOfOtherLanguagesBecomeDutch) {
    struct Rij { const char* tekst; const char* verwacht; bool combinatie; } rijen[] = {
        {"Snow", "Sneeuw", false}, {"SNOW", "SNEEUW", false}, {"Schnee A", "Sneeuw A", false},
        {"Fundamental", "Fundamenteel", true}, {"Vloer", "Vloer", false}};
    for (const Rij& r : rijen)
        EXPECT_EQ(r.combinatie ? VertaalBelComTekst(r.tekst) : VertaalBelGevTekst(r.tekst), r.verwacht) << r.tekst;
    NieuwGeval(0, 22, "Snow");
    VertaalStandaardNamen(g_Model);
    EXPECT_EQ(KpTekst(Geval(0).Description), "Sneeuw");
}

TEST_F(ModelHulp, TheLoadComponentFlagsOfALoadCase) {
    const int i = NieuwGeval(0, 2, "Q");
    LoadCase& r = Geval(i);
    int32_t f[3] = {7, 7, 7};
    BelGevComponentFlags(r, &f[0], &f[1], &f[2]);
    EXPECT_EQ(f[0] + f[1] + f[2], 0);  // no load items
    ASSERT_EQ(VrGArrayAlloc(&r.lastenB, 2), VRGARRAY_OK);
    *r.lastenB.At<LastElementB>(0) = LastElementB{0.00005, 0.0, {1.0, 1.0, 1.0}, {}};  // no magnitude
    *r.lastenB.At<LastElementB>(1) = LastElementB{-3.0, 0.0, {0.5, -5.0, 0.0}, {}};
    r.lastenB.count = 2;
    BelGevComponentFlags(r, &f[0], &f[1], &f[2]);
    EXPECT_EQ(f[0], 1);
    EXPECT_EQ(f[1], 0);  // a negative component sets nothing
    EXPECT_EQ(f[2], 0);
}

namespace {

KpDoorsnede TestDoorsnede(const char* naam, double hoogte, double breedte) {
    KpDoorsnede d;
    std::memcpy(d.img.data() + kDoorsnedeOmschrijving, naam, std::strlen(naam));
    KpImgZetF64(d.img.data(), 26, hoogte);
    KpImgZetF64(d.img.data(), 34, breedte);
    return d;
}

}  // namespace

TEST(ModelHulpDoorsnede, TheGoverningDimensionIsTheWidthOfAProfileTurnedAboutZ) {
    struct Rij { const char* naam; double verwacht; } rijen[] = {
        {"HEA200", 0.19}, {"HEA200Z", 0.20}, {"HEA200z", 0.20}, {"  IPE300Z  ", 0.20},
        {"300x500", 0.19}, {"Z", 0.19}, {"KOKERZ", 0.19}, {"", 0.19}};
    for (const Rij& r : rijen) EXPECT_DOUBLE_EQ(DoorsnedeMaat(TestDoorsnede(r.naam, 0.19, 0.20)), r.verwacht) << r.naam;
    KpModel m;
    m.proj.doorsneden = {TestDoorsnede("R1", 0.5, 0.3), TestDoorsnede("HEA200Z", 0.19, 0.2)};
    EXPECT_DOUBLE_EQ(DoorsnedeMaatVanIndex(m, 0), 0.5);
    EXPECT_DOUBLE_EQ(DoorsnedeMaatVanIndex(m, 1), 0.2);
    EXPECT_DOUBLE_EQ(DoorsnedeMaatVanIndex(m, 2), 0.0);
    EXPECT_DOUBLE_EQ(DoorsnedeMaatVanIndex(m, -1), 0.0);
}

TEST(ModelHulpDoorsnede, TheSectorWidthIsItsOwnOrTheOtherDimensionOfItsSection) {
    KpModel m;
    m.proj.doorsneden = {TestDoorsnede("R1", 0.5, 0.3), TestDoorsnede("HEA200Z", 0.19, 0.2)};
    const int bi = KpModel_VoegBalkToe(m);
    ASSERT_GE(bi, 0);
    Balk& b = *GetBalk(m, bi);
    struct Rij { float width; int16_t section; double verwacht; } rijen[] = {
        {0.25f, 2, 0.25},   // its own width
        {0.0f, 1, 0.3},     // the width of an upright section
        {0.0f, 0, 0.3},     // section 0 is taken as the first
        {0.0f, 2, 0.19},    // the height of a turned profile
        {0.000005f, 1, 0.3}, // below 1e-5 the sector has no width of its own
        {0.0f, 3, 0.0}};    // no such section
    for (const Rij& r : rijen) {
        Sector s{};
        s.Width = r.width;
        s.SectionStartID = r.section;
        ASSERT_GE(KpTabelVoegToe(b.sectoren, &s), 0);
    }
    for (int i = 0; i < static_cast<int>(std::size(rijen)); ++i)
        EXPECT_NEAR(SectorBreedte(m, b, i), rijen[i].verwacht, 1e-7) << "row " << i;
    EXPECT_EQ(SectorBreedte(m, b, static_cast<int>(std::size(rijen))), 0.0);
}

TEST(ModelHulpBelGen, TheReferencePeriodIsFiftyAndXiFollowsTheStandard) {
    // xi = 1.2 / 1.35 (Dutch annex), 1.15 / 1.35 (recommended values), 1.0 under the older Dutch standard.
    struct Rij { int norm; double verwacht; } rijen[] = {
        {0, 0.888889}, {1, 1.0}, {2, 0.888889}, {3, 0.5}, {4, 0.851852}, {7, 0.5}};
    for (const Rij& r : rijen) {
        KpModel m;
        m.g_AlgGeg.Standard = static_cast<int16_t>(r.norm);
        m.g_BelGenAlgGeg.ReferencePeriod = 1;
        KpImgZetF64(m.proj.belGenOud.data(), kBelGenOudKsi, 0.5);  // kept by standards it does not name
        ZetBelGenKsi(m);
        EXPECT_EQ(m.g_BelGenAlgGeg.ReferencePeriod, 50) << r.norm;
        EXPECT_NEAR(KpImgF64(m.proj.belGenOud.data(), kBelGenOudKsi), r.verwacht, 1e-6) << r.norm;
    }
    KpModel nieuw;
    NieuwProjectStandaarden(nieuw);
    EXPECT_EQ(nieuw.g_BelGenAlgGeg.ReferencePeriod, 50);
    ASSERT_TRUE(nieuw.g_AlgGeg.Standard == 0 || nieuw.g_AlgGeg.Standard == 2);
    EXPECT_NEAR(KpImgF64(nieuw.proj.belGenOud.data(), kBelGenOudKsi), 0.888889, 1e-6);
}

TEST_F(ModelHulp, StatusColumnsShowFlagsProfilesAndPrestress) {
    const std::string leeg(5, ' ');
    auto kolom = [](const std::string& s, int k) { return s.substr(static_cast<std::size_t>(5 * k), 5); };
    KpZetProfielKenmerkenBron(nullptr);
    const std::string niets = StatusKolommen(0);
    EXPECT_EQ(niets, std::string(90, ' '));
    struct Rij { int flags; int kolom; const char* tekst; } rijen[] = {
        {0x01, 1, "    1"}, {0x02, 2, "    1"}, {0x04, 3, "    1"}, {0x08, 4, "    1"}, {0x10, 5, "    1"},
        {0x20, 6, "????1"}, {0x40, 7, "    1"}, {0x80, 8, "    1"}};
    for (const Rij& r : rijen) {
        const std::string s = StatusKolommen(r.flags);
        ASSERT_EQ(s.size(), 90u);
        for (int k = 0; k < 18; ++k) EXPECT_EQ(kolom(s, k), k == r.kolom ? r.tekst : leeg) << r.flags << " " << k;
    }
    EXPECT_EQ(StatusKolommen(0x100), niets);  // higher bits have no column
    KpZetProfielKenmerkenBron([](const KpModel&) { return KpProfielKenmerken{true, false, true}; });
    const std::string profielen = StatusKolommen(0);
    KpZetProfielKenmerkenBron(nullptr);
    EXPECT_EQ(kolom(profielen, 10), "    1");
    EXPECT_EQ(kolom(profielen, 11), leeg);
    EXPECT_EQ(kolom(profielen, 12), "    1");
    g_Model.g_AlgGeg.CalculationType = 1;
    g_Model.g_AlgGeg.IsPreStress = 1;
    EXPECT_EQ(kolom(StatusKolommen(0), 17), "    1");
    g_Model.g_AlgGeg.CalculationType = 2;  // prestress counts only with the concrete check
    EXPECT_EQ(kolom(StatusKolommen(0), 17), leeg);
}
