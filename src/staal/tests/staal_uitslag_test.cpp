// The verdict of a steel element, decided once by the run: the decision itself (a unity above 1.004999 fails, an
// error of the library could not be checked, a section kind the member check does not verify or an unselected
// element is not checked, an element no combination loads passes), the reasons with their combinations and values,
// and the runs that once gave false verdicts: an element that one combination leaves unloaded, a steel grade or a
// profile the check does not know, sections it cannot verify. Two projects checked in one process give what each
// gives alone.
//
// Hand values (IPE 300, S235, simply supported over 6 m, 10 kN/m, load on the top flange; see
// staal_handgeval_run.cmake): M = q L^2 / 8 = 45 kNm; M_c,Rd = 628.4e3 x 235 = 147.67 kNm: section 0.3047;
// M_b,Rd = 72.6 kNm: lateral-torsional 0.6196 (the program gives 0.6215, within 0.3 %).
#include <gtest/gtest.h>

#include <functional>

#include <cstring>
#include <sstream>
#include <tuple>

#include "KpBalkVelden.h"
#include "KpModel.h"
#include "KpProjectData.h"
#include "KpXmlProject.h"
#include "StaalToetsRun.h"
#include "StaalUitvoer.h"
#include "kpstl.h"
#include "kpstl_meldingen.h"

namespace {

const std::string kTweeLiggers = std::string(KP_TEST_DATA_DIR) + "/twee_liggers.xml";
const std::string kProfielOnbekend = std::string(KP_TEST_DATA_DIR) + "/steel-profile-unknown.xml";

// ---- the decision --------------------------------------------------------------------------------------------

StaalMeldingRec Melding(int geval, int code, int soort, std::vector<float> w = {}) {
    StaalMeldingRec r;
    r.geval = geval, r.type = 1, r.code = code, r.soort = soort, r.aantal = static_cast<int>(w.size());
    for (std::size_t i = 0; i < w.size(); ++i) r.waarden[i] = w[i];
    return r;
}

StaalUcElement Unities(std::initializer_list<std::tuple<int, float, int>> waarden, int status = 1) {
    StaalUcElement u;
    for (const auto& [k, v, g] : waarden) {
        u.unity[static_cast<std::size_t>(k)] = v, u.geval[static_cast<std::size_t>(k)] = g;
        u.gezet[static_cast<std::size_t>(k)] = true;
    }
    u.status = status;
    u.situaties = 1;
    return u;
}

TEST(StaalOordeelBesluit, TheVerdictFollowsTheUnitiesAndTheErrors) {
    struct Geval {
        const char* naam;
        StaalUcElement uc;
        std::vector<StaalMeldingRec> meldingen;
        bool geselecteerd;
        StaalOordeel oordeel;
    };
    StaalUcElement onbelast;
    onbelast.status = 1, onbelast.situaties = 3;  // checked in three situations, no entry in any
    StaalUcElement nooit;
    const Geval gevallen[] = {
        {"1.0049 passes", Unities({{kUcKip, 1.0049f, -1}}), {}, true, StaalOordeel::Voldoet},
        // the float nearest to 1.004999 lies above it: exceeded
        {"1.004999 fails", Unities({{kUcKip, 1.004999f, -1}}), {Melding(-1, 52, 1, {1.004999f})}, true,
         StaalOordeel::VoldoetNiet},
        {"deflection fails", Unities({{kUcDoorsnede, 0.3f, -1}, {kUcEindDoorbuiging, 1.6f, -2}}),
         {Melding(-2, 55, 1, {1.6f})}, true, StaalOordeel::VoldoetNiet},
        {"an error: could not be checked", Unities({}, 2), {Melding(-1, 23, 2)}, true, StaalOordeel::NietTeToetsen},
        {"exceeded beats an error", Unities({{kUcDoorsnede, 1.2f, -1}}, 2), {Melding(-2, 23, 2)}, true,
         StaalOordeel::VoldoetNiet},
        {"a section kind not verified", Unities({{kUcEindDoorbuiging, 0.4f, -2}}, 2), {Melding(-1, 57, 2)}, true,
         StaalOordeel::NietGetoetst},
        {"not selected", StaalUcElement{}, {Melding(-1, 58, 2)}, false, StaalOordeel::NietGetoetst},
        {"unloaded in every combination", onbelast, {}, true, StaalOordeel::Voldoet},
        {"no combination checked it", nooit, {}, true, StaalOordeel::NietGetoetst},
    };
    for (const Geval& g : gevallen) {
        const StaalElementUitslag u = StaalBesluitUitslag({g.uc, g.meldingen, g.geselecteerd});
        EXPECT_EQ(u.oordeel, g.oordeel) << g.naam;
        // every verdict that is not a pass says why
        if (g.oordeel != StaalOordeel::Voldoet) EXPECT_FALSE(u.redenen.empty()) << g.naam;
    }
}

TEST(StaalOordeelBesluit, ReasonsAreOncePerTextWithTheirCombinationsAndTheLargestUnity) {
    const StaalUcElement uc = Unities({{kUcKip, 1.3f, -5}, {kUcDoorsnede, 0.4f, -1}});
    const std::vector<StaalMeldingRec> m = {
        Melding(-1, 52, 1, {1.1f}), Melding(-2, 52, 1, {1.2f}), Melding(-3, 52, 1, {1.05f}), Melding(-5, 52, 1, {1.3f}),
        Melding(-5, 52, 1, {1.25f}),                                         // a second situation of combination 5
        Melding(-1, 14, 2), Melding(-2, 14, 2),                               // a warning without values
        Melding(-1, 58, 2),                                                   // severity 1: not shown, no reason
    };
    const StaalElementUitslag u = StaalBesluitUitslag({uc, m, true});
    ASSERT_EQ(u.oordeel, StaalOordeel::VoldoetNiet);
    ASSERT_EQ(u.redenen.size(), 2u);
    // errors first
    const StaalReden& kip = u.redenen[0];
    EXPECT_EQ(kip.code, 52);
    EXPECT_TRUE(kip.overschrijding);
    ASSERT_EQ(kip.waarden.size(), 1u);
    EXPECT_FLOAT_EQ(kip.waarden[0], 1.3f);
    EXPECT_EQ(kip.combinaties, (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(StaalCombinatieLijst(kip.combinaties), "1-3, 5");
    EXPECT_EQ(kip.tekst, "Kipstabiliteit voldoet niet. (U.C. = 1.300)");
    const StaalReden& steun = u.redenen[1];
    EXPECT_EQ(steun.code, 14);
    EXPECT_TRUE(steun.waarden.empty());
    EXPECT_EQ(steun.combinaties, (std::vector<int>{1, 2}));
    // the governing check: the largest unity of every category
    ASSERT_TRUE(u.unity.has_value());
    EXPECT_FLOAT_EQ(*u.unity, 1.3f);
    EXPECT_EQ(u.categorie, kUcKip);
    EXPECT_EQ(u.combinatie, 5);
    ASSERT_TRUE(u.categorieen[kUcDoorsnede].has_value());
    EXPECT_FALSE(u.categorieen[kUcKnik].has_value());
}

TEST(StaalOordeelBesluit, AMessageLineShowsOnlyTheValuesThatAreThere) {
    // message 6 takes one value ("... (%.1f N/mm2) ..."): given none, the text shows none (no placeholder)
    const std::string met = StaalMeldingTekst(6, {0.05f}, false), zonder = StaalMeldingTekst(6, {}, false);
    EXPECT_NE(met.find("0.1 N/mm2"), std::string::npos) << met;
    EXPECT_EQ(zonder.find("999"), std::string::npos) << zonder;
    EXPECT_EQ(zonder.find("e+"), std::string::npos) << zonder;
    EXPECT_EQ(StaalMeldingTekst(177, {}, false), "?177");
    EXPECT_EQ(StaalMeldingTekst(53, {1.2344f}, true), "Sterkte van de doorsnede voldoet niet. (U.C. = 1.234)");
}

// ---- the run --------------------------------------------------------------------------------------------------

class StaalOordeelRun : public ::testing::Test {
protected:
    // The profile library open before any project is read, as the window opens it at its start: a project file
    // read with the library open takes a library profile's values from the library (IPE 300: I_y 8358.1e4 mm4
    // against the file's 8356e4), so that a project read before the first run would not be read as after it.
    void SetUp() override {
        KpInstalleerBalkGeometrie();
        ASSERT_TRUE(StaalProfielen_Openen());
    }
    // Reads a project into the program's model, changes it as `wijzig` says (before the preparation converts it: a
    // change made behind the model's change notices is not seen by the analysis model converted before it) and
    // prepares its steel check.
    void Laad(const std::string& pad, const std::function<void()>& wijzig = {}) {
        ASSERT_TRUE(LaadProjectXml(pad, nullptr));
        if (wijzig) wijzig();
        std::ostringstream fout;
        ASSERT_EQ(StaalToetsing_Voorbereiden(g_Model, fout), 0) << fout.str();
    }
    // The batch output of a finished run.
    static std::string Uitvoer(const StaalToetsRun& run, const StaalToetsUitslag& u) {
        std::ostringstream o;
        SchrijfStaalUitvoer(o, "project", run, u.aantalCombinaties);
        return o.str();
    }
    // The whole check of the model as it is, rendered.
    std::string Toets() {
        StaalToetsRun run(g_Model, nullptr);
        const StaalToetsUitslag u = StaalToetsing_Combinaties(nullptr, run, g_Model);
        EXPECT_TRUE(u.gelukt) << u.melding;
        return Uitvoer(run, u);
    }
    static void ZetProfielNaam(int doorsnede, const char* naam) {
        uint8_t* d = g_Model.proj.doorsneden.at(static_cast<std::size_t>(doorsnede)).img.data();
        std::memset(d + kDoorsnedeOmschrijving, 0, 48);
        std::memcpy(d + kDoorsnedeOmschrijving, naam, std::strlen(naam));
    }
};

// Combination 1 loads beam 1 only, combination 2 beam 2 only. An element that a combination leaves unloaded has no
// check entry there: that is nothing to check, not a calculation the library could not make (every element of the
// project at the limits was reported failed with unity 1000 and a message "no bars found" for this).
TEST_F(StaalOordeelRun, AnElementThatACombinationLeavesUnloadedPasses) {
    Laad(kTweeLiggers);
    StaalToetsOpties o;
    o.uitvoerSoort = 2;
    StaalToetsRun run(g_Model, nullptr, o);
    ASSERT_TRUE(StaalToetsing_Combinaties(nullptr, run, g_Model).gelukt);
    ASSERT_EQ(run.Uitslagen().size(), 2u);
    for (int e = 0; e < 2; ++e) {
        const StaalElementUitslag& u = run.Uitslagen()[static_cast<std::size_t>(e)];
        EXPECT_EQ(u.oordeel, StaalOordeel::Voldoet) << e;
        EXPECT_TRUE(u.redenen.empty()) << e;
        ASSERT_TRUE(u.unity.has_value());
        EXPECT_NEAR(*u.unity, 0.6196, 0.0062);
        EXPECT_EQ(u.combinatie, e + 1);  // each element's own combination governs
        ASSERT_TRUE(u.sterkte.has_value());
        EXPECT_EQ(u.sterkte->klasse, 1);
        EXPECT_NEAR(*u.sterkte->spanning, 0.6196 * 235, 1.5);
        EXPECT_FALSE(u.sterkte->positie.has_value());  // lateral-torsional buckling: the whole member
        EXPECT_EQ(run.Unities()[static_cast<std::size_t>(e)].status, 1);
        // the report's summary and governing copy hold the loaded combination, without any invented message
        EXPECT_EQ(run.Samenvattingen()[static_cast<std::size_t>(e)].geval, -(e + 1));
        EXPECT_TRUE(run.Samenvattingen()[static_cast<std::size_t>(e)].mogelijk);
        ASSERT_TRUE(run.MaatgevendeKopieen()[static_cast<std::size_t>(e)].has_value());
        EXPECT_TRUE(KPSTL_IsBerekeningOk(run.MaatgevendeKopieen()[static_cast<std::size_t>(e)]->uc));
    }
}

// A steel grade or a profile the check does not know is an input error before the run: the command stops with the
// cross-section named and checks nothing.
TEST_F(StaalOordeelRun, AnUnknownGradeOrProfileStopsTheCheckBeforeItRuns) {
    struct Geval {
        const char* naam;
        std::string project;
        const char* materiaal;  // null: as in the project
        std::vector<const char*> tekst;
    };
    const Geval gevallen[] = {
        {"grade", KP_STAAL_SAMPLE, "S999", {"Doorsnede 1 \"IPE 300\"", "\"S999\"", "staalsoort"}},
        {"profile", kProfielOnbekend, nullptr, {"Doorsnede 1 \"IPE 99999\"", "profielenbibliotheek"}},
    };
    for (const Geval& g : gevallen) {
        ASSERT_TRUE(LaadProjectXml(g.project, nullptr)) << g.naam;
        if (g.materiaal) KpZetTekst(g_Model.g_pMaterialen->At<Materiaal>(0)->Description, g.materiaal);
        std::ostringstream fout;
        ASSERT_EQ(StaalToetsing_Voorbereiden(g_Model, fout), 0) << fout.str();
        StaalToetsRun run(g_Model, nullptr);
        const StaalToetsUitslag u = StaalToetsing_Combinaties(nullptr, run, g_Model);
        EXPECT_FALSE(u.gelukt) << g.naam;
        for (const char* t : g.tekst) EXPECT_NE(u.melding.find(t), std::string::npos) << g.naam << ": " << u.melding;
        EXPECT_EQ(run.AantalElementToetsen(), 0) << g.naam;
        EXPECT_TRUE(run.Uitslagen().empty()) << g.naam;
    }
}

// Sections the member check does not verify are "not checked" with the kind of section as the reason; their
// deflection is still checked.
TEST_F(StaalOordeelRun, SectionsTheMemberCheckDoesNotVerifyAreNotCheckedAndSayWhy) {
    const std::pair<const char*, const char*> gevallen[] = {
        {"2xIPE200", "samengesteld profiel"}, {"RAAT-IPE600", "raatligger"}, {"D20-400", "Deltabeam"},
        {"IFB 200-400*15+HEA300", "geïntegreerde ligger"},
    };
    for (const auto& [profiel, soort] : gevallen) {
        ASSERT_TRUE(LaadProjectXml(KP_STAAL_SAMPLE, nullptr));
        ZetProfielNaam(0, profiel);
        std::ostringstream fout;
        ASSERT_EQ(StaalToetsing_Voorbereiden(g_Model, fout), 0) << fout.str();
        StaalToetsRun run(g_Model, nullptr);
        ASSERT_TRUE(StaalToetsing_Combinaties(nullptr, run, g_Model).gelukt) << profiel;
        ASSERT_EQ(run.Uitslagen().size(), 1u);
        const StaalElementUitslag& u = run.Uitslagen()[0];
        EXPECT_EQ(u.oordeel, StaalOordeel::NietGetoetst) << profiel;
        ASSERT_FALSE(u.redenen.empty()) << profiel;
        EXPECT_EQ(u.redenen[0].code, kpstl::MLD_NIET_GETOETST) << profiel;
        EXPECT_NE(u.redenen[0].tekst.find(std::string("(") + soort + ")"), std::string::npos) << u.redenen[0].tekst;
        EXPECT_FALSE(u.sterkte.has_value()) << profiel;
        EXPECT_TRUE(u.categorieen[kUcEindDoorbuiging].has_value()) << profiel;
        EXPECT_FALSE(u.categorieen[kUcDoorsnede].has_value()) << profiel;
    }
}

// Two projects checked in one process give what each gives alone, whatever the order and while the first run's
// results are still held: the runs keep nothing in the library or the process (the second project is checked under
// the recommended values, the first under the Dutch annex, and fails).
TEST_F(StaalOordeelRun, TwoProjectsInOneProcessGiveWhatEachGivesAlone) {
    auto laadB = [&] {
        Laad(kTweeLiggers, [] {
            g_Model.g_AlgGeg.Standard = 4;
            for (int k = 0; k < g_Model.g_pCombinaties->count; ++k)
                for (CombinatieTerm& t : g_Model.g_pCombinaties->At<LoadCombination>(k)->Sets) t.Factor *= 4;
        });
    };
    Laad(KP_STAAL_SAMPLE);
    const std::string alleenA = Toets();
    laadB();
    const std::string alleenB = Toets();
    ASSERT_NE(alleenA, alleenB);
    EXPECT_NE(alleenB.find("norm 4 "), std::string::npos);
    EXPECT_NE(alleenB.find("verdict 1 fails"), std::string::npos) << alleenB;
    EXPECT_NE(alleenA.find("verdict 1 ok"), std::string::npos) << alleenA;
    // A, then B while A's run is held, rendered after both
    Laad(KP_STAAL_SAMPLE);
    StaalToetsRun a(g_Model, nullptr);
    const StaalToetsUitslag ua = StaalToetsing_Combinaties(nullptr, a, g_Model);
    laadB();
    StaalToetsRun b(g_Model, nullptr);
    const StaalToetsUitslag ub = StaalToetsing_Combinaties(nullptr, b, g_Model);
    EXPECT_EQ(Uitvoer(a, ua), alleenA);
    EXPECT_EQ(Uitvoer(b, ub), alleenB);
    // the other order
    EXPECT_EQ(Toets(), alleenB);
    Laad(KP_STAAL_SAMPLE);
    EXPECT_EQ(Toets(), alleenA);
}

}  // namespace
