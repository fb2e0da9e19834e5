// The longitudinal design along a beam: result lookups, items, the item design, the shift of the moment line,
// the cracking moment and the run per model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "KpRekAlleCombinaties.h"
#include "KpRekenen.h"
#include "kplib_locks.h"
#include "ruzer1_langswap.h"
#include "ruzer1_run.h"
#include "ruzer1_testmodel.h"
#include "ruzer1_uitvoer.h"
#include "ruzer1_verschuiving.h"

#include <sstream>

using namespace ruzer1;

namespace {

// A read of `waarden.size()` sets, each one linearised chain point over [0, L] m from moment a to b (kNm, model
// sign: negative sags).
WapResultaatSet LijnSets(double L, std::vector<std::pair<double, double>> waarden) {
    WapResultaatSet r;
    r.gelezen = true;
    r.aantal = 2;
    r.twee = waarden.size() > 1 ? 1 : 0;
    const double teken = kprek::KPEXT_BEP_WISKUNDIG_TEKEN(5);
    for (const auto& [a, b] : waarden) {
        kprek::RekResultPoint p;
        p.Omh = kprek::REK_OMH_LINEAIR;
        p.RI = 3;
        p.staaf = 1;
        p.punt = 1;
        p.lengte = L;
        p.c[2] = a / teken;
        p.c[3] = (b - a) / L / teken;
        r.punten.push_back(p);
        r.punten.push_back(kprek::RekResultPoint{});
    }
    return r;
}

// Beam data of one stretch over [0, L] mm with the test section (its section object built from the model).
struct Balk1 {
    BetonBalkData d;
    Balk1() {
        KpInstalleerBalkGeometrie();
        ruzer1test::BouwBetonBalken(g_Model, 1, 1, 10.0, 10.0);
        BetonReden reden;
        EXPECT_TRUE(BouwBetonBalkData(g_Model, nullptr, 0, d, reden)) << reden.nummer;
    }
};

TEST(WaardeOpPositie, GrootsteAbsoluteWaardeEnZoeken) {
    kprek::RekContext ctx;
    const WapResultaatSet r = LijnSets(10.0, {{-30, -30}, {20, 20}});
    EXPECT_DOUBLE_EQ(WaardeMaxAbsOpPositie(ctx, 1, r, 5000.0), -30e6);
    const WapResultaatSet gelijk = LijnSets(10.0, {{-30, -30}, {30, 30}});
    EXPECT_DOUBLE_EQ(WaardeMaxAbsOpPositie(ctx, 1, gelijk, 5000.0), -30e6);  // a tie keeps the earlier set
    const WapResultaatSet lijn = LijnSets(10.0, {{-100, 100}});
    double x = 1000, v = 0;
    ASSERT_EQ(WaardeOpPositie(0, ctx, lijn, 0, 1, x, v), 0);
    EXPECT_NEAR(v, -80e6, 1e-3);
    x = 5000.004;  // below 10000 Nmm a moment counts as none
    ASSERT_EQ(WaardeOpPositie(0, ctx, lijn, 0, 1, x, v), 0);
    EXPECT_EQ(v, 0.0);
    x = 0;
    v = 50e6;
    ASSERT_EQ(WaardeOpPositie(1, ctx, lijn, 0, 1, x, v), 0);
    EXPECT_NEAR(x, 7500.0, 1e-3);
    x = 0;
    v = 500e6;
    EXPECT_NE(WaardeOpPositie(1, ctx, lijn, 0, 1, x, v), 0);  // never reached
    EXPECT_EQ(WaardeMaxAbsOpPositie(ctx, 1, WapResultaatSet{}, 10.0), 0.0);
}

// A line from -100 to +100 kNm over 10 m: two items cut at 5 m; a second set adds a sagging part.
TEST(WapItems, SnedenBijNuldoorgangenEnMaatgevendePunten) {
    Balk1 t;
    kprek::RekContext ctx;
    WapResultaten r;
    r.momenten = LijnSets(10.0, {{-100, 100}});
    std::vector<WapItem> items;
    ASSERT_EQ(BouwWapItems(ctx, t.d, r, items), 2);
    EXPECT_NEAR(items[0].xEind, 5000.0, 1e-3);
    EXPECT_EQ(items[0].Zijde(), 0);
    EXPECT_NEAR(items[0].xMaatgevend, 0.0, 1e-3);
    EXPECT_NEAR(items[0].mMaatgevend, -100e6, 1.0);
    EXPECT_LT(items[0].xTweede, 0.0);
    EXPECT_EQ(items[1].Zijde(), 1);
    EXPECT_NEAR(items[1].xMaatgevend, 10000.0, 1e-3);
    EXPECT_EQ(items[1].mSpeciaal, items[1].mMaatgevend);  // no special selection read
    // minimum -100..-20, maximum +60..+100: no zero crossing, one item whose governing point is the sagging end
    r.momenten = LijnSets(10.0, {{-100, -20}, {60, 100}});
    ASSERT_EQ(BouwWapItems(ctx, t.d, r, items), 1);
    EXPECT_NEAR(items[0].mMaatgevend, -100e6, 1.0);  // |-100| = |+100|: a tie goes to the bottom face
    EXPECT_NEAR(items[0].xMaatgevend, 0.0, 1e-3);
    EXPECT_NEAR(items[0].mTweede, 100e6, 1.0);
    EXPECT_NEAR(items[0].xTweede, 10000.0, 1e-3);
}

// Forces no beam can hold are not read as zero or designed as the minimum (the analysis refuses most of them
// before, this is the design's own guard): moments beyond 1e9 kNm or not finite stop the situation's design with
// the reason that names the force, where and the limit; ordinary moments pass.
TEST(WapItems, OnhoudbareKrachtenStoppenHetOntwerp) {
    Balk1 t;
    kprek::RekContext ctx;
    const struct {
        double a, b;
        const char* tekst;  // nullptr: held
    } gevallen[] = {{-100, 100, nullptr},
                    {-2e9, 0, "M = -2e+09 kNm bij x = 0 mm, grens 1e+09 kNm"},
                    {50, 1.5e9, "M = 1.5e+09 kNm bij x = 10000 mm, grens 1e+09 kNm"},
                    {std::nan(""), 0, "M is niet eindig bij x = 0 mm"},
                    {0, HUGE_VAL, "M is niet eindig bij x = 0 mm"}};
    for (const auto& g : gevallen) {
        WapResultaten r;
        r.momenten = LijnSets(10.0, {{g.a, g.b}});
        BetonReden reden;
        EXPECT_EQ(OnhoudbareSnedekrachten(ctx, r, reden), g.tekst != nullptr) << g.a << " " << g.b;
        const int rc = BerekenLangsWapeningSituatie(g_Model, nullptr, ctx, t.d, r);
        const BetonSituatieResultaat& res = t.d.resultaat[0];
        if (g.tekst == nullptr) {
            EXPECT_EQ(res.status.status, WAPSTATUS_GEDAAN);
            EXPECT_FALSE(res.items.empty());
            continue;
        }
        EXPECT_EQ(rc, -1);
        EXPECT_EQ(res.status.status, WAPSTATUS_KRACHTEN_ONHOUDBAAR);
        EXPECT_TRUE(res.items.empty());
        ASSERT_EQ(res.status.redenen.size(), 1u);
        const BetonReden& x = res.status.redenen[0];
        EXPECT_EQ(x.nummer, kOpmOnhoudbareKrachten);
        EXPECT_EQ(x.gevolg, BetonGevolg::NietOntworpen);
        ASSERT_EQ(x.argumenten.size(), 1u);
        EXPECT_EQ(x.argumenten[0].second, g.tekst);
    }
}

// Bars in two layers with the record's layer distance 0 (a new record's): 250 x 600, one span of 7 m under
// q = 60 kN/m (M_Ed = q L^2 / 8 = 367.5 kNm), main bars 20, largest grain 16: clear spacing max(20, 16 + 5, 20)
// = 21 mm, width inside the stirrups 250 - 2 (30 + 8) = 174 mm, floor((174 + 21) / (20 + 21)) = 4 bars a layer.
// Hand design (parabola-rectangle: alpha = 17/21, beta = 99/238, f_cd = 20, f_yd = 434.78, steel yielding):
// one layer d = 552 mm gives A_s = 1790.9 mm2, 6 bars (4 + 2); their layers' centres lie 20 + 21 = 41 mm apart,
// the centroid 2/6 x 41 = 13.67 mm beyond the first layer: d = 538.33 mm, x = 199.37 mm, A_s = 1856.1 mm2, still
// 6 bars. The design finds that depth and area, and the check of the bars laid finds nothing. A web of 150 mm
// (74 mm inside the stirrups: 2 bars a layer) cannot hold 6 bars in two layers: the item fails with its reason.
TEST(TweeLagen, OpDeLaagafstandEnHetZwaartepuntVanDeStaven) {
    for (const double breedte : {0.25, 0.15}) {
        KpInstalleerBalkGeometrie();
        ruzer1test::BouwBetonBalken(g_Model, 1, 1, 7.0, 60.0, 1, false, 0.6, breedte);
        BetonGeg g = ruzer1test::TestBetonGeg(600);
        g.dwkBreedte = breedte * 1000.0;
        g.grootsteKorrel = 16;
        ASSERT_EQ(g.onder.laagAfstand, 0.0);
        const BetonBalkData* d = ruzer1test::OntwerpEersteBalk(g_Model, g);
        ASSERT_NE(d, nullptr);
        const auto& items = d->resultaat[0].items;
        const auto it = std::find_if(items.begin(), items.end(), [](const WapItem& i) { return i.Zijde() == 0; });
        ASSERT_NE(it, items.end());
        EXPECT_NEAR(it->mMaatgevend, -367.5e6, 0.001 * 367.5e6);
        std::ostringstream o;
        SchrijfBetonUitvoer(o, g_Model);
        if (breedte < 0.2) {
            EXPECT_EQ(it->teSmal, 1);
            EXPECT_EQ(it->lagen[0].aantal + it->lagen[2].aantal, 0);
            EXPECT_EQ(it->uitslag.oordeel, BetonOordeel::VoldoetNiet);
            ASSERT_FALSE(it->uitslag.redenen.empty());
            EXPECT_EQ(it->uitslag.redenen.front().nummer, kOpmTeSmal) << o.str();
            continue;
        }
        EXPECT_NEAR(it->laagZwaartepunt[0], 41.0 * 2.0 / 6.0, 1e-6);
        EXPECT_NEAR(it->doorsnedeWaarde, 538.33, 0.001 * 538.33);
        EXPECT_NEAR(it->As[0], 1856.1, 0.005 * 1856.1);
        EXPECT_EQ(it->lagen[0].aantal, 4);
        EXPECT_EQ(it->lagen[2].aantal, 2);
        EXPECT_EQ(o.str().find("\nerror "), std::string::npos) << o.str();
        EXPECT_NE(o.str().find("\nverdict 1 passes\n"), std::string::npos) << o.str();
    }
}

// Two tension layers near the limit of the compression zone: 300 x 500, one span of 6 m under q = 120 kN/m
// (M_Ed = 540 kNm), main bars 25 (cover 30, stirrup 8: d = 449.5 mm for the first layer, the layers 61.5 mm
// apart, 4 bars a layer). Hand design with the bars at their centroid (8 bars: d = 449.5 - 30.75 = 418.75 mm,
// x at its limit 0.6169 d = 258.31 mm, M_lim = 390.57 kNm): A_s = 3819.0 mm2 (8 bars of 25) and A_s2 = 933.3 mm2
// (2 bars of 25). Those bars at their own depths (449.5 and 388.0, top 50.5; parabola-rectangle, steel
// without hardening) carry only 539.55 kNm: x = 247.86 mm leaves the inner layer at a strain of 0.00195, below
// yield (0.00217). The design adds a compression bar: 4 + 4 bars of 25 with 3 on top carry 585.11 kNm (x =
// 219.70 mm), and the check of the bars laid finds nothing. (The beam still fails on the anchorage of its bottom
// bars at the point supports, a matter of its own.)
TEST(TweeLagen, DrukwapeningNabijDeGrens) {
    KpInstalleerBalkGeometrie();
    ruzer1test::BouwBetonBalken(g_Model, 1, 1, 6.0, 120.0, 1, false, 0.5, 0.3);
    BetonGeg g = ruzer1test::TestBetonGeg(500);
    for (int z = 0; z < 2; ++z) g.Zijde(z).hoofdDiameter = 25;
    const BetonBalkData* d = ruzer1test::OntwerpEersteBalk(g_Model, g);
    ASSERT_NE(d, nullptr);
    std::ostringstream o;
    SchrijfBetonUitvoer(o, g_Model);
    const auto& items = d->resultaat[0].items;
    const auto it = std::find_if(items.begin(), items.end(), [](const WapItem& i) { return i.Zijde() == 0; });
    ASSERT_NE(it, items.end());
    EXPECT_NEAR(it->mMaatgevend, -540e6, 0.001 * 540e6);
    EXPECT_NEAR(it->doorsnedeWaarde, 418.75, 0.01);
    EXPECT_NEAR(it->As[0], 3819.0, 0.001 * 3819.0);
    EXPECT_EQ(it->lagen[0].aantal, 4);
    EXPECT_EQ(it->lagen[2].aantal, 4);
    EXPECT_EQ(it->lagen[1].aantal, 3);
    EXPECT_EQ(it->lagen[1].diameter, 25.0);
    EXPECT_EQ(o.str().find("\nerror "), std::string::npos) << o.str();
    const std::size_t c = o.str().find("\ncheck 1 ");
    ASSERT_NE(c, std::string::npos) << o.str();
    std::istringstream regel(o.str().substr(c + 9));
    double Md = 0, Aa = 0, Mu = 0;
    int status = -1;
    regel >> Md >> Aa >> Mu >> status;
    EXPECT_NEAR(Mu, 585.11, 0.001 * 585.11);
    EXPECT_EQ(status, 0);
    for (const BetonReden& r : it->uitslag.redenen) EXPECT_NE(r.nummer, kOpmControleStaven) << o.str();
}

// A wide-slab floor 250 deep whose top bars (main bars 10, distribution bars 8) rest on lattice girders 150 high
// standing on the bottom layer (cover 30, main bars outside): the top bars lie where the girders hold them,
// 250 - 30 - 150 - 8 - 10 = 52 mm under the top face, whatever the record's top cover (30) says; without the
// girders carrying them the record's cover holds.
TEST(Breedplaat, BovenstavenOpDeTralieliggers) {
    for (const int opLigger : {1, 0}) {
        SCOPED_TRACE(opLigger);
        KpInstalleerBalkGeometrie();
        ruzer1test::BouwBetonBalken(g_Model, 1, 1, 5.0, 10.0, 1, false, 0.25, 1.0);
        KpImgZetI16(g_Model.proj.doorsneden[0].img.data(), 202, 6);  // group: wide-slab floor
        BetonGeg g = ruzer1test::TestBetonGeg(250);
        g.elementType = ELEMENT_BREEDPLAAT;
        g.tralieliggers = 1;
        g.bovenwapeningOpLigger = opLigger;
        g.liggerHoogte = 150;
        for (int z = 0; z < 2; ++z) g.Zijde(z).hoofdDiameter = 10;
        g.boven.verdeelDiameter = 8;
        g.onder.verdeelDiameter = 6;
        g_Model.proj.wapDoorsneden = {BetonGeg_NaarOpslag(g)};
        BetonBalkData d;
        BetonReden reden;
        ASSERT_TRUE(BouwBetonBalkData(g_Model, nullptr, 0, d, reden)) << reden.nummer;
        ASSERT_FALSE(d.stroken.empty());
        EXPECT_DOUBLE_EQ(d.stroken.front().gegevens.dekking[1], opLigger ? 52.0 : 30.0);
        EXPECT_DOUBLE_EQ(d.stroken.front().gegevens.dekking[0], 30.0);
    }
}

// A short beam heavy in shear passes with a steeper strut: 300 x 600, one span of 2 m under q = 662 kN/m, stirrups
// 8 in two legs from the series 300 .. 50, the section's cot theta = 2.5. Hand values: V_Ed 3 mm inside the
// support = 662 - 662 x 0.003 = 660.01 kN, v_Ed = V_Ed / (b d) = 660014 / (300 x 552) = 3.986 N/mm2;
// v_Rd,max = 0.9 nu_1 f_cd / (cot + tan), nu_1 = 0.6 (1 - 30/250) = 0.528: 3.277 at cot 2.5 (not enough);
// cot + tan = 9.504 / 3.986 = 2.3846 gives cot = 1.8416, rounded down to 1.8: theta = 29.05 deg, v_Rd,max = 4.035;
// A_sw/s = V_Ed / (0.9 d f_ywd cot theta) = 660014 / (0.9 x 552 x 434.78 x 1.8) = 1.6976 mm2/mm: s = 100.53 /
// 1.6976 = 59 mm, the series gives 50. The end zones take that angle (the middle ones keep 2.5), the beam passes.
// The supports are 600 mm wide: the bottom bars anchor F_E = 662 x 1.8 / 2 = 595.8 kN (1370 mm2 at f_yd, l_bd at
// most 714.80) bent up within 300 - 30 - 10 + 504 - 34.34 = 729.66 mm; on point supports they could not.
TEST(Drukdiagonaal, SteilerWaarDeDrukdiagonaalHetNietDraagt) {
    KpInstalleerBalkGeometrie();
    ruzer1test::BouwBetonBalken(g_Model, 1, 1, 2.0, 662.0);
    for (int t = 0; t < g_Model.g_pSteunpuntTypen->count; ++t)
        KpZetTekst(g_Model.g_pSteunpuntTypen->At<SteunpuntType>(t)->PileSize, "600");
    const BetonBalkData* d = ruzer1test::OntwerpEersteBalk(g_Model, ruzer1test::TestBetonGegMetReeks());
    ASSERT_NE(d, nullptr);
    const auto& zones = d->resultaat[0].zones;
    ASSERT_GE(zones.size(), 3u);
    for (const DwkZone* z : {&zones.front(), &zones.back()}) {
        EXPECT_NEAR(z->vEd, 3.986, 0.001 * 3.986);
        EXPECT_NEAR(1.0 / std::tan(z->theta * M_PI / 180.0), 1.8, 1e-9);
        EXPECT_NEAR(z->vRdmax, 4.035, 0.001 * 4.035);
        EXPECT_NEAR(z->Asw, 1697.6, 0.002 * 1697.6);
        EXPECT_EQ(z->hoh, 50.0);
        EXPECT_EQ(z->status, 0);
        EXPECT_EQ(z->uitslag.oordeel, BetonOordeel::Voldoet);
    }
    EXPECT_NEAR(zones[zones.size() / 2].theta, 21.8014, 1e-4);
    const BetonBalkUitslag* u = BetonRun(g_Model)->uitslag.Balk(0);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->uitslag.oordeel, BetonOordeel::Voldoet);
}

// Items of one face below 1 kNm go into their neighbour.
TEST(WapItems, KleineItemsVanEenZijdeGaanOpInHunBuur) {
    BetonBalkData d;
    std::vector<WapItem> items(3);
    const double m[3] = {-50e6, 0.5e6, -80e6};
    for (int i = 0; i < 3; ++i) {
        items[static_cast<std::size_t>(i)].xBegin = 1000.0 * i;
        items[static_cast<std::size_t>(i)].xEind = 1000.0 * (i + 1);
        items[static_cast<std::size_t>(i)].xMaatgevend = 1000.0 * i + 500;
        items[static_cast<std::size_t>(i)].mMaatgevend = m[i];
    }
    VerwerkWapItemsZijde(d, items, 0);
    EXPECT_EQ(items.size(), 3u);  // the small item is a top item
    VerwerkWapItemsZijde(d, items, 1);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].xBegin, 1000.0);  // taken by the larger neighbour
    EXPECT_EQ(items[1].xEind, 3000.0);
    EXPECT_EQ(items[1].xTweede, 1500.0);
    EXPECT_EQ(items[1].index, 1);
}

TEST(WapItemOntwerp, PositiesEnResultaatCodes) {
    WapItem it;
    it.xBegin = 1000;
    it.xEind = 3000;
    EXPECT_EQ(WapItemOntwerpX(it, 1000.0), 1001.0);
    EXPECT_EQ(WapItemOntwerpX(it, 3000.0), 2999.0);
    EXPECT_EQ(WapItemOntwerpX(it, 2000.0), 2000.0);
    it.xMaatgevend = 1000;
    EXPECT_DOUBLE_EQ(WapItemDoorsnedePositie(it), 1000.1);
    WapItem kort;
    kort.xBegin = 500;
    kort.xEind = 500.2;
    kort.xMaatgevend = 500.2;
    EXPECT_DOUBLE_EQ(WapItemDoorsnedePositie(kort), 500.1);

    WapItem a;
    a.mMaatgevend = -1;
    a.As = {2.0e9, 10};
    WapItemResultaatCode(a);
    EXPECT_EQ(a.code, 1012);
    EXPECT_EQ(a.As[0], 0.0);  // beyond reason: 0, and no area stands for the failure
    EXPECT_EQ(a.As[1], 10.0);
    EXPECT_EQ(a.status, WAPSTATUS_ITEM_MISLUKT);
    WapItem b;
    b.mMaatgevend = 5;
    b.code = 1007;
    b.As = {300, 400};
    WapItemResultaatCode(b);
    EXPECT_EQ(b.drukWapening, 1.0);
    EXPECT_EQ(b.As[0], 300.0);
    EXPECT_EQ(b.As[1], 400.0);
    EXPECT_EQ(b.status, 0);
    WapItem c;
    c.mMaatgevend = 5;
    c.code = 1016;
    WapItemResultaatCode(c);
    EXPECT_EQ(c.vlag1016[1], 1);
    EXPECT_EQ(c.status, 0);
}

// A sagging moment beyond the balanced section asks compression bars (1007) and keeps both areas.
TEST(WapItemOntwerp, DrukwapeningEnOverschreden) {
    Balk1 t;
    kprek::RekContext ctx;
    WapResultaten r;
    r.momenten = LijnSets(10.0, {{-900, -900}});
    BetonSituatieResultaat& res = t.d.resultaat[0];
    BouwWapItems(ctx, t.d, r, res.items);
    ASSERT_EQ(res.items.size(), 1u);
    BerekenLangsWapeningItems(t.d, 0, nullptr);
    EXPECT_EQ(res.items[0].code, 1007);
    EXPECT_EQ(res.items[0].drukWapening, 1.0);
    EXPECT_GT(res.items[0].As[0], 4000.0);
    EXPECT_GT(res.items[0].As[1], 0.0);
    r.momenten = LijnSets(10.0, {{-3000, -3000}});
    BouwWapItems(ctx, t.d, r, res.items);
    BerekenLangsWapeningItems(t.d, 0, nullptr);
    EXPECT_EQ(res.items[0].code, 1012);
    EXPECT_EQ(res.items[0].status, WAPSTATUS_ITEM_MISLUKT);
    // the area the design asked (beyond 0.04 A_c), no marker
    EXPECT_GT(res.items[0].As[0], 0.04 * 300 * 600);
}

TEST(BasisWapening, GroepenUitDeBasistekst) {
    Balk1 t;
    WalgStrook& s = t.d.stroken[0];
    std::vector<LangsWapening> g;
    s.betonGeg.onder.wapening = "0.5";
    EXPECT_EQ(ZetBasisLangsWapItems(s, 0, -550, g), 0);  // 0.5 mm2: no group
    s.betonGeg.onder.wapening = "628";
    ASSERT_EQ(ZetBasisLangsWapItems(s, 0, -550, g), 1);
    EXPECT_NEAR(LangsWapeningOppervlak(g[0]), 628.0, 1e-9);
    EXPECT_EQ(g[0].diameter, 20.0);
    s.betonGeg.onder.wapening = "2x16+1x12";
    ASSERT_EQ(ZetBasisLangsWapItems(s, 0, -550, g), 2);
    EXPECT_EQ(g[0].aantal, 2.0);
    WapComb comb;
    comb.Init();
    comb.groep[0].Set(0, 3, 25, 0, 0);
    LangsWapening een;
    een.diameter = 10;
    een.aantal = 1.0;
    een.combinatie = &comb;  // a count of 1.0 takes the diameter formula, not the combination
    EXPECT_NEAR(LangsWapeningOppervlak(een), 78.53981633974483, 1e-12);
    een.aantal = 2.0;
    EXPECT_NEAR(LangsWapeningOppervlak(een), 2 * comb.CalcAs(), 1e-9);
    EXPECT_GT(ZetBasisLangsWapening(t.d, s, 0, -48, -552, g), 0.0);
    EXPECT_EQ(s.doorsnede->basisStaven.size(), 2u);
    t.d.rekenType = 1;  // bar diameters: no basic bars in the design
    EXPECT_EQ(ZetBasisLangsWapening(t.d, s, 0, -48, -552, g), 0.0);
}

// The basic bars of a face are part of its reinforcement: the face needs the larger of their area and the
// section's requirement, not their sum (the design's area already carries the whole moment). Beam 300 x 600,
// one span of 10 m, an item under a constant sagging moment, 628 mm2 of basic bars at the bottom.
TEST(BasisWapening, NietBovenOpDeEisGeteld) {
    const struct {
        double M;  // kNm, sagging
    } gevallen[] = {{-400}, {-50}};  // the requirement above and below the basic bars' 628 mm2
    for (const auto& g : gevallen) {
        Balk1 t;
        t.d.stroken[0].betonGeg.onder.wapening = "628";
        kprek::RekContext ctx;
        WapResultaten r;
        r.momenten = LijnSets(10.0, {{g.M, g.M}});
        BetonSituatieResultaat& res = t.d.resultaat[0];
        BouwWapItems(ctx, t.d, r, res.items);
        ASSERT_EQ(res.items.size(), 1u);
        BerekenLangsWapeningItems(t.d, 0, nullptr);
        // the section's requirement alone, from the library with no basic bars
        KpbetWapRes eigen;
        KpbetBuigingVraag vraag;
        vraag.doorsnede = t.d.stroken[0].doorsnede.get();
        vraag.MEd = res.items[0].mMaatgevend;
        KPBET_Set_Drsn_BasisLangsWapening(t.d.stroken[0].doorsnede.get(), 0, nullptr);
        ASSERT_EQ(KPBET_Bereken_Wapening(vraag, &eigen), 0);
        EXPECT_NEAR(res.items[0].basisAs[0], 628.0, 1e-9);
        EXPECT_NEAR(res.items[0].As[0], std::max(628.0, eigen.As[0]), 1e-6) << g.M;
    }
}

// One strut angle per zone, held within 1 <= cot theta <= 2.5 once: a record's 60 degrees is 45 for the stirrups,
// the zone and the shift of the moment line. Hand case (two spans of 7 m, q = 40 kN/m), d = 600 - 30 - 8 - 10 =
// 552 mm, z = 0.9 d = 496.8 mm: a_l = z cot(theta) / 2 = 248.4 mm at 45 degrees (the top item over the support
// ends at 8750 mm, shifted to 8998.4 mm); 60 degrees unheld would give 143.4 mm, the minimum angle 621.0 mm.
TEST(Drukdiagonaal, EenHoekPerZoneVoorBeugelsEnVerschuiving) {
    const struct {
        double opgeslagen, gebruikt, al;
    } gevallen[] = {{60.0, 45.0, 248.4}, {21.8, 21.8014, 621.0}, {10.0, 21.8014, 621.0}};
    for (const auto& g : gevallen) {
        KpInstalleerBalkGeometrie();
        ruzer1test::BouwBetonBalken(g_Model, 1, 2, 7.0, 40.0);
        BetonGeg b = ruzer1test::TestBetonGeg();
        b.theta = g.opgeslagen;
        const BetonBalkData* d = ruzer1test::OntwerpEersteBalk(g_Model, b);
        ASSERT_NE(d, nullptr);
        ASSERT_FALSE(d->resultaat[0].zones.empty());
        for (const DwkZone& z : d->resultaat[0].zones) EXPECT_NEAR(z.theta, g.gebruikt, 1e-3) << g.opgeslagen;
        EXPECT_NEAR(DrukdiagonaalHoek(*d, 3500.0), g.gebruikt, 1e-3);
        const WapItem& steun = d->resultaat[0].items.at(1);
        ASSERT_EQ(steun.Zijde(), 1);
        EXPECT_NEAR(steun.xEindVerschoven - steun.xEind, g.al, 0.5) << g.opgeslagen;
    }
}

// Two projects designed in one process keep their own results: each model holds its design run, and a run
// depends on its model alone. Project A: two spans of 7 m under 40 kN/m; project B: one span of 6 m of a 300 x
// 500 section under 30 kN/m, designed after A.
TEST(OntwerpRun, TweeProjectenInEenProces) {
    KpInstalleerBalkGeometrie();
    auto ontwerp = [](KpModel& m) {
        kprek::RekenModel* rm = kprekdrv::RekEnsureAllCombinations(nullptr, m) ? kprekdrv::KpHuidigRekenModel() : nullptr;
        EXPECT_NE(rm, nullptr);
        HRV_check_normen_rekenen(m, rm);
    };
    auto uitvoer = [](KpModel& m) {
        std::ostringstream o;
        SchrijfBetonUitvoer(o, m);
        return o.str();
    };
    KpModel a, b;
    ruzer1test::BouwBetonBalken(a, 1, 2, 7.0, 40.0);
    ruzer1test::BouwBetonBalken(b, 1, 1, 6.0, 30.0, 1, false, 0.5);
    ontwerp(a);
    const std::string alleenA = uitvoer(a);
    ASSERT_NE(alleenA.find("beam 1 1\nitem bottom"), std::string::npos) << alleenA;
    ontwerp(b);
    const std::string alleenB = uitvoer(b);
    EXPECT_NE(alleenA, alleenB);
    // A's results stay A's after B was designed, and each model's data are its own
    EXPECT_EQ(uitvoer(a), alleenA);
    ASSERT_NE(GetBalkBetonResultaat(a, 0), nullptr);
    ASSERT_NE(GetBalkBetonResultaat(b, 0), nullptr);
    EXPECT_NE(GetBalkBetonResultaat(a, 0), GetBalkBetonResultaat(b, 0));
    EXPECT_NEAR(GetBalkBetonResultaat(b, 0)->lengte, 6000.0, 1e-6);
    // designing A again gives what A gave alone; B's stay (the analysis driver keeps one current analysis per
    // process: A's is made again)
    a.g_AlgGeg.Status[1] = 0;
    ontwerp(a);
    EXPECT_EQ(uitvoer(a), alleenA);
    EXPECT_EQ(uitvoer(b), alleenB);
    // the open project has a run of its own (none here)
    EXPECT_EQ(BetonRun(g_Model) == BetonRun(a), false);
}

// The verdicts of a beam the section cannot carry: the hand case at q = 400 kN/m. Over the inner support M_Ed =
// q L^2 / 8 = 2450 kNm asks more than A_s,max = 0.04 A_c = 7200 mm2 (code 1012): the item fails with that reason
// and no bars are laid on its face (no area stands for the failure). V_Ed near the support, 5/8 q L = 1750 kN,
// gives v_Ed = V / (b 0.9 d) = 1.75e6 / (300 x 496.8) = 11.7 N/mm2 above v_Rd,max = 3.28 N/mm2: neither the strut
// nor the stirrups hold (status bits 0x7), the zone fails with remark 53. The beam's verdict is "fails" with every reason of its items and zones.
TEST(Oordelen, BuigingEnDwarskrachtFalen) {
    KpInstalleerBalkGeometrie();
    ruzer1test::BouwBetonBalken(g_Model, 1, 2, 7.0, 400.0);
    const BetonBalkData* d = ruzer1test::OntwerpEersteBalk(g_Model, ruzer1test::TestBetonGeg());
    ASSERT_NE(d, nullptr);
    const WapItem& steun = d->resultaat[0].items.at(1);
    ASSERT_EQ(steun.Zijde(), 1);
    EXPECT_EQ(steun.status, WAPSTATUS_ITEM_MISLUKT);
    EXPECT_EQ(steun.uitslag.oordeel, BetonOordeel::VoldoetNiet);
    ASSERT_FALSE(steun.uitslag.redenen.empty());
    const BetonReden& r = steun.uitslag.redenen.front();
    EXPECT_EQ(r.nummer, kOpmBuigingOnmogelijk);
    EXPECT_EQ(r.waarde, 1012.0);
    EXPECT_EQ(r.zijde, 1);
    EXPECT_EQ(r.positie, steun.xMaatgevend);
    EXPECT_EQ(steun.lagen[1].aantal + steun.lagen[3].aantal, 0);
    for (double a : steun.As) EXPECT_NE(a, 1.0);
    const auto& zones = d->resultaat[0].zones;
    const bool zoneFaalt = std::any_of(zones.begin(), zones.end(), [](const DwkZone& z) {
        return z.uitslag.oordeel == BetonOordeel::VoldoetNiet &&
               std::any_of(z.uitslag.redenen.begin(), z.uitslag.redenen.end(),
                           [](const BetonReden& x) { return x.nummer == kOpmDwarskracht && x.soort == kRedenDwarskracht; });
    });
    std::ostringstream o;
    SchrijfBetonUitvoer(o, g_Model);
    EXPECT_TRUE(zoneFaalt) << o.str();
    const BetonBalkUitslag* u = BetonRun(g_Model)->uitslag.Balk(0);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->uitslag.oordeel, BetonOordeel::VoldoetNiet);
    EXPECT_EQ(std::count(u->uitslag.redenen.begin(), u->uitslag.redenen.end(), r), 1);
    EXPECT_NE(o.str().find("\nverdict 1 fails\n"), std::string::npos) << o.str();
    EXPECT_NE(o.str().find("\nreason 1 111 1059 7.000000e+03 top fails "), std::string::npos) << o.str();
}

TEST(Opleggingen, SteunpuntBinnenEenMillimeter) {
    KpInstalleerBalkGeometrie();
    ruzer1test::BouwBetonBalken(g_Model, 1, 2, 7.0, 40.0);
    SteunpuntType& t = *g_Model.g_pSteunpuntTypen->At<SteunpuntType>(0);
    KpZetTekst(t.PileSize, "300");
    BetonOntwerpInstellingen aan;
    aan.oplegBreedtes = true;
    EXPECT_EQ(ZoekOplegOpPositie(g_Model, 0, 7000.9, 0, aan), 300.0);
    EXPECT_EQ(ZoekOplegOpPositie(g_Model, 0, 7001.0, 0, aan), 0.0);
    EXPECT_EQ(ZoekOplegOpPositie(g_Model, 0, 7000.0, 0, {}), 0.0);  // widths off, not forced
    EXPECT_EQ(ZoekOplegOpPositie(g_Model, 0, 7000.0, 1, {}), 300.0);
}

// Stretches 0-4000 (concrete), 4000-8000 (concrete, not to be crossed), 8000-10000 (not concrete).
BetonBalkData DrieStroken() {
    BetonBalkData d;
    d.lengte = 10000;
    for (int i = 0; i < 3; ++i) {
        WalgStrook s;
        s.xVan = i == 2 ? 8000 : 4000.0 * i;
        s.xTot = i == 2 ? 10000 : 4000.0 * (i + 1);
        s.isBeton = i < 2;
        s.continuiteit = i == 1 ? 0 : 1;
        d.stroken.push_back(std::move(s));
    }
    return d;
}

TEST(Verschuiving, GrenzenBijStrookOvergangen) {
    const BetonBalkData d = DrieStroken();
    const struct {
        double x, p, uit;
        int veranderd;
    } rijen[] = {
        {3000, 4600, 4000, 1},    // forwards across a border not to be crossed: held at it
        {5000, 4400, 4400, 0},    // backwards inside the stretch
        {4500, 3500, 4000, 1},    // backwards across that border: held at it
        {3000, 3000.5, 3000.5, 0},  // a shift below 1 mm
        {-1, 900, 900, 0},        // a position of -1 mm or less
        {10001, 9000, 9000, 0},   // beyond the beam
        {8500, 9100, 8500, 1},    // the stretch beyond is no concrete stretch: cancelled
    };
    for (const auto& r : rijen) {
        double p = r.p;
        EXPECT_EQ(BeperkVerschuivingBijOvergang(d, r.x, p), r.veranderd) << r.x << " " << r.p;
        EXPECT_DOUBLE_EQ(p, r.uit) << r.x << " " << r.p;
    }
    WapItem it;
    it.xBegin = 1000;
    it.xEind = 2000;
    it.klemBegin = it.klemEind = 1;
    double x = 500;
    KlemPositieInItem(it, x);
    EXPECT_EQ(x, 1002.0);
    x = 2500;
    KlemPositieInItem(it, x);
    EXPECT_EQ(x, 1998.0);
}

TEST(Scheurmoment, BegrensdTotVijfVierdeVanHetMoment) {
    Balk1 t;
    WapItem it;
    it.xBegin = 0;
    it.xEind = 10000;
    it.xMaatgevend = 5000;
    it.mMaatgevend = -20e6;
    const int oud = KPBET_GetNormRecord()->norm;
    KPBET_SetNorm(kpbet::NORM_EC_NL);
    ASSERT_EQ(KPLIB_GetNormBeton(), 2);
    double mcr = 0;
    // M_cr = f_ctm W = 2.9 x 300 x 600^2 / 6 = 52.2 kNm exceeds 1.25 x 20 kNm
    EXPECT_EQ(BepaalScheurmoment(nullptr, t.d, it, 5000, -20e6, mcr), 1);
    EXPECT_DOUBLE_EQ(mcr, -25e6);
    EXPECT_EQ(BepaalScheurmoment(nullptr, t.d, it, 5000, -100e6, mcr), 1);
    EXPECT_NEAR(mcr, -52.2e6, 0.2e6);
    KPBET_SetNorm(kpbet::NORM_EC_CEN);
    EXPECT_EQ(BepaalScheurmoment(nullptr, t.d, it, 5000, -20e6, mcr), 1);
    EXPECT_EQ(mcr, 0.0);
    KPBET_GetNormRecord()->norm = static_cast<int16_t>(oud);
}

TEST(Doorsneden, OpzoekingenLangsDeBalk) {
    KpInstalleerBalkGeometrie();
    ruzer1test::BouwBetonBalken(g_Model, 1, 2, 7.0, 40.0);
    EXPECT_EQ(DoorsnedeIndexOpPositie(g_Model, 0, 3.0), 0);  // no sectors: the default section
    EXPECT_EQ(BegrensProfielIndex(g_Model, 5), 0);
    EXPECT_DOUBLE_EQ(WapeningsLaagAfstand(g_Model, 0, 3.0, 0), 48.0);
    EXPECT_DOUBLE_EQ(WapeningsLaagZ(g_Model, 0, 3.0, 0), -552.0);
    EXPECT_DOUBLE_EQ(WapeningsLaagZ(g_Model, 0, 3.0, 1), -48.0);
    const std::vector<VerloopPunt> negatief{{0, -5, -5}, {1, -3, -3}, {2, -8, -8}};
    EXPECT_DOUBLE_EQ(VerloopExtreemOpPositie(1.0, 0, negatief), -3.0);
    EXPECT_DOUBLE_EQ(VerloopExtreemOpPositie(1.0, 1, negatief), 0.0);
    EXPECT_DOUBLE_EQ(VerloopExtreemOpPositie(0.5, 0, negatief), -4.0);
    EXPECT_DOUBLE_EQ(VerloopExtreemOpPositie(0.5, 1, {{0, 1, 1}}), 0.0);
    BetonResultaten_Wis();
    EXPECT_EQ(GetBalkBetonResultaat(0), nullptr);
}

// The lock: held for the run, refused to another holder, released afterwards.
TEST(NormLock, WordtGenomenEnVrijgegeven) {
    ASSERT_EQ(NormCheckSemaphore("test"), 0);
    EXPECT_TRUE(NormLockGehouden());
    kplib::NamedLock ander(NormLockNaam());
    EXPECT_FALSE(ander.TryLock());
    NormReleaseSemaphore("test");
    EXPECT_FALSE(NormLockGehouden());
    EXPECT_TRUE(ander.TryLock());
    ander.Unlock();
}

}  // namespace
