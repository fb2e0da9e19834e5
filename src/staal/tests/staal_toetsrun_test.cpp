// The steel verification run on the bundled sample (IPE 300, S235, 6 m, 10 kN/m; the hand calculation is in
// staal_handgeval_run.cmake) and the rules of the run: selection, combination types, allocation, exceedance,
// summary slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "KpBalkVelden.h"
#include "KpModel.h"
#include "KpXmlProject.h"
#include "KpRekVoortgang.h"
#include "KpRekWerkbestand.h"
#include "KpRekenen.h"
#include "StaalGeg.h"
#include "StaalInvoer.h"
#include "StaalOptim.h"
#include "StaalToetsRun.h"
#include "StaalVelden.h"
#include "StaalUitvoer.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kpstl.h"
#include "kpstl_meldingen.h"
#include "rek_model.h"

namespace {

class StaalRun : public ::testing::Test {
protected:
    void SetUp() override {
        KpInstalleerBalkGeometrie();
        ASSERT_TRUE(LaadProjectXml(KP_STAAL_SAMPLE, nullptr));
        std::ostringstream fout;
        ASSERT_EQ(StaalToetsing_Voorbereiden(g_Model, fout), 0) << fout.str();
    }
    void ZetType(int c, int type) { g_Model.g_pCombinaties->At<LoadCombination>(c)->Type = static_cast<int16_t>(type); }
    static int Aantal(const std::vector<StaalMeldingRec>& l, int code) {
        int n = 0;
        for (const StaalMeldingRec& r : l) n += r.code == code;
        return n;
    }
};

TEST_F(StaalRun, TheSampleGivesTheHandCaseAndKeepsTheGoverningCopy) {
    StaalToetsOpties o;
    o.uitvoerSoort = 2;
    StaalToetsRun run(g_Model, nullptr, o);
    const StaalToetsUitslag u = StaalToetsing_Combinaties(nullptr, run, g_Model);
    ASSERT_TRUE(u.gelukt) << u.melding;
    EXPECT_EQ(u.combinaties, (std::vector<int>{1, 2}));
    ASSERT_EQ(run.Elementen().size(), 1u);
    const StaalUcElement& uc = run.Unities()[0];
    EXPECT_NEAR(uc.unity[kUcDoorsnede], 0.3047, 0.003);
    EXPECT_NEAR(uc.unity[kUcKip], 0.6196, 0.0062);
    EXPECT_NEAR(uc.unity[kUcEindDoorbuiging], 0.4007, 0.004);
    EXPECT_EQ(uc.geval[kUcEindDoorbuiging], -2);
    EXPECT_FALSE(uc.gezet[kUcBijkomendeDoorbuiging]);  // no immediate combination in the model
    EXPECT_EQ(uc.maatgevendGeval, -1);
    EXPECT_EQ(uc.status, 1);
    EXPECT_EQ(Aantal(run.Meldingen()[0], kpstl::MLD_BIJKOMENDE_DOORBUIGING), 0);
    // two driver calls: the stores were allocated once
    EXPECT_EQ(run.AantalInitAanroepen(), 2);
    EXPECT_EQ(run.AantalToewijzingen(), 1);
    // the summary and the governing copy hold the lateral-torsional entry of combination 1
    const StaalElementSamenvatting& s = run.Samenvattingen()[0];
    EXPECT_EQ(s.profielNaam, "IPE 300");
    EXPECT_EQ(s.geval, -1);
    EXPECT_EQ(s.voldoet, 1);
    EXPECT_EQ(s.codes[1], ART_EN3_P11_6_3_2);
    ASSERT_TRUE(run.MaatgevendeKopieen()[0].has_value());
    EXPECT_EQ(run.MaatgevendeKopieen()[0]->ig.belastingGeval, -1);
    EXPECT_NEAR(run.EindDoorbuiging()[0].F.waarden[0], 9.617, 0.05);
    // the unity-check lists: the element's highest value is the lateral-torsional check of combination 1
    const StaalUcSamenvatting el = run.UcLijsten().Get(kUcLijstElement, 0);
    EXPECT_NEAR(el.unity, 0.6196, 0.0062);
    EXPECT_EQ(el.combinatie, 0);
    EXPECT_NEAR(el.cat.kip, 0.6196, 0.0062);
    EXPECT_NEAR(el.cat.doorb2, 0.4007, 0.004);
    const StaalUcSamenvatting c1 = run.UcLijsten().Get(kUcLijstCombElement, run.UcLijsten().Index(kUcLijstCombElement, 0, 0));
    EXPECT_FALSE(c1.cat.diagram.empty());
    EXPECT_NEAR(run.UcLijsten().Get(kUcLijstCombElement, run.UcLijsten().Index(kUcLijstCombElement, 1, 0)).unity, 0.4007, 0.004);
}

TEST_F(StaalRun, ARunWithoutUnityListsDecidesTheSameAndKeepsNoListRecords) {
    // the sample's two combinations (strength, then deflection) checked with the lists and without them
    auto draai = [](bool lijsten, std::string& tekst) {
        StaalToetsOpties o;
        o.ucLijsten = lijsten;
        auto run = std::make_unique<StaalToetsRun>(g_Model, nullptr, o);
        const StaalToetsUitslag u = StaalToetsing_Combinaties(nullptr, *run, g_Model);
        EXPECT_TRUE(u.gelukt) << u.melding;
        std::ostringstream uit;
        SchrijfStaalUitvoer(uit, "p.xml", *run, u.aantalCombinaties);
        tekst = uit.str();
        return run;
    };
    std::string met, zonder;
    const auto a = draai(true, met);
    const auto b = draai(false, zonder);
    EXPECT_EQ(zonder, met);
    ASSERT_EQ(a->Unities().size(), 1u);
    ASSERT_EQ(b->Unities().size(), 1u);
    const StaalUcElement &ua = a->Unities()[0], &ub = b->Unities()[0];
    for (int k = 0; k < kUcAantal; ++k) {
        EXPECT_EQ(ub.gezet[k], ua.gezet[k]) << k;
        EXPECT_EQ(ub.unity[k], ua.unity[k]) << k;
        EXPECT_EQ(ub.geval[k], ua.geval[k]) << k;
    }
    EXPECT_EQ(ub.maatgevend, ua.maatgevend);
    EXPECT_EQ(ub.status, ua.status);
    EXPECT_EQ(b->Samenvattingen()[0].unity, a->Samenvattingen()[0].unity);
    EXPECT_EQ(b->Meldingen()[0].size(), a->Meldingen()[0].size());
    // with the lists the element has its strength and its deflection record; without them nothing is registered
    EXPECT_GT(a->UcLijsten().Get(kUcLijstElement, 0).unity, 0.6f);
    EXPECT_EQ(b->UcLijsten().Get(kUcLijstElement, 0).geldig, 0);
    EXPECT_FALSE(b->UcLijsten().Zoek(kUcLijstCombElement, 0, 0).has_value());
    EXPECT_FALSE(b->UcLijsten().Zoek(kUcLijstCombElement, 1, 0).has_value());
}

TEST_F(StaalRun, AnUnselectedElementGetsMessage58PerBarAndSituationButNotInAFireCombination) {
    StaalToetsOpties o;
    o.selectieModus = 1;
    o.selectieTekst = "2-4";  // the model has one beam
    {
        StaalToetsRun run(g_Model, nullptr, o);
        ASSERT_TRUE(StaalToetsing_Combinaties(nullptr, run, g_Model).gelukt);
        EXPECT_FALSE(run.IsGeselecteerd(0));
        EXPECT_EQ(Aantal(run.Meldingen()[0], 58), 2);  // one bar, two combinations
        EXPECT_EQ(run.Unities()[0].status, 0);
        EXPECT_EQ(run.AantalElementToetsen(), 0);
    }
    ZetType(0, 6);
    ZetType(1, 6);
    StaalToetsRun run(g_Model, nullptr, o);
    ASSERT_TRUE(StaalToetsing_Combinaties(nullptr, run, g_Model).gelukt);
    EXPECT_TRUE(run.Meldingen()[0].empty());
}

TEST_F(StaalRun, CombinationsOfTypes4591And10PassTheCallbacksAndCheckNothing) {
    for (int type : {4, 5, 9, 10, 0}) {
        ZetType(0, type);
        ZetType(1, type);
        StaalToetsRun run(g_Model, nullptr);
        const StaalToetsUitslag u = StaalToetsing_Combinaties(nullptr, run, g_Model, 1, 2, 0, 10);
        ASSERT_TRUE(u.gelukt) << type;
        EXPECT_EQ(u.aantalCombinaties, 2) << type;
        EXPECT_EQ(run.AantalInitAanroepen(), 2) << type;
        EXPECT_EQ(run.Unities()[0].status, 0) << type;
        EXPECT_TRUE(run.Meldingen()[0].empty()) << type;
    }
}

TEST_F(StaalRun, AnAbortKeepsNothing) {
    StaalToetsRun run(g_Model, nullptr);
    int polls = 0;
    run.afgebroken = [&] { return ++polls > 1; };  // the first combination runs, then the engineer aborts
    const StaalToetsUitslag u = StaalToetsing_Combinaties(nullptr, run, g_Model);
    EXPECT_FALSE(u.gelukt);
    EXPECT_TRUE(u.afgebroken);
    EXPECT_TRUE(run.Samenvattingen().empty());
    EXPECT_TRUE(run.Unities().empty());
    EXPECT_TRUE(run.Meldingen().empty());
}

TEST_F(StaalRun, AProjectWithoutTheSteelBitIsRefused) {
    g_Model.g_AlgGeg.CalculationType = 0;
    StaalToetsRun run(g_Model, nullptr);
    const StaalToetsUitslag u = StaalToetsing_Combinaties(nullptr, run, g_Model);
    EXPECT_FALSE(u.gelukt);
    EXPECT_NE(u.melding.find("geen staaltoetsing"), std::string::npos);
    std::ostringstream fout;
    EXPECT_EQ(StaalToetsing_Voorbereiden(g_Model, fout), 3);
    EXPECT_NE(fout.str().find("no steel check"), std::string::npos);
}

// What the progress and abort window was shown; it aborts once `afbrekenNa` steps were shown (-1 never).
struct VoortgangOpname : kprekdrv::KpRekVoortgangUi {
    int starts = 0, eindes = 0, afbrekenNa = -1;
    std::vector<std::pair<int, int>> stappen;
    std::vector<std::string> meldingen;
    kprekdrv::KpRekVoortgangUi* vorige = nullptr;
    VoortgangOpname() { vorige = kprekdrv::KpRekZetVoortgangUi(this); }
    ~VoortgangOpname() override { kprekdrv::KpRekZetVoortgangUi(vorige); }
    void Start(const std::string&, const std::string&) override { ++starts; }
    void Melding(const std::string& t) override { meldingen.push_back(t); }
    void Stap(int k, int t) override { stappen.emplace_back(k, t); }
    bool Afgebroken() override { return afbrekenNa >= 0 && static_cast<int>(stappen.size()) > afbrekenNa; }
    void Einde() override { ++eindes; }
};

TEST_F(StaalRun, TheCommandShowsOneWindowWithOneStepPerCombination) {
    VoortgangOpname venster;
    StaalToetsRun run(g_Model, nullptr);
    ASSERT_TRUE(StaalToetsing_Combinaties(nullptr, run, g_Model).gelukt);
    EXPECT_EQ(venster.starts, 1);
    EXPECT_EQ(venster.eindes, 1);
    // two combinations and the end
    EXPECT_EQ(venster.stappen, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
    for (const char* t : {"Berekenen staalspanningen Comb:1 situatie:1", "Berekenen staalspanningen Comb:2 situatie:1"})
        EXPECT_NE(std::find(venster.meldingen.begin(), venster.meldingen.end(), t), venster.meldingen.end()) << t;
    EXPECT_EQ(StaalInvoer_GetPagina(), 0) << "the check keeps the steel input page as it was";
}

TEST_F(StaalRun, CancelInTheWindowAbortsTheCommandAndKeepsNothing) {
    VoortgangOpname venster;
    venster.afbrekenNa = 1;  // the first combination is done, then Cancel
    StaalToetsRun run(g_Model, nullptr);
    const StaalToetsUitslag u = StaalToetsing_Combinaties(nullptr, run, g_Model);
    EXPECT_FALSE(u.gelukt);
    EXPECT_TRUE(u.afgebroken);
    EXPECT_EQ(u.combinaties, (std::vector<int>{1}));
    EXPECT_EQ(venster.eindes, 1);
    EXPECT_TRUE(run.Unities().empty());
    EXPECT_TRUE(run.Meldingen().empty());
}

// The combinations the command runs: every immediate one of the model first, then those of the range within the
// type range (the whole-model entry: types 1 up to the highest the displacement limits name, here frequent).
TEST_F(StaalRun, TheCommandRunsTheImmediateCombinationsFirstThenTheRangeWithinTheTypes) {
    struct Geval {
        int type1, type2;
        int eerste, eind, laagste, hoogste;  // eind 0: the whole-model entry
        std::vector<int> gelopen;
    };
    for (const Geval& g : {Geval{1, 3, 0, 0, 0, 0, {1, 2}}, Geval{1, 9, 0, 0, 0, 0, {1}}, Geval{9, 9, 0, 0, 0, 0, {}},
                           Geval{1, 7, 0, 0, 0, 0, {2, 1}}, Geval{1, 7, 1, 1, 1, 1, {2, 1}},
                           Geval{1, 3, 2, 2, 1, 8, {2}}, Geval{1, 3, 1, 2, 2, 3, {2}}, Geval{1, 8, 1, 2, 1, 8, {1, 2}}}) {
        ZetType(0, g.type1);
        ZetType(1, g.type2);
        StaalToetsRun run(g_Model, nullptr);
        const StaalToetsUitslag u = g.eind == 0 ? StaalToetsing_Combinaties(nullptr, run, g_Model)
                                                : StaalToetsing_Combinaties(nullptr, run, g_Model, g.eerste, g.eind, g.laagste, g.hoogste);
        ASSERT_TRUE(u.gelukt) << u.melding;
        EXPECT_EQ(u.combinaties, g.gelopen) << g.type1 << " " << g.type2 << " " << g.eerste << "-" << g.eind;
    }
    StaalToetsRun run(g_Model, nullptr);
    run.Start();
    EXPECT_EQ(StaalToetsing_HoogsteType(run), 8);
}

// The driver holds the results of the last combination it ran; a second command on that one combination still
// checks it.
TEST_F(StaalRun, ASecondCommandChecksTheCombinationTheDriverHolds) {
    for (int keer = 0; keer < 2; ++keer) {
        StaalToetsRun run(g_Model, nullptr);
        ASSERT_TRUE(StaalToetsing_Combinaties(nullptr, run, g_Model, 1, 1, 1, 1).gelukt);
        EXPECT_EQ(run.AantalElementToetsen(), 1) << keer;
        EXPECT_NEAR(run.Unities()[0].unity[kUcKip], 0.6196, 0.0062) << keer;
    }
}

// The unattended run (screen on, no unity lists) has the driver sum of a combination only the result tables its
// checks read: the node displacements of a characteristic combination (the horizontal displacement), nothing of the
// others here (no element end restrained at its bottom flange). It writes what the run summing every table writes,
// and the model holds the last combination whole afterwards. A table the check reads but that was not summed (a
// wrong declaration) stops the run as a program fault.
TEST_F(StaalRun, TheUnattendedRunSumsTheTablesItReadsOnlyAndRefusesTheOthers) {
    // the load case loaded all at once: no load situations, so the combinations are sums of it
    g_Model.g_pBelGevallen->At<LoadCase>(0)->LoadUnloadType = 0;
    g_Model.g_AlgGeg.Status[1] = 0;
    // (the work file of the test process would replay the combinations of a run before: a run sums them anew)
    auto draai = [](bool scherm, std::string& tekst) {
        kprekdrv::KpRekWerkbestandVanProces().Reset();
        StaalToetsOpties o;
        o.ucLijsten = false;
        o.scherm = scherm;
        StaalToetsRun run(g_Model, nullptr, o);
        const StaalToetsUitslag u = StaalToetsing_Combinaties(nullptr, run, g_Model);
        EXPECT_TRUE(u.gelukt) << u.melding;
        EXPECT_EQ(run.AantalTabelFouten(), 0);
        EXPECT_EQ(run.AantalDeelsGesommeerd(), scherm ? 1 : 0);  // the fundamental combination, summed
        std::ostringstream uit;
        SchrijfStaalUitvoer(uit, "p.xml", run, u.aantalCombinaties);
        tekst = uit.str();
    };
    for (const int type : {3, 2}) {
        SCOPED_TRACE(testing::Message() << "type of combination 2: " << type);
        ZetType(1, type);
        std::string alle, deels;
        draai(false, alle);
        draai(true, deels);
        EXPECT_EQ(deels, alle);
        EXPECT_NE(alle.find("combinations 2"), std::string::npos);
        const kprek::RekenModel* rm = kprekdrv::KpHuidigRekenModel();
        ASSERT_NE(rm, nullptr);
        EXPECT_EQ(rm->tabellenNietActueel, 0);
        EXPECT_EQ(rm->knoopResA.size(), rm->knopen.size());
        EXPECT_EQ(rm->staafRes.size(), rm->staven.size());
    }
    // combination 2 characteristic, its tables declared as unread: the horizontal displacement refuses them
    StaalToetsOpties o;
    o.ucLijsten = false;
    StaalToetsRun run(g_Model, nullptr, o);
    ASSERT_TRUE(StaalToetsing_Combinaties(nullptr, run, g_Model).gelukt);
    kprekdrv::KpRekCallbacks cb = run.Callbacks();
    int gevraagd = 0;
    cb.tabellen = [&](kprek::RekenModel&, int) {
        ++gevraagd;
        return 0u;
    };
    kprekdrv::KpRekGevalSom som;
    kprekdrv::KpRekenStaat& staat = kprekdrv::KpRekenToestand();
    kprekdrv::KpRekGevalSom* was = staat.gevalSom;
    staat.gevalSom = &som;
    kprek::RekModel_ResetStatus(*kprekdrv::KpHuidigRekenModel());
    kprekdrv::KpRekWerkbestandVanProces().Reset();
    const int nBG = g_Model.g_pBelGevallen->count;
    const bool gelukt = kprekdrv::RekenenFn(nullptr, g_Model, nBG + 2, cb);
    staat.gevalSom = was;
    EXPECT_FALSE(gelukt);
    EXPECT_EQ(gevraagd, 1);
    EXPECT_EQ(run.AantalTabelFouten(), 1);
}

TEST_F(StaalRun, OutputKind3ChecksOnlyTheCombinationsWithTheirFlagSet) {
    StaalToetsOpties o;
    o.uitvoerSoort = 3;
    o.combinaties = {0, 1};
    StaalToetsRun run(g_Model, nullptr, o);
    const StaalToetsUitslag u = StaalToetsing_Combinaties(nullptr, run, g_Model);
    ASSERT_TRUE(u.gelukt);
    EXPECT_EQ(u.combinaties, (std::vector<int>{2}));
    EXPECT_FALSE(run.Unities()[0].gezet[kUcKip]);
    EXPECT_TRUE(run.Unities()[0].gezet[kUcEindDoorbuiging]);
}

// While the optimisation is busy the command hands its results to the engine: the current profile gets the
// governing result of the run; an abort leaves every result cleared.
TEST_F(StaalRun, WhileOptimisingTheCommandHandsOverToTheEngine) {
    OptimToestand& o = Optim();
    o = OptimToestand{};
    OptimGroepen_Init(o, g_Model);
    ASSERT_EQ(o.groepen.size(), 1u);
    OptimGroepen_Voorbereiden(o);
    int i300 = -1;
    for (std::size_t i = 0; i < o.groepen[0].kandidaten.size(); ++i)
        if (o.groepen[0].kandidaten[i].naam == "IPE300") i300 = static_cast<int>(i);
    ASSERT_GE(i300, 0);
    const OptimResultaat& eigen = o.groepen[0].resultaten[static_cast<std::size_t>(i300)];
    {
        VoortgangOpname venster;
        venster.afbrekenNa = 1;
        EXPECT_FALSE(Optim_VoerStaalToetsingUit(nullptr, g_Model));
        EXPECT_EQ(eigen.ernst, -1);
        EXPECT_EQ(eigen.geldig, 0);
    }
    EXPECT_EQ(KPLIB_GetOptimalisatieBezig(), 0);
    ASSERT_TRUE(Optim_VoerStaalToetsingUit(nullptr, g_Model));
    EXPECT_EQ(KPLIB_GetOptimalisatieBezig(), 0);
    EXPECT_EQ(eigen.geldig, 1);
    EXPECT_EQ(eigen.schaal, 3);
    EXPECT_NEAR(eigen.unity, 0.6196, 0.0062);
    // a run outside the optimisation leaves the engine's results alone
    Optim_WisResultaten(o);
    StaalToetsRun run(g_Model, nullptr);
    ASSERT_TRUE(StaalToetsing_Combinaties(nullptr, run, g_Model).gelukt);
    EXPECT_EQ(eigen.geldig, 0);
    o = OptimToestand{};
}

// Entering the steel input warns about the sway buckling load case and goes on.
TEST_F(StaalRun, TheSteelInputWarnsAboutTheSwayBucklingLoadCase) {
    struct Geval {
        int frame, geval;
        const char* tekst;  // part of the warning, null none
    };
    for (const Geval& g : {Geval{2, -1, "geen belastinggeval voor de knik"}, Geval{1, 0, "Selecteer het belastinggeval knik!"},
                           Geval{2, 2, "Selecteer het belastinggeval knik!"}, Geval{1, 1, nullptr}, Geval{2, 0, nullptr}}) {
        KpProjectData& p = *GetStaalAlgGeg(g_Model, 0);
        StaalAlgGegRec alg = StaalAlgGeg_Lees(p);
        alg.FrameType = g.frame, alg.SwayBucklingLoadCaseID = g.geval;
        StaalAlgGeg_Schrijf(p, alg);
        kplib::ClearMessageBoxLog();
        EXPECT_EQ(StaalInvoer_Activeer(nullptr, g_Model, kStaalPaginaHoud, false, true), 1);
        std::string alles;
        for (const kplib::LoggedMessageBox& b : kplib::MessageBoxLog()) alles += b.request.text + "|";
        if (g.tekst)
            EXPECT_NE(alles.find(g.tekst), std::string::npos) << g.frame << " " << g.geval << ": " << alles;
        else
            EXPECT_EQ(alles.find("knik"), std::string::npos) << g.frame << " " << g.geval << ": " << alles;
        EXPECT_EQ(StaalInvoer_GetPagina(), 0);
    }
}

// The sample with two supported cross beams at 2 m and 4 m, whose crossings cut the steel beam into three bars;
// the engineer joined them into one element of three bars, which is checked once per situation at its first bar.
TEST(StaalRunDrieStaven, AnElementOfThreeBarsIsCheckedOncePerSituation) {
    std::ifstream in(KP_STAAL_SAMPLE);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string xml = ss.str();
    auto vervang = [&](const std::string& van, const std::string& naar) {
        const auto k = xml.find(van);
        ASSERT_NE(k, std::string::npos) << van;
        xml.replace(k, van.size(), naar);
    };
    vervang("  </GridLines>", "    <GridLine ID=\"4\" Description=\"C\" Xstart=\"2\" Ystart=\"-2\" Xend=\"2\" Yend=\"2\" />\n"
                                       "    <GridLine ID=\"5\" Description=\"D\" Xstart=\"4\" Ystart=\"-2\" Xend=\"4\" Yend=\"2\" />\n"
                                       "    <GridLine ID=\"6\" Description=\"0\" Xstart=\"-1\" Ystart=\"-1\" Xend=\"7\" Yend=\"-1\" />\n"
                                       "    <GridLine ID=\"7\" Description=\"2\" Xstart=\"-1\" Ystart=\"1\" Xend=\"7\" Yend=\"1\" />\n"
                                       "  </GridLines>");
    vervang("  </Beams>", "    <Beam ID=\"2\" Description=\"\" PositionStart=\"C;0\" PositionEnd=\"C;2\" DefaultSectionID=\"1\" EccentricityY=\"0\" ConnectionCodeStart=\"NDM\" ConnectionCodeEnd=\"NDM\" FitSizeStart=\"0\" FitSizeEnd=\"0\" PartialFixityFactorStart=\"0\" PartialFixityFactorEnd=\"0\" PartialFixityFactorBetween=\"0\" />\n"
                          "    <Beam ID=\"3\" Description=\"\" PositionStart=\"D;0\" PositionEnd=\"D;2\" DefaultSectionID=\"1\" EccentricityY=\"0\" ConnectionCodeStart=\"NDM\" ConnectionCodeEnd=\"NDM\" FitSizeStart=\"0\" FitSizeEnd=\"0\" PartialFixityFactorStart=\"0\" PartialFixityFactorEnd=\"0\" PartialFixityFactorBetween=\"0\" />\n"
                          "  </Beams>");
    vervang("  </Supports>", "    <Support ID=\"3\" Description=\"\" SupportTypeID=\"1\" BeamID=\"2\" Position=\"0.000\" Eccentricity=\"0\" SupportAngle=\"0\" />\n"
                             "    <Support ID=\"4\" Description=\"\" SupportTypeID=\"1\" BeamID=\"2\" Position=\"2.000\" Eccentricity=\"0\" SupportAngle=\"0\" />\n"
                             "    <Support ID=\"5\" Description=\"\" SupportTypeID=\"1\" BeamID=\"3\" Position=\"0.000\" Eccentricity=\"0\" SupportAngle=\"0\" />\n"
                             "    <Support ID=\"6\" Description=\"\" SupportTypeID=\"1\" BeamID=\"3\" Position=\"2.000\" Eccentricity=\"0\" SupportAngle=\"0\" />\n"
                             "  </Supports>");
    KpInstalleerBalkGeometrie();
    std::vector<VrArchiveMelding> meldingen;
    const bool geladen = LaadProjectXmlTekst(xml, &meldingen);
    for (const VrArchiveMelding& m : meldingen) ADD_FAILURE() << m.tekst;
    ASSERT_TRUE(geladen);
    std::ostringstream fout;
    ASSERT_EQ(StaalToetsing_Voorbereiden(g_Model, fout), 0) << fout.str();
    {
        StaalContext c{g_Model, kprekdrv::KpHuidigRekenModel()};
        std::vector<StaalElement> lijst = Staalvelden_Lees(c);
        ASSERT_EQ(lijst.size(), 5u);  // three bars of beam 1, two cross beams
        ASSERT_EQ(lijst[0].Balk, 1);
        ASSERT_EQ(lijst[2].Balk, 1);
        lijst[0].AantalStaven = 3;
        lijst[0].Lengte = 6.0f;
        lijst.erase(lijst.begin() + 1, lijst.begin() + 3);
        Staalvelden_Schrijf(c, lijst);
        // each bar finds the element that holds it
        const std::vector<StaalElement> nu = Staalvelden_Lees(c);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(Toets_ZoekVeldVanStaaf(c, nu, StaalStaafOpPositie(c, nu[0].EersteStaaf + k), kStaalSoort), 0);
        EXPECT_EQ(Toets_ZoekVeldVanStaaf(c, nu, StaalStaafOpPositie(c, nu[1].EersteStaaf), kStaalSoort), 1);
        EXPECT_EQ(Toets_ZoekVeldVanStaaf(c, nu, StaalStaafOpPositie(c, nu[0].EersteStaaf), 3), -1);  // timber: none
    }
    StaalToetsRun run(g_Model, nullptr);
    ASSERT_TRUE(StaalToetsing_Combinaties(nullptr, run, g_Model).gelukt);
    int drie = -1;
    for (std::size_t e = 0; e < run.Elementen().size(); ++e)
        if (run.Elementen()[e].AantalStaven == 3) drie = static_cast<int>(e);
    ASSERT_GE(drie, 0);
    // one check per element in the one fundamental combination, whatever the number of its bars
    EXPECT_EQ(run.AantalElementToetsen(), static_cast<int>(run.Elementen().size()));
    const StaalElementSamenvatting& s = run.Samenvattingen()[static_cast<std::size_t>(drie)];
    EXPECT_EQ(s.laatsteStaaf - s.eersteStaaf, 2);
    // the cross beams carry part of the load: the span moment lies below the simply supported 45 kNm
    EXPECT_GT(run.Unities()[static_cast<std::size_t>(drie)].unity[kUcDoorsnede], 0.0f);
    EXPECT_LT(run.Unities()[static_cast<std::size_t>(drie)].unity[kUcDoorsnede], 0.3047f);
    // left out of the selection: one message 58 per bar and combination
    StaalToetsOpties o;
    o.selectieModus = 1;
    o.selectieTekst = "2-3";
    StaalToetsRun zonder(g_Model, nullptr, o);
    ASSERT_TRUE(StaalToetsing_Combinaties(nullptr, zonder, g_Model).gelukt);
    int n58 = 0;
    for (const StaalMeldingRec& r : zonder.Meldingen()[static_cast<std::size_t>(drie)]) n58 += r.code == 58;
    EXPECT_EQ(n58, 6);
}

TEST(StaalToetsRegels, ExceedanceIsComparedInDoubleOnTheFloat) {
    EXPECT_FALSE(StaalUnityOverschreden(1.0049f));
    EXPECT_TRUE(StaalUnityOverschreden(1.004999f));  // the float nearest lies just above 1.004999
    EXPECT_FALSE(StaalUnityOverschreden(1.0f));
}

TEST(StaalToetsRegels, TheSummaryKeepsTenSlotsAndOneOfTwoEqualWarnings) {
    StaalElementSamenvatting s;
    StaalSamenvattingMelding m;
    m.code = 16, m.aantal = 1, m.tekst = "1", m.waarden = {3, -1e15f, -1e15f};
    EXPECT_TRUE(StaalSamenvatting_VoegMeldingToe(s, m));
    EXPECT_FALSE(StaalSamenvatting_VoegMeldingToe(s, m));  // the same warning again
    m.waarden[0] = 4;
    EXPECT_TRUE(StaalSamenvatting_VoegMeldingToe(s, m));  // another value: its own slot
    for (int k = 0; k < 9; ++k) {
        m.code = 100 + k;
        StaalSamenvatting_VoegMeldingToe(s, m);
    }
    EXPECT_EQ(s.aantalMeldingen, 10);
    EXPECT_EQ(s.meldingen[9].code, 107);  // the eleventh did not get in
}

TEST(StaalToetsRegels, TheBeamListSelectsTheElementsOfItsBeams) {
    std::vector<StaalElement> el(4);
    el[0].Balk = 1, el[1].Balk = 1, el[2].Balk = 2, el[3].Balk = 5;
    struct Geval {
        const char* tekst;
        bool ok;
        std::vector<uint8_t> vlaggen;
    };
    for (const Geval& g : {Geval{"1", true, {1, 1, 0, 0}}, Geval{"2-5", true, {0, 0, 1, 1}},
                           Geval{"5,1", true, {1, 1, 0, 1}}, Geval{"", true, {0, 0, 0, 0}},
                           Geval{"x", false, {9, 9, 9, 9}}, Geval{"3-", false, {9, 9, 9, 9}}}) {
        std::vector<uint8_t> v(4, 9);
        EXPECT_EQ(StaalToets_SelectieUitBalken(g.tekst, el, 5, v), g.ok) << g.tekst;
        EXPECT_EQ(v, g.vlaggen) << g.tekst;
    }
}

TEST(StaalToetsRegels, TheMessageBoxTextJoinsTheCombinationTypes) {
    EXPECT_EQ(StaalMeldingTypenTekst({8, 1, 2, 3, 5, 7, 2}), "B.C.1-3, 5, 7-8");
    EXPECT_EQ(StaalMeldingTypenTekst({}), "B.C.");
}

}  // namespace

// A column of 3 m (bar 1, steel element 7) under a floor beam (bar 2): the top of the column moves 5 mm
// sideways, the far end of the beam 2 mm. Allowed 3000 / 300 = 10 mm: ratio 0.5, or 0.75 with the
// second-order factor 1.5 of a sway frame.
TEST(StaalToetsRegels, TheHorizontalDisplacementAtTheFloorLevelAndNoneInAFlatGrillage) {
    kprek::RekenModel rm;
    rm.knopen.push_back({1, 0, 0, 0, 0, 0});
    rm.knopen.push_back({2, 0, 3, 0, 0, 0});
    rm.knopen.push_back({3, 4, 3, 0, 0, 0});
    for (auto [a, b] : {std::pair{1, 2}, std::pair{2, 3}}) {
        kprek::RekStaaf st;
        st.nummer = rm.aantalStaven() + 1, st.beginKnoop = a, st.eindKnoop = b;
        rm.staven.push_back(st);
    }
    rm.knoopResA.resize(3);
    rm.knoopResA[1].v[0] = 0.005, rm.knoopResA[2].v[0] = 0.002;
    auto elementVan = [](int staaf) { return staaf == 0 ? 7 : -1; };
    const struct {
        float vloer, factor;
        int frame;
        float verhouding;
    } gevallen[] = {{3000, 1.0f, 1, 0.5f}, {3000, 1.5f, 1, 0.75f}, {3000, 1.5f, 2, 0.5f}, {0, 1.0f, 1, 0.5f}};
    for (const auto& g : gevallen) {
        StaalAlgGegRec alg;
        alg.SmallestFloorHeight = g.vloer, alg.SecondOrderEffectsIncreasingFactor = g.factor, alg.FrameType = g.frame;
        const StaalHorVerplaatsing r = StaalToets_HorizontaleVerplaatsing(rm, alg, elementVan);
        EXPECT_EQ(r.knoop, 1);
        EXPECT_NEAR(r.toegestaan, 10.0f, 1e-4);
        EXPECT_EQ(r.staaf, 0);
        EXPECT_EQ(r.element, 7);
        EXPECT_NEAR(r.verhouding, g.verhouding, 1e-5);
        EXPECT_EQ(r.ok, 1);
    }
    // a flat grillage: no node at a floor level, nothing exceeded and no element receives a value
    for (kprek::RekKnoop& k : rm.knopen) k.z = 0;
    const StaalHorVerplaatsing vlak = StaalToets_HorizontaleVerplaatsing(rm, StaalAlgGegRec{}, elementVan);
    EXPECT_EQ(vlak.knoop, -1);
    EXPECT_EQ(vlak.ok, 1);
    EXPECT_EQ(vlak.element, -1);
}

TEST(StaalToetsRegels, TheLateralSupportWarningOutsideTheNorms1And2AndNotInTheSelfTest) {
    KpstlWerkRecord w;
    w.ig.eersteStaaf = 4, w.ig.laatsteStaaf = 6;
    const int norm = KPSTL_GetNormRecord()->norm;
    const struct {
        int norm;
        int32_t soort;
        int auto_;
        bool getoond;
    } gevallen[] = {{4, KIPSTEUN_SOORT_FOUT, 0, true}, {2, KIPSTEUN_SOORT_FOUT, 0, false},
                    {4, KIPSTEUN_SOORT_DELEN, 0, false}, {4, KIPSTEUN_SOORT_FOUT, 1, false}};
    for (const auto& g : gevallen) {
        KPSTL_GetNormRecord()->norm = static_cast<int16_t>(g.norm);
        KPLIB_SetVexoTestAuto(g.auto_);
        w.kr.kip[0].steunSoort = {KIPSTEUN_SOORT_VOLLEDIG, g.soort};
        kplib::ClearMessageBoxLog();
        EXPECT_EQ(StaalToets_KipWaarschuwing(w, 0), g.getoond) << g.norm << " " << g.soort << " " << g.auto_;
        if (g.getoond) {
            ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
            EXPECT_EQ(kplib::MessageBoxLog()[0].request.caption, "WAARSCHUWING");
            EXPECT_NE(kplib::MessageBoxLog()[0].request.text.find("Bij staaf 4-6 zijn problemen met de kipsteunafstanden"),
                      std::string::npos);
        }
    }
    KPLIB_SetVexoTestAuto(0);
    KPSTL_GetNormRecord()->norm = static_cast<int16_t>(norm);
}

// The sample with a downward force of 20 kN at 2 m besides the 10 kN/m: R1 = 30 + 20 x 4 / 6 = 43.33 kN, the
// shear changes sign past the force, at x = (43.33 - 20) / 10 = 2.333 m, where M = 67.22 kNm: section
// unity 67.22 / 147.67 = 0.4552. The force gives sections 2 mm before, at and after it, the one at the force
// carries it as a point load, every section the distributed load.
TEST(StaalRunPuntlast, TheForceGivesItsSectionsAndTheMomentPeakIsFoundExactly) {
    std::ifstream in(KP_STAAL_SAMPLE);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string xml = ss.str();
    const std::string na = "  </FieldLoads>";
    const auto k = xml.find(na);
    ASSERT_NE(k, std::string::npos);
    xml.insert(k, "    <FieldLoad ID=\"2\" BeamID=\"1\" LoadCaseID=\"1\" LoadID=\"2\" Description=\"\" Type=\"Pzl\" "
                  "LoadStart=\"-20\" LoadEnd=\"-20\" Distance=\"2\" Length=\"0\" EccentricityY=\"0\" />\n");
    KpInstalleerBalkGeometrie();
    ASSERT_TRUE(LaadProjectXmlTekst(xml, nullptr));
    std::ostringstream fout;
    ASSERT_EQ(StaalToetsing_Voorbereiden(g_Model, fout), 0) << fout.str();
    StaalToetsOpties o;
    o.uitvoerSoort = 2;
    StaalToetsRun run(g_Model, nullptr, o);
    ASSERT_TRUE(StaalToetsing_Combinaties(nullptr, run, g_Model).gelukt);
    EXPECT_NEAR(run.Unities()[0].unity[kUcDoorsnede], 0.4552, 0.0015);
    ASSERT_TRUE(run.MaatgevendeKopieen()[0].has_value());
    const KpstlWerkRecord& w = *run.MaatgevendeKopieen()[0];
    auto sectie = [&](float x) {
        for (std::size_t i = 0; i < w.ig.punten.size(); ++i)
            if (std::fabs(w.ig.punten[i].positie - x) < 0.01f) return static_cast<int>(i);
        return -1;
    };
    for (float x : {1998.0f, 2000.0f, 2002.0f, 2333.33f}) EXPECT_GE(sectie(x), 0) << x;
    ASSERT_GE(sectie(2000), 0);
    EXPECT_NEAR(w.kr.krachten[static_cast<std::size_t>(sectie(2000))].F[0], -20000.0f, 1.0f);
    EXPECT_EQ(w.kr.krachten[static_cast<std::size_t>(sectie(1998))].F[0], 0.0f);
    for (const KpstlKrD& f : w.kr.krachten) EXPECT_NEAR(f.q[0], -10.0f, 1e-4);
    // the moment peak is the element's largest moment
    EXPECT_NEAR(w.kr.posMaxMoment[0], 2333.33f, 0.01f);
    EXPECT_NEAR(std::fabs(w.kr.krachten[static_cast<std::size_t>(sectie(2333.33f))].My), 67.222e6f, 1e3f);
}

// The sample with lateral supports of the top flange every 2 m: three parts. Under 10 kN/m the moment is
// 5 x (6 - x) kNm (sagging, negative here): 40 kNm at the supports, 25 kNm mid-part in the outer parts and the
// largest, 45 kNm, in the middle part at 3 m, 1 m from its start; every part carries 10 kN/m.
TEST(StaalRunDelen, ThePartsOfAFlangeGetTheirMomentsAndLoads) {
    KpInstalleerBalkGeometrie();
    ASSERT_TRUE(LaadProjectXml(KP_STAAL_SAMPLE, nullptr));
    std::ostringstream fout;
    ASSERT_EQ(StaalToetsing_Voorbereiden(g_Model, fout), 0) << fout.str();
    ASSERT_EQ(g_Model.proj.stlKip.size(), 1u);
    KipGeg kip = StaalLees<KipGeg>(g_Model.proj.stlKip[0]);
    std::snprintf(kip.Boven, sizeof kip.Boven, "3*2");
    StaalSchrijf(g_Model.proj.stlKip[0], kip);
    StaalToetsOpties o;
    o.uitvoerSoort = 2;
    StaalToetsRun run(g_Model, nullptr, o);
    ASSERT_TRUE(StaalToetsing_Combinaties(nullptr, run, g_Model).gelukt);
    ASSERT_TRUE(run.MaatgevendeKopieen()[0].has_value());
    const KpstlKipSet& set = run.MaatgevendeKopieen()[0]->kr.kip[0];
    ASSERT_EQ(set.aantalDelen[0], 3);
    const struct {
        float begin, binnen, eind, max, pos;
    } delen[] = {{0, -25e6f, -40e6f, 0, 0}, {-40e6f, -45e6f, -40e6f, -45e6f, 1000}, {-40e6f, -25e6f, 0, 0, 0}};
    for (int j = 0; j < 3; ++j) {
        const auto& d = delen[j];
        EXPECT_NEAR(set.mBegin[0][static_cast<std::size_t>(j)], d.begin, 1e3) << j;
        EXPECT_NEAR(set.mBinnen[0][static_cast<std::size_t>(j)], d.binnen, 1e3) << j;
        EXPECT_NEAR(set.mEind[0][static_cast<std::size_t>(j)], d.eind, 1e3) << j;
        EXPECT_NEAR(set.mMax[0][static_cast<std::size_t>(j)], d.max, 1e3) << j;
        EXPECT_NEAR(set.posMax[0][static_cast<std::size_t>(j)], d.pos, 0.01) << j;
        EXPECT_NEAR(set.q[0][static_cast<std::size_t>(j)], -10.0, 1e-3) << j;
    }
}
