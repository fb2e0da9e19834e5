// Carry-over of the steel element data after model changes: unchanged and changed lengths, new elements after
// a split, the engineer's lateral-support texts of elements whose position moved, text adaptation and merging.
#include <gtest/gtest.h>

#include <cstdio>

#include "StaalHerinit.h"
#include "StaalInit.h"
#include "staal_test_steun.h"

using namespace staaltest;

namespace {

// Two beams (4 m, and 6 m at y = 5) initialised completely, then the engineer's data on the second element:
// a hand-entered buckling length about y, the combination choice of Wbij and lateral supports "2*3".
class Overname : public ::testing::Test {
protected:
    Project p;
    void SetUp() override {
        b1 = p.Balk(0, 4, 0, {0, 4});
        b2 = p.Balk(0, 6, 5, {0, 6});
        StaalContext c = p.Omzetten();
        p.m.g_AlgGeg.Status[3] = static_cast<int16_t>(kVlagAlles);
        ASSERT_EQ(StaalGeg_InitialiseerMet(c), 1);
        ASSERT_EQ(p.m.proj.stlVelden.size(), 2u);
        KnikGeg k = p.Rec<KnikGeg>(p.m.proj.stlKnik, 1);
        k.KeuzeHerInitKnikLengte[0] = 2, k.KnikLengte[0] = 2500.0f;
        StaalSchrijf(p.m.proj.stlKnik[1], k);
        DoorbEis d = p.Rec<DoorbEis>(p.m.proj.stlDrb, 1);
        d.CombinationTypeWbij = 3;
        StaalSchrijf(p.m.proj.stlDrb[1], d);
        KipGeg kip = p.Rec<KipGeg>(p.m.proj.stlKip, 1);
        StaalZetTekst(kip.Boven, "2*3");
        StaalZetTekst(kip.Onder, "2*3");
        StaalSchrijf(p.m.proj.stlKip[1], kip);
    }
    // The old records of element i give their element the length L [m] (as a model before the change had it).
    void OudeLengte(std::size_t i, double L) {
        StaalElement e = p.Rec<StaalElement>(p.m.proj.stlVelden, i);
        e.Lengte = static_cast<float>(L);
        StaalSchrijf(p.m.proj.stlVelden[i], e);
        KnikGeg k = p.Rec<KnikGeg>(p.m.proj.stlKnik, i);
        k.VeldLengte = static_cast<float>(L * 1000.0);
        StaalSchrijf(p.m.proj.stlKnik[i], k);
    }
    // Beam 1 extended to 8 m over two fields (a support at 8 m), beam 2 `lengte` long, a third beam added.
    void WijzigModel(double lengte) {
        GetBalk(p.m, b1)->rec.Xend = 8.0f;
        p.r->Steunpunt(b1, 8.0);
        GetBalk(p.m, b2)->rec.Xend = static_cast<float>(lengte);
        VrDynArray* st = KpModel_Steunpunten(p.m);
        Steunpunt& eind = *st->At<Steunpunt>(3);
        char t[32];
        std::snprintf(t, sizeof t, "%.4f", lengte);
        KpZetTekst(eind.Position, t);
        p.Balk(0, 2, 10, {0, 2});
        p.m.g_AlgGeg.Status[3] = static_cast<int16_t>(kVlagGeometrie | kVlagIndeling);
    }
    int Herinit() {
        StaalContext c = p.Omzetten();
        return StaalGeg_Herinitialiseer(c, 1);
    }
    int b1 = -1, b2 = -1;
};

int16_t Code(const KpBytes& b, int off) { return KpImgI16(b.data(), off); }

// An element whose length changed by 1.5 mm is the same element: every record as it was, no code.
TEST_F(Overname, SmallLengthChangeKeepsEverything) {
    OudeLengte(1, 6.0015);
    const KpProjectData voor = p.m.proj;
    ASSERT_EQ(Herinit(), 1);
    for (auto lijst : {&KpProjectData::stlKnik, &KpProjectData::stlKip, &KpProjectData::stlDrb,
                       &KpProjectData::stl3dKracht, &KpProjectData::stlOnderflens, &KpProjectData::stlIntLig})
        EXPECT_EQ((p.m.proj.*lijst)[1], (voor.*lijst)[1]);
    EXPECT_EQ(p.m.g_AlgGeg.Status[3], 0);
}

// 3 mm is a changed length: the hand-entered buckling length stays, the support texts are adapted (code 1).
TEST_F(Overname, ChangedLengthKeepsHandEnteredValuesAndAdaptsTexts) {
    OudeLengte(1, 6.003);
    ASSERT_EQ(Herinit(), 1);
    const KnikGeg k = p.Rec<KnikGeg>(p.m.proj.stlKnik, 1);
    EXPECT_EQ(k.KeuzeHerInitKnikLengte[0], 2);
    EXPECT_FLOAT_EQ(k.KnikLengte[0], 2500.0f);
    EXPECT_FLOAT_EQ(k.KnikLengte[1], 6000.0f);  // the automatic one follows the element
    EXPECT_EQ(k.ReInitCode, 0);
    const KipGeg kip = p.Rec<KipGeg>(p.m.proj.stlKip, 1);
    EXPECT_EQ(StaalTekst(kip.Boven), "2*3");  // 6.000 against 6.003 within a thousandth: no adaptation needed
    const DoorbEis d = p.Rec<DoorbEis>(p.m.proj.stlDrb, 1);
    EXPECT_EQ(d.CombinationTypeWbij, 3);
    EXPECT_EQ(d.ReInitCode, 0);
    // a single length text is adapted to the new length
    OudeLengte(1, 6.02);
    KipGeg enkel = p.Rec<KipGeg>(p.m.proj.stlKip, 1);
    StaalZetTekst(enkel.Boven, "6.020");
    StaalSchrijf(p.m.proj.stlKip[1], enkel);
    ASSERT_EQ(Herinit(), 1);
    const KipGeg na = p.Rec<KipGeg>(p.m.proj.stlKip, 1);
    EXPECT_EQ(StaalTekst(na.Boven), "6");
    EXPECT_EQ(na.ReInitCode, kHerinitLengte);
}

// A split and a moved element: beam 1 grows over two fields (its second element is new: code 4 on all six
// records), beam 2's element moves to another position and its length changes by 3 mm (hand-entered values
// kept, texts adapted: code 1; values the defaults of the new position give anew: code 2).
TEST_F(Overname, SplitBeamAndMovedChangedElement) {
    WijzigModel(6.003);
    ASSERT_EQ(Herinit(), 1);
    const std::vector<StaalElement> v = p.Velden();
    ASSERT_EQ(v.size(), 4u);
    ASSERT_EQ(v[1].Balk, 1);
    ASSERT_EQ(v[2].Balk, 2);
    const KpProjectData& q = p.m.proj;
    const std::pair<const std::vector<KpBytes>*, int> codes[] = {{&q.stlKnik, 110}, {&q.stlKip, 120}, {&q.stlDrb, 30},
                                                                 {&q.stl3dKracht, 34}, {&q.stlOnderflens, 28},
                                                                 {&q.stlIntLig, 16}};
    for (auto [lijst, off] : codes) {
        EXPECT_EQ(Code((*lijst)[1], off), kHerinitNieuw) << off;  // the second element of the split beam
        EXPECT_EQ(Code((*lijst)[0], off), 0) << off;              // the first one is the old element
    }
    const KnikGeg k = p.Rec<KnikGeg>(q.stlKnik, 2);
    EXPECT_FLOAT_EQ(k.KnikLengte[0], 2500.0f);
    EXPECT_EQ(k.KeuzeHerInitKnikLengte[0], 2);
    const KipGeg kip = p.Rec<KipGeg>(q.stlKip, 2);
    EXPECT_EQ(StaalTekst(kip.Boven), "3;3.003");
    EXPECT_EQ(kip.ReInitCode & kHerinitLengte, kHerinitLengte);
    const DoorbEis d = p.Rec<DoorbEis>(q.stlDrb, 2);
    EXPECT_EQ(d.CombinationTypeWbij, 1);  // the default of the new position
    EXPECT_EQ(d.ReInitCode, kHerinitIndeling);
    EXPECT_EQ(p.Rec<StaalElement>(q.stlVelden, 2).Volgorde, 2);
}

// The same split with beam 2 unchanged: its element keeps its own lateral-support texts, fork length and
// calculation model, although its position held no record of it.
TEST_F(Overname, UnchangedElementBehindASplitKeepsItsOwnLateralSupports) {
    KipGeg eigen = p.Rec<KipGeg>(p.m.proj.stlKip, 1);
    eigen.LengthBetweenForkSupports = 4.5f;
    eigen.SteelBucklingCalculationModel = 0;
    StaalSchrijf(p.m.proj.stlKip[1], eigen);
    WijzigModel(6.0);
    ASSERT_EQ(Herinit(), 1);
    const KipGeg kip = p.Rec<KipGeg>(p.m.proj.stlKip, 2);
    EXPECT_EQ(StaalTekst(kip.Boven), "2*3");
    EXPECT_EQ(StaalTekst(kip.Onder), "2*3");
    EXPECT_FLOAT_EQ(kip.LengthBetweenForkSupports, 4.5f);
    EXPECT_EQ(kip.ReInitCode, 0);
    EXPECT_EQ(p.Rec<DoorbEis>(p.m.proj.stlDrb, 2).CombinationTypeWbij, 3);
}

TEST(StaalHerinit, TextsAdaptedToANewLength) {
    struct Geval {
        const char* tekst;
        double L;
        bool veranderd;
        const char* uit;
    };
    const Geval gevallen[] = {
        {"4*1", 5.0, true, "5*1"},        // short: the repeated spacing added
        {"4*1", 4.5, true, "4*1;0.5"},    // short by half a spacing: the last added spacing shortened
        {"1;1;1", 2.5, true, "2*1;0.5"},  // too long: the last length shortened
        {"2;2;2", 4.5, true, "2;2.5"},    // a last length shorter than half the first joins its predecessor
        {"4.000", 4.003, true, "4.003"},  // a single length becomes the new length
        {"2*2", 4.0, false, "2*2"},       // it fits
        {"LST=2", 5.0, false, "LST=2"},   // a spacing text fits any length
        {"L1=2", 5.0, false, "L1=2"},     // a refused text stays
    };
    for (const Geval& g : gevallen) {
        std::string t = g.tekst;
        EXPECT_EQ(KipGeg_PasSteunenAan(t, "", g.L, 1), g.veranderd) << g.tekst;
        EXPECT_EQ(t, g.uit) << g.tekst;
    }
    EXPECT_EQ(KipGeg_VoegSteunenSamen("1;2", 3.0, "1.5", 1.5, 1), "1;2;1.5");
    EXPECT_EQ(KipGeg_VoegSteunenSamen("LST=2", 4.0, "1;3", 4.0, 1), "LST=3.000");
}

}  // namespace
