// Steel elements of the beams: derivation from the analysis fields, the bars of an element, matching new
// elements to old ones, names and the lookups along a beam.
#include <gtest/gtest.h>

#include "StaalVelden.h"
#include "kplib_msgbox.h"
#include "staal_test_steun.h"

using namespace staaltest;

namespace {

// One beam of 12 m whose supports make fields of 4, 4 and 4 m and a second beam of 6 m in one field.
TEST(StaalVelden, EveryAnalysisFieldIsOneElementNamedByItsBars) {
    Project p;
    p.Balk(0, 12, 0, {0, 4, 8, 12});
    p.Balk(0, 6, 5, {0, 6});
    StaalContext c = p.Omzetten();
    ASSERT_TRUE(Staalvelden_Afleiden(c, true));
    const std::vector<StaalElement> v = p.Velden();
    ASSERT_EQ(v.size(), 4u);
    const int balk[] = {1, 1, 1, 2};
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(v[i].Balk, balk[i]) << i;
        EXPECT_EQ(v[i].Nummer, static_cast<int>(i) + 1) << i;
        EXPECT_EQ(v[i].Volgorde, static_cast<int>(i)) << i;
        EXPECT_EQ(StaalTekst(v[i].Naam), StaalVeld_NaamVan(c, v[i])) << i;
    }
    EXPECT_NEAR(v[0].Lengte, 4.0, 1e-5);
    EXPECT_NEAR(v[3].Lengte, 6.0, 1e-5);
    EXPECT_EQ(v[1].BeginKnoop, v[0].EindKnoop);  // consecutive along the beam
    int eerste = -1;
    EXPECT_EQ(ZoekStaalVeldenVanBalk(v, 0, &eerste), 3);
    EXPECT_EQ(eerste, 0);
    EXPECT_EQ(ZoekStaalVeldenVanBalk(v, 1, &eerste), 1);
    EXPECT_EQ(eerste, 3);
    EXPECT_EQ(ZoekStaalVeldenVanBalk(v, 7, &eerste), 0);  // a beam without elements
    EXPECT_NEAR(Staalveld_AfstandLangsBalk(v, 0, 2, 0), 8.0, 1e-5);
    EXPECT_NEAR(Staalveld_AfstandLangsBalk(v, 0, 2, 1), 12.0, 1e-5);
    EXPECT_EQ(Staalveld_AfstandLangsBalk(v, 0, -1, 1), 0.0);
}

TEST(StaalVelden, NamesOfOneBarAndOfSeveral) {
    EXPECT_EQ(StaalVeld_Naam(5, 5), "5");
    EXPECT_EQ(StaalVeld_Naam(5, 7), "5-7");
}

// Re-assignment after a conversion: an element of 6.0 m that is not the last of its beam takes bars while the
// sum plus half the next bar stays within its length; the last element takes the rest.
TEST(StaalVelden, BarsReassignedByTheHalfBarRule) {
    struct Geval {
        const char* naam;
        std::vector<double> steunen;
        int eersteStaven, tweedeStaven;
        double eersteLengte;
    };
    const Geval gevallen[] = {
        {"bars of 2.0 m", {0, 2, 4, 6, 8, 10}, 3, 2, 6.0},
        {"a bar of 2.1 m after 5.0 m", {0, 2.5, 5.0, 7.1, 9.0}, 2, 2, 5.0},
    };
    for (const Geval& g : gevallen) {
        Project p;
        p.Balk(0, g.steunen.back(), 0, g.steunen);
        StaalContext c = p.Omzetten();
        // the layout of an earlier conversion: two elements over the beam's bars
        const int n = static_cast<int>(g.steunen.size()) - 1;
        std::vector<StaalElement> lijst = {Element(1, 6.0, 0, 1), Element(1, 1.0, 1, n - 1)};
        Staalvelden_Schrijf(c, lijst);
        Staalvelden_WijsStavenToe(c, Staalvelden_MaakBalkIndex(c));
        const std::vector<StaalElement> v = p.Velden();
        ASSERT_EQ(v.size(), 2u) << g.naam;
        EXPECT_EQ(v[0].AantalStaven, g.eersteStaven) << g.naam;
        EXPECT_NEAR(v[0].Lengte, g.eersteLengte, 1e-5) << g.naam;
        EXPECT_EQ(v[1].AantalStaven, g.tweedeStaven) << g.naam;
        EXPECT_EQ(v[1].EersteStaaf, v[0].EersteStaaf + v[0].AantalStaven) << g.naam;
        EXPECT_NEAR(v[0].Lengte + v[1].Lengte, g.steunen.back(), 1e-5) << g.naam;
    }
}

// The elements for which a beam's bars run out are removed.
TEST(StaalVelden, SurplusElementsOfABeamAreRemoved) {
    Project p;
    p.Balk(0, 4, 0, {0, 2, 4});
    p.Balk(0, 3, 3, {0, 3});
    StaalContext c = p.Omzetten();
    // beam 1 had three elements before it lost a bar
    Staalvelden_Schrijf(c, {Element(1, 2.0, 0, 1), Element(1, 2.0, 1, 1), Element(1, 2.0, 1, 1), Element(2, 3.0, 2, 1)});
    Staalvelden_WijsStavenToe(c, Staalvelden_MaakBalkIndex(c));
    const std::vector<StaalElement> v = p.Velden();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[2].Balk, 2);
    EXPECT_EQ(v[2].Nummer, 3);
}

// A new element matches the old element its one-third point lies in (same beam), else -1.
TEST(StaalVelden, NewElementsMatchTheOldElementOfTheirThirdPoint) {
    const std::vector<StaalElement> oud = {Element(1, 4.0), Element(1, 4.0), Element(2, 5.0)};
    std::vector<StaalElement> o = oud;
    for (std::size_t i = 0; i < o.size(); ++i) o[i].Volgorde = static_cast<int16_t>(i);
    struct Geval {
        std::vector<StaalElement> nieuw;
        int i, verwacht;
    };
    const Geval gevallen[] = {
        {{Element(1, 3.0), Element(1, 5.0)}, 0, 0},   // x = 1.0 in the first old element
        {{Element(1, 3.0), Element(1, 5.0)}, 1, 1},   // x = 3 + 5/3 = 4.67 in the second
        {{Element(1, 8.0), Element(1, 3.0)}, 1, -1},  // x = 9 past the old beam (8 m)
        {{Element(2, 6.0)}, 0, 2},                    // the old element of beam 2
        {{Element(3, 1.0)}, 0, -1},                   // a beam the old list does not have
    };
    for (const Geval& g : gevallen) EXPECT_EQ(Staalveld_ZoekOud(g.i, g.nieuw, o), g.verwacht) << g.i;
    EXPECT_EQ(Staalveld_ZoekOud(0, {Element(1, 3.0)}, {}), -1);
}

// The layout-keeping derivation rebuilds a field from the old elements that cover it; a beam that grew gets
// the rest of its field as one more element.
TEST(StaalVelden, LayoutKeepingDerivation) {
    Project p;
    p.Balk(0, 8, 0, {0, 2, 4, 6, 8});
    StaalContext c = p.Omzetten();
    ASSERT_TRUE(Staalvelden_Afleiden(c, true));
    ASSERT_EQ(p.Velden().size(), 4u);
    // the engineer joined the four fields into two elements
    Staalvelden_Schrijf(c, {Element(1, 4.0), Element(1, 4.0)});
    Staalvelden_WijsStavenToe(c, Staalvelden_MaakBalkIndex(c));
    ASSERT_TRUE(Staalvelden_Afleiden(c, false));
    std::vector<StaalElement> v = p.Velden();
    ASSERT_EQ(v.size(), 4u);  // every field keeps its own element, the old layout inside each field
    // a beam of one 12 m field over three bars (two crossing beams make its nodes at 4 and 8 m) that was 8 m
    // long: the old elements cover 8 m, the rest of the field becomes one element
    Project q;
    q.Balk(0, 12, 0, {0, 12});
    q.r->Balk(4, -1, 4, 1);
    q.r->Balk(8, -1, 8, 1);
    for (int b : {1, 2}) q.r->Steunpunt(b, 0), q.r->Steunpunt(b, 2);
    StaalContext d = q.Omzetten();
    Staalvelden_Schrijf(d, {Element(1, 4.0, 0, 1), Element(1, 4.0, 1, 1), Element(2, 2.0, 3, 1), Element(3, 2.0, 4, 1)});
    ASSERT_TRUE(Staalvelden_Afleiden(d, false));
    v = q.Velden();
    ASSERT_EQ(v.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(v[static_cast<std::size_t>(i)].Balk, 1) << i;
        EXPECT_NEAR(v[static_cast<std::size_t>(i)].Lengte, 4.0, 1e-5) << i;
    }
}

// The consistency test and the beam index: a list beyond the analysis bars is emptied after message 1407.
TEST(StaalVelden, ConsistencyWithTheAnalysisModel) {
    Project p;
    p.Balk(0, 4, 0, {0, 2, 4});
    StaalContext c = p.Omzetten();
    Staalvelden_Schrijf(c, {Element(1, 2.0, 0, 1), Element(1, 2.0, 5, 1)});
    EXPECT_EQ(Staalvelden_Controleer(c), 0);  // the last element starts beyond the bars
    Staalvelden_Schrijf(c, {Element(1, 2.0, 0, 1), Element(1, 2.0, 1, 1), Element(1, 1.0, 9, 1)});
    EXPECT_EQ(Staalvelden_Controleer(c), 0);
    Staalvelden_Schrijf(c, {Element(2, 2.0, 0, 1), Element(1, 2.0, 1, 1)});
    EXPECT_EQ(Staalvelden_Controleer(c), 1);  // cut at the element out of beam order
    EXPECT_EQ(p.Velden().size(), 1u);
    kplib::ClearMessageBoxLog();
    Staalvelden_Schrijf(c, {Element(1, 2.0, 0, 1), Element(1, 2.0, 7, 1)});
    const std::vector<StaalBalkIndex> ix = Staalvelden_MaakBalkIndex(c);
    EXPECT_TRUE(p.Velden().empty());
    ASSERT_FALSE(kplib::MessageBoxLog().empty());
    EXPECT_NE(kplib::MessageBoxLog().back().request.text.find("corrupt"), std::string::npos);
    EXPECT_TRUE(Balkindex_HeeftLegeBalk(ix));
}

// The profile at a position along a beam: the first sector whose running sum reaches it, else the beam's own.
TEST(StaalVelden, ProfileAtAPositionAlongABeam) {
    Project p;
    const int b = p.Balk(0, 10, 0, {0, 10});
    Sector s{};
    s.Length = 4.0f, s.SectionStartID = 3;
    KpTabelVoegToe(GetBalk(p.m, b)->sectoren, &s);
    s.Length = 2.0f, s.SectionStartID = 2;
    KpTabelVoegToe(GetBalk(p.m, b)->sectoren, &s);
    EXPECT_EQ(StaalBalk_ProfielOpPositie(p.m, b, 1.0), 2);
    EXPECT_EQ(StaalBalk_ProfielOpPositie(p.m, b, 4.0), 2);
    EXPECT_EQ(StaalBalk_ProfielOpPositie(p.m, b, 5.0), 1);
    EXPECT_EQ(StaalBalk_ProfielOpPositie(p.m, b, 8.0), 0);  // past the sectors: the beam's own profile
}

}  // namespace
