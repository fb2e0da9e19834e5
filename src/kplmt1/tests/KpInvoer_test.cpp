// Tests of the model input: grid lines, nodes, beams, sorting, sectors, supports and support types, with
// their messages, the references they keep consistent and their undo steps.
#include <gtest/gtest.h>

#include <cmath>

#include "CVrArchive.h"
#include "KpInvoerBalken.h"
#include "KpInvoerSectoren.h"
#include "KpInvoerStramienen.h"
#include "KpInvoerSteunpunten.h"
#include "KpModelGewijzigd.h"
#include "KpNieuwProject.h"
#include "KpProjectBestand.h"
#include "KpBelasting.h"
#include "KpProjectData.h"
#include "KpReferentie.h"
#include "KpStaalVelden.h"
#include "KpUndo.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"

namespace {

float ProgramRelease() {
    volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
    return major + minor / 100.0f + build / 10000.0f;
}

class Invoer : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        lib_ = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0", ProgramRelease(), 1,
                                 nullptr);
    }
    static void TearDownTestSuite() {
        if (lib_) KPLIB_CloseTaalDll(lib_);
        lib_ = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(lib_, nullptr) << KPLIB_GetTaalDllError();
        UndoLijstenLegen();
        InitNieuwProject(nullptr, false, false, true);
        kplib::ClearMessageBoxLog();
        kplib::GetHeadlessMessageBoxUi().ClearQueuedAnswers();
    }
    void TearDown() override { UndoLijstenLegen(); }

    static std::string LaatsteMelding() {
        const auto& log = kplib::MessageBoxLog();
        return log.empty() ? std::string() : log.back().request.text;
    }
    // Grid lines A (x axis, 0..20) and 1 (y axis, 0..20) with parallels B, C at y = 5, 10 and 2, 3 at x = 5, 10.
    static void Raster(KpModel& m) {
        ASSERT_TRUE(StramienZetRecord(m, 0, "A", 0, 0, 20, 0, 1, false));
        ASSERT_TRUE(StramienZetRecord(m, 1, "B", 0, 5, 20, 5, 1, false));
        ASSERT_TRUE(StramienZetRecord(m, 2, "C", 0, 10, 20, 10, 1, false));
        ASSERT_TRUE(StramienZetRecord(m, 3, "1", 0, 0, 0, 20, 1, false));
        ASSERT_TRUE(StramienZetRecord(m, 4, "2", 5, 0, 5, 20, 1, false));
        ASSERT_TRUE(StramienZetRecord(m, 5, "3", 10, 0, 10, 20, 1, false));
    }
    static int Balk(KpModel& m, const char* begin, const char* eind) {
        const int r = GetAantalBalken(m);
        EXPECT_EQ(BalkZetCel(m, r, 0, "L" + std::to_string(r + 1)), kInvoerGeaccepteerd);
        EXPECT_EQ(BalkZetCel(m, r, 1, begin), kInvoerGeaccepteerd);
        EXPECT_EQ(BalkZetCel(m, r, 2, eind), kInvoerGeaccepteerd);
        return r;
    }
    static inline KpModule lib_ = nullptr;
};

// ---------------------------------------------------------------- grid lines

struct GeneratorGeval {
    int richting;
    int naam;
    double y[3];
    const char* namen[3];
};

class InvoerGenerator : public Invoer, public ::testing::WithParamInterface<GeneratorGeval> {};

TEST_P(InvoerGenerator, ThreeTimesSixFromTheStartLine) {
    const GeneratorGeval& g = GetParam();
    ASSERT_TRUE(StramienZetRecord(g_Model, 0, "M", 0, 0, 6, 0, 1, false));
    StramienGeneratorInstelling s;
    s.richtingPlus = g.richting;
    s.naamPlus = g.naam;
    ASSERT_EQ(StramienGenereer(g_Model, s), 3);
    ASSERT_EQ(StramienAantal(g_Model), 4);
    for (int i = 0; i < 3; ++i) {
        const Stramien* l = StramienRecord(g_Model, i + 1);
        EXPECT_NEAR(l->Ystart, g.y[i], 1e-9);
        EXPECT_NEAR(l->Yend, g.y[i], 1e-9);
        EXPECT_NEAR(l->Xstart, 0.0, 1e-9);
        EXPECT_NEAR(l->Xend, 6.0, 1e-9);
        EXPECT_EQ(KpTekst(l->Description), g.namen[i]);
    }
    // One undo step takes the whole series away.
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(StramienAantal(g_Model), 1);
}

INSTANTIATE_TEST_SUITE_P(Richtingen, InvoerGenerator,
                         ::testing::Values(GeneratorGeval{1, 1, {6, 12, 18}, {"N", "O", "P"}},
                                           GeneratorGeval{0, 1, {-6, -12, -18}, {"N", "O", "P"}},
                                           GeneratorGeval{1, 0, {6, 12, 18}, {"L", "K", "J"}}));

TEST(InvoerMaten, SpacingTexts) {
    std::vector<double> w;
    ASSERT_TRUE(StramienLeesMaten("2*3,5;4", w));
    ASSERT_EQ(w.size(), 3u);
    EXPECT_DOUBLE_EQ(w[0], 3.5);
    EXPECT_DOUBLE_EQ(w[1], 3.5);
    EXPECT_DOUBLE_EQ(w[2], 4.0);
    ASSERT_TRUE(StramienLeesMaten("3*6.0", w));
    EXPECT_EQ(w.size(), 3u);
    for (const char* fout : {"2.5*3", "0*3", "-3", "3*", "a", "", ";", "501*1"}) EXPECT_FALSE(StramienLeesMaten(fout, w)) << fout;
    EXPECT_FALSE(StramienLeesMaten(std::string(1501, '1').c_str(), w));
}

TEST_F(Invoer, RenamingAGridLineCarriesTheBeamReferences) {
    Raster(g_Model);
    Balk(g_Model, "A;1", "A 3");
    EXPECT_EQ(StramienZetCel(g_Model, 0, 0, "AA"), true);
    EXPECT_EQ(KpTekst(GetBalk(g_Model, 0)->rec.PositionStart), "AA;1");
    EXPECT_EQ(KpTekst(GetBalk(g_Model, 0)->rec.PositionEnd), "AA;3");
    // Name rules: an existing name, a blank one and a non-alphanumeric one are refused with their messages.
    EXPECT_FALSE(StramienZetCel(g_Model, 1, 0, "aa"));
    EXPECT_EQ(LaatsteMelding(), "Stramiennaam bestaat al!");
    EXPECT_FALSE(StramienZetCel(g_Model, 1, 0, "  "));
    EXPECT_EQ(LaatsteMelding(), "Lege stramiennamen zijn niet toegestaan!");
    EXPECT_FALSE(StramienZetCel(g_Model, 1, 0, "B-"));
    EXPECT_EQ(LaatsteMelding(), "Alleen alfanumerieke karakters zijn toegestaan!");
    EXPECT_EQ(KpTekst(StramienRecord(g_Model, 1)->Description), "B");
    // Undo of the rename restores name and references.
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(KpTekst(StramienRecord(g_Model, 0)->Description), "A");
    EXPECT_EQ(KpTekst(GetBalk(g_Model, 0)->rec.PositionStart), "A;1");
}

TEST_F(Invoer, AGridLineInUseIsNotDeleted) {
    Raster(g_Model);
    Balk(g_Model, "B;1", "B;2");
    EXPECT_FALSE(StramienVerwijder(g_Model, 1));
    EXPECT_EQ(LaatsteMelding(), "Stramien 2 is nog in gebruik bij balkreferenties of bij maatlijnen voor de tekening!");
    EXPECT_EQ(StramienAantal(g_Model), 6);
    EXPECT_TRUE(StramienVerwijder(g_Model, 2));  // C is unused
    EXPECT_EQ(StramienAantal(g_Model), 5);
}

TEST_F(Invoer, ANameInTheEmptyRowRepeatsTheLastSpacing) {
    ASSERT_TRUE(StramienZetRecord(g_Model, 0, "A", 0, 0, 6, 0, 1, false));
    ASSERT_TRUE(StramienZetRecord(g_Model, 1, "B", 0, 5, 6, 5, 1, false));
    ASSERT_TRUE(StramienNieuweRij(g_Model, "C"));
    const Stramien* c = StramienRecord(g_Model, 2);
    EXPECT_NEAR(c->Ystart, 10.0, 1e-9);
    EXPECT_NEAR(c->Yend, 10.0, 1e-9);
    EXPECT_EQ(KpTekst(c->Description), "C");
    // Without parallels the last line is repeated at 6 m; the first line lies along x.
    UndoLijstenLegen();
    InitNieuwProject(nullptr, false, false, true);
    ASSERT_TRUE(StramienNieuweRij(g_Model, ""));
    EXPECT_EQ(KpTekst(StramienRecord(g_Model, 0)->Description), "A");
    EXPECT_NEAR(StramienRecord(g_Model, 0)->Xend, 6.0, 1e-12);
    ASSERT_TRUE(StramienNieuweRij(g_Model, ""));
    EXPECT_NEAR(StramienRecord(g_Model, 1)->Ystart, 6.0, 1e-12);
}

TEST_F(Invoer, AGridLineEditThatLeavesABeamReferenceWithoutItsCrossingIsRefused) {
    Raster(g_Model);
    Balk(g_Model, "A;1", "A;2");
    UndoLijstenLegen();
    // Line 1 turned: it still crosses A, the edit stands.
    ASSERT_TRUE(StramienZetCel(g_Model, 3, 3, "20"));
    EXPECT_EQ(StramienRecord(g_Model, 3)->Xend, 20.0);
    ASSERT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 1);
    // Line 1 laid along A: "A;1" would have no crossing. Refused with the message, nothing changes.
    kplib::ClearMessageBoxLog();
    EXPECT_FALSE(StramienZetCel(g_Model, 3, 4, "0"));
    EXPECT_EQ(StramienRecord(g_Model, 3)->Yend, 20.0);
    EXPECT_EQ(LaatsteMelding(), KpBelMeldingTekst("STRAM_REF_VERLOREN", {std::string("A;1"), 1}));
    EXPECT_NE(LaatsteMelding().find("A;1 van balk 1"), std::string::npos);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 1);
    EXPECT_TRUE(IsGeldigeReferentie(g_Model, "A;1"));
    // A line no beam uses may go anywhere.
    EXPECT_TRUE(StramienZetCel(g_Model, 2, 4, "20"));
    EXPECT_TRUE(StramienZetCel(g_Model, 2, 3, "0"));
    // Rotating line 2 onto A is refused as well: lines and nodes stay, no undo step.
    const int stappen = UndoLijst_AantalStappen(GetUndoLijst());
    kplib::ClearMessageBoxLog();
    EXPECT_FALSE(StramienRoteer(g_Model, 4, 5, 0, 90, {}, 0));
    EXPECT_EQ(StramienRecord(g_Model, 4)->Xend, 5.0);
    EXPECT_EQ(StramienRecord(g_Model, 4)->Yend, 20.0);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), stappen);
    EXPECT_FALSE(kplib::MessageBoxLog().empty());
    // A quarter of that is fine, and undone in one step.
    ASSERT_TRUE(StramienRoteer(g_Model, 4, 5, 0, 30, {}, 0));
    EXPECT_NEAR(StramienHoek(g_Model, 4), 120.0, 1e-9);
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_NEAR(StramienHoek(g_Model, 4), 90.0, 1e-9);
}

TEST_F(Invoer, AligningAGridLineTrimsItToItsOutermostSteepCrossings) {
    Raster(g_Model);
    // A line at 60 degrees to A: a crossing at 45 degrees or more, but not a steep one.
    ASSERT_TRUE(StramienZetRecord(g_Model, 6, "4", 15, 0, 20, 10 * std::sin(M_PI / 3), 1, false));
    const std::vector<MaatlijnSnijpunt> alle = ZoekStramienSnijpuntenLangsLijn(g_Model, 0, 0, 20, 0, false, false, false);
    ASSERT_EQ(alle.size(), 4u);
    const int lijnen[] = {3, 4, 5, 6};
    const float afstanden[] = {0, 5, 10, 15};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(alle[k].lijn, lijnen[k]);
        EXPECT_NEAR(alle[k].afstand, afstanden[k], 1e-5);
    }
    EXPECT_EQ(ZoekStramienSnijpuntenLangsLijn(g_Model, 0, 0, 20, 0, false, true, false).size(), 3u);
    // Bounded: the vertical lines' parameters lie within -0.1..1.1 only from y = -2 to 22.
    EXPECT_EQ(ZoekStramienSnijpuntenLangsLijn(g_Model, 0, 25, 20, 25, true, true, false).size(), 0u);
    StramienRecord(g_Model, 4)->AcadGridLine = 0;
    EXPECT_EQ(ZoekStramienSnijpuntenLangsLijn(g_Model, 0, 0, 20, 0, false, true, true).size(), 2u);

    StramienRecord(g_Model, 0)->ExtendedGridLine = 1;
    ASSERT_TRUE(StramienUitlijnen(g_Model, 0));
    const Stramien* a = StramienRecord(g_Model, 0);
    EXPECT_NEAR(a->Xstart, 0.0, 1e-6);
    EXPECT_NEAR(a->Xend, 10.0, 1e-5);
    EXPECT_EQ(a->Ystart, 0.0);
    EXPECT_EQ(a->ExtendedGridLine, 0);
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(StramienRecord(g_Model, 0)->Xend, 20.0);
    // A line with fewer than two crossings stays as it is.
    ASSERT_TRUE(StramienZetRecord(g_Model, 7, "D", 30, 30, 40, 40, 1, false));
    ASSERT_TRUE(StramienZetRecord(g_Model, 8, "E", 0, 50, 40, 50, 1, false));
    EXPECT_FALSE(StramienUitlijnen(g_Model, 7));
}

TEST_F(Invoer, GraphicGridLineInput) {
    // Without grid lines or a beam: from 0 to 6.
    ASSERT_TRUE(StramienToevoegenHorizontaal(g_Model, 2, 3));
    const Stramien* s = StramienRecord(g_Model, 0);
    EXPECT_EQ(KpTekst(s->Description), StramienStandaardNaam(g_Model, 0));
    EXPECT_EQ(s->Xstart, 0.0);
    EXPECT_EQ(s->Xend, 6.0);
    EXPECT_EQ(s->Ystart, 3.0);
    EXPECT_EQ(s->Yend, 3.0);
    UndoLijstenLegen();
    Raster(g_Model);
    StramienRecord(g_Model, 1)->AcadGridLine = 0;
    // Across the nearest line of its direction: B (y = 5) for y = 7, with its CAD flag.
    ASSERT_TRUE(StramienToevoegenHorizontaal(g_Model, 3, 7));
    const int n = StramienAantal(g_Model) - 1;
    s = StramienRecord(g_Model, n);
    EXPECT_EQ(s->Xstart, 0.0);
    EXPECT_EQ(s->Xend, 20.0);
    EXPECT_EQ(s->Ystart, 7.0);
    EXPECT_EQ(s->AcadGridLine, 0);
    ASSERT_TRUE(StramienToevoegenVerticaal(g_Model, 7, 3));
    s = StramienRecord(g_Model, n + 1);
    EXPECT_EQ(s->Xstart, 7.0);
    EXPECT_EQ(s->Ystart, 0.0);
    EXPECT_EQ(s->Yend, 20.0);
    // Each is one undo step.
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(StramienAantal(g_Model), n + 1);

    // Drawn with the mouse: stored at the end; cancelled or a click without a drag stores nothing.
    StramienTekening t;
    StramienTekenStart(t, 1, 1);
    StramienTekenVolg(t, 2, 2);
    StramienTekenVolg(t, 4, 5);
    const int i = StramienTekenEind(g_Model, t, false);
    ASSERT_EQ(i, n + 1);
    EXPECT_EQ(StramienRecord(g_Model, i)->Xend, 4.0);
    EXPECT_EQ(StramienRecord(g_Model, i)->Yend, 5.0);
    StramienTekenStart(t, 1, 1);
    StramienTekenVolg(t, 4, 5);
    EXPECT_EQ(StramienTekenEind(g_Model, t, true), -1);
    StramienTekenStart(t, 1, 1);
    EXPECT_EQ(StramienTekenEind(g_Model, t, false), -1);
    EXPECT_EQ(StramienAantal(g_Model), n + 2);
}

TEST_F(Invoer, MovingAndRotatingALineTakesParallelsAndNearbyNodes) {
    Raster(g_Model);
    ASSERT_EQ(KnoopZetCel(g_Model, 0, 0, "3"), kInvoerGeaccepteerd);
    ASSERT_EQ(KnoopZetCel(g_Model, 0, 1, "5,05"), kInvoerGeaccepteerd);
    EXPECT_NEAR(StramienVerschuivingUitPunt(g_Model, 1, 0, 7), 2.0, 1e-12);
    double x = 0, y = 0;
    StramienPuntUitVerschuiving(g_Model, 1, 2.0, x, y);
    EXPECT_NEAR(y, 7.0, 1e-12);
    const std::vector<int> par = StramienenEvenwijdigAan(g_Model, 1);
    EXPECT_EQ(par, (std::vector<int>{0, 2}));
    ASSERT_TRUE(StramienVerplaats(g_Model, 1, 0, 7, {2}, 0.1));
    EXPECT_NEAR(StramienRecord(g_Model, 1)->Ystart, 7.0, 1e-12);
    EXPECT_NEAR(StramienRecord(g_Model, 2)->Ystart, 12.0, 1e-12);
    EXPECT_NEAR(StramienRecord(g_Model, 0)->Ystart, 0.0, 1e-12);
    EXPECT_NEAR(KpRecord<Knoop>(g_Model.g_pKnopen, 0)->Y, 7.05, 1e-12);
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_NEAR(StramienRecord(g_Model, 1)->Ystart, 5.0, 1e-12);
    EXPECT_NEAR(KpRecord<Knoop>(g_Model.g_pKnopen, 0)->Y, 5.05, 1e-12);
    ASSERT_TRUE(StramienRoteer(g_Model, 3, 0, 0, -90, {}, 0));
    EXPECT_NEAR(StramienRecord(g_Model, 3)->Xend, 20.0, 1e-9);
    EXPECT_NEAR(StramienRecord(g_Model, 3)->Yend, 0.0, 1e-9);
    EXPECT_NEAR(StramienHoek(g_Model, 3), 0.0, 1e-9);
}

// ---------------------------------------------------------------- nodes and beams

TEST_F(Invoer, InsertingAndDeletingNodesRenumbersTheReferences) {
    Raster(g_Model);
    for (int k = 0; k < 7; ++k) ASSERT_EQ(KnoopZetCel(g_Model, k, 0, std::to_string(k)), kInvoerGeaccepteerd);
    Balk(g_Model, "2", "5");
    Balk(g_Model, "A;1", "1");
    ASSERT_TRUE(KnoopInvoegen(g_Model, 1));
    EXPECT_EQ(KpTekst(GetBalk(g_Model, 0)->rec.PositionStart), "3");
    EXPECT_EQ(KpTekst(GetBalk(g_Model, 0)->rec.PositionEnd), "6");
    EXPECT_EQ(KpTekst(GetBalk(g_Model, 1)->rec.PositionStart), "A;1");
    EXPECT_EQ(KpTekst(GetBalk(g_Model, 1)->rec.PositionEnd), "1");
    // The beam keeps its geometry: node 3 is the old node 2 (x = 1).
    EXPECT_FLOAT_EQ(GetBalk(g_Model, 0)->rec.Xstart, 1.0f);
    ASSERT_TRUE(KnoopVerwijderen(g_Model, 1));
    EXPECT_EQ(KpTekst(GetBalk(g_Model, 0)->rec.PositionStart), "2");
    EXPECT_EQ(KpTekst(GetBalk(g_Model, 0)->rec.PositionEnd), "5");
}

TEST_F(Invoer, ANodeInUseIsNotDeleted) {
    for (int k = 0; k < 6; ++k) ASSERT_EQ(KnoopZetCel(g_Model, k, 0, std::to_string(k)), kInvoerGeaccepteerd);
    for (int b = 0; b < 6; ++b) Balk(g_Model, "1", "2");
    Balk(g_Model, "4", "6");
    KpZetTekst(GetBalk(g_Model, 6)->rec.Description, "Rand");
    EXPECT_FALSE(KnoopVerwijderen(g_Model, 3));
    EXPECT_EQ(LaatsteMelding(), "Knoop (4) is nog in gebruik bij balk 7:Rand \nEn kan daarom niet verwijderd worden!");
    EXPECT_EQ(KnoopAantal(g_Model), 6);
}

TEST_F(Invoer, The501stNodeIsRefusedAndTwoClicksAddOneNode) {
    for (int k = 0; k < 500; ++k) ASSERT_EQ(KnoopZetCel(g_Model, k, 0, std::to_string(k)), kInvoerGeaccepteerd) << k;
    EXPECT_EQ(KnoopZetCel(g_Model, 500, 0, "1"), kInvoerGeweigerd);
    EXPECT_FALSE(KnoopInvoegen(g_Model, 3));
    EXPECT_FALSE(KnoopToevoegenOpPunt(g_Model, 1e5, 0));
    EXPECT_EQ(KnoopAantal(g_Model), 500);
    UndoLijstenLegen();
    InitNieuwProject(nullptr, false, false, true);
    EXPECT_TRUE(KnoopToevoegenOpPunt(g_Model, 2, 3));
    EXPECT_TRUE(KnoopToevoegenOpPunt(g_Model, 2.0005, 3));
    EXPECT_EQ(KnoopAantal(g_Model), 1);
}

TEST_F(Invoer, AReferenceToAMissingNodeIsRefused) {
    ASSERT_EQ(KnoopZetCel(g_Model, 0, 0, "0"), kInvoerGeaccepteerd);
    EXPECT_EQ(BalkZetCel(g_Model, 0, 1, "5"), kInvoerGeweigerd);
    EXPECT_EQ(kplib::MessageBoxLog().back().request.caption, "Fout");
    EXPECT_EQ(LaatsteMelding(),
              "Geen referentie mogelijk.\nGrafische invoer: Klik t.p.v. een snijpunt van 2 stramienlijnen of knoop.\n"
              "TabelInvoer: Geef een knoopnummer of snijpunt van 2 stramienlijnen op. (s1;s2)");
    EXPECT_EQ(GetAantalBalken(g_Model), 0);
    EXPECT_EQ(BalkZetCel(g_Model, 0, 1, "1"), kInvoerGeaccepteerd);
    EXPECT_EQ(GetAantalBalken(g_Model), 1);
    // Defaults of the first beam.
    EXPECT_EQ(GetBalk(g_Model, 0)->rec.DefaultSectionID, 1);
    EXPECT_EQ(KpTekst(GetBalk(g_Model, 0)->rec.ConnectionCodeStart), "WDM");
    // A connection code the parser refuses, or a blank one.
    EXPECT_EQ(BalkZetCel(g_Model, 0, 5, "XYZ"), kInvoerGeweigerd);
    EXPECT_EQ(kplib::MessageBoxLog().back().request.caption, "Invoer fout");
    EXPECT_EQ(BalkZetCel(g_Model, 0, 6, " "), kInvoerGeweigerd);
    EXPECT_EQ(BalkZetCel(g_Model, 0, 6, "W-M"), kInvoerGeaccepteerd);
}

TEST_F(Invoer, PartialFixityIsStoredAsAFractionAndShownTimesAHundred) {
    g_Model.g_AlgGeg.CalculationType = 1;
    Raster(g_Model);
    const int b = Balk(g_Model, "A;1", "A;3");
    EXPECT_EQ(BalkZetCel(g_Model, b, 9, "0,05"), kInvoerGeaccepteerd);
    EXPECT_EQ(GetBalk(g_Model, b)->rec.PartialFixityFactorStart, 0.0f);
    EXPECT_EQ(BalkZetCel(g_Model, b, 11, "50"), kInvoerGeaccepteerd);
    EXPECT_FLOAT_EQ(GetBalk(g_Model, b)->rec.PartialFixityFactorEnd, 0.5f);
    EXPECT_EQ(BalkCelTekst(g_Model, b, 11), "  50.0000");
    EXPECT_EQ(BalkZetCel(g_Model, b, 10, "101"), kInvoerGeweigerd);
    g_Model.g_AlgGeg.CalculationType = 2;
    EXPECT_EQ(BalkCelTekst(g_Model, b, 11), "   0.0000");
}

TEST_F(Invoer, InsertingAndDeletingBeamsMovesTheSupports) {
    Raster(g_Model);
    for (int i = 0; i < 4; ++i) Balk(g_Model, "A;1", "A;3");
    SteunpuntType t = SteunpuntTypeStandaard();
    ASSERT_TRUE(SteunpuntTypeBewaar(g_Model, 0, t));
    for (int b : {1, 2, 3}) ASSERT_TRUE(ZetSteunpuntOpBalk(g_Model, b, 2.0));
    ASSERT_TRUE(BalkInvoegen(g_Model, 2));
    EXPECT_EQ(GetAantalBalken(g_Model), 5);
    const VrDynArray* st = g_Model.g_pSteunpunten;
    EXPECT_EQ(st->At<Steunpunt>(0)->BeamID, 2);
    EXPECT_EQ(st->At<Steunpunt>(1)->BeamID, 4);
    EXPECT_EQ(st->At<Steunpunt>(2)->BeamID, 5);
    for (int b = 0; b < 5; ++b) EXPECT_EQ(GetBalk(g_Model, b)->rec.BeamID, b);
    // Deleting a beam with supports asks; No leaves everything.
    kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDNO);
    EXPECT_FALSE(BalkVerwijderen(g_Model, 3));
    EXPECT_EQ(GetAantalBalken(g_Model), 5);
    kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDYES);
    EXPECT_TRUE(BalkVerwijderen(g_Model, 3));
    EXPECT_EQ(st->count, 2);
    EXPECT_EQ(st->At<Steunpunt>(1)->BeamID, 4);
    // Undo of the delete and of the insert.
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(g_Model.g_pSteunpunten->count, 3);
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(GetAantalBalken(g_Model), 4);
    EXPECT_EQ(g_Model.g_pSteunpunten->At<Steunpunt>(1)->BeamID, 3);
}

// The cursor after an edit of the beams table: (edited row, column, target row, column, capacity) against the
// answer, the target cell and the number of beams afterwards. One beam "A;1"-"A;2"; beam 2 has a name only.
struct CursorGeval {
    int rij, kolom, doelRij, doelKolom, capaciteit;
    int uitslag, naRij, naKolom, naAantal;
};
class InvoerCursor : public Invoer, public ::testing::WithParamInterface<CursorGeval> {};

TEST_P(InvoerCursor, TheCursorOfTheBeamsTable) {
    const CursorGeval& g = GetParam();
    Raster(g_Model);
    Balk(g_Model, "A;1", "A;2");
    ASSERT_EQ(BalkZetCel(g_Model, 0, 3, "2"), kInvoerGeaccepteerd);
    ASSERT_EQ(BalkZetCel(g_Model, 0, 5, "WDV:1e4"), kInvoerGeaccepteerd);
    ASSERT_EQ(BalkZetCel(g_Model, 1, 0, "naam"), kInvoerGeaccepteerd);
    int r = g.doelRij, k = g.doelKolom;
    EXPECT_EQ(BalkTabelVerplaats(g_Model, g.rij, g.kolom, r, k, g.capaciteit), g.uitslag);
    EXPECT_EQ(GetAantalBalken(g_Model), g.naAantal);
    if (g.uitslag == kInvoerCursorGezet) {
        EXPECT_EQ(r, g.naRij);
        EXPECT_EQ(k, g.naKolom);
        EXPECT_EQ(GetBalkTabel(g_Model)->current, g.naRij);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, InvoerCursor,
    ::testing::Values(
        // Tab along the first beam: its references are set, the cursor goes where the table says.
        CursorGeval{0, 2, 0, 3, 999, kInvoerCursorGezet, 0, 3, 2},
        // Up from the second beam's name into the first beam.
        CursorGeval{1, 0, 0, 0, 999, kInvoerCursorGezet, 0, 0, 2},
        // The second beam has no references: the cursor stops at its start reference.
        CursorGeval{0, 4, 1, 6, 999, kInvoerCursorGezet, 1, 1, 2},
        // Down from a reference into the empty row: a new beam, the cursor at its start reference.
        CursorGeval{0, 2, 2, 4, 999, kInvoerCursorGezet, 2, 1, 3},
        // Down from the name column into the empty row: a new beam, the cursor stays in the name column.
        CursorGeval{1, 0, 2, 0, 999, kInvoerCursorGezet, 2, 0, 3},
        // Past the empty row, or at the row capacity: refused.
        CursorGeval{0, 0, 3, 0, 999, kInvoerGeweigerd, 0, 0, 2},
        CursorGeval{1, 0, 2, 0, 2, kInvoerGeweigerd, 0, 0, 2},
        // Down from a blank reference: the cursor stays; up it may go.
        CursorGeval{1, 2, 2, 2, 999, kInvoerGeweigerd, 0, 0, 2},
        CursorGeval{1, 2, 0, 2, 999, kInvoerCursorGezet, 0, 2, 2}));

TEST_F(Invoer, TheBeamMadeByTheCursorTakesThePreviousDefaultsAndIsUndone) {
    Raster(g_Model);
    Balk(g_Model, "A;1", "A;2");
    ASSERT_EQ(BalkZetCel(g_Model, 0, 3, "2"), kInvoerGeaccepteerd);
    ASSERT_EQ(BalkZetCel(g_Model, 0, 6, "WDV:1e4"), kInvoerGeaccepteerd);
    const int stappen = UndoLijst_AantalStappen(GetUndoLijst());
    int r = 1, k = 4;
    bool omhoog = true;
    ASSERT_EQ(BalkTabelVerplaats(g_Model, 0, 4, r, k, 999, &omhoog), kInvoerCursorGezet);
    EXPECT_FALSE(omhoog);
    ASSERT_EQ(GetAantalBalken(g_Model), 2);
    const BalkRecord& b = GetBalk(g_Model, 1)->rec;
    EXPECT_EQ(KpTekst(b.Description), Balk_StelNaamVoor(g_Model, 1));
    EXPECT_FALSE(KpTekst(b.Description).empty());
    EXPECT_EQ(b.DefaultSectionID, 2);
    EXPECT_EQ(KpTekst(b.ConnectionCodeEnd), "WDV:1e4");
    EXPECT_EQ(k, 1);
    // One step of its own: undoing it takes the beam away again.
    ASSERT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), stappen + 1);
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(GetAantalBalken(g_Model), 1);
    // A name typed into the empty row, then Tab: the new last beam takes the defaults and the cursor stops at
    // its start reference.
    ASSERT_EQ(BalkZetCel(g_Model, 1, 0, "X"), kInvoerGeaccepteerd);
    r = 1, k = 1;
    ASSERT_EQ(BalkTabelVerplaats(g_Model, 1, 0, r, k, 999), kInvoerCursorGezet);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(GetBalk(g_Model, 1)->rec.DefaultSectionID, 2);
}

TEST_F(Invoer, SteelFieldsFollowInsertedAndDeletedBeams) {
    Raster(g_Model);
    Balk(g_Model, "A;1", "A;3");
    Balk(g_Model, "B;1", "B;3");
    Balk(g_Model, "C;1", "C;3");
    // Four steel elements: two on beam 1, one on beam 2, one on beam 3; each per-element record marked by its
    // element at byte 10.
    KpProjectData& p = g_Model.proj;
    const int balkVan[] = {1, 1, 2, 3};
    auto lijst = [](int grootte) { return std::vector<KpBytes>(4, KpBytes(static_cast<std::size_t>(grootte), 0)); };
    p.stlVelden = lijst(40), p.stlKnik = lijst(116), p.stlKip = lijst(130), p.stlDrb = lijst(40);
    p.stl3dKracht = lijst(40), p.stlOnderflens = lijst(34), p.stlIntLig = lijst(26);
    for (int i = 0; i < 4; ++i) {
        KpImgZetI16(p.stlVelden[i].data(), 0, static_cast<int16_t>(balkVan[i]));
        KpImgZetI16(p.stlVelden[i].data(), 22, static_cast<int16_t>(i));  // the order index a load gives
        KpImgZetI16(p.stlKnik[i].data(), 0, static_cast<int16_t>(balkVan[i] - 1));
        for (auto* l : {&p.stlKnik, &p.stlKip, &p.stlDrb, &p.stl3dKracht, &p.stlOnderflens, &p.stlIntLig})
            (*l)[static_cast<std::size_t>(i)][10] = static_cast<uint8_t>(i + 1);
    }
    StaalGeg_Hernummer(p);
    UndoLijstenLegen();
    const KpProjectData voor = p;

    // Inserted before beam 2: the fields of beams 2 and 3 move up.
    ASSERT_TRUE(BalkInvoegen(g_Model, 1));
    const int naInvoegen[] = {1, 1, 3, 4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(KpImgI16(p.stlVelden[i].data(), 0), naInvoegen[i]) << i;
        EXPECT_EQ(KpImgI16(p.stlKnik[i].data(), 0), naInvoegen[i] - 1) << i;
    }
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(KpImgI16(g_Model.proj.stlVelden[3].data(), 0), 3);
    EXPECT_TRUE(g_Model.proj.stlVelden == voor.stlVelden && g_Model.proj.stlKnik == voor.stlKnik);
    EXPECT_EQ(GetAantalBalken(g_Model), 3);

    // Beam 2 deleted: its field goes from every list, beam 3's field becomes beam 2's, numbers close up.
    ASSERT_TRUE(BalkVerwijderen(g_Model, 1));
    KpProjectData& q = g_Model.proj;
    ASSERT_EQ(q.stlVelden.size(), 3u);
    const int balk[] = {1, 1, 2}, merk[] = {1, 2, 4};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(KpImgI16(q.stlVelden[i].data(), 0), balk[i]) << i;
        EXPECT_EQ(KpImgI16(q.stlVelden[i].data(), 2), i + 1) << i;
        EXPECT_EQ(KpImgI16(q.stlVelden[i].data(), 22), i) << i;
        EXPECT_EQ(KpImgI16(q.stlKnik[i].data(), 0), balk[i] - 1) << i;
        EXPECT_EQ(KpImgI32(q.stlKnik[i].data(), 112), i + 1) << i;
        EXPECT_EQ(KpImgI32(q.stlKip[i].data(), 122), i + 1) << i;
        EXPECT_EQ(KpImgI32(q.stlDrb[i].data(), 36), i + 1) << i;
        EXPECT_EQ(KpImgI32(q.stl3dKracht[i].data(), 36), i + 1) << i;
        EXPECT_EQ(KpImgI32(q.stlOnderflens[i].data(), 30), i + 1) << i;
        for (auto* l : {&q.stlKnik, &q.stlKip, &q.stlDrb, &q.stl3dKracht, &q.stlOnderflens, &q.stlIntLig})
            EXPECT_EQ((*l)[static_cast<std::size_t>(i)][10], merk[i]) << i;
    }
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    const KpProjectData& terug = g_Model.proj;
    EXPECT_TRUE(terug.stlVelden == voor.stlVelden && terug.stlKnik == voor.stlKnik && terug.stlKip == voor.stlKip &&
                terug.stlDrb == voor.stlDrb && terug.stl3dKracht == voor.stl3dKracht &&
                terug.stlOnderflens == voor.stlOnderflens && terug.stlIntLig == voor.stlIntLig);
    EXPECT_EQ(GetAantalBalken(g_Model), 3);
    g_Model.proj = KpProjectData();
}

TEST_F(Invoer, CopyingBeamData) {
    Raster(g_Model);
    Balk(g_Model, "A;1", "A;3");
    Balk(g_Model, "B;1", "B;3");
    Balk(g_Model, "1;A", "1;C");
    ASSERT_TRUE(SteunpuntTypeBewaar(g_Model, 0, SteunpuntTypeStandaard()));
    ASSERT_TRUE(ZetSteunpuntOpBalk(g_Model, 0, 0.0));
    ASSERT_TRUE(ZetSteunpuntOpBalk(g_Model, 0, 10.0));
    ASSERT_TRUE(SectorSplits(g_Model, 0, 4.0, 0));
    EXPECT_EQ(BalkKopieerVoorstel(g_Model, 0), 1);
    EXPECT_FALSE(KopieerBalkGegevens(g_Model, 0, 0, BalkKopieerInstellingen()));
    ASSERT_TRUE(KopieerBalkGegevens(g_Model, 0, 1, BalkKopieerInstellingen()));
    EXPECT_EQ(g_Model.g_pSteunpunten->count, 4);
    EXPECT_EQ(g_Model.g_pSteunpunten->At<Steunpunt>(3)->BeamID, 2);
    EXPECT_EQ(SectorAantal(g_Model, 1), 2);
    EXPECT_EQ(BalkCelTekst(g_Model, 1, 3), "Zie Doorsnedesectoren");
}

TEST_F(Invoer, TheSectorsRowHeaderGivesBeginAndEndAgainstTheNearestSupport) {
    ASSERT_TRUE(StramienZetRecord(g_Model, 0, "A", 0, 0, 10, 0, 1, false));
    ASSERT_TRUE(StramienZetRecord(g_Model, 1, "1", 0, 0, 0, 5, 1, false));
    ASSERT_TRUE(StramienZetRecord(g_Model, 2, "2", 10, 0, 10, 5, 1, false));
    Balk(g_Model, "A;1", "A;2");
    ASSERT_TRUE(SectorSplits(g_Model, 0, 3.0, 0));
    // Without supports: the positions.
    EXPECT_EQ(SectorRijKop(g_Model, 0, 0), "    0.000     3.000 ");
    EXPECT_EQ(SectorRijKop(g_Model, 0, 1), "    3.000    10.000 ");
    // Supports at 0 and 10 m: each position against the nearer one; halfway the first keeps it.
    ASSERT_TRUE(SteunpuntTypeBewaar(g_Model, 0, SteunpuntTypeStandaard()));
    ASSERT_TRUE(ZetSteunpuntOpBalk(g_Model, 0, 0.0));
    ASSERT_TRUE(ZetSteunpuntOpBalk(g_Model, 0, 10.0));
    EXPECT_EQ(SectorRijKop(g_Model, 0, 0), " S1+0.000    S1+3.000   ");
    EXPECT_EQ(SectorRijKop(g_Model, 0, 1), " S1+3.000    S2+0.000   ");
    EXPECT_EQ(SectorPositieTekst(g_Model, 0, 5.0), " S1+5.000   ");
    EXPECT_EQ(SectorPositieTekst(g_Model, 0, 7.5), " S2-2.500   ");
    EXPECT_EQ(SectorRijKop(g_Model, 0, 2), "");
}

// A tapered sector between section 1 and section 2, whose fields differ from section 1 as the case says.
struct VerloopGeval {
    const char* naam;
    int berType;
    int materiaal2, vorm2, type1, type2, betonRef2;
    int soortMat1;
    int verwacht;
    const char* tabel;  // the message shown, or null
};
void PrintTo(const VerloopGeval& g, std::ostream* os) { *os << g.naam; }
class InvoerVerloop : public Invoer, public ::testing::WithParamInterface<VerloopGeval> {};

TEST_P(InvoerVerloop, TaperedSectorChecks) {
    const VerloopGeval& g = GetParam();
    ASSERT_TRUE(StramienZetRecord(g_Model, 0, "A", 0, 0, 10, 0, 1, false));
    ASSERT_TRUE(StramienZetRecord(g_Model, 1, "1", 0, 0, 0, 5, 1, false));
    ASSERT_TRUE(StramienZetRecord(g_Model, 2, "2", 10, 0, 10, 5, 1, false));
    Balk(g_Model, "A;1", "A;2");
    g_Model.g_AlgGeg.CalculationType = g.berType;
    auto& d = g_Model.proj.doorsneden;
    d.resize(2);
    for (int k = 0; k < 2; ++k) {
        KpImgZetI16(d[k].img.data(), kDoorsnedeMateriaal, 1);
        KpImgZetI16(d[k].img.data(), kDoorsnedeVormType, 1);
        KpImgZetI16(d[k].img.data(), kDoorsnedeType, static_cast<int16_t>(k == 0 ? g.type1 : g.type2));
        KpImgZetI32(d[k].img.data(), 370, k == 0 ? 1 : g.betonRef2);
    }
    KpImgZetI16(d[1].img.data(), kDoorsnedeMateriaal, static_cast<int16_t>(g.materiaal2));
    KpImgZetI16(d[1].img.data(), kDoorsnedeVormType, static_cast<int16_t>(g.vorm2));
    VrDynArray* mat = KpModel_Materialen(g_Model);
    ASSERT_NE(mat, nullptr);
    ASSERT_TRUE(VrDynArray_Reserve(mat, 2));
    mat->count = std::max(mat->count, 2);
    mat->At<Materiaal>(0)->MaterialType = static_cast<int16_t>(g.soortMat1);
    ASSERT_TRUE(SectorSplits(g_Model, 0, 4.0, 1));
    kplib::ClearMessageBoxLog();
    // The end section of the first sector typed in the table: the check runs with its message.
    ASSERT_EQ(SectorZetCel(g_Model, 0, 0, 3, "2"), kInvoerGeaccepteerd);
    EXPECT_EQ(SectorRecord(g_Model, 0, 0)->SectionEndID, 2);  // the edit stands
    EXPECT_EQ(SectorControleerVerloop(g_Model, 0, 0, false), g.verwacht) << g.naam;
    if (g.tabel) {
        ASSERT_FALSE(kplib::MessageBoxLog().empty()) << g.naam;
        EXPECT_EQ(LaatsteMelding(), KpBelMeldingTekst(g.tabel, {1, 1, g.verwacht == 3 ? g.betonRef2 : g.materiaal2})) << g.naam;
        EXPECT_NE(LaatsteMelding().find("Sector 1"), std::string::npos) << g.naam;
    } else {
        EXPECT_TRUE(kplib::MessageBoxLog().empty()) << g.naam;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, InvoerVerloop,
    ::testing::Values(VerloopGeval{"acceptable", 0, 1, 1, 4, 4, 1, 1, 0, nullptr},
                      VerloopGeval{"timber", 0x10, 1, 1, 4, 4, 1, 3, 2, "SECT_PROF_TYPEONGELIJK_HOUT"},
                      VerloopGeval{"materials", 0, 2, 1, 4, 4, 1, 1, 1, "SECT_PROF_MATONGELIJK"},
                      VerloopGeval{"shape", 0, 1, 2, 4, 4, 1, 1, 2, "SECT_PROF_TYPEONGELIJK"},
                      VerloopGeval{"profile type", 0, 1, 1, 4, 6, 1, 1, 2, "SECT_PROF_TYPEONGELIJK"},
                      VerloopGeval{"concrete data", 1, 1, 1, 2, 2, 2, 2, 3, "SECT_PROF_BETONONGELIJK"},
                      VerloopGeval{"other concrete data on steel", 0, 1, 1, 4, 4, 2, 1, 0, nullptr},
                      VerloopGeval{"cannot taper", 0, 1, 1, 18, 18, 1, 1, 4, "SECT_PROF_VPROF_ERR1"}));

TEST_F(Invoer, ABeddedEndSectorWithASpringConnectionIsReported) {
    ASSERT_TRUE(StramienZetRecord(g_Model, 0, "A", 0, 0, 10, 0, 1, false));
    ASSERT_TRUE(StramienZetRecord(g_Model, 1, "1", 0, 0, 0, 5, 1, false));
    ASSERT_TRUE(StramienZetRecord(g_Model, 2, "2", 10, 0, 10, 5, 1, false));
    Balk(g_Model, "A;1", "A;2");
    ASSERT_TRUE(SectorSplits(g_Model, 0, 4.0, 1));
    // Bedding on the inner end of the beam's start: no spring yet, nothing to say.
    kplib::ClearMessageBoxLog();
    ASSERT_EQ(SectorZetCel(g_Model, 0, 0, 6, "5000"), kInvoerGeaccepteerd);
    EXPECT_TRUE(kplib::MessageBoxLog().empty());
    EXPECT_TRUE(SectorControleerBedding(g_Model, 0, false));
    // A spring at the far end does not touch the first sector; one at the start does.
    ASSERT_EQ(BalkZetCel(g_Model, 0, 6, "WDV:1e4"), kInvoerGeaccepteerd);
    EXPECT_TRUE(kplib::MessageBoxLog().empty());
    ASSERT_EQ(BalkZetCel(g_Model, 0, 5, "WDV:1e4"), kInvoerGeaccepteerd);
    EXPECT_EQ(KpTekst(GetBalk(g_Model, 0)->rec.ConnectionCodeStart), "WDV:1e4");  // the code stands
    ASSERT_FALSE(kplib::MessageBoxLog().empty());
    EXPECT_NE(LaatsteMelding().find("heeft een bedding en een verende staafaansluiting"), std::string::npos);
    EXPECT_FALSE(SectorControleerBedding(g_Model, 0, false));
    // The second sector bedded as well: the end's spring counts now too; fixed codes are no springs.
    ASSERT_EQ(BalkZetCel(g_Model, 0, 5, "WDM"), kInvoerGeaccepteerd);
    EXPECT_TRUE(SectorControleerBedding(g_Model, 0, false));
    ASSERT_EQ(SectorZetCel(g_Model, 0, 1, 6, "5000"), kInvoerGeaccepteerd);
    EXPECT_FALSE(SectorControleerBedding(g_Model, 0, false));
}

TEST_F(Invoer, GraphicBeamInput) {
    Raster(g_Model);
    GrafischeBalk g;
    ASSERT_TRUE(GrafischeBalkStart(g_Model, g, 0.2, 4.9));
    EXPECT_EQ(KpTekst(GetBalk(g_Model, 0)->rec.PositionStart), "B;1");
    EXPECT_EQ(GrafischeBalkVolg(g_Model, g, 9.8, 5.3), "3;B");
    EXPECT_EQ(GrafischeBalkEinde(g_Model, g, false), 1);
    EXPECT_NEAR(GetBalk(g_Model, 0)->rec.Xend, 10.0, 1e-6);
    EXPECT_NEAR(GetBalkLengte(g_Model, 0), 10.0, 1e-5);
    // The same reference at both ends deletes the row.
    ASSERT_TRUE(GrafischeBalkStart(g_Model, g, 0.2, 4.9));
    GrafischeBalkVolg(g_Model, g, 0.1, 5.1);
    EXPECT_EQ(GrafischeBalkEinde(g_Model, g, false), 0);
    EXPECT_EQ(GetAantalBalken(g_Model), 1);
}

// ---------------------------------------------------------------- sorting

TEST_F(Invoer, SortingNodesTreatsCloseXAsEqual) {
    ASSERT_EQ(KnoopZetCel(g_Model, 0, 0, "1.0000"), kInvoerGeaccepteerd);
    ASSERT_EQ(KnoopZetCel(g_Model, 0, 1, "5"), kInvoerGeaccepteerd);
    ASSERT_EQ(KnoopZetCel(g_Model, 1, 0, "1.0005"), kInvoerGeaccepteerd);
    ASSERT_EQ(KnoopZetCel(g_Model, 1, 1, "2"), kInvoerGeaccepteerd);
    Balk(g_Model, "1", "2");
    SorteerInstelling s;
    s.knopen = 1;
    SorteerKnopenEnBalken(g_Model, s);
    EXPECT_EQ(KpRecord<Knoop>(g_Model.g_pKnopen, 0)->Y, 2.0);
    EXPECT_EQ(KpTekst(GetBalk(g_Model, 0)->rec.PositionStart), "2");
    EXPECT_EQ(KpTekst(GetBalk(g_Model, 0)->rec.PositionEnd), "1");
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(KpRecord<Knoop>(g_Model.g_pKnopen, 0)->Y, 5.0);
}

TEST_F(Invoer, SortingBeamsRenumbersSupportsAndRenames) {
    Raster(g_Model);
    Balk(g_Model, "C;1", "C;3");  // y = 10
    Balk(g_Model, "A;1", "A;3");  // y = 0
    Balk(g_Model, "B;1", "B;3");  // y = 5
    ASSERT_TRUE(SteunpuntTypeBewaar(g_Model, 0, SteunpuntTypeStandaard()));
    ASSERT_TRUE(ZetSteunpuntOpBalk(g_Model, 2, 1.0));  // on old beam 3
    SorteerInstelling s;
    s.balken = 2;
    s.hernoem = true;
    SorteerKnopenEnBalken(g_Model, s);
    EXPECT_EQ(KpTekst(GetBalk(g_Model, 0)->rec.PositionStart), "A;1");
    EXPECT_EQ(KpTekst(GetBalk(g_Model, 1)->rec.PositionStart), "B;1");
    EXPECT_EQ(g_Model.g_pSteunpunten->At<Steunpunt>(0)->BeamID, 2);
    for (int b = 0; b < 3; ++b) EXPECT_EQ(KpTekst(GetBalk(g_Model, b)->rec.Description), std::to_string(b + 1));
}

TEST_F(Invoer, SortingBeamsRenumbersTheSteelFields) {
    Raster(g_Model);
    Balk(g_Model, "C;1", "C;3");  // y = 10: becomes beam 3
    Balk(g_Model, "A;1", "A;3");  // y = 0: becomes beam 1
    Balk(g_Model, "B;1", "B;3");  // y = 5: becomes beam 2
    KpProjectData& p = g_Model.proj;
    p.stlVelden.assign(3, KpBytes(40, 0));
    p.stlKnik.assign(3, KpBytes(116, 0));
    for (int i = 0; i < 3; ++i) {
        KpImgZetI16(p.stlVelden[i].data(), 0, static_cast<int16_t>(i + 1));
        KpImgZetI16(p.stlKnik[i].data(), 0, static_cast<int16_t>(i));
    }
    SorteerInstelling s;
    s.balken = 2;
    SorteerKnopenEnBalken(g_Model, s);
    const int nieuw[] = {3, 1, 2};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(KpImgI16(g_Model.proj.stlVelden[i].data(), 0), nieuw[i]) << i;
        EXPECT_EQ(KpImgI16(g_Model.proj.stlKnik[i].data(), 0), nieuw[i] - 1) << i;
    }
    // Undone with the whole sort.
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(KpImgI16(g_Model.proj.stlVelden[i].data(), 0), i + 1) << i;
    g_Model.proj = KpProjectData();
}

TEST_F(Invoer, SortingPerAngleGroupsDirections) {
    const double a[][4] = {{0, 0, 10, 10.0 * std::tan(48 * M_PI / 180)},   // 48 degrees
                           {20, 0, 25, 5.0 * std::tan(60 * M_PI / 180)},   // 60 degrees, turned round
                           {0, 1, 10, 11}};                                 // 45 degrees
    for (int i = 0; i < 3; ++i) {
        KnoopToevoegenOpPunt(g_Model, a[i][0], a[i][1]);
        KnoopToevoegenOpPunt(g_Model, a[i][2], a[i][3]);
    }
    Balk(g_Model, "1", "2");
    Balk(g_Model, "3", "4");
    Balk(g_Model, "5", "6");
    SorteerBalken(g_Model, 1, true);
    // The 60-degree beam (key -120) sorts first; the 45 and 48-degree beams share a group.
    EXPECT_EQ(KpTekst(GetBalk(g_Model, 0)->rec.PositionStart), "3");
}

// ---------------------------------------------------------------- sectors

TEST_F(Invoer, SplittingAndMovingSectorBoundaries) {
    ASSERT_TRUE(StramienZetRecord(g_Model, 0, "A", 0, 0, 10, 0, 1, false));
    ASSERT_TRUE(StramienZetRecord(g_Model, 1, "1", 0, 0, 0, 5, 1, false));
    ASSERT_TRUE(StramienZetRecord(g_Model, 2, "2", 10, 0, 10, 5, 1, false));
    Balk(g_Model, "A;1", "A;2");
    EXPECT_EQ(Balk_GetProfielNrOpPositie(g_Model, 0, 7.0), 0);
    ASSERT_TRUE(SectorSplits(g_Model, 0, 3.0, 0));
    ASSERT_EQ(SectorAantal(g_Model, 0), 2);
    EXPECT_FLOAT_EQ(SectorRecord(g_Model, 0, 0)->Length, 3.0f);
    EXPECT_FLOAT_EQ(SectorRecord(g_Model, 0, 1)->Length, 7.0f);
    EXPECT_EQ(SectorRecord(g_Model, 0, 0)->HingeEnd, 0);
    // Within 0.1 m of a boundary only its end code changes.
    ASSERT_TRUE(SectorSplits(g_Model, 0, 3.05, 1));
    EXPECT_EQ(SectorAantal(g_Model, 0), 2);
    EXPECT_EQ(SectorRecord(g_Model, 0, 0)->HingeEnd, 1);
    EXPECT_FALSE(SectorSplits(g_Model, 0, 0.05, 1));
    // A neighbour of 0.15 m is refused; 0.2 m is accepted.
    EXPECT_FALSE(SectorVerschuifGrens(g_Model, 0, 0, 9.85));
    EXPECT_FALSE(SectorVerschuifGrens(g_Model, 0, 0, 0.15));
    EXPECT_TRUE(SectorVerschuifGrens(g_Model, 0, 0, 9.8));
    EXPECT_NEAR(SectorRecord(g_Model, 0, 1)->Length, 0.2, 1e-5);
    ASSERT_TRUE(SectorZetProfiel(g_Model, 0, 0, 9.8, 4));
    EXPECT_EQ(Balk_GetProfielNrOpPositie(g_Model, 0, 2.0), 4);
    EXPECT_EQ(Balk_GetProfielNrOpPositie(g_Model, 0, 9.9), 0);
    ASSERT_TRUE(SectorVerwijder(g_Model, 0, 0));
    EXPECT_EQ(SectorAantal(g_Model, 0), 1);
    EXPECT_NEAR(SectorRecord(g_Model, 0, 0)->Length, 10.0, 1e-5);
}

TEST_F(Invoer, TheSectorsTableOfABeam) {
    ASSERT_TRUE(StramienZetRecord(g_Model, 0, "A", 0, 0, 10, 0, 1, false));
    ASSERT_TRUE(StramienZetRecord(g_Model, 1, "1", 0, 0, 0, 5, 1, false));
    ASSERT_TRUE(StramienZetRecord(g_Model, 2, "2", 10, 0, 10, 5, 1, false));
    Balk(g_Model, "A;1", "A;2");
    ASSERT_EQ(SectorZetCel(g_Model, 0, 0, 0, "4"), kInvoerGeaccepteerd);
    // A new row takes what is left of the beam.
    ASSERT_EQ(SectorZetCel(g_Model, 0, 1, 5, "0"), kInvoerGeaccepteerd);
    EXPECT_EQ(SectorCelTekst(g_Model, 0, 1, 0), "6.000");
    EXPECT_EQ(SectorCelTekst(g_Model, 0, 1, 5), "0:Scharnier");
    // The section of a sector whose end equalled its begin changes both.
    ASSERT_EQ(SectorZetCel(g_Model, 0, 0, 1, "3"), kInvoerGeaccepteerd);
    EXPECT_EQ(SectorRecord(g_Model, 0, 0)->SectionEndID, 3);
    ASSERT_EQ(SectorZetCel(g_Model, 0, 0, 3, "4"), kInvoerGeaccepteerd);
    ASSERT_EQ(SectorZetCel(g_Model, 0, 0, 1, "5"), kInvoerGeaccepteerd);
    EXPECT_EQ(SectorRecord(g_Model, 0, 0)->SectionEndID, 4);
    ASSERT_EQ(SectorZetCel(g_Model, 0, 0, 7, "300"), kInvoerGeaccepteerd);
    EXPECT_FLOAT_EQ(SectorRecord(g_Model, 0, 0)->Width, 0.3f);
    EXPECT_EQ(SectorZetCel(g_Model, 0, 0, 0, "0.05"), kInvoerGeweigerd);
    EXPECT_EQ(SectorZetCel(g_Model, 0, 0, 10, "0"), kInvoerGeweigerd);
    EXPECT_EQ(BalkCelTekst(g_Model, 0, 3), "Zie Doorsnedesectoren");
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_FLOAT_EQ(SectorRecord(g_Model, 0, 0)->Width, 0.0f);
}

// ---------------------------------------------------------------- supports

TEST_F(Invoer, ASupportOutsideItsBeamIsRefused) {
    ASSERT_TRUE(StramienZetRecord(g_Model, 0, "A", 0, 0, 6, 0, 1, false));
    ASSERT_TRUE(StramienZetRecord(g_Model, 1, "1", 0, 0, 0, 5, 1, false));
    ASSERT_TRUE(StramienZetRecord(g_Model, 2, "2", 6, 0, 6, 5, 1, false));
    Balk(g_Model, "A;1", "A;2");
    ASSERT_TRUE(SteunpuntTypeBewaar(g_Model, 0, SteunpuntTypeStandaard()));
    // The first support may begin with its position: it stands on the first beam.
    ASSERT_EQ(SteunpuntZetCel(g_Model, 0, 3, "1.5"), kInvoerGeaccepteerd);
    EXPECT_EQ(g_Model.g_pSteunpunten->At<Steunpunt>(0)->BeamID, 1);
    ASSERT_EQ(SteunpuntZetCel(g_Model, 0, 1, "1"), kInvoerGeaccepteerd);
    EXPECT_EQ(SteunpuntZetCel(g_Model, 0, 3, "6.5"), kInvoerGeweigerd);
    EXPECT_EQ(LaatsteMelding(), "Dit steunpunt valt buiten de balk\nBalk lengte:6.000000");
    EXPECT_EQ(SteunpuntCelTekst(g_Model, 0, 3), "1.5");
    EXPECT_EQ(SteunpuntZetCel(g_Model, 0, 3, "6,0009"), kInvoerGeaccepteerd);
    EXPECT_EQ(SteunpuntCelTekst(g_Model, 0, 6), "Globaal");
    // A type in the empty row continues the previous support.
    ASSERT_EQ(SteunpuntZetCel(g_Model, 0, 5, "12.5"), kInvoerGeaccepteerd);
    ASSERT_EQ(SteunpuntZetCel(g_Model, 1, 1, "1"), kInvoerGeaccepteerd);
    EXPECT_EQ(SteunpuntCelTekst(g_Model, 1, 3), "6,0009");
    EXPECT_EQ(SteunpuntCelTekst(g_Model, 1, 5), "12.500");
    EXPECT_EQ(SteunpuntZetCel(g_Model, 1, 5, "46"), kInvoerGeweigerd);
}

TEST_F(Invoer, MovingASupportRecomputesBothBeams) {
    Raster(g_Model);
    Balk(g_Model, "A;1", "A;3");
    Balk(g_Model, "B;1", "B;3");
    ASSERT_TRUE(SteunpuntTypeBewaar(g_Model, 0, SteunpuntTypeStandaard()));
    ASSERT_TRUE(ZetSteunpuntOpBalk(g_Model, 0, 0));
    ASSERT_TRUE(ZetSteunpuntOpBalk(g_Model, 0, 4));
    ASSERT_TRUE(ZetSteunpuntOpBalk(g_Model, 0, 10));
    ASSERT_TRUE(ZetSteunpuntOpBalk(g_Model, 1, 0));
    ASSERT_TRUE(ZetSteunpuntOpBalk(g_Model, 1, 10));
    EXPECT_EQ(GetBalk(g_Model, 0)->velden->count, 2);
    EXPECT_EQ(GetBalk(g_Model, 1)->velden->count, 1);
    ASSERT_TRUE(VerplaatsSteunpunt(g_Model, 1, 1, 6.0));
    EXPECT_EQ(GetBalk(g_Model, 0)->velden->count, 1);
    ASSERT_EQ(GetBalk(g_Model, 1)->velden->count, 2);
    EXPECT_NEAR(*GetBalk(g_Model, 1)->velden->At<float>(0), 6.0, 1e-5);
    SteunpuntenHernummer(g_Model, 0);
    EXPECT_EQ(g_Model.g_pSteunpunten->At<Steunpunt>(2)->BeamID, 2);
    EXPECT_EQ(SteunpuntCelTekst(g_Model, 2, 3), "0.000");
}

// ---------------------------------------------------------------- support types

struct PaalGeval {
    const char* tekst;
    int mm;
    int uitslag;
};
class InvoerPaal : public ::testing::TestWithParam<PaalGeval> {};
TEST_P(InvoerPaal, PileSizes) {
    int mm = -1;
    EXPECT_EQ(GetPaalAfmeting(GetParam().tekst, mm), GetParam().uitslag);
    EXPECT_EQ(mm, GetParam().mm);
}
INSTANTIATE_TEST_SUITE_P(Teksten, InvoerPaal,
                         ::testing::Values(PaalGeval{"400", 400, 1}, PaalGeval{"400 x 300", 400, 0},
                                           PaalGeval{"400 x 400", 400, 0}, PaalGeval{"0.005", 5, 1},
                                           PaalGeval{"0.4", 400, 1}, PaalGeval{"0,4", 400, 1},
                                           PaalGeval{"8", 8000, 1}, PaalGeval{"rond 400", 400, 0},
                                           PaalGeval{"", 0, 0}, PaalGeval{"-400", 0, 0},
                                           PaalGeval{"1e300", 1000, 0}));

TEST(InvoerPaalVorm, ShapesAndSizes) {
    int mm = 0;
    bool rond = false;
    EXPECT_EQ(LeesPaalVorm("rond 400", mm, rond), 1);
    EXPECT_TRUE(rond);
    EXPECT_EQ(mm, 400);
    EXPECT_EQ(LeesPaalVorm("400 x 400", mm, rond), 1);
    EXPECT_EQ(LeesPaalVorm("400 x 300", mm, rond), 0);
    EXPECT_EQ(mm, 400);
    EXPECT_EQ(LeesPaalVorm("ROND 0,3", mm, rond), 1);
    EXPECT_EQ(mm, 300);
}

TEST(InvoerVeerType, TensionShowsAnEmptyLowerLimit) {
    float o = 0, b = 0;
    std::string ot, bt;
    VeerTypeGrenzen(1, o, b, ot, bt);
    EXPECT_EQ(ot, "");
    EXPECT_EQ(bt, "1e+10");
    VeerTypeGrenzen(2, o, b, ot, bt);
    EXPECT_EQ(ot, "-1e+10");
    EXPECT_EQ(bt, "");
    VeerTypeGrenzen(0, o, b, ot, bt);
    EXPECT_EQ(ot, "0");
    EXPECT_EQ(bt, "0");
    double a1, a2, a3, a4;
    ZetVeerGrensBereik(1, a1, a2, a3, a4);
    EXPECT_EQ(a1, 0);
    EXPECT_EQ(a2, 0);
    EXPECT_EQ(a3, 0.1);
}

TEST_F(Invoer, SupportTypesNumberingAndDeletion) {
    for (int i = 0; i < 3; ++i) {
        SteunpuntType t = SteunpuntTypeStandaard();
        t.PileType = 1;
        t.UseDefaultAcadBlock = i == 1 ? 0 : 1;
        ASSERT_TRUE(SteunpuntTypeBewaar(g_Model, i, t));
    }
    EXPECT_EQ(g_Model.g_pSteunpuntTypen->At<SteunpuntType>(0)->DefaultAcadBlock, 0);
    EXPECT_EQ(g_Model.g_pSteunpuntTypen->At<SteunpuntType>(1)->DefaultAcadBlock, 1);
    EXPECT_EQ(g_Model.g_pSteunpuntTypen->At<SteunpuntType>(2)->DefaultAcadBlock, 1);
    EXPECT_EQ(SteunpuntTypeBlokNaam(*g_Model.g_pSteunpuntTypen->At<SteunpuntType>(2)), "Paal_R2");
    // A minimum distance below 0.15 is refused.
    SteunpuntType slecht = SteunpuntTypeStandaard();
    slecht.MinimumDistance = 0.1f;
    std::string veld;
    EXPECT_FALSE(SteunpuntTypeGeldig(slecht, &veld));
    EXPECT_EQ(veld, "Minimum afstand");
    // A type in use is not deleted; an unused last type is, after the question.
    // A support refers to its type and lies on a beam.
    ASSERT_GE(KpModel_VoegBalkToe(g_Model), 0);
    Steunpunt s{};
    s.SupportTypeID = 2;
    s.BeamID = 1;
    ASSERT_TRUE(SteunpuntToevoegen(g_Model, 0, s));
    EXPECT_FALSE(SteunpuntTypeVerwijder(g_Model, 1));
    EXPECT_EQ(LaatsteMelding(), "Dit steunpunt type is nog in gebruik bij steunpunt(en):\n1,");
    kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDYES);
    EXPECT_TRUE(SteunpuntTypeVerwijder(g_Model, 0));
    EXPECT_EQ(g_Model.g_pSteunpunten->At<Steunpunt>(0)->SupportTypeID, 1);
    EXPECT_EQ(SteunpuntTypeAantal(g_Model), 2);
}

// A support refers to a support type and lies on a beam: a new support without them, or a type or beam
// number that does not exist, is refused with a message and changes nothing.
TEST_F(Invoer, ASupportRefersOnlyToATypeAndABeamThatExist) {
    struct Geval {
        const char* naam;
        bool type, balk;  // the project holds a support type, a beam
        int kolom;
        const char* tekst;
        const char* melding;
    };
    const Geval gevallen[] = {
        {"geen steunpunttype", false, true, 0, "S1", "Er is nog geen steunpunttype."},
        {"geen balk", true, false, 0, "S1", "Er is nog geen balk."},
        {"type 2 van 1", true, true, 1, "2", "Steunpunttype 2 bestaat niet.\nHet project heeft 1 steunpunttype(n)."},
        {"balk 3 van 1", true, true, 2, "3", "Balk 3 bestaat niet.\nHet project heeft 1 balk(en)."},
        {"type 0", true, true, 1, "0", "Steunpunttype 0 bestaat niet."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        InitNieuwProject(nullptr, false, false, true);
        if (g.type) { ASSERT_EQ(SteunpuntTypeToevoegen(g_Model), 0); }
        if (g.balk) {
            Raster(g_Model);
            Balk(g_Model, "A;1", "A;3");
        }
        const std::vector<uint8_t> voor = SchrijfProjectBytes(g_Model);
        kplib::ClearMessageBoxLog();
        EXPECT_EQ(SteunpuntZetCel(g_Model, 0, g.kolom, g.tekst), kInvoerGeweigerd);
        EXPECT_EQ(LaatsteMelding().rfind(g.melding, 0), 0u) << LaatsteMelding();
        EXPECT_EQ(kplib::MessageBoxLog().size(), 1u);
        EXPECT_EQ(SteunpuntAantal(g_Model), 0);
        EXPECT_EQ(SchrijfProjectBytes(g_Model), voor);
        // Placed in the drawing: the same refusal.
        if (g.balk && !g.type) {
            EXPECT_FALSE(ZetSteunpuntOpBalk(g_Model, 0, 1.0));
            EXPECT_EQ(LaatsteMelding().rfind(g.melding, 0), 0u);
        }
    }
}

// Undo puts back the records of the step; the beams that follow from them are computed again, as after the
// edit: a grid line moved and moved back leaves the beam on it where it was.
TEST_F(Invoer, UndoOfAGridLineMoveBringsTheBeamsThatEndOnItBack) {
    Raster(g_Model);
    const int b = Balk(g_Model, "2;A", "2;C");
    UndoLijstenLegen();
    const BalkRecord voor = GetBalk(g_Model, b)->rec;
    const std::vector<float> velden(GetBalk(g_Model, b)->velden->At<float>(0),
                                    GetBalk(g_Model, b)->velden->At<float>(0) + GetBalk(g_Model, b)->velden->count);
    ASSERT_TRUE(StramienZetCel(g_Model, 2, 4, "14"));  // line C: y-end 10 -> 14, the beam's end moves
    ASSERT_NE(GetBalk(g_Model, b)->rec.Yend, voor.Yend);
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    const BalkRecord& na = GetBalk(g_Model, b)->rec;
    EXPECT_EQ(na.Xstart, voor.Xstart);
    EXPECT_EQ(na.Ystart, voor.Ystart);
    EXPECT_EQ(na.Xend, voor.Xend);
    EXPECT_EQ(na.Yend, voor.Yend);
    EXPECT_EQ(na.Length, voor.Length);
    ASSERT_EQ(GetBalk(g_Model, b)->velden->count, static_cast<int>(velden.size()));
    for (std::size_t i = 0; i < velden.size(); ++i) EXPECT_EQ(*GetBalk(g_Model, b)->velden->At<float>(static_cast<int>(i)), velden[i]);
    // ... and redo moves it again.
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 1), 1);
    EXPECT_NE(GetBalk(g_Model, b)->rec.Yend, voor.Yend);
}

// ---------------------------------------------------------------- whole projects

TEST_F(Invoer, AGrillageEnteredThroughTheTablesSavesReopensAndUndoesToTheEmptyProject) {
    // The status words record that the geometry changed since the last design run; undo is a change too, so
    // both sides are compared after a geometry change notification.
    ModelGewijzigd(3, 0);
    ModelGewijzigd(10, 1);
    const std::vector<uint8_t> leeg = SchrijfProjectBytes(g_Model);
    ASSERT_TRUE(StramienNieuweRij(g_Model, "A"));
    ASSERT_TRUE(StramienNieuweRij(g_Model, "B"));
    ASSERT_TRUE(StramienZetRecord(g_Model, 2, "1", 0, 0, 0, 6, 1, true));
    UndoSluitLaatsteStapGlobaal();
    ASSERT_TRUE(StramienZetRecord(g_Model, 3, "2", 6, 0, 6, 6, 1, true));
    UndoSluitLaatsteStapGlobaal();
    ASSERT_EQ(KnoopZetCel(g_Model, 0, 0, "3"), kInvoerGeaccepteerd);
    ASSERT_EQ(KnoopZetCel(g_Model, 0, 1, "6"), kInvoerGeaccepteerd);
    Balk(g_Model, "A;1", "A;2");
    Balk(g_Model, "B;1", "B;2");
    Balk(g_Model, "A;1", "1");
    ASSERT_EQ(SteunpuntTypeToevoegen(g_Model), 0);
    ASSERT_EQ(SteunpuntZetCel(g_Model, 0, 1, "1"), kInvoerGeaccepteerd);
    ASSERT_EQ(SteunpuntZetCel(g_Model, 0, 2, "1"), kInvoerGeaccepteerd);
    ASSERT_EQ(SteunpuntZetCel(g_Model, 1, 3, "6"), kInvoerGeaccepteerd);
    ASSERT_TRUE(SectorSplits(g_Model, 1, 2.0, 0));
    ModelGewijzigd(10, 1);
    const std::vector<uint8_t> vol = SchrijfProjectBytes(g_Model);
    ASSERT_FALSE(vol.empty());
    // Reopened, the project writes the same bytes.
    CVrArchive ar;
    ASSERT_TRUE(ar.OpenMemory(vol, false));
    KpModel terug;
    ASSERT_TRUE(LeesProjectStroom(ar, terug, kLeesOpenen, "invoer.lmw").ok);
    EXPECT_EQ(SchrijfProjectBytes(terug), vol);
    // Undoing every step gives the empty project's bytes again.
    while (UndoLijst_AantalStappen(GetUndoLijst()) > 0) ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    ModelGewijzigd(3, 0);
    ModelGewijzigd(10, 1);
    EXPECT_EQ(StramienAantal(g_Model), 0);
    EXPECT_EQ(GetAantalBalken(g_Model), 0);
    EXPECT_TRUE(SchrijfProjectBytes(g_Model) == leeg);
}

}  // namespace
