// The element layout table: typed bar ranges reshape the elements of a beam (neighbours give up bars or go, the
// element is split where the range begins or ends inside it), refused entries say why and change nothing, and the
// element data follow the new layout when the steel data are initialised.
#include <gtest/gtest.h>

#include "StaalHerinit.h"
#include "StaalInit.h"
#include "StaalVeldIndeling.h"
#include "kplib_msgbox.h"
#include "staal_test_steun.h"

using namespace staaltest;

namespace {

// Beam 1 of 8 m with supports every 2 m (bars 1 to 4, one element each) and beam 2 of 6 m (bar 5).
struct Indeling : ::testing::Test {
    Project p;
    StaalContext c{p.m};
    void SetUp() override {
        p.Balk(0, 8, 0, {0, 2, 4, 6, 8});
        p.Balk(0, 6, 5, {0, 6});
        c.rek = p.Omzetten().rek;
        ASSERT_TRUE(Staalvelden_Afleiden(c, true));
        ASSERT_EQ(p.Velden().size(), 5u);
        kplib::ClearMessageBoxLog();
    }
    std::vector<std::string> Rij(int balk) {
        std::vector<std::string> r = Toets_VeldTabelRij(c, p.Velden(), balk);
        while (!r.empty() && r.back().empty()) r.pop_back();
        return r;
    }
    std::string LaatsteMelding() {
        return kplib::MessageBoxLog().empty() ? std::string() : kplib::MessageBoxLog().back().request.text;
    }
};

TEST_F(Indeling, TypedRangesReshapeTheElementsOfTheBeam) {
    struct Geval {
        const char* naam;
        std::vector<std::pair<int, const char*>> voor;  // entries that make the starting layout
        int kolom;
        const char* tekst;
        int uitkomst;
        std::vector<std::string> rij;
    };
    const Geval gevallen[] = {
        {"two bars joined", {}, 1, "1-2", 1, {"1", "1-2", "3", "4"}},
        {"a range typed backwards", {{1, "1-2"}}, 2, "4-3", 2, {"1", "1-2", "3-4"}},
        {"the next element gives its bar and goes", {}, 2, "2-3", 2, {"1", "1", "2-3", "4"}},
        {"a bar inside an element splits it twice", {{1, "1-4"}}, 1, "2", 2, {"1", "1", "2", "3-4"}},
        // the range is the next element already: nothing moves, its number comes back
        {"a range that touches the element", {}, 1, "2", 2, {"1", "1", "2", "3", "4"}},
        {"the element before gives up a bar", {{1, "1-2"}}, 2, "2-3", 2, {"1", "1", "2-3", "4"}},
    };
    for (const Geval& g : gevallen) {
        ASSERT_TRUE(Staalvelden_Afleiden(c, true));
        for (const auto& [k, t] : g.voor) ASSERT_GT(Toets_VeldBereikInvoer(c, t, 0, k), 0) << g.naam;
        kplib::ClearMessageBoxLog();
        EXPECT_EQ(Toets_VeldBereikInvoer(c, g.tekst, 0, g.kolom), g.uitkomst) << g.naam;
        EXPECT_EQ(Rij(0), g.rij) << g.naam;
        EXPECT_TRUE(kplib::MessageBoxLog().empty()) << g.naam << ": " << LaatsteMelding();
        // the other beam is untouched, the elements are numbered 1, 2, ... and their lengths are their bars'
        EXPECT_EQ(Rij(1), (std::vector<std::string>{"2", "5"})) << g.naam;
        const std::vector<StaalElement> v = p.Velden();
        double som = 0;
        for (std::size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(v[i].Nummer, static_cast<int>(i) + 1) << g.naam;
            if (v[i].Balk != 1) continue;
            EXPECT_NEAR(v[i].Lengte, 2.0 * v[i].AantalStaven, 1e-5) << g.naam;
            som += v[i].Lengte;
        }
        EXPECT_NEAR(som, 8.0, 1e-5) << g.naam;
        EXPECT_NE(static_cast<uint16_t>(p.m.g_AlgGeg.Status[3]) & kVlagIndeling, 0) << g.naam;
    }
}

TEST_F(Indeling, RefusedEntriesSayWhyAndChangeNothing) {
    struct Geval {
        const char* tekst;
        int kolom;
        const char* melding;  // empty: refused without a message
    };
    const Geval gevallen[] = {
        {"5", 1, "Staaf:5 ligt niet in deze balk!"},
        {"1-9", 1, "Staaf:9 bestaat niet!"},
        {"0", 1, "Staaf:0 bestaat niet!"},
        {"-", 1, "Dit is geen correcte selectie"},
        {"", 1, "Dit is geen correcte selectie"},
        {"1;2", 1, ""},
        {"4", 1, "Deze selectie (4-4) overlapt niet met de vorige (1-1)!"},
        {"2", 7, ""},  // beam 1 has four elements
    };
    const std::vector<std::string> voor = Rij(0);
    for (const Geval& g : gevallen) {
        kplib::ClearMessageBoxLog();
        EXPECT_EQ(Toets_VeldBereikInvoer(c, g.tekst, 0, g.kolom), -1) << g.tekst;
        EXPECT_EQ(Rij(0), voor) << g.tekst;
        if (*g.melding)
            EXPECT_NE(LaatsteMelding().find(g.melding), std::string::npos) << g.tekst << ": " << LaatsteMelding();
        else
            EXPECT_TRUE(kplib::MessageBoxLog().empty()) << g.tekst;
    }
    EXPECT_EQ(static_cast<uint16_t>(p.m.g_AlgGeg.Status[3]) & kVlagIndeling, 0);
}

// Border moves: an element left without bars goes and the rest are numbered anew; a move that would take more
// bars than an element has is refused with "aantal<=0".
TEST_F(Indeling, BorderMovesAndSplits) {
    std::vector<StaalElement> v = p.Velden();
    ASSERT_TRUE(Toets_VerschuifVeldGrens(c, v, 0, 0, 1));  // element 1 gives its only bar to element 2
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].AantalStaven, 2);
    EXPECT_EQ(v[0].Nummer, 1);
    EXPECT_EQ(v[3].Nummer, 4);
    EXPECT_FALSE(Toets_VerschuifVeldGrens(c, v, 1, 2, 0));  // element 2 has one bar
    EXPECT_NE(LaatsteMelding().find("aantal<=0"), std::string::npos);
    EXPECT_EQ(v.size(), 4u);
    Toets_SplitsVeld(c, v, 0, 1);
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(StaalTekst(v[0].Naam), "1");
    EXPECT_EQ(StaalTekst(v[1].Naam), "2");
    EXPECT_EQ(v[1].Volgorde, v[0].Volgorde);  // both parts came from one element
    Toets_SplitsVeld(c, v, 0, 1);             // n not below the count: nothing
    EXPECT_EQ(v.size(), 5u);
    // the table's cells and back
    int balk = -1, kolom = -1;
    ASSERT_TRUE(Toets_CelVanVeld(v, 4, &balk, &kolom));
    EXPECT_EQ(balk, 1);
    EXPECT_EQ(kolom, 1);
    EXPECT_EQ(Toets_VeldVanCel(v, 0, 3), 2);
    EXPECT_EQ(Toets_VeldVanCel(v, 0, 5), -1);
    EXPECT_EQ(Toets_ZichtbareVeldKolommen(v), kMinVeldKolommen);
    // coverage: a list that lacks the bars of beam 2 gets them from the source list
    std::vector<StaalElement> doel(v.begin(), v.begin() + 4);
    EXPECT_TRUE(Toets_HeeftVrijeStaven(c, doel));
    Toets_VulOntbrekendeVelden(c, v, doel);
    EXPECT_FALSE(Toets_HeeftVrijeStaven(c, doel));
    ASSERT_EQ(doel.size(), 5u);
    EXPECT_EQ(doel[4].Balk, 2);
    EXPECT_EQ(Toets_BouwStaafVolgorde(doel), (std::vector<int>{0, 1, 2, 3, 4}));
}

// After a layout change the element data follow the elements they came from: two parts of a split element both
// carry its load application point, the elements behind keep theirs.
TEST_F(Indeling, ElementDataFollowTheNewLayout) {
    ASSERT_EQ(StaalGeg_Herinitialiseer(c, 1), 1);
    const ToetsGegevens t = Toets_GetGegevens(p.m, kStaalSoort);
    ASSERT_EQ(t.kip->size(), 5u);
    const float punt[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.9f};
    for (std::size_t i = 0; i < 5; ++i) {
        KipGeg k = StaalLees<KipGeg>((*t.kip)[i]);
        k.LoadApplicationPoint = punt[i];
        StaalSchrijf((*t.kip)[i], k);
    }
    // join bars 1 and 2, then cut the joined element again behind bar 1 and join bars 3 and 4
    ASSERT_EQ(Toets_VeldBereikInvoer(c, "1-2", 0, 1), 1);
    ASSERT_EQ(StaalGeg_Herinitialiseer(c, 1), 1);
    ASSERT_EQ(t.kip->size(), 4u);
    EXPECT_FLOAT_EQ(StaalLees<KipGeg>((*t.kip)[0]).LoadApplicationPoint, 0.1f);
    EXPECT_FLOAT_EQ(StaalLees<KipGeg>((*t.kip)[1]).LoadApplicationPoint, 0.3f);
    EXPECT_FLOAT_EQ(StaalLees<KipGeg>((*t.kip)[3]).LoadApplicationPoint, 0.9f);
    ASSERT_EQ(Toets_VeldBereikInvoer(c, "1", 0, 1), 1);
    ASSERT_EQ(Toets_VeldBereikInvoer(c, "3-4", 0, 3), 3);
    ASSERT_EQ(StaalGeg_Herinitialiseer(c, 1), 1);
    ASSERT_EQ(p.Velden().size(), 4u);
    for (auto* l : {t.knik, t.kip, t.doorb}) EXPECT_EQ(l->size(), 4u);
    const float verwacht[] = {0.1f, 0.1f, 0.3f, 0.9f};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(StaalLees<KipGeg>((*t.kip)[i]).LoadApplicationPoint, verwacht[i]) << i;
    EXPECT_NEAR(StaalLees<KnikGeg>((*t.knik)[2]).VeldLengte, 4000.0, 0.5);
    // the same through the initialisation the steel input runs, which fills the lists anew after the carry-over
    ASSERT_EQ(Toets_VeldBereikInvoer(c, "1-2", 0, 1), 1);
    ASSERT_EQ(StaalGeg_InitialiseerMet(c), 1);
    EXPECT_EQ(p.m.g_AlgGeg.Status[3], 0);
    ASSERT_EQ(t.kip->size(), 3u);
    const float daarna[] = {0.1f, 0.3f, 0.9f};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(StaalLees<KipGeg>((*t.kip)[i]).LoadApplicationPoint, daarna[i]) << i;
}

TEST(IndelingIndex, CombinationTypeOfACombinedIndex) {
    Project p;
    p.Balk(0, 4, 0, {0, 4});
    BelGevTabelDescriptor();
    LoadCase g{};
    KpTabelVoegToe(p.m.g_pBelGevallen, &g);
    LoadCombination k{};
    k.Type = 3;
    KpTabelVoegToe(p.m.g_pCombinaties, &k);
    EXPECT_EQ(BelComTypeVanIndex(p.m, 0), 0);
    EXPECT_EQ(BelComTypeVanIndex(p.m, 1), 0);  // the load case
    EXPECT_EQ(BelComTypeVanIndex(p.m, 2), 3);
    EXPECT_EQ(BelComTypeVanIndex(p.m, 3), 0);
}

}  // namespace
