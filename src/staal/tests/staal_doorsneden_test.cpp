// The check sections of a steel element, its equivalent lateral-torsional load, its out-of-plane forces and
// the support forces at its ends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "StaalDoorsneden.h"
#include "kpstl_kip.h"

namespace {

// An element of two bars (2 m and 4 m) of 6 m.
KpstlIg TweeStaven() {
    KpstlIg ig;
    KpstlSg a, b;
    a.start = 0, a.lengte = 2000, a.staaf = 1;
    b.start = 2000, b.lengte = 4000, b.staaf = 2;
    ig.staven = {a, b};
    ig.lengte = 6000;
    return ig;
}

std::vector<float> Posities(const std::vector<KpstlDg>& d) {
    std::vector<float> p;
    for (const KpstlDg& s : d) p.push_back(s.positie);
    return p;
}

}  // namespace

TEST(StaalDoorsneden, TheStandardSectionsWithBothSidesOfTheBarJointAndTheirBars) {
    KpstlIg ig = TweeStaven();
    KpstlKr kr;
    kr.systeemLengte = {6000, 6000};
    std::vector<KpstlDg> d;
    StaalElement_StandaardDoorsneden(ig, kr, 0, d);
    EXPECT_EQ(Doorsneden_Opschonen(ig, 6000, d), 15);
    EXPECT_EQ(Posities(d), (std::vector<float>{0, 600, 1200, 1500, 1800, 1998, 2002, 2400, 3000, 3600, 4200, 4500,
                                               4800, 5400, 6000}));
    EXPECT_EQ(d[5].staaf, 1);  // 2 mm before the joint: the first bar
    EXPECT_EQ(d[6].staaf, 2);
    EXPECT_EQ(d[8].vlaggen, PUNT_MIDDEN | PUNT_TIENDE);  // mid-span is also the fifth tenth
    EXPECT_EQ(d.back().staaf, 2);
    ig.punten = d;
    StaalElement_ZetDoorsnedeBereik(ig);
    EXPECT_EQ(ig.staven[0].eersteDoorsnede, 1);
    EXPECT_EQ(ig.staven[0].laatsteDoorsnede, 6);
    EXPECT_EQ(ig.staven[1].eersteDoorsnede, 7);
    EXPECT_EQ(ig.staven[1].laatsteDoorsnede, 15);
}

TEST(StaalDoorsneden, ResultPointsSplitOnlyWhereTheResultJumpsAndCloseOnesMerge) {
    const struct {
        const char* wat;
        std::vector<double> punten;  // m
        int k;
        bool sprong;
        std::vector<float> posities;  // mm after cleaning
        int32_t vlagVanEerste;
    } gevallen[] = {
        {"a jump: before, at and after", {2.0}, 3, true, {1998, 2000, 2002}, PUNT_MOMENT},
        {"no jump: one section", {2.0}, 3, false, {2000}, PUNT_MOMENT},
        {"two per point: before and after", {2.0}, 2, true, {1998, 2002}, PUNT_MOMENT},
        // 1.0 mm from the standard section at 3000 merges into the later one with both flag sets
        {"next to a standard section", {3.001}, 1, false, {3001}, PUNT_MOMENT | PUNT_MIDDEN},
        // just beyond the end is the end; further beyond and before the start is dropped
        {"beyond the ends", {6.003, 6.010, -0.002}, 1, false, {6000}, PUNT_MOMENT | PUNT_EIND},
    };
    for (const auto& g : gevallen) {
        KpstlIg ig = TweeStaven();
        std::vector<KpstlDg> d;
        Doorsnede_Toevoegen(d, g.vlagVanEerste & PUNT_MIDDEN ? 3000 : 6000,
                            g.vlagVanEerste & PUNT_MIDDEN ? PUNT_MIDDEN : PUNT_EIND);
        const bool sprong = g.sprong;
        Doorsneden_VanResultaatPunten(g.punten, PUNT_MOMENT, g.k, [sprong](double) { return sprong; }, d);
        Doorsneden_Opschonen(ig, 6000, d);
        std::vector<KpstlDg> zonder;
        for (const KpstlDg& s : d)
            if (s.vlaggen & PUNT_MOMENT) zonder.push_back(s);
        EXPECT_EQ(Posities(zonder), g.posities) << g.wat;
        ASSERT_FALSE(zonder.empty()) << g.wat;
        EXPECT_EQ(zonder.front().vlaggen, g.vlagVanEerste) << g.wat;
    }
}

TEST(StaalDoorsneden, TheLateralSupportsOfAFlangeInPartsGiveSections) {
    KpstlIg ig = TweeStaven();
    KpstlKr kr;
    kr.systeemLengte = {6000, 6000};
    kr.kipTekstBoven = "3*2";
    int32_t code = -1, ok[2] = {0, 0}, status = 0;
    KPSTL_BepaalKipSteunAfst(&kr, kr.kipTekstBoven.c_str(), "", 6000, 0, 1, 0, &code, ok, &status);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(kr.kip[0].steunSoort[0], KIPSTEUN_SOORT_DELEN);
    std::vector<KpstlDg> d;
    StaalElement_StandaardDoorsneden(ig, kr, 0, d);
    Doorsneden_Opschonen(ig, 6000, d);
    std::vector<float> steunen;
    for (const KpstlDg& s : d)
        if (s.vlaggen & PUNT_KIPSTEUN_BOVEN) {
            steunen.push_back(s.positie);
            EXPECT_TRUE(s.vlaggen & PUNT_BOVEN_NIET_GESTEUND);
        }
    EXPECT_EQ(steunen, (std::vector<float>{0, 2000, 4000, 6000}));  // 2 mm from the joint's sections: kept apart
}

// The standard sections cleaned once and the element's own sections merged in give what cleaning them all
// together gives (positions, flags and bars, bit for bit), also when one element's record serves the next with
// other bars, another length or other lateral supports.
TEST(StaalDoorsneden, TheStandardSectionsCleanedOnceGiveWhatCleaningAllGives) {
    KpstlIg een;
    een.staven.resize(1);
    een.staven[0].start = 0, een.staven[0].lengte = 6000, een.staven[0].staaf = 1;
    const struct {
        const char* wat;
        KpstlIg ig;
        float L;
        const char* kip;  // the top flange's lateral supports ("": none)
        std::vector<std::pair<double, int32_t>> eigen;  // the element's own sections [mm] and flags
    } gevallen[] = {
        {"two bars", TweeStaven(), 6000, "", {{2000, PUNT_MOMENT}, {2001, PUNT_DWARSKRACHT}, {3000, PUNT_MOMENT}}},
        {"one bar", een, 6000, "", {{2000, PUNT_MOMENT}}},
        // at a standard position, 1 mm either side, at the joint's sections, at the ends and beyond them
        {"ties and neighbours", TweeStaven(), 6000, "",
         {{3000, PUNT_TORSIE}, {2999, PUNT_MOMENT}, {1998, PUNT_MOMENT}, {0, PUNT_MOMENT}, {-0.5, PUNT_TIENDE},
          {6000, PUNT_MOMENT}, {6003, PUNT_MOMENT}, {6010, PUNT_MOMENT}, {-2, PUNT_MOMENT}, {4500.7, PUNT_TORSIE}}},
        {"one bar, other length", een, 5000, "", {{2500, PUNT_MOMENT}, {4999, PUNT_DWARSKRACHT}}},
        {"supports in parts", TweeStaven(), 6000, "3*2", {{2000, PUNT_MOMENT}, {4001, PUNT_MOMENT}}},
        {"other parts", TweeStaven(), 6000, "2*1,5; 3", {{3000.5, PUNT_MOMENT}}},
        {"no own sections", TweeStaven(), 6000, "3*2", {}},
        {"a position that is no number", TweeStaven(), 6000, "", {{1000, PUNT_MOMENT}, {NAN, PUNT_MOMENT}}},
    };
    StaalVasteDoorsneden vast;  // one record for all cases, as an element's is for all its combinations
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        KpstlIg ig = g.ig;
        KpstlKr kr;
        kr.systeemLengte = {g.L, g.L};
        kr.kipTekstBoven = g.kip;
        if (*g.kip) {
            int32_t code = -1, ok[2] = {0, 0}, status = 0;
            KPSTL_BepaalKipSteunAfst(&kr, g.kip, "", g.L, 0, 1, 0, &code, ok, &status);
            ASSERT_EQ(code, 0);
        }
        std::vector<KpstlDg> alle, eigen;
        StaalElement_StandaardDoorsneden(ig, kr, 0, alle);
        for (const auto& [x, vlag] : g.eigen) Doorsnede_Toevoegen(alle, x, vlag), Doorsnede_Toevoegen(eigen, x, vlag);
        for (int keer = 0; keer < 2; ++keer) {
            StaalElement_VasteDoorsneden(ig, kr, 0, vast);
            std::vector<KpstlDg> d = eigen, verwacht = alle;
            KpstlIg a = ig, b = ig;
            const int n = Doorsneden_Opschonen(a, g.L, verwacht);
            ASSERT_EQ(Doorsneden_Opschonen(b, g.L, vast, d), n);
            for (int i = 0; i < n; ++i) {
                EXPECT_EQ(std::memcmp(&d[i].positie, &verwacht[i].positie, sizeof(float)), 0) << i;
                EXPECT_EQ(d[i].vlaggen, verwacht[i].vlaggen) << i;
                EXPECT_EQ(d[i].staaf, verwacht[i].staaf) << i;
            }
        }
    }
}

// A uniform load of 10 kN/m downward over 6 m: M(x) = -q x (L - x) / 2 (sagging negative), 45 kNm at mid-span.
TEST(StaalDoorsneden, TheEquivalentLoadOfAParabolaAndNoneAtAnEnd) {
    const float L = 6000;
    KpstlWerkRecord w;
    w.kr.systeemLengte = {L, L};
    for (int i = 0; i <= 8; ++i) {
        KpstlDg s;
        s.positie = L * i / 8;
        s.vlaggen = i == 0 ? PUNT_BEGIN : i == 8 ? PUNT_EIND : i == 2 ? PUNT_KWART : i == 6 ? PUNT_DRIEKWART
                                                                                      : i == 4 ? PUNT_MIDDEN | PUNT_MOMENT : 0;
        w.ig.punten.push_back(s);
        KpstlKrD k;
        k.My = -10.0f * s.positie * (L - s.positie) / 2.0f;
        w.kr.krachten.push_back(k);
    }
    w.ig.middenPunt = {5, 5};
    w.ig.mMaxPunt = {5, -1};
    w.kr.posMaxMoment = {3000, 0};
    KPSTL_SetKipKnikResMode(0);
    StaalElement_EquivalenteBelasting(w, 0, 50000, 50, 0);
    EXPECT_NEAR(w.kr.kip[0].qEquiv, -10.0, 1e-3);
    EXPECT_NEAR(w.kr.kip[0].FEquiv, 0.0, 1e-3);
    for (const KpstlKrD& k : w.kr.krachten) EXPECT_NEAR(k.q[0], -10.0, 1e-3);  // no section held a load
    // the largest moment within 0.005 mm of an end: no equivalent load
    w.kr.posMaxMoment = {0.004f, 0};
    StaalElement_EquivalenteBelasting(w, 0, 50000, 50, 0);
    EXPECT_EQ(w.kr.kip[0].qEquiv, 0.0f);
    EXPECT_EQ(w.kr.kip[0].FEquiv, 0.0f);
    // below the limit there is no largest moment
    std::vector<float> klein(9, 40000.0f);
    EXPECT_EQ(StaalElement_GrootsteMomentPositie(w.ig.punten, klein, 50000), 0.0f);
    std::vector<float> groot(9, 0.0f);
    for (int i = 0; i < 9; ++i) groot[static_cast<std::size_t>(i)] = w.kr.krachten[static_cast<std::size_t>(i)].My;
    EXPECT_EQ(StaalElement_GrootsteMomentPositie(w.ig.punten, groot, 50000), 3000.0f);
}

TEST(StaalDoorsneden, ThePositionOfTheLargestOutOfPlaneMoment) {
    const struct {
        float Ms, Mm, Me, x;
    } gevallen[] = {
        {0, 10e6f, 0, 3000},         // symmetric parabola: mid-span
        {0, 8e6f, 4e6f, 3500},       // its vertex
        {-5e6f, 0, 5e6f, 3000},      // middle below the limit: where the end line crosses zero
        {2e6f, 2e6f, 2e6f, 0},       // constant: none
        {0, 10e6f, 30e6f, 0},        // vertex before the start: none
    };
    for (const auto& g : gevallen)
        EXPECT_NEAR(StaalToets_UitVlakMomentPositie(g.Ms, g.Mm, g.Me, 6000, 50000), g.x, 0.01) << g.Ms << " " << g.Me;
}

TEST(StaalDoorsneden, OutOfPlaneForcesAlongTheSections) {
    KpstlWerkRecord w;
    w.kr.systeemLengte = {6000, 6000};
    for (float x : {0.0f, 1000.0f, 1500.0f, 3000.0f, 4000.0f, 6000.0f}) {
        KpstlDg d;
        d.positie = x;
        d.vlaggen = x == 0 ? PUNT_BEGIN : x == 6000 ? PUNT_EIND : x == 3000 ? PUNT_MIDDEN : 0;
        w.ig.punten.push_back(d);
    }
    w.kr.krachten.assign(w.ig.punten.size(), KpstlKrD{});
    w.ig.middenPunt = {4, 4};
    // a parabola of 10 kNm at mid-span (M = 4 Mm x (L - x) / L^2), shears straight from 5 kN to -5 kN (the
    // shear at the largest moment, 40 N, lies below the limit)
    StaalToets_UitVlakKrachtlijnen(w, 0, 0, 0, 10e6f, 0, 5000, 40, -5000, 3000, 50000, 50, 50, 0);
    const float M1500 = 4 * 10e6f * 1500 * 4500 / 36e6f;
    EXPECT_NEAR(w.kr.krachten[2].Mz, M1500, 1);
    EXPECT_NEAR(w.kr.krachten[3].Mz, 10e6f, 1);
    EXPECT_EQ(w.kr.krachten[2].My, 0.0f);  // the grillage's own moments stay
    EXPECT_NEAR(w.kr.krachten[2].Vy, 2500, 0.01);
    EXPECT_NEAR(w.kr.kip[0].qEquiv, 0, 1e-6);
    EXPECT_NEAR(w.kr.qEquivPerAs[1], 8 * 10e6f / 36e6f, 1e-3);  // q = 8 M / L^2 with the sign of M
    // a shear at the largest moment above the limit bends the shear line there; turned over, every sign changes
    StaalToets_UitVlakKrachtlijnen(w, 0, 2, 0, 10e6f, 0, 4000, 1000, -2000, 2000, 50000, 50, 50, 0);
    EXPECT_NEAR(w.kr.krachten[1].Vy, -2500, 0.01);
    EXPECT_NEAR(w.kr.krachten[4].Vy, 500, 0.01);
    EXPECT_NEAR(w.kr.krachten[3].Mz, -10e6f, 1);
}

// The bulkheads of a Sigmabeam at its end nodes: two sections per end, at most four, the ends marked; a jump
// of the shear there doubles each section 2 mm either side.
TEST(StaalDoorsneden, SigmabeamBulkheadsAtTheEndNodes) {
    struct Geval {
        std::vector<int> knopen;
        std::vector<double> posities;
        std::array<int32_t, 2> zonderSchot;
    };
    const Geval gevallen[] = {
        {{3}, {0.0, 0.002}, {0, 1}},
        {{9, 4}, {5.998, 6.0}, {1, 0}},
        {{4, 7, 3}, {5.998, 6.0, 0.0, 0.002}, {0, 0}},
        {{3, 3, 3}, {0.0, 0.002, 0.0, 0.002}, {0, 1}},  // four positions at most
        {{5}, {}, {1, 1}},
    };
    for (const Geval& g : gevallen) {
        std::array<int32_t, 2> z{1, 1};
        const std::vector<double> p = Sigmabeam_SchotPosities(g.knopen, 3, 4, 6000.0f, z);
        ASSERT_EQ(p.size(), g.posities.size());
        for (std::size_t i = 0; i < p.size(); ++i) EXPECT_NEAR(p[i], g.posities[i], 1e-12) << i;
        EXPECT_EQ(z, g.zonderSchot);
    }
    std::array<int32_t, 2> z{1, 1};
    std::vector<KpstlDg> d;
    Doorsneden_VanResultaatPunten(Sigmabeam_SchotPosities({3, 4}, 3, 4, 6000.0f, z),
                                  PUNT_DWARSKRACHT | kPuntSchot | PUNT_RAPPORT, 2, [](double) { return true; }, d);
    KpstlIg ig;
    ig.staven.resize(1);
    ig.staven[0].lengte = 6000.0f;
    // 2 mm either side of 0, 2, 5998 and 6000 mm: -2 mm lies outside, 6002 mm becomes the end
    ASSERT_EQ(Doorsneden_Opschonen(ig, 6000.0f, d), 6);
    const float posities[] = {0, 2, 4, 5996, 5998, 6000};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(d[static_cast<std::size_t>(i)].positie, posities[i], 1e-3) << i;
        EXPECT_TRUE(d[static_cast<std::size_t>(i)].vlaggen & kPuntSchot) << i;
    }
}

// Sigmabeam names: the short form, the strip value and the plates after the first "+" do not make another beam.
TEST(StaalDoorsneden, SigmabeamNamesCompare) {
    EXPECT_EQ(Sigmabeam_NormaliseerNaam("sb 300*8"), "SIGMABEAM 300*8");
    EXPECT_EQ(Sigmabeam_NormaliseerNaam("SBX 300"), "SBX 300");
    struct Geval {
        const char *a, *b;
        bool simpel, gelijk;
    };
    const Geval gevallen[] = {
        {"sb 300*8", "SIGMABEAM 300*8", true, true},
        {"SB 300*8 d=15", "Sigmabeam 300*8 d=8", false, true},
        {"SB 300*8 d=15", "Sigmabeam 300*8 d=8", true, false},
        {"SB 300*8+200*10", "SIGMABEAM 300*8", false, true},
        {"SB 300*8", "SB 320*8", false, false},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(Sigmabeam_VergelijkNamen(g.a, g.b, g.simpel) == 0, g.gelijk) << g.a << " " << g.b;
    EXPECT_EQ(Sigmabeam_ZoekProfielInBuffer({"IPE 300", "SIGMABEAM 300*8 d=15", "SB 300*8"}, "sb 300*8 d=8"), 1);
    EXPECT_EQ(Sigmabeam_ZoekProfielInBuffer({"IPE 300"}, "SB 300*8"), -1);
}

TEST(StaalDoorsneden, TheSupportForceOfAnEndAndOfTheNeighbourOnTheSameBeam) {
    // beam 1: element A (bars 0-1, nodes 1 to 3), element B (bar 2, nodes 3 to 4); beam 2: element C (bar 3, 3 to 5)
    const std::vector<StaalOplegKracht> t = {{1, 0, 1, 1, 3, {100, 200}}, {1, 2, 2, 3, 4, {300, 400}},
                                            {2, 3, 3, 3, 5, {500, 600}}};
    const struct {
        int staaf, knoop;
        float eigen;
        int eind;
        float buur;
    } gevallen[] = {
        {1, 3, 200, 0, 300},  // A's end meets B's start
        {2, 3, 300, 1, 200},  // B's start meets A's end
        {0, 1, 100, 1, 0},    // A's start: no neighbour there
        {3, 3, 500, 1, 0},    // C lies alone on its beam
        {7, 3, 0, 1, 0},      // no element ends with that bar
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(StaalToets_ZoekOplegKracht(t, g.staaf, g.knoop), g.eigen) << g.staaf;
        EXPECT_EQ(StaalToets_ZoekOplegKrachtBuur(t, g.eind, g.staaf, g.knoop), g.buur) << g.staaf;
    }
}
