// Equality of bar groups and the points of a moment line.
#include <gtest/gtest.h>

#include <cmath>

#include "ruzer1_continuiteit.h"

using namespace ruzer1;

TEST(Continuiteit, WapItemsGelijk) {
    LangsWapItem a;
    a.diameter = 20, a.start = 100, a.eind = 5000, a.niveau = -552, a.veldStart = 500, a.veldEind = 4600;
    a.verankeringStart = 400, a.verankeringEind = 400;
    double LangsWapItem::*velden[] = {&LangsWapItem::diameter,  &LangsWapItem::start,
                                      &LangsWapItem::eind,      &LangsWapItem::niveau,
                                      &LangsWapItem::veldStart, &LangsWapItem::veldEind,
                                      &LangsWapItem::verankeringStart, &LangsWapItem::verankeringEind};
    LangsWapItem b = a;
    for (double LangsWapItem::*v : velden) b.*v += 0.04;
    EXPECT_TRUE(WapItemsGelijk(a, b));  // every value 0.04 apart
    for (double LangsWapItem::*v : velden) {
        LangsWapItem c = a;
        c.*v += 0.0501;  // 0.05 itself may come out a hair below 0.05 as a difference of doubles
        EXPECT_FALSE(WapItemsGelijk(a, c));
        c.*v = NAN;
        EXPECT_FALSE(WapItemsGelijk(a, c));
    }
    // a further bar set makes a group unequal even to its own copy; the number of bars does not count
    LangsWapItem d = a;
    d.aantal = 7;
    EXPECT_TRUE(WapItemsGelijk(a, d));
    d.extraSet = 1;
    EXPECT_FALSE(WapItemsGelijk(d, d));
}

TEST(Continuiteit, MomentLijnPunten) {
    std::vector<MomentLijnPunt> lijn;
    EXPECT_TRUE(VwapMomentLijnVoegPuntToe(lijn, 1.0, 10, 11));
    // 1.5 mm on: one point, a jump from the first left value to the second right value
    EXPECT_TRUE(VwapMomentLijnVoegPuntToe(lijn, 1.0015, 12, 13));
    ASSERT_EQ(lijn.size(), 1u);
    EXPECT_EQ(lijn[0].x, 1.0);
    EXPECT_EQ(lijn[0].links, 10);
    EXPECT_EQ(lijn[0].rechts, 13);
    // 3 mm on: a point of its own
    EXPECT_TRUE(VwapMomentLijnVoegPuntToe(lijn, 1.0045, 14, 15));
    ASSERT_EQ(lijn.size(), 2u);
    EXPECT_EQ(lijn[1].links, 14);
    // a full line takes no more points but still merges into its last one
    lijn.resize(kMomentLijnMaxPunten);
    lijn.back() = {100.0, 1, 1};
    EXPECT_FALSE(VwapMomentLijnVoegPuntToe(lijn, 101.0, 2, 2));
    EXPECT_EQ(lijn.size(), kMomentLijnMaxPunten);
    EXPECT_TRUE(VwapMomentLijnVoegPuntToe(lijn, 100.001, 3, 3));
    EXPECT_EQ(lijn.back().rechts, 3);
}

// ---- the continuity pass over a beam of 14 m, one stretch 300 x 600 (cover 30, stirrup 8, bars 20)

#include "ruzer1_balkdata.h"

#include <algorithm>
#include <array>

namespace {

BetonBalkData Balk14() {
    BetonBalkData d;
    d.lengte = 14000;
    WalgStrook s;
    s.xVan = 0, s.xTot = 14000;
    s.isBeton = 1;
    s.hoogte = 600, s.breedte = 300;
    s.gegevens.dekking = {30, 30};
    s.gegevens.staafMaat = {20, 20};
    s.gegevens.beugelDiameter = 8;
    d.stroken.push_back(std::move(s));
    return d;
}

// A group of layer `laag` serving [a, b], its bars anchored `l` beyond both ends.
LangsWapItem Groep(int laag, double diameter, double a, double b, double l = 0.0, double aantal = 2) {
    LangsWapItem g;
    g.laag = laag;
    g.zijde = static_cast<int16_t>(laag % 2);
    g.diameter = diameter;
    g.aantal = aantal;
    g.veldStart = a, g.veldEind = b;
    g.start = a - l, g.eind = b + l;
    g.verankeringStart = g.verankeringEind = l;
    return g;
}

}  // namespace

TEST(Continuiteit, SlotKeuze) {
    // slot 0 free or the same diameter, then slot 1, a third and fourth diameter share slot 2 (the last wins)
    WapSlotTabellen t;
    struct Geval {
        double diameter;
        int slot;
        double slot2;
    };
    for (const Geval& g : {Geval{20, 0, 0}, Geval{20.005, 0, 0}, Geval{16, 1, 0}, Geval{12, 2, 12}, Geval{10, 2, 10},
                           Geval{16, 1, 10}, Geval{20, 0, 10}}) {
        EXPECT_EQ(WapKiesSlot(t, 1, g.diameter), g.slot) << g.diameter;
        EXPECT_EQ(t.diameter[1][2], g.slot2) << g.diameter;
    }
    EXPECT_EQ(t.diameter[0][0], 0.0);  // another layer keeps its own slots
}

TEST(Continuiteit, GatenSluitenEnVullen) {
    // a top group over [5000, 9000] anchored 400 beyond both ends, then a second group of the same bars that
    // starts `gat` mm beyond the first's bars (at 9400 + gat); the rest of the layer is empty
    struct Geval {
        double gat;
        double tweedeStart;  // its stretch start after the pass
        int vullingen;       // filled stretches between (besides those before 4600 and after the second group)
    };
    for (const Geval& g : {Geval{1.0, 9401.0, 0}, Geval{50.0, 9400.0, 0}, Geval{100.0, 9400.0, 0},
                           Geval{100.1, 9500.1, 1}, Geval{300.0, 9700.0, 1}}) {
        BetonBalkData d = Balk14();
        std::vector<LangsWapItem> lijst = {Groep(1, 20, 5000, 9000, 400), Groep(1, 20, 9400 + g.gat, 12000, 0)};
        WapVerbindStaven(d, lijst, 1, 0);
        // the first group reaches its bars' end (no partner starts before 9400), the second is moved back onto it
        // when the gap is at most 100 mm; a stretch of more than 100 mm without bars gets 2 bars of 20
        int tussen = 0;
        const LangsWapItem* tweede = nullptr;
        for (const LangsWapItem& s : lijst) {
            if (s.vulling && s.veldStart > 5000 && s.veldEind < 12000) ++tussen;
            if (!s.vulling && s.veldEind == 12000) tweede = &s;
        }
        ASSERT_NE(tweede, nullptr) << g.gat;
        EXPECT_NEAR(tweede->veldStart, g.tweedeStart, 1e-9) << g.gat;
        EXPECT_EQ(tussen, g.vullingen) << g.gat;
        EXPECT_EQ(lijst.front().vulling, 1) << g.gat;  // 0 .. 5000 had no bars
        EXPECT_EQ(lijst.front().veldStart, 0.0);
        EXPECT_EQ(lijst.front().veldEind, 5000.0);
        EXPECT_EQ(lijst.front().aantal, 2.0);
        EXPECT_EQ(lijst.front().diameter, 20.0);
        EXPECT_EQ(lijst.back().vulling, 1) << g.gat;  // 12000 .. 14000
        EXPECT_EQ(lijst.back().veldEind, 14000.0);
    }
}

TEST(Continuiteit, ReikwijdteEnOverlap) {
    struct Geval {
        double tweedeStart;  // stretch start of the second group of the same bars
        double eersteEind;   // the first group's stretch end after the pass
    };
    // the first group serves [5000, 9000], its bars end at 9400: a group starting before 9400 is its lap partner
    // (the first reaches up to the partner's start), one starting later is not (the first reaches its bars' end)
    for (const Geval& g : {Geval{9300, 9300}, Geval{8800, 9000}, Geval{9400, 9400}, Geval{9450, 9400}}) {
        BetonBalkData d = Balk14();
        std::vector<LangsWapItem> lijst = {Groep(0, 20, 5000, 9000, 400), Groep(0, 20, g.tweedeStart, 12000, 400)};
        WapVerbindStaven(d, lijst, 0, 0);
        const LangsWapItem* eerste = nullptr;
        for (const LangsWapItem& s : lijst)
            if (!s.vulling && s.start == 4600) eerste = &s;
        ASSERT_NE(eerste, nullptr) << g.tweedeStart;
        EXPECT_NEAR(eerste->veldEind, g.eersteEind, 1e-9) << g.tweedeStart;
        EXPECT_EQ(eerste->eind, 9400.0) << g.tweedeStart;  // its bars stay as long
    }
    // a group within the reach of the slot is left as it is; another diameter has its own slot; the groups of the
    // list before the first index are not touched
    BetonBalkData d = Balk14();
    std::vector<LangsWapItem> lijst = {Groep(1, 20, 0, 14000), Groep(0, 20, 0, 14000, 0), Groep(0, 20, 6000, 8000, 300),
                                       Groep(0, 16, 6500, 7000, 200)};
    const std::vector<LangsWapItem> voor = lijst;
    WapVerbindStaven(d, lijst, 0, 1);
    ASSERT_EQ(lijst.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(WapItemsGelijk(lijst[i], voor[i])) << i;
    // the 16 mm bars reach their own end: 7200
    EXPECT_EQ(lijst[3].veldEind, 7200.0);
    EXPECT_EQ(lijst[3].eind, 7200.0);
}

TEST(Continuiteit, LegeLaagVanDeZijde) {
    // a side without any group: its first layer gets 2 bars over the whole beam, its second layer nothing; the
    // other side is not filled in this pass
    BetonBalkData d = Balk14();
    std::vector<LangsWapItem> lijst;
    WapVerbindStaven(d, lijst, 1, 0);
    ASSERT_EQ(lijst.size(), 1u);
    EXPECT_EQ(lijst[0].laag, 1);
    EXPECT_EQ(lijst[0].veldStart, 0.0);
    EXPECT_EQ(lijst[0].veldEind, 14000.0);
    EXPECT_EQ(lijst[0].aantal, 2.0);
    EXPECT_EQ(lijst[0].vulling, 1);
    EXPECT_NEAR(lijst[0].niveau, -(30 + 8 + 10), 1e-9);
    // a floor element has no bars to hold stirrups: nothing is filled
    d.elementSoort = ELEMENT_VLOER;
    lijst.clear();
    WapVerbindStaven(d, lijst, 1, 0);
    EXPECT_TRUE(lijst.empty());
}

TEST(Continuiteit, EenSymmetrischeBalkKrijgtSymmetrischeStaven) {
    // Groups of the top layer of a 14 m beam, each anchored beyond both ends; the bars filling the layer lap the
    // anchorage of the bars before them as they lap that of the bars after them: the fillers of a layout that is
    // symmetric about 7000 are symmetric too (the filler after a group started at its bars' end before).
    struct Geval {
        std::vector<std::array<double, 3>> groepen;  // stretch start, end, anchorage
        std::vector<std::array<double, 2>> vulling;  // the fillers' stretches
    };
    const Geval gevallen[] = {
        {{{5000, 9000, 400}}, {{0, 5000}, {9000, 14000}}},
        {{{1000, 5000, 300}, {9000, 13000, 300}}, {{0, 1000}, {5000, 9000}, {13000, 14000}}},
    };
    for (const Geval& g : gevallen) {
        BetonBalkData d = Balk14();
        std::vector<LangsWapItem> lijst;
        for (const auto& x : g.groepen) lijst.push_back(Groep(1, 20, x[0], x[1], x[2]));
        WapVerbindStaven(d, lijst, 1, 0);
        std::vector<std::array<double, 2>> vulling;
        for (const LangsWapItem& s : lijst)
            if (s.vulling) vulling.push_back({s.veldStart, s.veldEind});
        std::sort(vulling.begin(), vulling.end());
        EXPECT_EQ(vulling, g.vulling) << g.groepen.size();
    }
}
