// The prescribed-reinforcement mode on the hand case (tests/data/concrete/twee_velden.lmw: two spans of 7 m,
// reinforcement in mm2, one ultimate combination): switching it on needs a fundamental combination and, when
// designing in mm2, a crack-width combination; on, the current beam is checked against the analysis of all
// combinations and marked current; a new design of all beams resets only edited beams, and only on Yes; beams
// whose geometry changed are named one by one.
#include <gtest/gtest.h>

#include <string>

#include "KpBelasting.h"
#include "kplib_msgbox.h"
#include "ruzer1_langswap.h"
#include "ruzer1_testmodel.h"
#include "ruzer1_vwap.h"
#include "ruzer1_vwapmodus.h"

using namespace ruzer1;

namespace {

// The text a message of table `naam` shows (its name when the text library is not loaded).
std::string MeldingTekst(const char* naam) {
    const std::string t = KpBelMeldingTekst(naam);
    return t.empty() ? std::string(naam) : t;
}
std::string LaatsteMelding() {
    return kplib::MessageBoxLog().empty() ? std::string() : kplib::MessageBoxLog().back().request.text;
}

void VoegCombinatieToe(int type) {
    VrDynArray* t = g_Model.g_pCombinaties;
    LoadCombination c = *t->At<LoadCombination>(0);
    c.Type = static_cast<int16_t>(type);
    KpTabelVoegToe(t, &c);
}

class VwapModusTest : public ::testing::Test {
protected:
    void SetUp() override {
        VwapReset();
        const std::string pad = std::string(KP_BETON_DATA_DIR) + "/twee_velden.lmw";
        ASSERT_NE(ruzer1test::LeesEnOntwerp(pad), nullptr);
        kplib::ClearMessageBoxLog();
    }
    void TearDown() override { VwapReset(); }
};

TEST_F(VwapModusTest, SwitchingOnNeedsTheCombinationsAndPreparesTheCurrentBeam) {
    const struct {
        int extraType;       // a combination added (0 none)
        int ultiemType;      // the type the ultimate combination gets
        const char* melding; // the refusal, null when the mode goes on
    } gevallen[] = {
        {0, 1, "VWAP_MM_OMH3_EUROCODE"},           // mm2 without crack-width combinations
        {-1, 5, "BETON_GEEN_KOMB"},                // crack-width combination, no fundamental one
        {-1, 1, nullptr},
    };
    for (const auto& g : gevallen) {
        SetUp();
        const int scheur = GetScheurwijdteCombType();
        if (g.extraType != 0) VoegCombinatieToe(g.extraType < 0 ? scheur : g.extraType);
        g_Model.g_pCombinaties->At<LoadCombination>(0)->Type = static_cast<int16_t>(g.ultiemType);
        GetBalk(g_Model, 0)->rec.ReinforcementCalculated = 0;
        const bool ok = VwapAanUit(g_Model, nullptr);
        if (g.melding) {
            EXPECT_FALSE(ok) << g.melding;
            EXPECT_EQ(GetVwapModus(), 0) << g.melding;
            EXPECT_EQ(LaatsteMelding(), MeldingTekst(g.melding));
            continue;
        }
        ASSERT_TRUE(ok);
        EXPECT_EQ(GetVwapModus(), 1);
        EXPECT_EQ(GetVwapMomType(), 1);
        EXPECT_TRUE(kplib::MessageBoxLog().empty());
        ASSERT_NE(GetBalkBetonResultaat(0), nullptr);
        EXPECT_EQ(GetBalk(g_Model, 0)->rec.ReinforcementCalculated, 1);
        EXPECT_FALSE(IsVwapInitBezig());
        // the second command switches it off; off works without any concrete section too
        EXPECT_TRUE(VwapAanUit(g_Model, nullptr));
        EXPECT_EQ(GetVwapModus(), 0);
        SetVwapModus(1);
        g_Model.g_pMaterialen->At<Materiaal>(0)->MaterialType = 1;
        EXPECT_TRUE(VwapAanUit(g_Model, nullptr));
        EXPECT_EQ(GetVwapModus(), 0);
    }
}

TEST_F(VwapModusTest, PreparingABeamPastTheLastPreparesTheLast) {
    ASSERT_TRUE(VwapInitBalk(g_Model, nullptr, 7, 1));
    EXPECT_EQ(g_Model.g_pBalken->current, g_Model.g_pBalken->count - 1);
    EXPECT_NE(GetBalkBetonResultaat(g_Model.g_pBalken->count - 1), nullptr);
}

// A beam whose results are current is not checked again; one marked not current (an edit) is.
TEST_F(VwapModusTest, TheConcreteCheckRunsOnlyWhenABeamIsNotCurrent) {
    BetonControleActueel(g_Model, nullptr, true);
    const BetonBalkData* eerst = GetBalkBetonResultaat(0);
    ASSERT_NE(eerst, nullptr);
    BetonControleActueel(g_Model, nullptr);
    EXPECT_EQ(GetBalkBetonResultaat(0), eerst);
    GetBalk(g_Model, 0)->rec.ReinforcementCalculated = 0;
    BetonControleActueel(g_Model, nullptr);
    ASSERT_NE(GetBalkBetonResultaat(0), nullptr);
    EXPECT_EQ(GetBalk(g_Model, 0)->rec.ReinforcementCalculated, 1);
}

// Edited ranges (2 x 16 over the whole beam) are kept by the design; "No" to a new design keeps them, "Yes"
// lays the beam out from the design again.
TEST_F(VwapModusTest, ANewDesignOfAllBeamsOnlyOnYes) {
    VwapBereikTabel eigen;
    eigen.r = {ruzer1test::TestBereik(0, 0, 2, 16, 0, 14000)};
    Balk& b = *GetBalk(g_Model, 0);
    ASSERT_TRUE(VwapTabel_Schrijf(b, eigen));
    b.rec.PrescribedReinforcementPresent = 1;
    for (int antwoord : {IDNO, IDYES}) {
        kplib::GetHeadlessMessageBoxUi().QueueAnswer(antwoord);
        EXPECT_EQ(VwapAllesOpnieuwOntwerpen(g_Model, nullptr), antwoord);
        EXPECT_EQ(LaatsteMelding(), MeldingTekst("VWAP_INITNEW"));
        const VwapBereikTabel t = VwapTabel_Lees(*GetBalk(g_Model, 0));
        if (antwoord == IDNO) {
            EXPECT_EQ(GetBalk(g_Model, 0)->rec.PrescribedReinforcementPresent, 1);
            ASSERT_EQ(t.Aantal(), 1);
            EXPECT_DOUBLE_EQ(t.r[0].Diameter, 16.0);
        } else {
            EXPECT_EQ(GetBalk(g_Model, 0)->rec.PrescribedReinforcementPresent, 0);
            // the design's bar list, all of the main diameter 20
            ASSERT_GE(t.Aantal(), 2);
            for (const VwapBereik& r : t.r) EXPECT_DOUBLE_EQ(r.Diameter, 20.0);
        }
    }
}

// Cutting a continuous bottom bar of 2x20 over both spans between the spans: the left piece serves the first
// span's item up to its end plus the anchorage there, the right piece starts at the second span's item less its
// anchorage; both are free at the cut and the beam is not marked as edited. A cut with an item on one side
// only moves that end. Deleting the middle of a chain of three empties all three and marks the beam edited.
TEST_F(VwapModusTest, CuttingAndDeletingRanges) {
    const BetonBalkData* d = GetBalkBetonResultaat(0);
    ASSERT_NE(d, nullptr);
    const std::vector<WapItem>& items = d->resultaat[0].items;
    ASSERT_EQ(items.size(), 3u);
    Balk& b = *GetBalk(g_Model, 0);
    b.rec.PrescribedReinforcementPresent = 0;
    VwapBereikTabel t;
    t.r = {ruzer1test::TestBereik(0, 0, 2, 20, 0, 14000)};
    ASSERT_TRUE(VwapTabel_Schrijf(b, t));
    // the pieces are anchored beyond their items as the items ask: by hand for 20 mm bars between l_b,min =
    // 0.3 x 20/4 x 434.78 / 3.041 = 214.4 and l_b,rqd = 714.8 mm
    BetonBalkData& dd = *GetBalkBetonResultaat(0);
    double e0 = 0, n0 = 0, a0 = 0, e2 = 0, n2 = 0, a2 = 0;
    ASSERT_TRUE(VwapVerankeringEind(g_Model, 0, dd, t, 0, items[0], e0, n0, a0));
    ASSERT_TRUE(VwapVerankeringBegin(g_Model, 0, dd, t, 0, items[2], e2, n2, a2));
    for (double a : {a0, a2}) {
        EXPECT_GE(a, 214.3);
        EXPECT_LE(a, 714.9);
    }
    ASSERT_TRUE(VwapKnip(g_Model, 0, 0, 7000));
    VwapBereikTabel na = VwapTabel_Lees(b);
    ASSERT_EQ(na.Aantal(), 2);
    const VwapBereik& links = na.r[0];
    const VwapBereik& rechts = na.r[1];
    const double l0 = VwapVerankeringslengte(*d, items[0], 0, 20), l2 = VwapVerankeringslengte(*d, items[2], 0, 20);
    // the basic anchorage length of a 20 mm bar in C30/37 with good bond, by hand 20/4 x 434.8 / 3.04 = 715 mm
    EXPECT_GT(l0, 300);
    EXPECT_LT(l0, 1000);
    EXPECT_DOUBLE_EQ(links.Begin, 0);
    EXPECT_DOUBLE_EQ(links.NodigEind, n0);
    EXPECT_DOUBLE_EQ(links.Eind, e0);
    EXPECT_DOUBLE_EQ(links.BenodigdeVerankeringEind, a0);
    EXPECT_GE(links.Eind, items[0].xEind + 214.3);
    EXPECT_LE(links.Eind, items[0].xEind + l0);
    EXPECT_DOUBLE_EQ(rechts.Begin, e2);
    EXPECT_DOUBLE_EQ(rechts.BenodigdeVerankeringBegin, a2);
    EXPECT_LE(rechts.Begin, items[2].xBegin - 214.3);
    EXPECT_GE(rechts.Begin, items[2].xBegin - l2);
    EXPECT_DOUBLE_EQ(rechts.Eind, 14000);
    EXPECT_EQ(rechts.LabelNummer, 1);
    EXPECT_LT(links.Eind, 7000);
    EXPECT_GT(rechts.Begin, 7000);
    EXPECT_EQ(links.VerbindingEind, 0);
    EXPECT_EQ(rechts.VerbindingBegin, 0);
    EXPECT_EQ(b.rec.PrescribedReinforcementPresent, 0);
    EXPECT_EQ(b.rec.ReinforcementCalculated, 0);
    ASSERT_NE(VwapResultaat(g_Model, 0), nullptr);
    EXPECT_EQ(VwapResultaat(g_Model, 0)->bereiken.Aantal(), 2);

    // a cut in the first span before its item: only the start of the range moves (to the item less anchorage)
    t.r = {ruzer1test::TestBereik(0, 0, 2, 20, 0, 5800)};
    ASSERT_TRUE(VwapTabel_Schrijf(b, t));
    ASSERT_TRUE(VwapKnip(g_Model, 0, 0, 500));
    na = VwapTabel_Lees(b);
    ASSERT_EQ(na.Aantal(), 1);
    EXPECT_DOUBLE_EQ(na.r[0].Begin, std::max(0.0, items[0].xBegin - l0));
    EXPECT_DOUBLE_EQ(na.r[0].Eind, 5800);

    // a chain of three joined ranges
    t.r = {ruzer1test::TestBereik(0, 0, 2, 20, 0, 5000), ruzer1test::TestBereik(1, 0, 2, 20, 4500, 9500),
           ruzer1test::TestBereik(2, 0, 2, 20, 9000, 14000), ruzer1test::TestBereik(3, 1, 4, 20, 4700, 9300)};
    t.r[0].VerbindingEind = 2, t.r[0].PartnerEind = 1;
    t.r[1].VerbindingBegin = 1, t.r[1].PartnerBegin = 0, t.r[1].VerbindingEind = 3, t.r[1].PartnerEind = 2;
    t.r[2].VerbindingBegin = 2, t.r[2].PartnerBegin = 1;
    ASSERT_TRUE(VwapTabel_Schrijf(b, t));
    ASSERT_TRUE(VwapVerwijder(g_Model, 0, 1));
    na = VwapTabel_Lees(b);
    ASSERT_EQ(na.Aantal(), 4);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(na.r[static_cast<std::size_t>(k)].Aantal, 0) << k;
    EXPECT_EQ(na.r[3].Aantal, 4);
    EXPECT_EQ(b.rec.PrescribedReinforcementPresent, 1);
    EXPECT_FALSE(VwapVerwijder(g_Model, 0, 4));
    EXPECT_FALSE(VwapKnip(g_Model, 0, 4, 100));
}

// The ends of an additional range determined again from the items around it (after its bars were changed in the
// dialog): laid through the span's item, at the item's end where the moment line asks nothing the minimum
// anchorage of EN 1992-1-1 8.4.4: by hand f_bd = 2.25 x 0.7 x 0.3 x 30^(2/3) / 1.5 = 3.041, l_b,rqd = d/4 x 434.78
// / 3.041, l_b,min = max(0.3 l_b,rqd, 10 d, 100) = 171.6 mm for 16 mm and 268.0 mm for 25 mm; at the beam's
// start the bar stops at the end (the rest a hook). A joined end stays.
TEST_F(VwapModusTest, TheEndsOfAnEditedRangeFollowItsAnchorage) {
    BetonBalkData* d = GetBalkBetonResultaat(0);
    ASSERT_NE(d, nullptr);
    const WapItem& span = d->resultaat[0].items[0];
    ASSERT_EQ(span.Zijde(), 0);
    const struct {
        double diameter, lmin;  // mm, by hand
    } gevallen[] = {{16, 171.6}, {25, 268.0}};
    for (const auto& g : gevallen) {
        VwapBereikTabel t;
        t.r = {ruzer1test::TestBereik(0, 0, 2, 20, 0, 5800), ruzer1test::TestBereik(1, 0, 2, g.diameter, 2000, 3000)};
        t.r[0].IsBasis = 1;
        ASSERT_TRUE(VwapBereikEindenHerbepalen(g_Model, 0, *d, t, 1));
        const VwapBereik& r = t.r[1];
        EXPECT_DOUBLE_EQ(r.Begin, 0.0) << g.diameter;
        EXPECT_DOUBLE_EQ(r.NodigBegin, span.xBegin) << g.diameter;
        EXPECT_DOUBLE_EQ(r.NodigEind, span.xEind) << g.diameter;
        EXPECT_NEAR(r.BenodigdeVerankeringEind, g.lmin, 0.1) << g.diameter;
        EXPECT_NEAR(r.Eind, span.xEind + g.lmin, 0.1) << g.diameter;
        EXPECT_DOUBLE_EQ(t.r[0].Eind, 5800.0);  // the other ranges stay
    }
    // joined at its end: only the start is determined again
    VwapBereikTabel t;
    t.r = {ruzer1test::TestBereik(0, 0, 2, 16, 2000, 3000), ruzer1test::TestBereik(1, 0, 2, 16, 2900, 6000)};
    t.r[0].VerbindingEind = 2, t.r[0].PartnerEind = 1, t.r[1].VerbindingBegin = 1;
    ASSERT_TRUE(VwapBereikEindenHerbepalen(g_Model, 0, *d, t, 0));
    EXPECT_DOUBLE_EQ(t.r[0].Begin, 0.0);
    EXPECT_DOUBLE_EQ(t.r[0].Eind, 3000.0);
}

// The first span's item split at 3.5 m into two items of the bottom face (governing points 2.625 m and 4.5 m).
// A table applied at one of them is applied to the other too when no additional bars end at their joint and
// both carry the same additional bars. Then a new 2x16 made at the first runs through the joint and takes its
// end from the second item, where the moment line asks nothing at the span item's end: by hand the minimum
// anchorage l_b,min = 171.6 mm past it (as above), its start at the beam's start. Alone its end stays within
// the first item's reach.
TEST_F(VwapModusTest, AnItemBesideWithTheSameAdditionalBarsTakesTheTableToo) {
    BetonBalkData& d = *GetBalkBetonResultaat(0);
    std::vector<WapItem>& items = d.resultaat[0].items;
    ASSERT_EQ(items.size(), 3u);
    const WapItem span = items[0];
    constexpr double voeg = 3500;
    ASSERT_LT(span.xBegin, 2625.0);
    ASSERT_GT(span.xEind, 4600.0);
    WapItem a = span, b = span;
    a.xEind = voeg;
    b.xBegin = voeg;
    b.xMaatgevend = 4500;
    b.index = span.index + 100;
    items[0] = a;
    items.insert(items.begin() + 1, b);
    const VwapBereik basis = [] {
        VwapBereik r = ruzer1test::TestBereik(0, 0, 2, 20, 0, 5800);
        r.IsBasis = 1;
        return r;
    }();
    const struct {
        double bijlegBegin, bijlegEind;  // an additional 2x16 on the bottom (none when both 0)
        int van, naast;                  // the item applied at and the item beside it (-1 none)
    } gevallen[] = {
        {0, 0, 0, 1},           // no additional bars: the next item
        {0, 0, 1, 0},           // ... and from there the item before
        {1500, 5500, 0, 1},     // the same additional bars at both, through the joint
        {2000, voeg, 0, -1},    // additional bars ending at the joint
        {3600, 7000, 0, -1},    // additional bars at the second item only
        {0, 0, 2, -1},          // the support's top item: no item of its face beside it
        {0, 0, 3, -1},          // the second span: its item does not touch the first span's
    };
    for (const auto& g : gevallen) {
        VwapBereikTabel t;
        t.r = {basis};
        if (g.bijlegEind > 0) t.r.push_back(ruzer1test::TestBereik(1, 0, 2, 16, g.bijlegBegin, g.bijlegEind));
        bool ervoor = false;
        const WapItem* n = VwapNaastItem(d, t, items[static_cast<std::size_t>(g.van)], ervoor);
        const int naast = n == nullptr ? -1 : static_cast<int>(n - items.data());
        EXPECT_EQ(naast, g.naast) << g.van << " " << g.bijlegBegin;
        if (n != nullptr) { EXPECT_EQ(ervoor, g.naast < g.van) << g.van; }
    }

    // a new 2x16 about the first item's governing point, its ends determined alone and with the pair
    VwapBereikTabel t;
    t.r = {basis, ruzer1test::TestBereik(1, 0, 2, 16, 2625 - 572, 2625 + 572)};
    VwapBereikTabel alleen = t;
    ASSERT_TRUE(VwapBereikEindenHerbepalen(g_Model, 0, d, alleen, 1));
    EXPECT_LE(alleen.r[1].NodigEind, voeg);
    ASSERT_TRUE(VwapBereikEindenHerbepalen(g_Model, 0, d, t, 1, &items[0], &items[1]));
    const VwapBereik& r = t.r[1];
    EXPECT_DOUBLE_EQ(r.Begin, 0.0);
    EXPECT_DOUBLE_EQ(r.NodigBegin, span.xBegin);
    EXPECT_DOUBLE_EQ(r.NodigEind, span.xEind);
    EXPECT_NEAR(r.BenodigdeVerankeringEind, 171.6, 0.1);
    EXPECT_NEAR(r.Eind, span.xEind + 171.6, 0.1);
    EXPECT_DOUBLE_EQ(alleen.r[1].Begin, r.Begin);
}

TEST(VwapModusGeometrie, EveryBeamWhoseGeometryChangedIsNamed) {
    KpInstalleerBalkGeometrie();
    ruzer1test::BouwBetonBalken(g_Model, 3, 1, 6.0, 10.0);
    const int16_t vlaggen[] = {2, 1, 2};
    for (int b = 0; b < 3; ++b) GetBalk(g_Model, b)->rec.PrescribedReinforcementPresent = vlaggen[b];
    kplib::ClearMessageBoxLog();
    EXPECT_EQ(VwapGeomWijzigingMelden(g_Model, nullptr), (std::vector<int>{0, 2}));
    ASSERT_EQ(kplib::MessageBoxLog().size(), 2u);
    EXPECT_EQ(kplib::MessageBoxLog()[0].request.text, KpBelMeldingTekst("VWAP_GEOMWYZ_WARN", {1}).empty()
                                                          ? std::string("VWAP_GEOMWYZ_WARN")
                                                          : KpBelMeldingTekst("VWAP_GEOMWYZ_WARN", {1}));
    EXPECT_EQ(kplib::MessageBoxLog()[1].request.text, KpBelMeldingTekst("VWAP_GEOMWYZ_WARN", {3}).empty()
                                                          ? std::string("VWAP_GEOMWYZ_WARN")
                                                          : KpBelMeldingTekst("VWAP_GEOMWYZ_WARN", {3}));
    for (int b = 0; b < 3; ++b) EXPECT_EQ(GetBalk(g_Model, b)->rec.PrescribedReinforcementPresent, b == 1 ? 1 : 0);
}

}  // namespace
