// Stirrups and the distribution into bars: the layout rules, the spacing choice and its strategies, the pieces
// of a span, bad stirrup data, and the two-span case at q = 80 kN/m (by hand: V_Ed 350 kN at the inner
// support, 349.8 kN 3 mm inside; A_sw/s = 349.76e3 / (496.8 x 434.8 x 2.5) = 648 mm2/m; 8 mm with two legs
// (100.5 mm2) needs s <= 155 mm: 8-150; at the end supports 209.8 kN, 388 mm2/m, s <= 259: 8-250).
#include <gtest/gtest.h>

#include <cmath>

#include "KpBetonReeksen.h"
#include "KpRekAlleCombinaties.h"
#include "KpRekenen.h"
#include "kplib_settings.h"
#include "ruzer1_dwarskracht.h"
#include "ruzer1_run.h"
#include "ruzer1_staafgroepen.h"
#include "ruzer1_scheur.h"
#include "ruzer1_staven.h"
#include "ruzer1_vloer.h"
#include "ruzer1_testmodel.h"

using namespace ruzer1;

namespace {

// Designs the two-span case at q = 40 kN/m; its data, null when the analysis failed.
BetonBalkData* OntwerpTweeVelden() {
    KpInstalleerBalkGeometrie();
    ruzer1test::BouwBetonBalken(g_Model, 1, 2, 7.0, 40.0);
    kprek::RekenModel* rm = kprekdrv::RekEnsureAllCombinations(nullptr, g_Model) ? kprekdrv::KpHuidigRekenModel() : nullptr;
    if (rm == nullptr) return nullptr;
    HRV_check_normen_rekenen(g_Model, rm);
    return GetBalkBetonResultaat(0);
}

TEST(Beugels, AantalInVrijeLengte) {
    const struct {
        double L, s, d1, d2;
        int n;
    } gevallen[] = {{1000, 150, 0, 0, 7},     // 1000 / 150 + 0.999 = 7.67
                    {1000, 150, 100, 100, 5},  // 800 / 150 + 0.999 = 6.33, minus 1
                    {215, 150, 100, 100, 0},   // clear length 15 mm with support widths
                    {225, 150, 100, 100, 1},   // above 20 mm at least one
                    {1000, 0, 0, 0, 0}};
    for (const auto& g : gevallen) EXPECT_EQ(BepaalAantalBeugels(g.L, g.s, g.d1, g.d2), g.n) << g.L << " " << g.d1;
}

TEST(Beugels, HohUitReeks) {
    const std::vector<double> reeks = LeesStandaardReeks("300;150;100;75;60;50", 20);
    EXPECT_EQ(RondAfNaarStandaardWaarde(140, reeks), 100);
    EXPECT_EQ(RondAfNaarStandaardWaarde(40, reeks), 0);
}

TEST(Beugels, StukkenVanEenVeld) {
    BetonBalkData d;
    d.stroken.resize(2);
    d.stroken[0].xVan = 0, d.stroken[0].xTot = 5010;
    d.stroken[1].xVan = 5010, d.stroken[1].xTot = 9000;
    // the first stretch overlaps the span from 5000 by 10 mm: no piece
    auto s = BouwDwkStukken(d, 5000, 9000);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].strook, 1);
    d.stroken[0].xTot = d.stroken[1].xVan = 5010.5;
    s = BouwDwkStukken(d, 5000, 9000);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_DOUBLE_EQ(s[0].eind - s[0].start, 10.5);
}

// The section of the two-span case for the interval design.
struct Sectie {
    BetonBalkData d;
    DwkSectie s;
    Sectie(const std::string& reeks, int strategie) {
        KpInstalleerBalkGeometrie();
        ruzer1test::BouwBetonBalken(g_Model, 1, 2, 7.0, 40.0);
        BetonGeg g = ruzer1test::TestBetonGeg();
        g.beugelAfstanden = reeks;
        g_Model.proj.wapDoorsneden = {BetonGeg_NaarOpslag(g)};
        BetonReden fout;
        EXPECT_TRUE(BouwBetonBalkData(g_Model, nullptr, 0, d, fout)) << fout.nummer;
        d.beugelStrategie = strategie;
        EXPECT_TRUE(BouwDwkSectie(g_Model, d, d.stroken[0], 3500, 0, BeugelDiameterReeks(), s, fout)) << fout.nummer;
    }
};

TEST(Beugels, IntervalHandwaarden) {
    SetAlgInstStr("beton", "std_diam_BglDiam", "");
    Sectie t("300;250;200;150;125;100;75;50", 1);
    EXPECT_EQ(t.s.poten, 2);
    EXPECT_NEAR(t.s.slMax, 414, 0.01);
    DwkRunVlaggen vlag;
    std::vector<BetonReden> meldingen;
    const struct {
        double VEd, M, Asl, asw, hoh;
    } gevallen[] = {{174.88e3, 244e6, 1257, 0.32385, 300},   // inner support
                    {104.88e3, -5e6, 628, 0.26291, 300},     // end support: the minimum governs
                    {349.76e3, 488e6, 2513, 0.64770, 150}};  // q = 80
    for (const auto& g : gevallen) {
        const DwkKandidaat k = OntwerpDwkInterval(t.s, g.VEd, g.M, g.Asl, vlag, meldingen);
        EXPECT_NEAR(k.aswVereist, g.asw, 2e-4) << g.VEd;
        EXPECT_EQ(k.hoh, g.hoh) << g.VEd;
        EXPECT_EQ(k.diameter, 8);
        EXPECT_EQ(k.status, 0) << g.VEd;
    }
    EXPECT_TRUE(meldingen.empty());
}

TEST(Beugels, StrategieBijTeKleineHoh) {
    // an empty diameter setting tries 6, 8, 10, 12; with the series "300" alone 6 mm cannot carry 175 kN
    // (s <= 174), 8 mm can (s <= 310)
    SetAlgInstStr("beton", "std_diam_BglDiam", "");
    EXPECT_EQ(BeugelDiameterReeks(), (std::vector<double>{6, 8, 10, 12}));
    Sectie t("300", 1);
    t.s.diameter = 6;
    DwkRunVlaggen vlag;
    std::vector<BetonReden> meldingen;
    DwkKandidaat k = OntwerpDwkInterval(t.s, 175e3, 245e6, 1257, vlag, meldingen);
    EXPECT_EQ(k.diameter, 8);
    EXPECT_EQ(k.hoh, 300);
    EXPECT_EQ(k.methode, 1);
    // 500 kN: 12 mm needs s <= 244: bent-up bars at the smallest spacing, the reason once in the list
    for (int i = 0; i < 2; ++i) {
        k = OntwerpDwkInterval(t.s, 500e3, 245e6, 1257, vlag, meldingen);
        EXPECT_EQ(k.methode, 2);
        EXPECT_EQ(k.hoh, 300);
        EXPECT_GT(k.vopg, 0.0);
    }
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].nummer, kOpmBeugelsOnvoldoende);
    EXPECT_EQ(meldingen[0].gevolg, BetonGevolg::Opmerking);
    EXPECT_TRUE(vlag.beugelsGemeld);
    // more legs: width 300 gives 6 legs
    t.s.strategie = 3;
    t.s.soort = 1;
    k = OntwerpDwkInterval(t.s, 500e3, 245e6, 1257, vlag, meldingen);
    EXPECT_EQ(k.methode, 4);
    EXPECT_EQ(k.poten, 6);
    // paired stirrups
    t.s.strategie = 2;
    k = OntwerpDwkInterval(t.s, 300e3, 245e6, 1257, vlag, meldingen);
    EXPECT_EQ(k.methode, 3);
    EXPECT_EQ(k.extra, 1);
}

TEST(Beugels, SlechteBeugelGegevens) {
    const struct {
        const char* reeks;
        double diameter;
        int poten;
        int nummer;
    } gevallen[] = {{"", 8, 2, kOpmBeugelReeks}, {"300;150", 0, 2, kOpmBeugelDiameter}, {"300;150", 8, 0, kOpmBeugelSneden}};
    for (const auto& g : gevallen) {
        KpInstalleerBalkGeometrie();
        ruzer1test::BouwBetonBalken(g_Model, 2, 2, 7.0, 40.0);
        BetonGeg b = ruzer1test::TestBetonGeg();
        b.beugelAfstanden = g.reeks;
        b.beugelDiameter = g.diameter;
        b.potenPerBeugel = g.poten;
        // beam 1 the bad record, beam 2 the good one
        g_Model.proj.doorsneden.push_back(g_Model.proj.doorsneden[0]);
        g_Model.proj.wapDoorsneden = {BetonGeg_NaarOpslag(b), BetonGeg_NaarOpslag(ruzer1test::TestBetonGeg())};
        GetBalk(g_Model, 1)->rec.DefaultSectionID = 2;
        kprek::RekenModel* rm =
            kprekdrv::RekEnsureAllCombinations(nullptr, g_Model) ? kprekdrv::KpHuidigRekenModel() : nullptr;
        ASSERT_NE(rm, nullptr);
        const BetonRunUitslag u = HRV_check_normen_rekenen(g_Model, rm);
        ASSERT_EQ(u.balken.size(), 2u);
        const BetonBalkData* d1 = GetBalkBetonResultaat(0);
        const BetonBalkData* d2 = GetBalkBetonResultaat(1);
        ASSERT_TRUE(d1 && d2);
        EXPECT_TRUE(d1->resultaat[0].zones.empty());
        EXPECT_EQ(d1->resultaat[0].dwkStatus.status, -1);
        ASSERT_EQ(d1->resultaat[0].dwkStatus.redenen.size(), 1u);
        const BetonReden& r = d1->resultaat[0].dwkStatus.redenen[0];
        EXPECT_EQ(r.nummer, g.nummer);
        EXPECT_EQ(r.argumenten, (std::vector<std::pair<std::string, std::string>>{{"$NR", "1"}}));
        // the beam's stirrups are not designed there: so says its verdict, with the same reason once
        EXPECT_EQ(u.balken[0].uitslag.oordeel, BetonOordeel::NietOntworpen);
        EXPECT_EQ(std::count(u.balken[0].uitslag.redenen.begin(), u.balken[0].uitslag.redenen.end(), r), 1);
        EXPECT_EQ(u.balken[1].uitslag.oordeel, BetonOordeel::Voldoet);
        EXPECT_EQ(d2->resultaat[0].zones.size(), 2u);
        EXPECT_EQ(d2->resultaat[0].dwkStatus.status, 1);
    }
}

TEST(Beugels, TweeVeldenBijQ80) {
    KpInstalleerBalkGeometrie();
    ruzer1test::BouwBetonBalken(g_Model, 1, 2, 7.0, 80.0);
    const BetonBalkData* d = ruzer1test::OntwerpEersteBalk(g_Model, ruzer1test::TestBetonGegMetReeks());
    ASSERT_NE(d, nullptr);
    const auto& zones = d->resultaat[0].zones;
    ASSERT_GE(zones.size(), 4u);
    // zones in beam order without gaps, each span ends at a zone border
    for (std::size_t i = 1; i < zones.size(); ++i) EXPECT_DOUBLE_EQ(zones[i].start, zones[i - 1].eind);
    const DwkZone& eerste = zones.front();
    EXPECT_EQ(eerste.start, 0.0);
    EXPECT_EQ(eerste.hoh, 250.0);
    EXPECT_NEAR(eerste.VEd, 209.76e3, 10.0);
    EXPECT_NEAR(eerste.Asw, 388.4, 0.5);
    const DwkZone* steun = nullptr;
    for (const DwkZone& z : zones)
        if (z.eind == 7000.0) steun = &z;
    ASSERT_NE(steun, nullptr);
    EXPECT_EQ(steun->hoh, 150.0);
    EXPECT_EQ(steun->diameter, 8.0);
    EXPECT_EQ(steun->poten, 2);
    EXPECT_NEAR(steun->VEd, 349.76e3, 10.0);
    EXPECT_NEAR(steun->Asw, 647.7, 0.5);
    EXPECT_EQ(steun->status, 0);
    EXPECT_EQ(steun->verloop, 1);
    EXPECT_EQ(zones.back().eind, 14000.0);
}

TEST(Staven, Verdeling) {
    EXPECT_EQ(AantalStaven(598.4, 20), 2);
    EXPECT_EQ(AantalStaven(1102.9, 20), 4);
    EXPECT_EQ(AantalStaven(100, 20), 2);   // at least two bars
    EXPECT_EQ(AantalStaven(0.4, 20), 0);
    EXPECT_EQ(AantalStaven(628.3, 20), 2);  // 2.0 bars within the 0.001 allowance
    // 224 mm inside the stirrups, clear spacing max(20, 32 + 5, 20) = 37: 4 bars of 20 (48 mm apart), not 5
    EXPECT_EQ(StavenPerLaag(224, 20, MinimaleVrijeTussenruimte(20, 32)), 4);
    EXPECT_EQ(StavenPerLaag(224, 25, MinimaleVrijeTussenruimte(25, 16)), 4);
    EXPECT_EQ(MaakWapString(4, 20), "4\xC3\x98" "20");
    EXPECT_EQ(MaakWapString(3, 12.5), "3\xC3\x98" "12.5");
    EXPECT_EQ(MaakWapString(0, 12), "");
}

}  // namespace

namespace {

TEST(StaafGroepen, Verdeling) {
    const struct {
        double v;
        int soort;
        bool tweede;
        std::vector<double> groepen;
    } gevallen[] = {{5, 0, false, {2, 2, 1}},  // int(5/3 + 0.99) = 2, int(3/2 + 0.99) = 2, 1
                    {4, 0, false, {2, 1, 1}},
                    {2, 0, false, {1, 1}},
                    {2.5, 1, false, {2.5}},    // a floor's share stays whole
                    {5, 0, true, {5}},         // a second layer is never divided
                    {1, 0, true, {1}},
                    {0, 0, false, {}}};
    for (const auto& g : gevallen) {
        std::vector<double> n;
        for (const StaafGroep& s : VerdeelLaagInGroepen(g.v, 20, 0, g.soort, g.tweede)) n.push_back(s.aantal);
        EXPECT_EQ(n, g.groepen) << g.v << " " << g.soort << " " << g.tweede;
    }
}

TEST(StaafGroepen, SamenvoegenBinnen50mm) {
    // the last record of the list: layer 1, 20 mm, cut-off, 1000 .. 3000 with shift 500 and anchorage 400 at
    // both ends (anchored 100 .. 3900)
    GroepBereik a;
    a.volgNr = 3;
    a.laag = 1;
    a.diameter = 20;
    a.aantal = 1;
    a.start = 1000, a.eind = 3000;
    a.verschuivingStart = a.verschuivingEind = 500;
    a.verankeringStart = a.verankeringEind = 400;
    const struct {
        const char* naam;
        double dStart, dEind;                // the second record's start and end against the first's
        int laag, doorgaand, doorlopend;
        double diameter;
        bool samen;
    } gevallen[] = {{"ends 40 mm apart", -40, 40, 1, 0, 0, 20, true},
                    {"ends 60 mm apart", -40, 60, 1, 0, 0, 20, false},
                    {"starts 60 mm apart", -60, 0, 1, 0, 0, 20, false},
                    {"another layer", 0, 0, 3, 0, 0, 20, false},
                    {"another diameter", 0, 0, 1, 0, 0, 16, false},
                    {"bars that continue", 0, 0, 1, 0, 1, 20, false},
                    {"the continuous group", 0, 0, 1, 1, 0, 20, false}};
    for (const auto& g : gevallen) {
        std::vector<GroepBereik> lijst{a};
        GroepBereik b = a;
        b.volgNr = 2;
        b.start += g.dStart;
        b.eind += g.dEind;
        b.laag = g.laag;
        b.doorgaand = g.doorgaand;
        b.aantalDoorlopend = g.doorlopend;
        b.diameter = g.diameter;
        b.aantal = 2;
        VoegGroepBereikToe(lijst, b);
        ASSERT_EQ(lijst.size(), g.samen ? 1u : 2u) << g.naam;
        if (!g.samen) continue;
        // the bars of both, anchored as far out as either: 960 - 900 = 60 .. 3040 + 900 = 3940
        EXPECT_EQ(lijst[0].aantal, 3.0) << g.naam;
        EXPECT_EQ(lijst[0].volgNr, 3) << g.naam;
        EXPECT_DOUBLE_EQ(lijst[0].BeginVerankerd(), 60.0) << g.naam;
        EXPECT_DOUBLE_EQ(lijst[0].EindVerankerd(), 3940.0) << g.naam;
    }
}

// The top item over the inner support of the two-span case: 4 x 20 in groups of 2, 1 and 1. Without the last
// group 3 x 20 carry 211.8 kNm, which the moment line reaches 194 mm before the support (6.806 m), shifted by
// a_l = 621 mm to 6.185 m; poor bond: l_b,rqd = 1021 mm, l_b,min = 306 mm, so the anchored end lies between
// 5.16 and 5.88 m; mirrored in span 2. The bottom bars (good bond) l_b,min = 215 mm.
TEST(StaafGroepen, AfkappuntBijTussensteunpunt) {
    BetonBalkData* d = OntwerpTweeVelden();
    ASSERT_NE(d, nullptr);
    const WapItem& it = d->resultaat[0].items.at(1);
    ASSERT_EQ(it.groepen.size(), 3u);
    const GroepBereik& g3 = it.groepen[0];
    EXPECT_EQ(g3.volgNr, 3);
    EXPECT_EQ(g3.laag, 1);
    EXPECT_EQ(g3.aanhechting, 1);
    EXPECT_NEAR(g3.MRdZonder / 1e6, 211.8, 0.02 * 211.8);
    EXPECT_NEAR(g3.afkapStart, 6806, 15);
    EXPECT_NEAR(g3.verschovenStart, 6185, 15);
    EXPECT_NEAR(g3.minVerankering, 306, 3);
    EXPECT_GE(g3.BeginVerankerd(), 5160 - 10);
    EXPECT_LE(g3.BeginVerankerd(), 5880 + 10);
    EXPECT_NEAR(g3.afkapEind, 14000 - 6806, 15);
    EXPECT_NEAR(g3.EindVerankerd(), 14000 - g3.BeginVerankerd(), 1);
    // the first group runs through the item
    const GroepBereik& g1 = it.groepen[2];
    EXPECT_EQ(g1.volgNr, 1);
    EXPECT_EQ(g1.doorgaand, 1);
    EXPECT_EQ(g1.afkapStart, it.xBegin);
    EXPECT_EQ(g1.afkapEind, it.xEind);
    // bottom bars in good bond: l_b,min = max(0.3 x 715, 200, 100)
    const GroepBereik& b = d->resultaat[0].items.at(0).groepen.at(0);
    EXPECT_EQ(b.aanhechting, 0);
    EXPECT_NEAR(b.minVerankering, 214.5, 2);
    // the anchorage with the full bar force: 1021 mm top (poor bond), 715 mm bottom
    EXPECT_NEAR(GroepVerankering(*d, it, 1, 20, 1, 1), 1021, 5);
    EXPECT_NEAR(GroepVerankering(*d, d->resultaat[0].items.at(0), 0, 20, 1, 1), 715, 5);
}

}  // namespace

namespace {

// Two bottom items of two stretches that meet at 5000 mm, each with one group of 2 x 16 whose anchored ends
// overlap (A anchored to 5300, B from 4700).
struct Paar {
    BetonBalkData d;
    Paar() {
        d.stroken.resize(2);
        for (int i = 0; i < 2; ++i) {
            WalgStrook& s = d.stroken[static_cast<std::size_t>(i)];
            s.xVan = 5000.0 * i;
            s.xTot = 5000.0 * (i + 1);
            s.hoogte = 600;
            s.isBeton = 1;
            s.gegevens.dekking = {30, 30};
            s.gegevens.staafMaat = {16, 16};
            s.gegevens.beugelDiameter = 8;
        }
        d.lengte = 10000;
        d.resultaat[0].items.resize(2);
        for (int i = 0; i < 2; ++i) {
            WapItem& it = d.resultaat[0].items[static_cast<std::size_t>(i)];
            it.xBegin = 5000.0 * i;
            it.xEind = 5000.0 * (i + 1);
            it.mMaatgevend = -100e6;
            GroepBereik g;
            g.volgNr = 2;
            g.aantal = 2;
            g.diameter = 16;
            g.start = i == 0 ? 1000 : 5200;
            g.eind = i == 0 ? 4800 : 9000;
            g.verschuivingStart = g.verschuivingEind = 200;
            g.verankeringStart = g.verankeringEind = 300;
            it.groepen = {g};
        }
    }
    GroepBereik& A() { return d.resultaat[0].items[0].groepen[0]; }
    GroepBereik& B() { return d.resultaat[0].items[1].groepen[0]; }
};

TEST(Verbinden, OverlapOpStrookGrens) {
    SetAlgInstStr("beton", "VerloopEgal", "1");
    VerloopEgalHerlees();
    Paar p;
    VerloopEgalBalk(nullptr, p.d);
    EXPECT_EQ(p.A().eind, 5000.0);
    EXPECT_EQ(p.B().start, 5000.0);
    EXPECT_EQ(p.A().verschuivingEind, 0.0);
    EXPECT_EQ(p.B().verschuivingStart, 0.0);
    EXPECT_EQ(p.A().verankeringEind, 0.0);
    EXPECT_EQ(p.B().verankeringStart, 0.0);
    EXPECT_EQ(p.A().eindVerbonden, 1);
    EXPECT_EQ(p.B().beginVerbonden, 1);
    EXPECT_EQ(p.A().start, 1000.0);  // the outer ends stay
}

TEST(Verbinden, BlijftApart) {
    // first-layer positions 6 mm apart; other bars; the setting off
    for (int geval = 0; geval < 3; ++geval) {
        SetAlgInstStr("beton", "VerloopEgal", geval == 2 ? "0" : "1");
        VerloopEgalHerlees();
        Paar p;
        if (geval == 0) p.d.stroken[1].gegevens.dekking[0] = 36;
        if (geval == 1) p.B().diameter = 20;
        VerloopEgalBalk(nullptr, p.d);
        EXPECT_EQ(p.A().eind, 4800.0) << geval;
        EXPECT_EQ(p.B().start, 5200.0) << geval;
        EXPECT_EQ(p.A().verankeringEind, 300.0) << geval;
    }
    SetAlgInstStr("beton", "VerloopEgal", "1");
    VerloopEgalHerlees();
}

}  // namespace

namespace {

TEST(VloerNet, DiameterEnHoh) {
    const std::vector<double> diameters{8, 10, 12, 16};
    AfrondingHohInstellingen constante, reeks;
    reeks.keuze = 2;
    for (const AfrondingHohInstellingen* r : {&constante, &reeks}) {
        // 50.27 x 1000 / 335 = 150.1
        VloerNet n = OntwerpVloerNet(335, 200, diameters, *r);
        EXPECT_EQ(n.diameter, 8);
        EXPECT_EQ(n.hoh, 150);
        EXPECT_TRUE(n.voldoet);
        EXPECT_EQ(n.tekst, "\xC3\x98" "8-150");
        // 8: 25, 10: 39, 12: 55 stay below 100 mm; 16: 100.5
        n = OntwerpVloerNet(2000, 200, diameters, *r);
        EXPECT_EQ(n.diameter, 16);
        EXPECT_EQ(n.hoh, 100);
        EXPECT_TRUE(n.voldoet);
        // no diameter reaches 100 mm: the largest with its spacing
        n = OntwerpVloerNet(3000, 200, diameters, *r);
        EXPECT_EQ(n.diameter, 16);
        EXPECT_FALSE(n.voldoet);
        EXPECT_EQ(n.hoh, r->keuze == 1 ? 65 : 50);
    }
    // the largest spacing 3 h, at most 400: 8 mm for 50 mm2/m in a slab of 100 mm gives 300, of 200 mm 400
    EXPECT_EQ(OntwerpVloerNet(50, 100, diameters, constante).hoh, 300);
    EXPECT_EQ(OntwerpVloerNet(50, 200, diameters, constante).hoh, 400);
    EXPECT_EQ(OntwerpVloerNet(0.1, 200, diameters, constante).diameter, 0);
}

TEST(VloerNet, AfrondingsInstellingen) {
    AfrondingHohInstellingen r;
    r.keuze = 2;
    r.constante = 10;
    r.reeks = {100, 125, 150};
    Beton_AfrondingHohInstellingen(1, r);
    AfrondingHohInstellingen t;
    Beton_AfrondingHohInstellingen(0, t);
    EXPECT_EQ(t.keuze, 2);
    EXPECT_EQ(t.constante, 10);
    EXPECT_EQ(t.reeks[2], 150);
    EXPECT_EQ(t.reeks[3], 0);
    // a stored series beginning with 0 reads as the default series
    SetAlgInstStr("beton", "std_afronding_hoh_reeks", "0");
    Beton_AfrondingHohInstellingen(0, t);
    EXPECT_EQ(t.reeks, AfrondingHohInstellingen{}.reeks);
    // back to the defaults
    r = AfrondingHohInstellingen{};
    Beton_AfrondingHohInstellingen(1, r);
}

}  // namespace

namespace {

DwkZone Zone(double start, double eind, double Asw, double hoh) {
    DwkZone z;
    z.start = start;
    z.eind = eind;
    z.Asw = Asw;
    z.hoh = hoh;
    z.diameter = 8;
    z.poten = 2;
    z.vRds = 1.0;
    return z;
}

TEST(NormaalEnBrand, Paren) {
    // a fire zone that starts 5 mm before the normal zone's end is not paired with it
    std::vector<DwkZone> n{Zone(0, 1000, 300, 300)}, b{Zone(995, 2000, 500, 150)};
    VerenigDwkZonesNormaalEnBrand(n, b, 0, 1, 1);
    EXPECT_EQ(n[0].Asw, 300);
    EXPECT_EQ(b[0].brandPaar, 0);
    // 5.5 mm: paired, both take the larger area and the smaller spacing; the resistance follows
    b = {Zone(994.5, 2000, 500, 150)};
    VerenigDwkZonesNormaalEnBrand(n, b, 0, 1, 1);
    EXPECT_EQ(n[0].Asw, 500);
    EXPECT_EQ(n[0].hoh, 150);
    EXPECT_EQ(b[0].Asw, 500);
    EXPECT_DOUBLE_EQ(n[0].vRds, 2.0);
    EXPECT_EQ(n[0].brandPaar, 1);
    // 100.0 against 100.005 leaves the flag 0 (no change), 100.02 sets it
    const struct {
        double brandAsw;
        int paar;
    } gevallen[] = {{100.005, 0}, {100.02, 1}};
    for (const auto& g : gevallen) {
        n = {Zone(0, 1000, 100.0, 300)};
        b = {Zone(0, 1000, g.brandAsw, 250)};
        VerenigDwkZonesNormaalEnBrand(n, b, 0, 1, 1);
        EXPECT_EQ(n[0].brandPaar, g.paar) << g.brandAsw;
        EXPECT_EQ(n[0].hoh, g.paar ? 250 : 300) << g.brandAsw;
    }
    // torsion with shear (kind 1) and a failed situation are not evened out
    for (int geval = 0; geval < 2; ++geval) {
        n = {Zone(0, 1000, 100, 300)};
        b = {Zone(0, 1000, 200, 150)};
        VerenigDwkZonesNormaalEnBrand(n, b, geval == 0 ? 1 : 0, 1, geval == 0 ? 1 : -1);
        EXPECT_EQ(n[0].Asw, 100);
        EXPECT_EQ(n[0].hoh, 300);
    }
}

}  // namespace

namespace {

TEST(ScheurMoment, Keuze) {
    EXPECT_EQ(ScheurMomentVanType(3, -40, 30), 30);
    EXPECT_EQ(ScheurMomentVanType(3, 20, 30), 20);
    EXPECT_EQ(ScheurMomentVanType(1, -40, 30), -40);
    EXPECT_EQ(ScheurMomentVanType(2, -40, 30), 30);
    EXPECT_EQ(ScheurMomentResultaat(0.3, 0, 5e6), 1.0);
    EXPECT_EQ(ScheurMomentResultaat(-7e6, 0, 5e6), 1.0);  // a negative D with M > 0 under-rates the section
    EXPECT_EQ(ScheurMomentResultaat(80e6, 0, 5e6), 80e6);
    EXPECT_EQ(ScheurMomentResultaat(0.3, 0, 0.0), -1.0);  // M = 0 takes the negative branch
    EXPECT_EQ(ScheurMomentResultaat(-80e6, 0, -5e6), -80e6);
}

TEST(ScheurMoment, Item) {
    BetonBalkData* d = OntwerpTweeVelden();
    ASSERT_NE(d, nullptr);
    WapItem it = d->resultaat[0].items.at(1);
    // a face with 0.5 mm2 and no prestress: 0.0 and success
    it.verdeeld = false;
    it.As = {0.5, 0.5};
    double uit = 5;
    EXPECT_EQ(BepaalScheurwijdteBijItem(*d, it, 1, 100e6, uit, nullptr), 1);
    EXPECT_EQ(uit, 0.0);
    // 4 x 20 on top: the crack-controlled moment lies between the cracking moment (52 kNm) and M_Rd (275 kNm)
    it = d->resultaat[0].items.at(1);
    WalgStrook& s = d->stroken[0];
    std::vector<KpbetLangsWap> staven(1);
    KPBET_SetLangsWapItem(&staven[0], 0.0, WalgLaagPositieMetDekking(s, 1, 0), 20, 4, 2, &s.doorsnede->staalLangs, 1.0,
                          1.0, 0, 1, 0.0, 0, 0.0, 0.0, 0);
    KPBET_Set_Drsn_LangsWapening(s.doorsnede.get(), 1, staven.data(), 0);
    ScheurwijdteRecord rec;
    ASSERT_EQ(BepaalScheurwijdteBijItem(*d, it, 1, 100e6, uit, &rec), 1);
    EXPECT_GT(uit, 52e6);
    EXPECT_LT(uit, 275e6);
    EXPECT_EQ(rec.rec.zijde, 1);
    KPBET_Set_Drsn_LangsWapening(s.doorsnede.get(), 0, nullptr, 0);
}

}  // namespace

namespace {

TEST(StaafGroepen, AfkappuntVariabel) {
    EXPECT_EQ(AfkapStappenVariabel(100), 10);
    EXPECT_EQ(AfkapStappenVariabel(5000), 75);
    EXPECT_EQ(AfkapStappenVariabel(500), 21);
    // a difference that changes sign at 1234 mm: found within two of the last steps (below 10 mm each)
    int stappen = 0;
    const double x = ZoekAfkappuntVariabel([](double x) { return x - 1234.0; }, 0.0, 5000.0, &stappen);
    EXPECT_NEAR(x, 1234.0, 20.0);
    EXPECT_EQ(stappen, 19);  // steps of 66.7 mm: the 19th reaches 1266.7
    // backwards from the zone's end
    EXPECT_NEAR(ZoekAfkappuntVariabel([](double x) { return 3000.0 - x; }, 5000.0, 0.0), 3000.0, 20.0);
    // no change of sign: the far end
    EXPECT_EQ(ZoekAfkappuntVariabel([](double) { return 1.0; }, 0.0, 100.0, &stappen), 100.0);
    EXPECT_EQ(stappen, 10);
}

}  // namespace

// Crack-width combinations (quasi-permanent, type 3) take part in the cut-off search of the groups: the
// crack-controlled moment of the remaining bars is below their resisting moment, so with the quasi-permanent
// load equal to the ultimate one the last top group reaches further into the span; a quasi-permanent load of a
// hundredth of it leaves the extents of the ultimate search.
TEST(StaafGroepen, ScheurwijdteCombinaties) {
    auto ontwerp = [](double factor) {
        KpInstalleerBalkGeometrie();
        ruzer1test::BouwBetonBalken(g_Model, 1, 2, 7.0, 40.0, factor > 0.0 ? 2 : 1);
        if (factor > 0.0) {
            LoadCombination& c = *g_Model.g_pCombinaties->At<LoadCombination>(1);
            c.Type = static_cast<int16_t>(GetScheurwijdteCombType());
            c.Sets[0].Factor = factor;
        }
        const BetonBalkData* d = ruzer1test::OntwerpEersteBalk(g_Model, ruzer1test::TestBetonGeg());
        EXPECT_NE(d, nullptr);
        return d ? d->resultaat[0].items.at(1).groepen : std::vector<GroepBereik>{};
    };
    const std::vector<GroepBereik> uiterst = ontwerp(0.0), klein = ontwerp(0.01), gelijk = ontwerp(1.0);
    ASSERT_EQ(uiterst.size(), 3u);
    ASSERT_EQ(klein.size(), 3u);
    ASSERT_EQ(gelijk.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(klein[i].BeginVerankerd(), uiterst[i].BeginVerankerd()) << i;
        EXPECT_DOUBLE_EQ(klein[i].EindVerankerd(), uiterst[i].EindVerankerd()) << i;
    }
    EXPECT_LT(gelijk[0].BeginVerankerd(), uiterst[0].BeginVerankerd() - 50.0);
    EXPECT_GT(gelijk[0].EindVerankerd(), uiterst[0].EindVerankerd() + 50.0);
    // the theoretical cut-off moves from 6806 mm (M_Rd of 3 x 20) towards the span, where the quasi-permanent
    // moment line meets the smaller crack-controlled moment
    EXPECT_LT(gelijk[0].BeginVerankerd(), gelijk[0].afkapStart);
}
