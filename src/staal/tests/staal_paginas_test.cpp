// The steel input pages on the bundled sample (one IPE 300 element of 6 m): units of the cells and of the
// records, the rules of the pages, refused input, and one undo step per edit that gives back the record's bytes.
#include <gtest/gtest.h>

#include <sstream>

#include "KpBalkVelden.h"
#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "KpRekenen.h"
#include "KpUndo.h"
#include "KpXmlProject.h"
#include "StaalInvoer.h"
#include "StaalPaginas.h"
#include "ToetsTabellen.h"
#include "StaalSchotten.h"
#include "StaalUitvoer.h"
#include "StaalGeg.h"
#include "VrFormat.h"
#include "kplib_msgbox.h"
#include "rek_model.h"

namespace {

class StaalPaginas : public ::testing::Test {
protected:
    void SetUp() override {
        SetDecimaalTeken('.');
        // the defaults of new steel elements as shipped, whatever an earlier test stored in the settings
        StlInitGeg_Schrijf(StlInitGeg{});
        KpInstalleerBalkGeometrie();
        ASSERT_TRUE(LaadProjectXml(KP_STAAL_SAMPLE, nullptr));
        std::ostringstream fout;
        ASSERT_EQ(StaalToetsing_Voorbereiden(g_Model, fout), 0) << fout.str();
        ASSERT_EQ(StaalPagina_AantalRijen(g_Model, 4), 1);
        UndoLijstenLegen();
        kplib::ClearMessageBoxLog();
    }
    // The text of the last message box, empty when none was shown.
    static std::string LaatsteMelding() {
        const auto& log = kplib::MessageBoxLog();
        return log.empty() ? std::string() : log.back().request.text;
    }
    template <class R> static R Rec(std::vector<KpBytes>& l) { return StaalLees<R>(l.at(0)); }
};

TEST_F(StaalPaginas, BucklingLengthTypedInMetresIsStoredInMillimetresAlsoForFire) {
    auto& l = g_Model.proj.stlKnik;
    // the length is only reachable when its choice is "Handm."
    ASSERT_EQ(StaalPagina_ZetCel(g_Model, 3, 0, 2, "1=Autom."), kStaalCelOpgeslagen);
    EXPECT_FALSE(StaalPagina_Bewerkbaar(g_Model, 3, 0)[3]);
    ASSERT_EQ(StaalPagina_ZetCel(g_Model, 3, 0, 2, "2=Handm."), kStaalCelOpgeslagen);
    EXPECT_TRUE(StaalPagina_Bewerkbaar(g_Model, 3, 0)[3]);
    ASSERT_EQ(StaalPagina_ZetCel(g_Model, 3, 0, 3, "4.5"), kStaalCelOpgeslagen);
    const KnikGeg k = Rec<KnikGeg>(l);
    EXPECT_FLOAT_EQ(k.KnikLengte[0], 4500.0f);
    EXPECT_FLOAT_EQ(k.KnikLengteBijBrand[0], 4500.0f);
    EXPECT_EQ(k.KnikResKeuze[0], 2);
    EXPECT_EQ(StaalPagina_RijTeksten(g_Model, 3, 0)[3], "4.50");
    // a length below 0.01 m is refused and stores nothing
    const KpBytes voor = l[0];
    EXPECT_EQ(StaalPagina_ZetCel(g_Model, 3, 0, 3, "0.005"), kStaalCelGeweigerd);
    EXPECT_EQ(l[0], voor);
    EXPECT_NE(LaatsteMelding().find("0.005"), std::string::npos);
}

TEST_F(StaalPaginas, OutOfPlaneForcesInKilonewtonsAndTheSmallValueWarning) {
    struct Geval {
        int kolom;
        const char* tekst;
        float opgeslagen;
        bool waarschuwing;
    };
    for (const Geval& c : {Geval{1, "0.04", 40000.0f, true}, Geval{1, "0.1", 100000.0f, false},
                           Geval{7, "0", 0.0f, false}, Geval{5, "0.03", 30.0f, true},
                           Geval{4, "-2.5", -2.5e6f, false}}) {
        kplib::ClearMessageBoxLog();
        bool gewaarschuwd = false;
        ASSERT_EQ(StaalPagina_ZetCel(g_Model, 6, 0, c.kolom, c.tekst, &gewaarschuwd), kStaalCelOpgeslagen) << c.tekst;
        const StaalKrachtSet r = Rec<StaalKrachtSet>(g_Model.proj.stl3dKracht);
        const float v = c.kolom == 1 ? r.StartBendingMoment
                        : c.kolom == 4 ? r.EndBendingMoment
                        : c.kolom == 5 ? r.StartShearForce
                                       : r.EndShearForce;
        EXPECT_FLOAT_EQ(v, c.opgeslagen) << c.tekst;
        EXPECT_EQ(gewaarschuwd, c.waarschuwing) << c.tekst;
        EXPECT_EQ(!kplib::MessageBoxLog().empty(), c.waarschuwing) << c.tekst;
    }
    // "M max" is never reachable
    EXPECT_FALSE(StaalPagina_Bewerkbaar(g_Model, 6, 0)[2]);
    EXPECT_EQ(StaalPagina_ZetCel(g_Model, 6, 0, 2, "5"), kStaalCelGeweigerd);
}

TEST_F(StaalPaginas, CantileverModelSetsTheForkLengthAndEmptiesTheSupportTexts) {
    auto& l = g_Model.proj.stlKip;
    // model 2 (list item 3): 0.82 x 6.0 m
    ASSERT_EQ(StaalPagina_ZetCel(g_Model, 4, 0, 1, "3=Overstek met q-belasting"), kStaalCelOpgeslagen);
    KipGeg k = Rec<KipGeg>(l);
    EXPECT_EQ(k.SteelBucklingCalculationModel, 2);
    EXPECT_NEAR(k.LengthBetweenForkSupports, 4.92, 1e-5);
    EXPECT_EQ(StaalTekst(k.Boven), "");
    EXPECT_EQ(StaalTekst(k.Onder), "");
    const std::vector<bool> e = StaalPagina_Bewerkbaar(g_Model, 4, 0);
    EXPECT_EQ(e, (std::vector<bool>{false, true, true, false, false, false, false}));
    EXPECT_EQ(StaalPagina_RijTeksten(g_Model, 4, 0)[3], "4.920");
    // back to the ordinary member: the element length and its texts
    ASSERT_EQ(StaalPagina_ZetCel(g_Model, 4, 0, 1, "1=Willekeurige staaf"), kStaalCelOpgeslagen);
    k = Rec<KipGeg>(l);
    EXPECT_NEAR(k.LengthBetweenForkSupports, 6.0, 1e-5);
    EXPECT_EQ(StaalTekst(k.Boven), "6.000");
    // the load point from its list or typed
    ASSERT_EQ(StaalPagina_ZetCel(g_Model, 4, 0, 2, "0.25"), kStaalCelOpgeslagen);
    EXPECT_EQ(StaalPagina_RijTeksten(g_Model, 4, 0)[2], "0.25");
    ASSERT_EQ(StaalPagina_ZetCel(g_Model, 4, 0, 2, "-.1 [*h]"), kStaalCelOpgeslagen);
    EXPECT_FLOAT_EQ(Rec<KipGeg>(l).LoadApplicationPoint, -0.1f);
    EXPECT_EQ(StaalPagina_ZetCel(g_Model, 4, 0, 2, "1.5"), kStaalCelGeweigerd);
    // a fork length has no practical upper limit
    EXPECT_EQ(StaalPagina_ZetCel(g_Model, 4, 0, 3, "150"), kStaalCelOpgeslagen);
}

TEST_F(StaalPaginas, SupportTextsAreCompletedOrRefused) {
    // an element of 1 m: "6*" becomes five spaces of 0.167 and the rest
    auto& velden = g_Model.proj.stlVelden;
    StaalElement el = StaalLees<StaalElement>(velden.at(0));
    el.Lengte = 1.0f;
    StaalSchrijf(velden[0], el);
    ASSERT_EQ(StaalPagina_ZetCel(g_Model, 4, 0, 5, "6*"), kStaalCelOpgeslagen);
    EXPECT_EQ(StaalTekst(Rec<KipGeg>(g_Model.proj.stlKip).Boven), "5*0.167;0.165");
    // distances beyond the element are refused with the message of the support texts; nothing is stored
    const KpBytes voor = g_Model.proj.stlKip[0];
    kplib::ClearMessageBoxLog();
    EXPECT_EQ(StaalPagina_ZetCel(g_Model, 4, 0, 6, "0.5;0.9"), kStaalCelGeweigerd);
    EXPECT_EQ(g_Model.proj.stlKip[0], voor);
}

TEST_F(StaalPaginas, ConstructionKindFillsTheLimitsAndAColumnIsRefused) {
    auto& l = g_Model.proj.stlDrb;
    ASSERT_EQ(StaalPagina_ZetCel(g_Model, 5, 0, 1, "2=Vloer"), kStaalCelOpgeslagen);
    ASSERT_EQ(StaalPagina_ZetCel(g_Model, 5, 0, 1, "4=Dak"), kStaalCelOpgeslagen);
    const DoorbEis d = Rec<DoorbEis>(l);
    EXPECT_EQ(d.ElementType, 4);
    // a roof under the Dutch annex: w_max <= l/250, w_add <= l/250; combinations characteristic and quasi-permanent
    EXPECT_NEAR(d.Wmax, 0.004, 1e-6);
    EXPECT_NEAR(d.Wbij, 0.004, 1e-6);
    EXPECT_EQ(d.CombinationTypeWbij, 3);
    EXPECT_EQ(d.CombinationTypeWmax, 2);
    const std::vector<std::string> t = StaalPagina_RijTeksten(g_Model, 5, 0);
    EXPECT_EQ(t[1], "4=Dak");
    EXPECT_EQ(t[4], "Karakteristiek");
    EXPECT_EQ(t[6], "Quasi-Blijvend");
    EXPECT_EQ(t[7], "0.00400");
    // "1=Kolom" is refused with its message and the kind stays
    kplib::ClearMessageBoxLog();
    EXPECT_EQ(StaalPagina_ZetCel(g_Model, 5, 0, 1, "1=Kolom"), kStaalCelGeweigerd);
    EXPECT_EQ(Rec<DoorbEis>(l).ElementType, 4);
    EXPECT_NE(LaatsteMelding().find("Kolom"), std::string::npos);
    // below 0.001 of the span is refused
    EXPECT_EQ(StaalPagina_ZetCel(g_Model, 5, 0, 7, "0.0005"), kStaalCelGeweigerd);
    // "0=Geen controle" leaves only the kind shown
    ASSERT_EQ(StaalPagina_ZetCel(g_Model, 5, 0, 1, "0=Geen controle"), kStaalCelOpgeslagen);
    EXPECT_EQ(StaalPagina_RijTeksten(g_Model, 5, 0)[7], "");
}

TEST_F(StaalPaginas, BadInputStoresNothingAndSaysWhy) {
    struct Geval {
        int pagina, kolom;
        const char* tekst;
    };
    for (const Geval& c : {Geval{3, 4, "abc"}, Geval{6, 1, "1e9"}, Geval{8, 1, "9=Iets"}, Geval{7, 1, "12,3,4"},
                           Geval{2, 2, "0"}, Geval{2, 1, "0"}}) {
        kplib::ClearMessageBoxLog();
        const StaalPaginaDef* d = StaalPagina_Def(c.pagina);
        ASSERT_NE(d, nullptr);
        const KpProjectData voor = g_Model.proj;
        EXPECT_EQ(StaalPagina_ZetCel(g_Model, c.pagina, 0, c.kolom, c.tekst), kStaalCelGeweigerd)
            << c.pagina << " " << c.tekst;
        EXPECT_TRUE(g_Model.proj == voor) << c.pagina << " " << c.tekst;
        EXPECT_EQ(kplib::MessageBoxLog().size(), 1u) << c.pagina << " " << c.tekst;
        EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 0);
    }
}

TEST_F(StaalPaginas, EveryEditIsOneUndoStepThatGivesBackTheRecordBytes) {
    struct Geval {
        int pagina, kolom;
        const char* tekst;
        std::vector<KpBytes>* lijst;
    };
    KpProjectData& p = g_Model.proj;
    // the torsional buckling set of an element is made by its first value
    ASSERT_EQ(StaalPagina_ZetCel(g_Model, 7, 0, 2, "0"), kStaalCelOpgeslagen);
    ASSERT_EQ(p.stlTorsie.size(), 1u);
    for (const Geval& c : {Geval{2, 1, "355", &p.stlMat}, Geval{3, 4, "12.5", &p.stlKnik},
                           Geval{4, 1, "2=Overstek met constant moment", &p.stlKip}, Geval{5, 1, "3", &p.stlDrb},
                           Geval{6, 3, "7.5", &p.stl3dKracht}, Geval{7, 1, "250", &p.stlTorsie},
                           Geval{8, 4, "2=Onderflensinklemming uiteinde", &p.stlOnderflens}}) {
        UndoLijstenLegen();
        const KpBytes voor = c.lijst->at(0);
        ASSERT_EQ(StaalPagina_ZetCel(g_Model, c.pagina, 0, c.kolom, c.tekst), kStaalCelOpgeslagen) << c.pagina;
        EXPECT_NE(c.lijst->at(0), voor) << c.pagina;
        EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 1) << c.pagina;
        ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1) << c.pagina;
        EXPECT_EQ(c.lijst->at(0), voor) << c.pagina;
    }
    // page 7 stores kN as N
    ASSERT_EQ(StaalPagina_ZetCel(g_Model, 7, 0, 1, "250"), kStaalCelOpgeslagen);
    EXPECT_FLOAT_EQ(StaalLees<StaalTorsieSet>(p.stlTorsie[0]).CriticalTorsionalBucklingForce, 250000.0f);
}

TEST_F(StaalPaginas, BottomFlangeRestraintEndRule) {
    ASSERT_EQ(StaalPagina_ZetCel(g_Model, 8, 0, 1, "2=Onderflensinklemming uiteinde"), kStaalCelOpgeslagen);
    ASSERT_EQ(StaalPagina_ZetCel(g_Model, 8, 0, 2, "120"), kStaalCelOpgeslagen);
    ASSERT_EQ(StaalPagina_ZetCel(g_Model, 8, 0, 4, "3=Onderflensinklemming doorgaand"), kStaalCelOpgeslagen);
    EXPECT_EQ(StaalPagina_Bewerkbaar(g_Model, 8, 0),
              (std::vector<bool>{false, true, true, true, true, true, false}));
    std::vector<std::string> t = StaalPagina_RijTeksten(g_Model, 8, 0);
    EXPECT_EQ(t[2], "120");
    EXPECT_EQ(t[6], "");
    ASSERT_EQ(StaalPagina_ZetCel(g_Model, 8, 0, 1, "1=Gaffeloplegging"), kStaalCelOpgeslagen);
    t = StaalPagina_RijTeksten(g_Model, 8, 0);
    EXPECT_EQ(t[2], "");
    EXPECT_FALSE(StaalPagina_Bewerkbaar(g_Model, 8, 0)[2]);
}

TEST(StaalPaginaRegister, CommandsTablesAndHeaderTitles) {
    struct Geval {
        int pagina, commando, tabel, pane, masker;
        const char* titel;
    };
    for (const Geval& c : {Geval{2, 20619, 21, 30, 2, "Staal - Profiel/Materiaal"},
                           Geval{3, 20620, 22, 32, 4, "Staal - Knikstabiliteit"},
                           Geval{4, 20621, 23, 33, 8, "Staal - Kipstabiliteit"},
                           Geval{5, 20622, 24, 34, 16, "Staal - Doorbuiging"},
                           Geval{6, 20624, 26, 35, 32, "Staal - Krachten loodrecht op het vlak"},
                           Geval{8, 20626, 28, 37, 128, "Staal - Onderflensinklemming"},
                           Geval{9, 20638, 29, 31, 256, "Indeling van de staalvelden"}}) {
        const StaalPaginaDef* d = StaalPagina_Def(c.pagina);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->commando, c.commando);
        EXPECT_EQ(d->tabel, c.tabel);
        EXPECT_EQ(d->pane, c.pane);
        EXPECT_EQ(d->masker, c.masker);
        EXPECT_EQ(d->titel, c.titel);
        EXPECT_EQ(StaalPagina_VanCommando(c.commando), c.pagina);
    }
    EXPECT_EQ(StaalPagina_Def(11), nullptr);
    EXPECT_EQ(StaalPagina_Def(9)->kolommen.size(), 51u);  // the beam and 50 elements
    EXPECT_EQ(StaalPagina_Def(4)->kolommen[1].titel, "Rekenmodel t.b.v. kipstabiliteit");
}

TEST(StaalPaginaActivering, AProjectWithoutSteelDataIsRefused) {
    KpInstalleerBalkGeometrie();
    ASSERT_TRUE(LaadProjectXml(KP_STAAL_SAMPLE, nullptr));
    g_Model.g_AlgGeg.CalculationType = 1;  // concrete only
    kplib::ClearMessageBoxLog();
    EXPECT_EQ(StaalInvoer_Activeer(nullptr, g_Model, 4, true, false), 0);
    EXPECT_EQ(StaalInvoer_GetPagina(), 0);
}


// The profile and material page opens without the combinations, the input check and the sway buckling warning
// while the materials are unchanged: the element data are carried over and the engineer's yield strength stays.
// A change of the materials takes the complete way, which fills the cross-section records again.
TEST_F(StaalPaginas, ProfilePageOpensWithoutTheFullPreparationWhileTheMaterialsAreUnchanged) {
    KpProjectData& p = *GetStaalAlgGeg(g_Model, 0);
    StaalAlgGegRec alg = StaalAlgGeg_Lees(p);
    alg.SwayBucklingLoadCaseID = -1;  // never chosen: the complete way warns
    StaalAlgGeg_Schrijf(p, alg);
    StaalDoorsnedeGeg d = Rec<StaalDoorsnedeGeg>(g_Model.proj.stlMat);
    ASSERT_FLOAT_EQ(d.fy, 235.0f);
    d.fy = 300.0f;
    StaalSchrijf(g_Model.proj.stlMat.at(0), d);
    const struct {
        int vlaggen;
        bool waarschuwing;
        float fy;
    } gevallen[] = {{0, false, 300.0f}, {kVlagGeometrie | kVlagIndeling, false, 300.0f}, {kVlagMaterialen, true, 235.0f}};
    for (const auto& g : gevallen) {
        StaalInvoer_Sluit(nullptr);
        g_Model.g_AlgGeg.Status[3] = static_cast<int16_t>(g.vlaggen);
        kplib::ClearMessageBoxLog();
        EXPECT_EQ(StaalInvoer_Activeer(nullptr, g_Model, 2, true, false), 1) << g.vlaggen;
        EXPECT_EQ(StaalInvoer_GetPagina(), 2) << g.vlaggen;
        EXPECT_EQ(kplib::MessageBoxLog().empty(), !g.waarschuwing) << g.vlaggen << ": " << LaatsteMelding();
        EXPECT_FLOAT_EQ(Rec<StaalDoorsnedeGeg>(g_Model.proj.stlMat).fy, g.fy) << g.vlaggen;
        EXPECT_EQ(StaalPagina_AantalRijen(g_Model, 4), 1) << g.vlaggen;  // the element is still there
    }
    StaalInvoer_Sluit(nullptr);
}

// The initialisation writes steel data only: the analysis model converted before it stays the project's, so that
// the steel input and the check run after it neither convert nor check the unchanged model again (the model held is
// marked with a status the driver never gives). A change of the model itself still makes the next conversion.
TEST_F(StaalPaginas, TheInitialisationKeepsTheAnalysisModelConvertedBeforeIt) {
    constexpr int kMerk = -77;
    const struct {
        const char* naam;
        bool modelGewijzigd;
    } gevallen[] = {{"steel data only", false}, {"the model changed", true}};
    for (const auto& g : gevallen) {
        StaalInvoer_Sluit(nullptr);
        ASSERT_EQ(kprekdrv::RekConvertModel(nullptr, g_Model), 1) << g.naam;
        ASSERT_NE(kprekdrv::KpHuidigRekenModel(), nullptr);
        kprekdrv::KpHuidigRekenModel()->status = kMerk;
        // the complete initialisation, from initial data never confirmed
        KpProjectData& p = *GetStaalAlgGeg(g_Model, 0);
        StlInitGeg init = StlInitGeg_Uit(p);
        init.Bevestigd = 0;
        StlInitGeg_Naar(p, init);
        g_Model.g_AlgGeg.Status[3] = static_cast<int16_t>(kVlagAlles);
        if (g.modelGewijzigd) ModelGewijzigd(1, 0);
        ASSERT_EQ(StaalInvoer_Activeer(nullptr, g_Model, kStaalPaginaHoud, false, true), 1) << g.naam;
        EXPECT_EQ(StlInitGeg_Uit(p).Bevestigd, 1) << g.naam;
        EXPECT_EQ(g_Model.g_AlgGeg.Status[3], 0) << g.naam;
        EXPECT_NE(g_Model.g_AlgGeg.Status[1], 0) << g.naam;
        ASSERT_NE(kprekdrv::KpHuidigRekenModel(), nullptr) << g.naam;
        EXPECT_EQ(g_Model.g_pRekenModel, kprekdrv::KpHuidigRekenModel()) << g.naam;
        EXPECT_EQ(kprekdrv::KpHuidigRekenModel()->status == kMerk, !g.modelGewijzigd) << g.naam;
        EXPECT_EQ(StaalPagina_AantalRijen(g_Model, 4), 1) << g.naam;  // the element is there
        // the check run's own activation takes the model as it is
        const kprek::RekenModel* gehouden = kprekdrv::KpHuidigRekenModel();
        ASSERT_EQ(StaalInvoer_Activeer(nullptr, g_Model, kStaalPaginaHoud, true, true), 1) << g.naam;
        EXPECT_EQ(kprekdrv::KpHuidigRekenModel(), gehouden) << g.naam;
        EXPECT_EQ(kprekdrv::KpHuidigRekenModel()->status == kMerk, !g.modelGewijzigd) << g.naam;
    }
    StaalInvoer_Sluit(nullptr);
}

// The bulkhead page is a free list: typing a node in the first free row adds an entry with the previous entry's
// thickness and count (12 mm and 3 for the first), a node another entry has is stored and reported, a node
// outside the model, a count that is no whole number or outside 3 to 90 is refused; each entry is one undo step.
TEST_F(StaalPaginas, BulkheadsAreAFreeListOfNodes) {
    auto& l = g_Model.proj.stlSchotten;
    ASSERT_TRUE(l.empty());
    ASSERT_EQ(kprekdrv::KpHuidigRekenModel()->aantalKnopen(), 2);  // the supported ends of the beam
    EXPECT_EQ(StaalPagina_AantalRijen(g_Model, 12), 1);  // the first free row
    EXPECT_EQ(StaalPagina_Bewerkbaar(g_Model, 12, 0), (std::vector<bool>{true, true, true}));
    ASSERT_EQ(StaalPagina_ZetCel(g_Model, 12, 0, 0, "2"), kStaalCelOpgeslagen);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(StaalPagina_RijTeksten(g_Model, 12, 0), (std::vector<std::string>{"2", "12", "3"}));
    EXPECT_EQ(StaalPagina_AantalRijen(g_Model, 12), 2);
    ASSERT_EQ(StaalPagina_ZetCel(g_Model, 12, 0, 1, "20"), kStaalCelOpgeslagen);
    ASSERT_EQ(StaalPagina_ZetCel(g_Model, 12, 0, 2, "6"), kStaalCelOpgeslagen);
    // the next entry starts from the one before it; its node repeats entry 1's
    UndoLijstenLegen();
    bool waarschuwing = false;
    EXPECT_EQ(StaalPagina_ZetCel(g_Model, 12, 1, 0, "2", &waarschuwing), kStaalCelOpgeslagen);
    EXPECT_TRUE(waarschuwing);
    EXPECT_EQ(LaatsteMelding(), "Knoop 2 heeft alle schotten via regel 1");
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(StaalPagina_RijTeksten(g_Model, 12, 1), (std::vector<std::string>{"2", "20", "6"}));
    const SigmabeamSchot s = StaalLees<SigmabeamSchot>(l[1]);
    EXPECT_EQ(s.Knoop, 2);
    EXPECT_FLOAT_EQ(s.Dikte, 20.0f);
    EXPECT_FLOAT_EQ(s.Aantal, 6.0f);
    EXPECT_EQ(l[1].size(), static_cast<std::size_t>(kSchotLengte));
    // one undo step takes the new entry away again
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 1);
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(l.size(), 1u);
    // refused: nothing stored, the reason shown
    const struct {
        int kolom;
        const char* tekst;
    } fout[] = {{0, "0"}, {0, "3"}, {0, "1.5"}, {0, "x"}, {1, "11"}, {1, "101"}, {2, "2"}, {2, "91"}, {2, "4.5"}};
    for (const auto& f : fout) {
        const KpBytes voor = l[0];
        kplib::ClearMessageBoxLog();
        EXPECT_EQ(StaalPagina_ZetCel(g_Model, 12, 0, f.kolom, f.tekst), kStaalCelGeweigerd) << f.tekst;
        EXPECT_EQ(l[0], voor) << f.tekst;
        EXPECT_EQ(l.size(), 1u) << f.tekst;
        EXPECT_FALSE(kplib::MessageBoxLog().empty()) << f.tekst;
    }
}

// The Sigmabeam bars at a node: the sample's beam runs from node 1 (x = 0) to node 2 (x = 6 m), so at node 1 it
// lies on the right, at node 2 on the left, and each end of its bar meets one Sigmabeam. A project with the
// timber check has no Sigmabeam beams.
TEST_F(StaalPaginas, SigmabeamBarsAtANodeAndTheirSides) {
    const kprek::RekenModel* rm = kprekdrv::KpHuidigRekenModel();
    ASSERT_NE(rm, nullptr);
    ASSERT_EQ(rm->aantalStaven(), 1);
    int l = 0, r = 0, regel = 0;
    EXPECT_FALSE(Model_HeeftSigmabeamBalken(g_Model));  // an IPE 300
    EXPECT_FALSE(SigmabeamKnoop_Staven(g_Model, rm, 1, l, r, &regel));
    auto& img = g_Model.proj.doorsneden.at(0).img;
    ASSERT_TRUE(StaalZetTekst(reinterpret_cast<char*>(img.data() + kDoorsnedeOmschrijving), 48, "Sigmabeam H400/22/40"));
    EXPECT_TRUE(Model_HeeftSigmabeamBalken(g_Model));
    EXPECT_TRUE(Staaf_IsSigmabeam(g_Model, rm, 0));
    ASSERT_EQ(StaalPagina_ZetCel(g_Model, 12, 0, 0, "2"), kStaalCelOpgeslagen);
    const struct {
        int knoop, links, rechts, regel;
        bool gevonden;
    } gevallen[] = {{1, -1, 0, -1, true}, {2, 0, -1, 0, true}, {3, -1, -1, -1, false}};
    for (const auto& g : gevallen) {
        EXPECT_EQ(SigmabeamKnoop_Staven(g_Model, rm, g.knoop, l, r, &regel), g.gevonden) << g.knoop;
        EXPECT_EQ(l, g.links) << g.knoop;
        EXPECT_EQ(r, g.rechts) << g.knoop;
        if (g.knoop <= 2) { EXPECT_EQ(regel, g.regel) << g.knoop; }
    }
    int bp = -1, ba = -1, ep = -1, ea = -1;
    ASSERT_TRUE(SigmabeamStaaf_Schotten(g_Model, rm, 0, bp, ba, ep, ea));
    EXPECT_EQ(std::vector<int>({bp, ba, ep, ea}), std::vector<int>({0, 1, 1, 1}));
    g_Model.g_AlgGeg.CalculationType = static_cast<int16_t>(g_Model.g_AlgGeg.CalculationType | 16);
    EXPECT_FALSE(Model_HeeftSigmabeamBalken(g_Model));
}

}  // namespace

// The check tables: the steel and timber tables of one check are neighbours and show each its family's list; the
// steel tables are those of the steel input pages.
TEST(ToetsTabellen, RegistryOfTheCheckTables) {
    const std::vector<ToetsTabel>& t = ToetsTabellen();
    ASSERT_EQ(t.size(), 14u);
    EXPECT_STREQ(t[2].titel, "Indeling van de staalvelden");
    EXPECT_EQ(t[2].commando, 20638);
    const ToetsTabel* knik = ToetsTabel_Zoek("Staal - knikstabiliteit");
    ASSERT_NE(knik, nullptr);
    const ToetsTabel* hout = ToetsTabel_AndereFamilie(*knik);
    ASSERT_NE(hout, nullptr);
    EXPECT_STREQ(hout->titel, "Hout - knikstabiliteit");
    EXPECT_EQ(ToetsTabel_AndereFamilie(*hout), knik);
    EXPECT_EQ(ToetsTabel_AndereFamilie(*ToetsTabel_Zoek("Staal - Torsie")), nullptr);
    KpModel m;
    EXPECT_EQ(ToetsTabel_Rijen(m, *knik), &m.proj.stlKnik);
    EXPECT_EQ(ToetsTabel_Rijen(m, *hout), &m.proj.houtKnik);
    for (const ToetsTabel& k : t) {
        EXPECT_NE(ToetsTabel_Rijen(m, k), nullptr) << k.titel;
        if (k.pagina == 0) continue;
        const StaalPaginaDef* d = StaalPagina_Def(k.pagina);
        ASSERT_NE(d, nullptr) << k.titel;
        EXPECT_STREQ(d->help, k.help) << k.titel;
        if (k.commando != 0) { EXPECT_EQ(d->commando, k.commando) << k.titel; }
    }
    EXPECT_EQ(HistStl_LegendaKleuren()[2], 0x808000u);  // lateral-torsional buckling: olive
    EXPECT_FLOAT_EQ(StaalStandaardUcRecords()[3].waarde, 1000.0f);
}
