// Prescribed reinforcement on the hand case (tests/data/concrete/twee_velden.lmw: two spans of 7 m, q = 40 kN/m,
// 300 x 600, C30/37, B500B, d = 552 mm): the section check with bars typed into the position table, the rows'
// checks, the layout from the design, the quantities and the mode state.
//
// By hand (f_cd = 20, f_yd = 434.8, parabola-rectangle: alpha 0.8095, beta 0.416):
//   x = A_s f_yd / (0.8095 b f_cd), z = d - 0.416 x, M_Rd = A_s f_yd z
//   2x16 (402.1): x = 36.0, z = 537.0, M_Rd = 93.89 kNm   < 137.81 at 2.625 m
//   3x16 (603.2): x = 54.0, z = 529.5, M_Rd = 138.87 kNm  (137.81 <= 1.001 x 138.87)
//   2x20 (628.3): x = 56.2, z = 528.6, M_Rd = 144.40 kNm
//   4x20 (1256.6) on top at 7 m: x = 112.5, M_Rd = 276.0 kNm against 245
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "KpProjectBestand.h"
#include "KpRekAlleCombinaties.h"
#include "KpRekenen.h"
#include "ruzer1_testmodel.h"
#include "kpbet.h"
#include "ruzer1_run.h"
#include "ruzer1_vwap.h"

using namespace ruzer1;

namespace {

// The first line of an error list that starts with `begin`, empty when there is none.
std::string RegelMet(const std::vector<std::string>& fouten, const std::string& begin) {
    for (const std::string& f : fouten)
        if (f.rfind(begin, 0) == 0) return f;
    return {};
}

class VwapHandGeval : public ::testing::Test {
protected:
    void SetUp() override {
        d = ruzer1test::LeesEnOntwerp(std::string(KP_BETON_DATA_DIR) + "/twee_velden.lmw");
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->resultaat[0].items.size(), 3u);
        // bottom bars in the spans and top bars over the inner support only ("bottom bars only" in the span)
        t.r = {Bereik(0, 0, 2, 20, 0, 5800), Bereik(1, 1, 4, 20, 4700, 9300), Bereik(2, 0, 2, 20, 8200, 14000)};
    }
    static VwapBereik Bereik(int i, int laag, double n, double dia, double begin, double eind) {
        return ruzer1test::TestBereik(i, laag, n, dia, begin, eind);
    }
    const WapItem& Item(int i) const { return d->resultaat[0].items[static_cast<std::size_t>(i)]; }
    BetonBalkData* d = nullptr;
    VwapBereikTabel t;
};

TEST_F(VwapHandGeval, StavenInDePositieTabelEnDeDoorsnedeControle) {
    const struct {
        int item;
        const char* tekst;
        double Mu;  // kNm, by hand
        const char* fout;
    } gevallen[] = {{0, "2x16", 93.89, "Md 137.81 > Mu 93.89"},
                    {0, "3x16", 138.87, nullptr},
                    {0, "2x20", 144.40, nullptr},
                    {1, "4x20", 276.03, nullptr}};
    for (const auto& g : gevallen) {
        VwapBereikTabel tab = t;
        const WapItem& it = Item(g.item);
        VwapPositieTabel p;
        VwapVulPositie(*d, tab, it, p);
        // one empty basic row (the section has no basic bars) and the range that reaches the position
        ASSERT_EQ(p.R0, 1) << g.tekst;
        ASSERT_EQ(p.R1, 2) << g.tekst;
        EXPECT_EQ(p.regels[0].merk, "");
        EXPECT_EQ(p.regels[1].merk, g.item == 0 ? "a" : "b");
        EXPECT_EQ(p.regels[1].wapening, g.item == 0 ? "2x20" : "4x20");
        p.regels[1].wapening = g.tekst;
        ASSERT_EQ(VwapControleerRegel(*d, it, p, 1).fout, VWAP_OK) << g.tekst;
        ASSERT_EQ(VwapControleerDiameters(*d, it, tab, p).fout, VWAP_OK) << g.tekst;
        ASSERT_EQ(VwapTabelToepassen(*d, tab, it, p), 1) << g.tekst;
        ASSERT_EQ(tab.Aantal(), 3) << g.tekst;  // the row named its range: no new one
        VwapControle c;
        ASSERT_TRUE(VwapControleerPositie(*d, tab, it, c)) << g.tekst;
        EXPECT_NEAR(c.Mu / 1e6, g.Mu, 0.005 * g.Mu) << g.tekst;
        if (g.fout) {
            ASSERT_EQ(c.fouten.size(), 1u) << g.tekst;
            EXPECT_EQ(c.fouten[0], g.fout);
            EXPECT_EQ(c.resultaat, -5);
        } else {
            EXPECT_TRUE(c.fouten.empty()) << g.tekst << ": " << (c.fouten.empty() ? "" : c.fouten[0]);
            EXPECT_TRUE(c.ok);
        }
    }
}

TEST_F(VwapHandGeval, NieuweRegelMaaktEenBereikOmDePositie) {
    const WapItem& it = Item(0);
    VwapPositieTabel p;
    VwapVulPositie(*d, t, it, p);
    p.regels[2].laag = 1;
    p.regels[2].wapening = "1x16";
    p.R1 = 3;
    ASSERT_EQ(VwapTabelToepassen(*d, t, it, p), 1);
    ASSERT_EQ(t.Aantal(), 4);
    const VwapBereik& r = t.r[3];
    EXPECT_EQ(p.regels[2].merk, "d");
    EXPECT_EQ(r.LabelNummer, 3);
    EXPECT_EQ(r.IsBasis, 0);
    const double x = VwapItemPositie(it), l = VwapVerankeringslengte(*d, it, 0, 16);
    EXPECT_GT(l, 300.0);
    EXPECT_DOUBLE_EQ(r.Begin, x - l);
    EXPECT_DOUBLE_EQ(r.Eind, x + l);
    EXPECT_DOUBLE_EQ(r.Verankeringslengte, l);
    // the new bar counts at the item: 2x20 + 1x16
    VwapControle c;
    ASSERT_TRUE(VwapControleerPositie(*d, t, it, c));
    EXPECT_NEAR(c.Aa, 628.32 + 201.06, 0.01);
    // a row emptied of its text leaves its range without bars
    p.regels[1].wapening = "";
    ASSERT_EQ(VwapTabelToepassen(*d, t, it, p), 1);
    EXPECT_EQ(t.r[0].Aantal, 0.0);
}

TEST_F(VwapHandGeval, RegelControles) {
    const WapItem& it = Item(0);
    VwapPositieTabel basis;
    VwapVulPositie(*d, t, it, basis);
    ASSERT_EQ(basis.lagen, 1);
    const struct {
        const char* wat;
        std::vector<std::pair<int, std::string>> rijen;  // additional rows (layer code, text) after "a"
        VwapRegelFout fout;
    } gevallen[] = {
        {"16 beside 20", {{1, "1x16"}}, VWAP_OK},
        {"16 and 16.005 share a slot", {{1, "1x16"}, {1, "1x16.005"}}, VWAP_OK},
        {"16 and 16.02 do not", {{1, "1x16"}, {1, "1x16.02"}}, VWAP_MAXDIAM},
        {"a fourth additional row", {{1, "1x20"}, {1, "1x20"}, {1, "1x20"}}, VWAP_MAXVERL},
    };
    for (const auto& g : gevallen) {
        VwapPositieTabel p = basis;
        for (const auto& [laag, tekst] : g.rijen) {
            p.regels[static_cast<std::size_t>(p.R1)].laag = laag;
            p.regels[static_cast<std::size_t>(p.R1)].wapening = tekst;
            ++p.R1;
        }
        EXPECT_EQ(VwapControleerDiameters(*d, it, t, p).fout, g.fout) << g.wat;
    }
    // layer 2 on a side of one layer, and text that is no bar text
    VwapPositieTabel p = basis;
    p.regels[1].laag = 2;
    EXPECT_EQ(VwapControleerLaag(p, 1).fout, VWAP_LAAG_INVERR);
    p.regels[1].laag = 1;
    p.regels[1].wapening = "twee staven";
    EXPECT_EQ(VwapControleerRegel(*d, it, p, 1).fout, VWAP_WAP_INVERR);
}

// Bundles of the first layer after an edit, with the span's 2x20 as basic bars. By hand:
// - bundles of two bars: at most half the bars of a diameter, 5x16 -> (5 + 0.001) / 2 -> 2 bundles;
// - bundled to the basic bars ("aan basiswapening bundelen"): a bundle takes a basic bar of its diameter that
//   is not bundled yet: 2 for diameter 20, none for 16 (and then the message that different diameters may not
//   share a bundle while 8.9.1(1) is not applied);
// - with 8.9.1 applied, 16 and 20 may share a bundle (20 / 16 = 1.25 < 1.7): the bundles of the layer count
//   against 2 free basic bars (to basic bars) or against half the 2 + 3 bars (5 / 2 -> 2), and more refuse.
// Bundles beyond the maximum come off the edited row first, then off the other rows; the edit stands.
TEST_F(VwapHandGeval, BundelsBovenHetMaximumWordenTeruggebracht) {
    t.r[0].IsBasis = 1;
    const WapItem& it = Item(0);
    VwapPositieTabel basis;
    VwapVulPositie(*d, t, it, basis);
    ASSERT_EQ(basis.R0, 1);
    ASSERT_EQ(basis.regels[0].wapening, "2x20");
    const struct {
        const char* wat;
        int bundelen, bundelen891;
        std::vector<std::string> rijen;  // additional rows of layer 1 after the basic row; the last one edited
        VwapRegelFout fout;
        int toegestaan, aantal;
        double diameter;
        std::vector<std::string> daarna;  // the rows after the check
    } gevallen[] = {
        {"half the bars", 0, 0, {"5x16 (3B)"}, VWAP_TEVEELBUN, 2, 0, 16, {"5x16 (2B)"}},
        {"within half the bars", 0, 0, {"5x16 (2B)"}, VWAP_OK, 0, 0, 0, {"5x16 (2B)"}},
        {"edited row first, then the others", 0, 0, {"2x16 (2B)", "1x16 (1B)"}, VWAP_TEVEELBUN, 1, 0, 16,
         {"2x16 (1B)", "1x16"}},
        {"to basic bars of its diameter", 2, 0, {"2x20 (3B)"}, VWAP_TEVEELBUN, 2, 0, 20, {"2x20 (2B)"}},
        {"to basic bars of another diameter", 2, 0, {"2x16 (1B)"}, VWAP_BUNDEL_DIAMETERS, 0, 0, 16, {"2x16"}},
        {"8.9.1: to basic bars of another diameter", 2, 1, {"2x16 (1B)"}, VWAP_OK, 0, 0, 0, {"2x16 (1B)"}},
        {"8.9.1: more than the free basic bars", 2, 1, {"3x16 (3B)"}, VWAP_TEVEELBUN2, 2, 3, 0, {"3x16 (3B)"}},
        {"8.9.1: half the bars of the layer", 0, 1, {"3x16 (2B)"}, VWAP_OK, 0, 0, 0, {"3x16 (2B)"}},
        {"8.9.1: beyond half the bars of the layer", 0, 1, {"3x16 (3B)"}, VWAP_TEVEELBUN2, 2, 3, 0, {"3x16 (3B)"}},
    };
    for (const auto& g : gevallen) {
        for (WalgStrook& s : d->stroken) s.betonGeg.bundelen = g.bundelen;
        d->bundelen891 = g.bundelen891;
        VwapPositieTabel p = basis;
        for (const std::string& tekst : g.rijen) {
            p.regels[static_cast<std::size_t>(p.R1)].laag = 1;
            p.regels[static_cast<std::size_t>(p.R1)].wapening = tekst;
            ++p.R1;
        }
        const VwapRegelUitslag u = VwapControleerBundels(*d, it, t, p, p.R1 - 1);
        EXPECT_EQ(u.fout, g.fout) << g.wat;
        EXPECT_EQ(u.toegestaan, g.toegestaan) << g.wat;
        EXPECT_EQ(u.aantal, g.aantal) << g.wat;
        EXPECT_DOUBLE_EQ(u.diameter, g.diameter) << g.wat;
        // a refusal leaves the rows alone; a reduction lets the edit stand
        EXPECT_EQ(u.Weigert(), g.fout == VWAP_TEVEELBUN2) << g.wat;
        for (std::size_t i = 0; i < g.daarna.size(); ++i) EXPECT_EQ(p.regels[1 + i].wapening, g.daarna[i]) << g.wat;
        EXPECT_EQ(p.regels[0].wapening, "2x20") << g.wat;
    }
}

TEST_F(VwapHandGeval, TeveelBereikenVoorDeTabel) {
    // 13 basic ranges of the bottom reach the first item: 12 rows, one counted as not shown
    VwapBereikTabel veel;
    for (int i = 0; i < 13; ++i) {
        veel.r.push_back(Bereik(i, 0, 1, 10 + i, 0, 5000));
        veel.r.back().IsBasis = 1;
    }
    VwapPositieTabel p;
    VwapVulPositie(*d, veel, Item(0), p);
    EXPECT_EQ(p.R0, 12);
    EXPECT_EQ(p.R1, 12);
    EXPECT_EQ(p.nietGetoond, 1);
    EXPECT_EQ(p.regels[11].merk, "l");
}

TEST_F(VwapHandGeval, IndelingUitHetOntwerp) {
    const VwapBalkResultaat* v = VwapResultaat(g_Model, 0);
    ASSERT_NE(v, nullptr);
    // the designed bars: every range with bars, labels in table order, 2x20 at the bottom of both spans and 4x20
    // over the support counted at the items
    ASSERT_GT(v->bereiken.Aantal(), 0);
    for (int i = 0; i < v->bereiken.Aantal(); ++i) {
        const VwapBereik& r = v->bereiken.r[static_cast<std::size_t>(i)];
        EXPECT_EQ(r.LabelNummer, i);
        EXPECT_GT(r.Aantal, 0.0);
        EXPECT_LT(r.Begin, r.Eind);
        EXPECT_EQ(r.Zijde, r.Laag % 2);
    }
    ASSERT_EQ(v->controles.size(), 3u);
    EXPECT_NEAR(v->controles[0].Aa, 628.3, 0.1);
    EXPECT_NEAR(v->controles[1].Aa, 1256.6, 0.1);
    for (const VwapControle& c : v->controles) EXPECT_TRUE(c.ok) << (c.fouten.empty() ? "" : c.fouten[0]);
}

TEST(VwapIndeling, AansluitendeGelijkeBasisStavenWordenEenBereik) {
    BetonBalkData d;
    auto groep = [](double van, double tot, double n, int vulling) {
        LangsWapItem g;
        g.laag = 1, g.zijde = 1, g.aantal = n, g.diameter = 20, g.vulling = static_cast<int16_t>(vulling);
        g.start = g.veldStart = van, g.eind = g.veldEind = tot;
        return g;
    };
    d.resultaat[0].staven = {groep(0, 5250, 2, 1), groep(5250, 9000, 2, 1), groep(4700, 9300, 2, 0),
                             groep(9300, 14000, 3, 1), groep(100, 200, 0, 0)};
    VwapBereikTabel t;
    ASSERT_EQ(VwapIndelenUitItems(d, t), 3);
    EXPECT_EQ(t.r[0].IsBasis, 1);
    EXPECT_EQ(t.r[0].Begin, 0.0);
    EXPECT_EQ(t.r[0].Eind, 9000.0);   // the first two became one
    EXPECT_EQ(t.r[1].Aantal, 3.0);    // other bars: a range of its own
    EXPECT_EQ(t.r[2].IsBasis, 0);
    // a beam without bars has no ranges
    d.resultaat[0].staven.clear();
    EXPECT_EQ(VwapIndelenUitItems(d, t), 0);
}

// On a wide-slab floor the first layer's bars at an item nearer to the end of their zone than their anchorage
// length count by the part of it that lies in the zone: 200 mm from the zone end with an anchorage of 400 half.
TEST(VwapBereikWerking, BreedplaatZoneTeltDeelVanDeStaven) {
    const struct {
        int elementSoort, laag;
        double verankering, verwacht;
    } gevallen[] = {{ELEMENT_BREEDPLAAT, 0, 400, 1.0},  {ELEMENT_BREEDPLAAT, 0, 150, 2.0},
                    {ELEMENT_BREEDPLAAT, 2, 400, 2.0},  {ELEMENT_BALK, 0, 400, 2.0},
                    {ELEMENT_BREEDPLAAT, 0, 0, 2.0}};
    for (const auto& g : gevallen) {
        BetonBalkData d;
        d.elementSoort = g.elementSoort;
        d.breedplaatZones = {{1, 1, 0, 3000}, {2, 2, 3000, 6000}};
        WapItem it;
        it.xBegin = 2500, it.xMaatgevend = 2800, it.xEind = 2990, it.mMaatgevend = -1e8;
        VwapBereikTabel t;
        t.r = {ruzer1test::TestBereik(0, g.laag, 2, 10, 1000, 5000)};
        t.r[0].Verankeringslengte = g.verankering;
        VwapItemStaven st;
        VwapItemWapening(d, t, it, 0, st);
        EXPECT_NEAR(st.basis[static_cast<std::size_t>(g.laag)][0].aantal + st.bijleg[static_cast<std::size_t>(g.laag)][0].aantal,
                    g.verwacht, 1e-12)
            << g.elementSoort << " " << g.laag << " " << g.verankering;
    }
    // the zones: a run of sectors with one zone number; outside them no zone
    BetonBalkData d;
    d.elementSoort = ELEMENT_BREEDPLAAT;
    d.breedplaatZones = {{1, 1, 0, 3000}, {2, 2, 3000, 6000}};
    BreedplaatZone z;
    ASSERT_TRUE(ZoekBreedplaatZone(d, 4500, z));
    EXPECT_EQ(z.nummer, 2);
    EXPECT_FALSE(ZoekBreedplaatZone(d, 6500, z));
    EXPECT_EQ(z.nummer, 0);
    d.elementSoort = ELEMENT_BALK;
    EXPECT_FALSE(ZoekBreedplaatZone(d, 4500, z));
}

// The zones of a wide-slab floor beam come from its sectors: one per run of sectors with the same zone number
// (sectors of 2 m numbered 1, 1, 0, 2: zones 0..4000 and 6000..8000 mm); a beam of another element kind has none.
TEST(VwapIndeling, BreedplaatZonesUitDeSectoren) {
    KpInstalleerBalkGeometrie();
    ruzer1test::BouwBetonBalken(g_Model, 1, 1, 8.0, 10.0);
    for (int16_t zone : {1, 1, 0, 2}) {
        Sector s{};
        s.Length = 2.0f;
        s.SectionStartID = s.SectionEndID = 1;
        s.HingeEnd = 1;
        s.SlabID = zone;
        KpTabelVoegToe(GetBalk(g_Model, 0)->sectoren, &s);
    }
    for (int soort : {ELEMENT_BREEDPLAAT, ELEMENT_BALK}) {
        BetonGeg g = ruzer1test::TestBetonGeg();
        g.elementType = soort;
        g_Model.proj.wapDoorsneden = {BetonGeg_NaarOpslag(g)};
        BetonBalkData d;
        BetonReden reden;
        ASSERT_TRUE(BouwBetonBalkData(g_Model, nullptr, 0, d, reden)) << reden.nummer;
        if (soort == ELEMENT_BALK) {
            EXPECT_TRUE(d.breedplaatZones.empty());
            continue;
        }
        ASSERT_EQ(d.breedplaatZones.size(), 2u);
        EXPECT_EQ(d.breedplaatZones[0].nummer, 1);
        EXPECT_DOUBLE_EQ(d.breedplaatZones[0].van, 0.0);
        EXPECT_DOUBLE_EQ(d.breedplaatZones[0].tot, 4000.0);
        EXPECT_EQ(d.breedplaatZones[1].nummer, 2);
        EXPECT_EQ(d.breedplaatZones[1].sleutel, 2);
        EXPECT_DOUBLE_EQ(d.breedplaatZones[1].van, 6000.0);
        EXPECT_DOUBLE_EQ(d.breedplaatZones[1].tot, 8000.0);
    }
    g_Model.VrijAlles();
}

// Laid out on a wide-slab floor, the first layer's basic bars of two zones stay two ranges, each with its zone
// and with the anchorage length as the required anchorage at both ends.
TEST(VwapIndeling, BreedplaatZonesHoudenBasisBereikenApart) {
    BetonBalkData d;
    d.elementSoort = ELEMENT_BREEDPLAAT;
    d.breedplaatZones = {{1, 1, 0, 3000}, {2, 2, 3000, 6000}};
    auto groep = [](double van, double tot) {
        LangsWapItem g;
        g.laag = 0, g.aantal = 5, g.diameter = 10, g.basis = 1;
        g.start = g.veldStart = van, g.eind = g.veldEind = tot;
        g.verankeringStart = 300, g.verankeringEind = 350;
        return g;
    };
    d.resultaat[0].staven = {groep(0, 3000), groep(3000, 6000)};
    VwapBereikTabel t;
    ASSERT_EQ(VwapIndelenUitItems(d, t), 2);
    EXPECT_EQ(t.r[0].ZoneNummer, 1);
    EXPECT_EQ(t.r[1].ZoneNummer, 2);
    EXPECT_EQ(t.r[0].BenodigdeVerankeringBegin, 350.0);
    EXPECT_EQ(t.r[0].BenodigdeVerankeringEind, 350.0);
    // without zones the two are one range
    d.elementSoort = ELEMENT_BALK;
    ASSERT_EQ(VwapIndelenUitItems(d, t), 1);
    EXPECT_EQ(t.r[0].ZoneNummer, 0);
}

TEST(VwapBereikWerking, EffectiefBereik) {
    VwapBereik r;
    r.Begin = 1000, r.Eind = 5000, r.VerlengingEind = 30, r.Aantal = 2;
    double van = 0, tot = 0;
    VwapEffectiefBereik(r, van, tot);
    EXPECT_NEAR(van, 1069.9, 1e-9);
    EXPECT_NEAR(tot, 4960.1, 1e-9);
    // a joined end counts up to the joint
    r.VerbindingEind = 2;
    VwapEffectiefBereik(r, van, tot);
    EXPECT_EQ(tot, 5000.0);
}

TEST(VwapControleRegels, MomentGrens) {
    EXPECT_FALSE(VwapMomentOverschreden(150.3e6, 150.2e6));
    EXPECT_TRUE(VwapMomentOverschreden(150.4e6, 150.2e6));
    EXPECT_TRUE(VwapMomentOverschreden(-150.4e6, 150.2e6));
    EXPECT_EQ(VwapMomentRegel(-150.4e6, 150.2e6), "Md 150.40 > Mu 150.20");
    EXPECT_EQ(GetVwapTekst(19), "Resultaten zijn niet meer actueel!");
    EXPECT_EQ(GetVwapTekst(20), "Eerst herrekenen.");
    EXPECT_NEAR(VwapOppervlakUitTekst(1257), 1257 / 1.0002 - 0.0001, 1e-12);
}

TEST(VwapHoeveelheden, MassaEnBeugelLengtes) {
    VwapBereikTabel t;
    VwapBereik r;
    r.Aantal = 2, r.Diameter = 20, r.Mm2 = 628.3, r.Begin = 0, r.Eind = 7000, r.StaafSoort = 1;
    t.r = {r};
    // n = ceil(70 - 0.05) = 70, 628.3 / 10000 x 70 x 100 / 100 x 7.85 = 34.53 kg
    EXPECT_NEAR(VwapBereikenMassa(t, 100), 628.3 / 10000 * 70 * 100 / 100 * 7.85, 1e-9);
    t.r[0].Eind = 1000;  // ceil(10 - 0.05) = 10 pieces, not 11
    EXPECT_NEAR(VwapBereikenMassa(t, 100), 628.3 / 10000 * 10 * 100 / 100 * 7.85, 1e-9);
    t.r[0].StaafSoort = 3;
    EXPECT_EQ(VwapBereikenMassa(t, 100), 0.0);
    const double w = 220, h = 520, a = 160;
    EXPECT_EQ(VwapBeugelLengte(w, h, a, 1), w + a);
    EXPECT_EQ(VwapBeugelLengte(w, h, a, 2), 2 * h + 2 * w + a);
    EXPECT_EQ(VwapBeugelLengte(w, h, a, 3), 2 * h + 3 * w + 3 * a);
    EXPECT_EQ(VwapBeugelLengte(w, h, a, 4), 4 * h + 4 * w + 4 * a);
    // free height 494: one bar on each face, 2 x 1 x 7000 x 50.265 / 1e6 x 7.85
    EXPECT_NEAR(VwapZijstavenMassa(494, 7000), 2 * 7000 * 50.26548245743669 / 1e6 * 7.85, 1e-9);
    EXPECT_EQ(VwapZijstavenMassa(290, 7000), 0.0);
}

TEST(VwapModus, ResetEnOnthouden) {
    SetVwapModus(1);
    ZetVwapMomType(8);
    SetVwapToonStijfheden(5);
    SetVwapWeergave(1);
    SetVwapToonKeuze(2);
    VwapReset();
    EXPECT_EQ(GetVwapModus(), 0);
    EXPECT_EQ(GetVwapLaatsteModus(), 1);
    EXPECT_EQ(GetVwapMomType(), 1);
    EXPECT_FALSE(GetVwapToonStijfheden());
    EXPECT_FALSE(GetVwapToonScheurwijdtes());
    EXPECT_EQ(GetVwapToonKeuze(), 0);
    SetVwapModus(1);
    SetVwapModus(0);
    EXPECT_EQ(GetVwapLaatsteModus(), 1);
    EXPECT_EQ(VwapCombinatieType(1, 2), 1);
    EXPECT_EQ(VwapCombinatieType(8, 2), 6);
    EXPECT_EQ(VwapCombinatieType(3, 2), 2);
}

}  // namespace

// The thinnest bar of a side against the least diameter of the member's main bars: in a beam 6 mm under the Dutch
// annex; 2 x 20 and 2 x 6 give no line, 8 x 5 does.
TEST_F(VwapHandGeval, KleinsteStaafdiameter) {
    double minimum = 0;
    ASSERT_EQ(KPBET_bepaal_min_diameter(kpbet::EN2_BALK, 1, 0, 0.0, &minimum), 0);
    // the hand case's norm is the Eurocode with the Dutch annex
    ASSERT_EQ(minimum, 6.0);
    const struct {
        double n, dia;
        bool fout;
    } gevallen[] = {{2, 20, false}, {8, 5, true}, {2, 6, false}};
    for (const auto& g : gevallen) {
        VwapBereikTabel tab = t;
        tab.r[0] = Bereik(0, 0, g.n, g.dia, 0, 5800);
        VwapControle c;
        ASSERT_TRUE(VwapControleerPositie(*d, tab, Item(0), c));
        const std::string regel = "Staafdiameter:5.0 < min.:6.0 (Onder)";
        const bool gevonden = std::find(c.fouten.begin(), c.fouten.end(), regel) != c.fouten.end();
        EXPECT_EQ(gevonden, g.fout) << g.n << "x" << g.dia;
        if (gevonden) { EXPECT_EQ(c.resultaat, -5); }
    }
}

// The centre spacing of a layer against the largest of a beam, min(0.75 h, 300) = 300 mm: in the 300 mm wide hand
// case 2 x 20 stand (300 - 2 x (30 + 8) - 20) / 1 = 204 mm apart; the stretch widened to 800 mm puts them 704 mm
// apart, 3 x 20 at 352 mm, 4 x 20 at 234.7 mm.
TEST_F(VwapHandGeval, GrootsteHartOpHartAfstand) {
    const double breedte = d->stroken.front().breedte;
    ASSERT_NEAR(breedte, 300.0, 1e-9);
    const struct {
        double b, n;
        std::string regel;
    } gevallen[] = {{300, 2, ""}, {800, 2, "H.o.h: 704.0 > 300.0 (Onder)"}, {800, 3, "H.o.h: 352.0 > 300.0 (Onder)"},
                    {800, 4, ""}};
    for (const auto& g : gevallen) {
        for (WalgStrook& s : d->stroken) s.breedte = g.b;
        VwapBereikTabel tab = t;
        tab.r[0] = Bereik(0, 0, g.n, 20, 0, 5800);
        VwapControle c;
        ASSERT_TRUE(VwapControleerPositie(*d, tab, Item(0), c));
        EXPECT_EQ(RegelMet(c.fouten, "H.o.h"), g.regel) << g.b << " " << g.n;
        if (!g.regel.empty()) { EXPECT_EQ(c.resultaat, -5); }
    }
    for (WalgStrook& s : d->stroken) s.breedte = breedte;
}

// A second bottom layer: its bars' centres lie the section's layer distance a (centre to centre) inside the first
// layer's, so the clear distance between the layers is a - (phi_1 + phi_2) / 2 against max(phi, d_g + 5, 20) =
// 36.5 mm of the hand case's grain d_g = 31.5 mm (8.2(2)): with a = 50 mm, 2 x 20 over 2 x 32 stand 24.0 mm apart,
// over 2 x 12 34.0 mm; with a = 70 mm 2 x 12 stand 54.0 mm apart and pass.
TEST_F(VwapHandGeval, AfstandTussenDeLagen) {
    ASSERT_EQ(d->stroken.front().betonGeg.grootsteKorrel, 31.5);
    const struct {
        double a, dia;
        std::string regel;
    } gevallen[] = {{50, 32, "Afst. 1e-2e laag  (Onder):24.0 < min:36.5"},
                    {50, 12, "Afst. 1e-2e laag  (Onder):34.0 < min:36.5"},
                    {70, 12, ""}};
    for (const auto& g : gevallen) {
        for (WalgStrook& s : d->stroken) s.gegevens.laagTussenruimte[0] = g.a;
        VwapBereikTabel tab = t;
        tab.r.push_back(Bereik(3, 2, 2, g.dia, 0, 5800));
        VwapControle c;
        ASSERT_TRUE(VwapControleerPositie(*d, tab, Item(0), c));
        EXPECT_EQ(RegelMet(c.fouten, "Afst. 1e-2e laag"), g.regel) << g.a << " " << g.dia;
        if (!g.regel.empty()) { EXPECT_EQ(c.resultaat, -5); }
    }
}

// The side's cover against the nominal cover of its thickest bar: c_nom = max(c_min,b = phi, c_min,dur = 10 (X0),
// 10) + Delta c_dev = 5 (Dutch annex); the stirrups (8 mm) lie outside the bars, so the face needs
// max(c_nom,stirrup = 15, c_nom,bar - 8) against its 30 mm: 2 x 32 need 29 mm and pass, 2 x 40 need 37 mm.
TEST_F(VwapHandGeval, DekkingVanDeDiksteStaaf) {
    ASSERT_EQ(d->stroken.front().gegevens.dekking[0], 30.0);
    const struct {
        double dia;
        std::string regel;
    } gevallen[] = {{20, ""}, {32, ""}, {40, "Dekking:30.0 < minimum:37.0 (Onder)"}};
    for (const auto& g : gevallen) {
        VwapBereikTabel tab = t;
        tab.r[0] = Bereik(0, 0, 2, g.dia, 0, 5800);
        VwapControle c;
        ASSERT_TRUE(VwapControleerPositie(*d, tab, Item(0), c));
        EXPECT_EQ(RegelMet(c.fouten, "Dekking:"), g.regel) << g.dia;
        if (!g.regel.empty()) { EXPECT_EQ(c.resultaat, -5); }
    }
}

// The lengths of the additional ranges at an item: which ranges get a row (the item's face, additional, crossing
// the item's position) and what the row says (needed stretch, anchorages and the free parts beyond them).
TEST_F(VwapHandGeval, LengteRijenVanDePositie) {
    const double x = VwapItemPositie(Item(0));  // the bottom item of the first span
    auto bijleg = [&](int i, int laag, double begin, double nodigBegin, double nodigEind, double eind) {
        VwapBereik r = Bereik(i, laag, 2, 20, begin, eind);
        r.NodigBegin = nodigBegin, r.NodigEind = nodigEind;
        r.BenodigdeVerankeringBegin = 500, r.BenodigdeVerankeringEind = 600;
        return r;
    };
    VwapBereikTabel b;
    b.r = {bijleg(0, 0, 400, 1000, 4000, 4700),       // crosses x: a row
           bijleg(1, 0, 0, 0, x, x + 800),             // its needed stretch ends at x: a row still
           bijleg(2, 0, 8200, 8800, 13400, 14000),     // elsewhere
           bijleg(3, 1, 400, 1000, 4000, 4700),        // the other face
           bijleg(4, 2, 300, 900, 3900, 4600)};        // the second bottom layer
    VwapBereik basis = Bereik(5, 0, 2, 12, 0, 14000);
    basis.IsBasis = 1;
    b.r.push_back(basis);
    int teVeel = -1;
    const std::vector<VwapLengteRij> rijen = VwapLengteRijen(*d, b, Item(0), &teVeel);
    ASSERT_EQ(rijen.size(), 3u);
    EXPECT_EQ(teVeel, 0);
    EXPECT_EQ(rijen[0].bereik, 0);
    EXPECT_EQ(rijen[0].merk, "a");
    EXPECT_EQ(rijen[0].laag, 1);
    EXPECT_EQ(rijen[0].wapening, "2x20");
    EXPECT_DOUBLE_EQ(rijen[0].ldBegin, 500);
    EXPECT_DOUBLE_EQ(rijen[0].vrijBegin, 1000 - 400 - 500);
    EXPECT_DOUBLE_EQ(rijen[0].vrijEind, 4700 - 4000 - 600);
    EXPECT_DOUBLE_EQ(rijen[0].ldEind, 600);
    EXPECT_DOUBLE_EQ(rijen[0].totaal, 4300);
    char nodig[32];
    std::snprintf(nodig, sizeof nodig, "%6.0lf+%6.0lf", x - 1000, 4000 - x);
    EXPECT_EQ(rijen[0].nodig, nodig);
    EXPECT_DOUBLE_EQ(rijen[0].vanaf, 400);
    EXPECT_DOUBLE_EQ(rijen[0].lengte, 4300);
    EXPECT_DOUBLE_EQ(rijen[0].tot, 4700);
    EXPECT_EQ(rijen[1].bereik, 1);
    EXPECT_EQ(rijen[2].bereik, 4);
    EXPECT_EQ(rijen[2].merk, "e");
    EXPECT_EQ(rijen[2].laag, 2);
    // thirteen crossing ranges: twelve rows, one counted
    VwapBereikTabel veel;
    for (int i = 0; i < 13; ++i) veel.r.push_back(bijleg(i, 0, 400, 1000, 4000, 4700));
    const std::vector<VwapLengteRij> twaalf = VwapLengteRijen(*d, veel, Item(0), &teVeel);
    EXPECT_EQ(twaalf.size(), 12u);
    EXPECT_EQ(teVeel, 1);
}

// Typing a start, a length or an end of a range: the other two follow; a joined end stays where it is; a length
// that comes out negative becomes 1000 mm (told).
TEST(VwapLengteCellen, VanafLengteTot) {
    const struct {
        int verbindingBegin, verbindingEind;
        int kolom;
        double waarde;
        bool bewerkbaar, negatief;
        double vanaf, lengte, tot;
    } gevallen[] = {
        {0, 0, VWAP_KOLOM_LENGTE, 4000, true, false, 0, 4000, 4000},   // a free range keeps its middle (2000)
        {0, 0, VWAP_KOLOM_TOT, 500, true, true, -500, 1000, 500},       // Tot below Vanaf: the typed end stays
        {0, 0, VWAP_KOLOM_VANAF, 2000, true, false, 2000, 1000, 3000},
        {0, 0, VWAP_KOLOM_VANAF, 3500, true, true, 3500, 1000, 4500},   // Vanaf past Tot
        {0, 0, VWAP_KOLOM_LENGTE, -5, true, true, 1500, 1000, 2500},
        {2, 0, VWAP_KOLOM_LENGTE, 2500, true, false, 1000, 2500, 3500}, // joined start stays
        {0, 3, VWAP_KOLOM_LENGTE, 2500, true, false, 500, 2500, 3000},  // joined end stays
        {2, 0, VWAP_KOLOM_VANAF, 500, false, false, 1000, 2000, 3000},
        {0, 3, VWAP_KOLOM_TOT, 4000, false, false, 1000, 2000, 3000},
        {2, 3, VWAP_KOLOM_LENGTE, 500, false, false, 1000, 2000, 3000},
        {0, 0, 2, 500, false, false, 1000, 2000, 3000},                 // the bars are typed on the first page
    };
    for (const auto& g : gevallen) {
        VwapBereik r;
        r.Begin = 1000, r.Eind = 3000;
        r.VerbindingBegin = g.verbindingBegin, r.VerbindingEind = g.verbindingEind;
        VwapLengteRij rij;
        rij.vanaf = 1000, rij.lengte = 2000, rij.tot = 3000;
        SCOPED_TRACE(testing::Message() << "kolom " << g.kolom << " waarde " << g.waarde << " verbonden "
                                        << g.verbindingBegin << "/" << g.verbindingEind);
        EXPECT_EQ(VwapLengteCelBewerkbaar(r, g.kolom), g.bewerkbaar);
        EXPECT_EQ(VwapLengteCel(rij, r, g.kolom, g.waarde), g.negatief);
        EXPECT_DOUBLE_EQ(rij.vanaf, g.vanaf);
        EXPECT_DOUBLE_EQ(rij.lengte, g.lengte);
        EXPECT_DOUBLE_EQ(rij.tot, g.tot);
    }
}

// The same bars of a layer that meet end to end at one level are one run of bars (one range), whichever of them
// is a basic bar; other bars, bars at another level and bars with a gap between them stay apart. The
// length by which bars run on past a beam end is the range's extension there.
TEST(VwapIndeling, StavenDieOpElkaarAansluitenZijnEenBereik) {
    struct Geval {
        const char* naam;
        double aantal2, niveau2, begin2;  // the second group's count, level and start
        int bereiken;
    };
    const Geval gevallen[] = {
        {"the same bars", 2, -48, 272.9, 1},
        {"another count", 3, -48, 272.9, 2},
        {"another level", 2, -120, 272.9, 2},
        {"a gap of 50 mm between them", 2, -48, 322.9, 2},
    };
    for (const Geval& g : gevallen) {
        BetonBalkData d;
        auto groep = [](double van, double tot, double n, double niveau, int vulling) {
            LangsWapItem s;
            s.laag = 1, s.zijde = 1, s.aantal = n, s.diameter = 20, s.vulling = static_cast<int16_t>(vulling);
            s.start = s.veldStart = van, s.eind = s.veldEind = tot;
            s.niveau = s.niveauStart = s.niveauEind = niveau;
            return s;
        };
        LangsWapItem a = groep(0, 272.9, 2, -48, 0), b = groep(g.begin2, 1000, g.aantal2, g.niveau2, 1);
        a.uitsteekStart = 214.4;
        b.uitsteekEind = 306.3;
        d.resultaat[0].staven = {a, b};
        VwapBereikTabel t;
        ASSERT_EQ(VwapIndelenUitItems(d, t), g.bereiken) << g.naam;
        const auto eerste = std::min_element(t.r.begin(), t.r.end(),
                                             [](const VwapBereik& p, const VwapBereik& q) { return p.Begin < q.Begin; });
        EXPECT_EQ(eerste->VerlengingBegin, 214.4) << g.naam;
        if (g.bereiken == 1) {
            EXPECT_EQ(eerste->Eind, 1000.0);
            EXPECT_EQ(eerste->VerlengingEind, 306.3);
            EXPECT_EQ(eerste->IsBasis, 1);
            // counted at 2 mm inside both beam ends and at the meeting point
            double van = 0, tot = 0;
            VwapEffectiefBereik(*eerste, van, tot);
            EXPECT_LT(van, 2.0);
            EXPECT_GT(tot, 998.0);
        }
    }
}

// Two beams of 4 m in one line, joined rigidly over the middle support, q = 30 kN/m: the joint carries
// q L^2 / 8 = 30 x 16 / 8 = 60 kNm (a continuous beam of two equal spans); the outer ends carry none.
// By hand (C30/37, B500B, d = 552): 2x20 on top carry 144.4 kNm without the bottom bars (see the top of the
// file). The bars needed at the joint run on into the other beam: the top bars by their anchorage for the force
// there (at least l_b,min), the bottom bars by l_b,min. f_ctm = 0.3 x 30^(2/3) = 2.8965, f_ctd = 0.7 x 2.8965 /
// 1.5 = 1.3517, f_bd = 2.25 x 1.3517 = 3.0413 (good bond, bottom) and 0.7 x 3.0413 = 2.1289 (poor bond, top);
// l_b,rqd = 20 / 4 x 434.78 / f_bd = 714.8 / 1021.1; l_b,min = max(0.3 l_b,rqd, 10 x 20, 100) = 214.4 / 306.3.
TEST(VwapIndeling, StavenLopenDoorInDeAansluitendeBalk) {
    ruzer1test::BouwBetonLijn(g_Model, 2, 4.0, 30.0);
    kprek::RekenModel* rm =
        kprekdrv::RekEnsureAllCombinations(nullptr, g_Model) ? kprekdrv::KpHuidigRekenModel() : nullptr;
    ASSERT_NE(rm, nullptr);
    HRV_check_normen_rekenen(g_Model, rm);
    for (int balk = 0; balk < 2; ++balk) {
        BetonBalkData* d = GetBalkBetonResultaat(g_Model, balk);
        const VwapBalkResultaat* v = VwapResultaat(g_Model, balk);
        ASSERT_TRUE(d != nullptr && v != nullptr) << balk;
        // the joint is the end of beam 0 and the start of beam 1; the outer ends are simple supports
        EXPECT_EQ(d->doorgaandEind, balk == 0);
        EXPECT_EQ(d->doorgaandBegin, balk == 1);
        const double joint = balk == 0 ? d->lengte : 0.0;
        // every item passes the check of the bars laid; the one at the joint with the top bars counted there
        bool gezien = false;
        for (std::size_t i = 0; i < v->controles.size(); ++i) {
            const VwapControle& c = v->controles[i];
            EXPECT_TRUE(c.ok) << balk << " " << i << " " << (c.fouten.empty() ? "" : c.fouten[0]);
            const WapItem& it = d->resultaat[0].items[i];
            if (it.Zijde() != 1 || std::fabs(it.xMaatgevend - joint) > 1.0) continue;
            gezien = true;
            EXPECT_NEAR(std::fabs(c.Md) / 1e6, 60.0, 0.1);
            EXPECT_GT(std::fabs(c.Mu) / 1e6, 144.0);
        }
        EXPECT_TRUE(gezien) << balk;
        // the ranges that reach the joint run on past it; none runs on past a simple end
        bool boven = false, onder = false;
        for (const VwapBereik& r : v->bereiken.r) {
            const bool aanJoint = balk == 0 ? r.Eind > joint - 0.5 : r.Begin < 0.5;
            const double verlenging = balk == 0 ? r.VerlengingEind : r.VerlengingBegin;
            EXPECT_EQ(balk == 0 ? r.VerlengingBegin : r.VerlengingEind, 0.0);
            if (!aanJoint) continue;
            if (r.Zijde == 1) {
                boven = true;
                EXPECT_GE(verlenging, 306.3) << "top";
                EXPECT_LE(verlenging, 1021.2) << "top";
            } else {
                onder = true;
                EXPECT_NEAR(verlenging, 214.4, 0.1) << "bottom";
            }
        }
        EXPECT_TRUE(boven && onder) << balk;
    }
    // the top bars stopped at the joint (an engineer's range without the run-on): the check fails there, no top
    // bar counts 2 mm inside the end and the 60 kNm are not carried
    BetonBalkData* d = GetBalkBetonResultaat(g_Model, 0);
    VwapBereikTabel t = VwapResultaat(g_Model, 0)->bereiken;
    for (VwapBereik& r : t.r)
        if (r.Zijde == 1) r.VerlengingEind = 0.0;
    const WapItem* steun = nullptr;
    for (const WapItem& it : d->resultaat[0].items)
        if (it.Zijde() == 1 && std::fabs(it.xMaatgevend - d->lengte) < 1.0) steun = &it;
    ASSERT_NE(steun, nullptr);
    VwapControle c;
    VwapControleerPositie(*d, t, *steun, c);
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(c.Aa, 0.0);
    EXPECT_LT(std::fabs(c.Mu), std::fabs(c.Md));
}

// Bars of one layer meeting end to end with no anchorage and no hook at the meeting point pass no force from one to
// the other: the bar list holds them as one bar through that point. Short beams joined rigidly (the grid of 1 m
// beams of the limits project) had their bottom and top bars cut into two groups butting inside the beam, which the
// course table and the schedule showed as two bars with 0 mm anchorage at the joint.
TEST(VwapIndeling, StavenDieStompOpElkaarStotenZijnEenStaaf) {
    struct Geval {
        int stukken;
        double lengte, q;
    };
    for (const Geval& g : {Geval{4, 1.0, 30.0}, Geval{3, 1.0, 80.0}, Geval{2, 4.0, 30.0}}) {
        ruzer1test::BouwBetonLijn(g_Model, g.stukken, g.lengte, g.q);
        kprek::RekenModel* rm =
            kprekdrv::RekEnsureAllCombinations(nullptr, g_Model) ? kprekdrv::KpHuidigRekenModel() : nullptr;
        ASSERT_NE(rm, nullptr);
        HRV_check_normen_rekenen(g_Model, rm);
        for (int balk = 0; balk < g.stukken; ++balk) {
            const BetonBalkData* d = GetBalkBetonResultaat(g_Model, balk);
            ASSERT_NE(d, nullptr) << balk;
            const std::vector<LangsWapItem>& s = d->resultaat[0].staven;
            ASSERT_FALSE(s.empty()) << balk;
            for (const LangsWapItem& a : s)
                for (const LangsWapItem& b : s) {
                    if (&a == &b || a.laag != b.laag || a.zijde != b.zijde || std::fabs(a.diameter - b.diameter) > 0.01 ||
                        std::fabs(a.aantal - b.aantal) > 1e-6)
                        continue;
                    const bool stomp = std::fabs(b.start - a.eind) <= 1.0 && b.eind > a.eind && a.haakEind <= 0.0 &&
                                       a.uitsteekEind <= 0.0 && a.verankeringEind <= 0.0 && b.haakStart <= 0.0 &&
                                       b.uitsteekStart <= 0.0 && b.verankeringStart <= 0.0;
                    EXPECT_FALSE(stomp) << g.stukken << " x " << g.lengte << " m, beam " << balk << ": " << a.start
                                        << ".." << a.eind << " and " << b.start << ".." << b.eind;
                }
        }
    }
}
