// The hand case (tests/data/concrete/twee_velden.lmw): two spans of 7 m, q = 40 kN/m, 300 x 600, C30/37,
// B500B, d = 552 mm. By hand: span 137.8 kNm at 2.625 m, A_s 598 mm2 bottom; support 245 kNm, A_s 1103 mm2 top;
// items 0..5.25, 5.25..8.75, 8.75..14 m; a_l = 0.9 x 552 x 2.5 / 2 = 621 mm. Then the beams that cannot be
// designed: each says why and the run goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "KpProjectBestand.h"
#include "KpRekAlleCombinaties.h"
#include "KpRekenen.h"
#include "kpbet_norm.h"
#include "ruzer1_taaltest.h"
#include "ruzer1_testmodel.h"
#include "ruzer1_uitvoer.h"

using namespace ruzer1;

namespace {

std::vector<std::vector<std::string>> Regels(const std::string& tekst) {
    std::vector<std::vector<std::string>> uit;
    std::istringstream in(tekst);
    std::string regel;
    while (std::getline(in, regel)) {
        std::istringstream w(regel);
        std::vector<std::string> woorden{std::istream_iterator<std::string>(w), {}};
        uit.push_back(woorden);
    }
    return uit;
}

std::string Ontwerp() {
    kprek::RekenModel* rm = kprekdrv::RekEnsureAllCombinations(nullptr, g_Model) ? kprekdrv::KpHuidigRekenModel() : nullptr;
    HRV_check_normen_rekenen(g_Model, rm);
    std::ostringstream o;
    SchrijfBetonUitvoer(o, g_Model);
    return o.str();
}

TEST(HandGeval, TweeVeldenVanZevenMeter) {
    std::ifstream in(std::string(KP_BETON_DATA_DIR) + "/twee_velden.lmw", std::ios::binary);
    ASSERT_TRUE(in);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    KpInstalleerBalkGeometrie();
    ASSERT_EQ(LeesProjectBytes(bytes, "twee_velden.lmw", 0, false, nullptr), 1);
    std::vector<std::vector<std::string>> r, lijst;
    std::vector<std::vector<std::string>> voorgeschreven, redenen;
    for (auto& w : Regels(Ontwerp())) {
        // the prescribed-reinforcement lines (ranges, checks, masses) have tests of their own
        if (!w.empty() && (w[0] == "range" || w[0] == "check" || w[0] == "error" || w[0] == "mass"))
            voorgeschreven.push_back(std::move(w));
        else if (!w.empty() && w[0] == "reason")
            redenen.push_back(std::move(w));
        else
            (!w.empty() && w[0] == "bar" ? lijst : r).push_back(std::move(w));
    }
    // header, beam, 3 items, 3 bar lines, 7 groups (bottom 1 + 1, top 2 + 1 + 1), 2 zones, the anchorage at the
    // two end supports, the verdict (no reasons)
    ASSERT_EQ(r.size(), 20u);
    EXPECT_EQ(r[19], (std::vector<std::string>{"verdict", "1", "passes"}));
    // the anchorage at the end supports: V = 3/8 q l = 105 kN, F_E = V cot(theta) / 2 = 131.25 kN (cot 2.5); the
    // 2 x 20 of the span reach the support (sigma = 131250 / 628.32 = 208.89, l_b,rqd = 20/4 x 208.89 / 3.0413 =
    // 343.42 > l_b,min 214.44); a point support leaves -30 mm straight, bent up with the leg of
    // 600 - 30 - 30 - 16 - 20 = 504: -30 - 10 + 504 - (2 - pi/2) x 80 = 429.66 mm
    for (int i = 0; i < 2; ++i) {
        const auto& w = r[static_cast<std::size_t>(17 + i)];
        ASSERT_EQ(w.size(), 18u);
        EXPECT_EQ(w[0], "endanchor");
        EXPECT_EQ(w[1], i == 0 ? "start" : "end");
        EXPECT_EQ(w[2], "bent");
        const double v[] = {105.0, 2.5, 131.25, 628.32, 628.32, 2, 20, 208.89, 1, 343.42, 343.42, 0, -30.0, 429.66};
        for (int k = 0; k < 14; ++k)
            EXPECT_NEAR(std::stod(w[static_cast<std::size_t>(3 + k)]), v[k], 0.01) << i << " " << k;
        EXPECT_EQ(w[17], "0");
    }
    // the one reason: the note of the area layout (remark 15 of the main reinforcement, without place)
    ASSERT_EQ(redenen.size(), 1u);
    EXPECT_EQ(std::vector<std::string>(redenen[0].begin(), redenen[0].begin() + 7),
              (std::vector<std::string>{"reason", "1", "15", "1059", "-", "-", "remark"}));
    EXPECT_EQ(r[0], (std::vector<std::string>{"KPLMT", "CONCRETE", "1"}));
    EXPECT_EQ(r[1], (std::vector<std::string>{"beam", "1", "1"}));
    const struct {
        const char* zijde;
        double begin, maatgevend, eind, M, AsOnder, AsBoven, verschoven;
    } verwacht[] = {{"bottom", 0, 2.625, 5.25, -137.8125, 598.4, 0, 5.871},
                    {"top", 5.25, 7.0, 8.75, 245.0, 0, 1102.9, 9.371},
                    {"bottom", 8.75, 11.375, 14.0, -137.8125, 598.4, 0, 14.0}};
    for (int i = 0; i < 3; ++i) {
        const auto& w = r[static_cast<std::size_t>(2 + i)];
        const auto& v = verwacht[i];
        ASSERT_EQ(w.size(), 11u);
        EXPECT_EQ(w[0], "item");
        EXPECT_EQ(w[1], v.zijde);
        EXPECT_NEAR(std::stod(w[2]), v.begin, 1e-3) << i;
        EXPECT_NEAR(std::stod(w[3]), v.maatgevend, 1e-3) << i;
        EXPECT_NEAR(std::stod(w[4]), v.eind, 1e-3) << i;
        EXPECT_NEAR(std::stod(w[5]), v.M, 0.01 * std::fabs(v.M)) << i;
        EXPECT_NEAR(std::stod(w[6]), v.AsOnder, 0.01 * v.AsOnder + 1e-9) << i;
        EXPECT_NEAR(std::stod(w[7]), v.AsBoven, 0.01 * v.AsBoven + 1e-9) << i;
        EXPECT_EQ(w[8], "0");
        EXPECT_EQ(w[9], "0");
        EXPECT_NEAR(std::stod(w[10]), v.verschoven, 1e-3) << i;
    }
    // bars: 598 mm2 -> 2 x 20 (628), 1103 mm2 -> 4 x 20 (1257) in one layer (clear spacing 48 mm)
    EXPECT_EQ(r[5], (std::vector<std::string>{"bars", "1", "bottom", "1", "2", "2.000000e+01"}));
    EXPECT_EQ(r[6], (std::vector<std::string>{"bars", "2", "top", "1", "4", "2.000000e+01"}));
    EXPECT_EQ(r[7], (std::vector<std::string>{"bars", "3", "bottom", "1", "2", "2.000000e+01"}));
    // groups: the last top group (1 x 20) of the inner support anchored between 5.16 and 5.88 m, mirrored
    const auto& g = r[10];
    ASSERT_EQ(g.size(), 10u);
    EXPECT_EQ(g[0], "group");
    EXPECT_EQ(g[1], "2");
    EXPECT_EQ(g[2], "top");
    EXPECT_EQ(g[3], "3");
    const double begin = std::stod(g[4]) - std::stod(g[6]) - std::stod(g[8]);
    const double eind = std::stod(g[5]) + std::stod(g[7]) + std::stod(g[9]);
    EXPECT_GE(begin, 5160.0);
    EXPECT_LE(begin, 5880.0);
    EXPECT_NEAR(eind, 14000.0 - begin, 1.0);
    // stirrups: one zone per span, V_Ed 174.9 kN 3 mm inside the inner support, A_sw/s 324 mm2/m, 8 mm with
    // two legs at 300, v_Ed 1.06, v_Rd,c 0.54 of the 4 x 20 bars, v_Rd,max 3.28 N/mm2
    for (int i = 0; i < 2; ++i) {
        const auto& w = r[static_cast<std::size_t>(15 + i)];
        ASSERT_EQ(w.size(), 12u);
        EXPECT_EQ(w[0], "zone");
        EXPECT_NEAR(std::stod(w[1]), 7000.0 * i, 1e-6);
        EXPECT_NEAR(std::stod(w[2]), 7000.0 * (i + 1), 1e-6);
        EXPECT_NEAR(std::stod(w[3]), 174.88, 0.01);
        EXPECT_NEAR(std::stod(w[4]), 323.85, 0.1);
        EXPECT_EQ(std::stod(w[5]), 8.0);
        EXPECT_EQ(w[6], "2");
        EXPECT_EQ(std::stod(w[7]), 300.0);
        EXPECT_NEAR(std::stod(w[8]), 1.0568, 0.001);
        EXPECT_NEAR(std::stod(w[9]), 0.5449, 0.001);
        EXPECT_NEAR(std::stod(w[10]), 3.2772, 0.001);
        EXPECT_EQ(w[11], "0");
    }
    // the beam's bar list: the groups of the items, and 2 x 20 laid where a first layer has no bars over more
    // than 100 mm: at the top from 0 to the support bars and beyond them to 14 m (the spans need no top bars),
    // at the bottom over the inner support between the two spans' bars
    int vullingen[2] = {0, 0};
    for (int zijde = 0; zijde < 2; ++zijde) {
        std::vector<std::pair<double, double>> stukken;
        for (const auto& w : lijst) {
            ASSERT_EQ(w.size(), 10u);
            if (w[1] != (zijde == 1 ? "top" : "bottom") || w[2] != "1") continue;
            stukken.emplace_back(std::stod(w[5]), std::stod(w[6]));
            if (w[9] == "1") {
                ++vullingen[zijde];
                EXPECT_EQ(w[3], "2.000000e+00");
                EXPECT_EQ(w[4], "2.000000e+01");
            }
        }
        std::sort(stukken.begin(), stukken.end());
        // no bar runs out of the concrete: the bars at an end support are anchored within it, bent up
        EXPECT_GE(stukken.front().first, 0.0) << zijde;
        for (const auto& [a, b] : stukken) EXPECT_LE(b, 14000.0) << zijde;
        double bereik = 0;
        for (const auto& [a, b] : stukken) {
            EXPECT_LE(a, bereik + 100.0) << zijde;  // no stretch without bars of more than 100 mm
            bereik = std::max(bereik, b);
        }
        EXPECT_GE(bereik, 14000.0) << zijde;
    }
    EXPECT_EQ(vullingen[0], 1);
    EXPECT_EQ(vullingen[1], 2);
    // both bottom bars of an end span reach the end support with l_bd = 343.42 from its face, bent up: the leg
    // takes what the 40 mm up to the bend (less the bend's 34.34) does not, 343.42 + 30 + 10 + 34.34 = 417.76 mm
    const BetonBalkData* d = GetBalkBetonResultaat(0);
    ASSERT_NE(d, nullptr);
    int haken = 0;
    for (const LangsWapItem& b : d->resultaat[0].staven) {
        if (b.zijde != 0 || b.laag != 0) continue;
        if (b.haakStart > 0) {
            EXPECT_EQ(b.start, 0.0);
            EXPECT_NEAR(b.haakStart, 417.76, 0.01);
            EXPECT_NEAR(b.verankeringStart, 343.42, 0.01);
            haken += static_cast<int>(b.aantal);
        }
        if (b.haakEind > 0) {
            EXPECT_EQ(b.eind, 14000.0);
            EXPECT_NEAR(b.haakEind, 417.76, 0.01);
            EXPECT_NEAR(b.verankeringEind, 343.42, 0.01);
            haken += static_cast<int>(b.aantal);
        }
    }
    EXPECT_EQ(haken, 4);
}

// Beam 1 designable, beam 2 of a section with a top cover of half the height, beam 3 of a section without a
// reinforced-section record, beam 4 of a section with a negative bottom cover: beams 2 to 4 are not designed,
// each with its own reason in Dutch (a negative cover is not "half the height or more"), and keep no data.
class HandGevalTeksten : public ruzer1test::MetResourceBibliotheek {};

// The Dutch text of a reason: its line of "BET_OPM_EN2006" under the project's norm, values whole or with two
// decimals, the argument parts by name, a value that is not there left as its name.
TEST_F(HandGevalTeksten, RedenTeksten) {
    BetonReden hoh = MaakReden(kOpmBeugelHoh, kRedenDwarskracht, BetonGevolg::NietOntworpen);
    hoh.waarde = 414;
    BetonReden staven = MaakReden(kOpmAanwezigTeKlein, kRedenHoofdwapening, BetonGevolg::VoldoetNiet);
    staven.waarde = 402.124;
    staven.grens = 628;
    BetonReden reeks = MaakReden(kOpmBeugelReeks, kRedenDwarskracht, BetonGevolg::NietOntworpen);
    reeks.argumenten = {{"$NR", "3"}};
    const BetonReden gedrongen = MaakReden(kOpmGedrongen, kRedenHoofdwapening, BetonGevolg::Opmerking);
    const struct {
        const BetonReden& r;
        int norm;
        const char* tekst;
    } gevallen[] = {
        {hoh, 2, "[117] Definieer kleinere hart-op-hart beugelafstanden. De maximale h.o.h. afstand volgens EN 1992-1-1 "
                 "art. 9.2.2 is sl,max=414. De dwarskrachtwapening kan in dit wapeningsgebied niet bepaald worden."},
        {staven, 2, "[120] De gelegde staven (402.12 mm2) blijven onder de benodigde wapening (628 mm2)."},
        {reeks, 2, "[135] De beugelafstanden van doorsnede 3 zijn niet opgegeven: in die strook is geen "
                   "dwarskrachtwapening ontworpen."},
        {gedrongen, 2, "[2] Benodigde wapening en inwendige hefboomsarm zijn bepaald volgens gedrongen ligger "
                       "detaillering, zie nationale bijlage art. 6.1(10)."},
        {gedrongen, 4, "[2] 5.3.1 (3) Gedrongen ligger is ivm afwezigheid detailleringsregels beschouwd als standaard "
                       "balk."},
        {MaakReden(kOpmAanwezigTeKlein, kRedenHoofdwapening, BetonGevolg::VoldoetNiet), 2,
         "[120] De gelegde staven ($VAL mm2) blijven onder de benodigde wapening ($MIN mm2)."},
    };
    for (const auto& g : gevallen) EXPECT_EQ(BetonRedenTekst(g.r, g.norm), g.tekst) << g.r.nummer;
}

TEST_F(HandGevalTeksten, BalkenDieNietOntworpenKunnenWorden) {
    KpInstalleerBalkGeometrie();
    ruzer1test::BouwBetonBalken(g_Model, 4, 1, 5.0, 20.0);
    for (int i = 0; i < 3; ++i) g_Model.proj.doorsneden.push_back(g_Model.proj.doorsneden[0]);
    BetonGeg dik = ruzer1test::TestBetonGeg();
    dik.boven.dekking = 300;
    BetonGeg negatief = ruzer1test::TestBetonGeg();
    negatief.onder.dekking = -50;
    // records: section 1 the test record, section 2 a cover of half the height, section 3 a negative cover,
    // section 4 none (the record table ends before it); beam 2 on section 2, beam 3 on 4, beam 4 on 3
    g_Model.proj.wapDoorsneden = {g_Model.proj.wapDoorsneden[0], BetonGeg_NaarOpslag(dik),
                                  BetonGeg_NaarOpslag(negatief)};
    GetBalk(g_Model, 1)->rec.DefaultSectionID = 2;
    GetBalk(g_Model, 2)->rec.DefaultSectionID = 4;
    GetBalk(g_Model, 3)->rec.DefaultSectionID = 3;
    const std::string t = Ontwerp();
    const char* const verwacht[] = {
        "beam 2 0\nverdict 2 not-designed\nreason 2 123 0 - - not-designed [123] De dekking aan de bovenzijde van "
        "doorsnede 2 (300 mm) is de halve hoogte (300 mm) of meer: de balk is niet ontworpen.\n",
        "beam 3 0\nverdict 3 not-designed\nreason 3 129 0 - - not-designed [129] De wapeningsgegevens van doorsnede 4 "
        "ontbreken: de balk is niet ontworpen.\n",
        "beam 4 0\nverdict 4 not-designed\nreason 4 124 0 - - not-designed [124] De dekking aan de onderzijde van "
        "doorsnede 3 is negatief (-50 mm): de balk is niet ontworpen.\n",
        "beam 1 1\nitem bottom"};
    for (const char* v : verwacht) EXPECT_NE(t.find(v), std::string::npos) << v << "\n" << t;
    EXPECT_NE(GetBalkBetonResultaat(0), nullptr);
    for (int b = 1; b < 4; ++b) EXPECT_EQ(GetBalkBetonResultaat(b), nullptr) << b;
    // without an ultimate combination every concrete beam says so
    g_Model.g_pCombinaties->At<LoadCombination>(0)->Type = 5;
    g_Model.g_AlgGeg.Status[1] = 0;
    const std::string z = Ontwerp();
    EXPECT_NE(z.find("beam 1 0\nverdict 1 not-designed\nreason 1 112 0 - - not-designed [112] Het project heeft geen "
                     "uiterste belastingcombinatie: de balk is niet ontworpen.\n"),
              std::string::npos)
        << z;
    EXPECT_EQ(GetBalkBetonResultaat(0), nullptr);
}

// The design takes the project's norm: under the Dutch annex the crack width is of the frequent combination
// (type 8), under the recommended values of the quasi-permanent one (type 3). One span of 6 m, 300 x 500 under
// q = 30 kN/m, the engineer's 3x20 at the bottom; the frequent combination has factor 1.0, the quasi-permanent
// 0.5. The recommended project's crack width is that of half the moment: equal to the annex project whose
// frequent combination has factor 0.5, and smaller than with factor 1.0.
TEST_F(HandGevalTeksten, DeNormVanHetProject) {
    auto scheurwijdte = [](int norm, double frequent, double quasi) {
        KpInstalleerBalkGeometrie();
        ruzer1test::BouwBetonBalken(g_Model, 1, 1, 6.0, 30.0, 1, false, 0.5);
        BetonGeg g = ruzer1test::TestBetonGeg(500);
        g.rekenType = 1;
        g_Model.proj.wapDoorsneden = {BetonGeg_NaarOpslag(g)};
        VwapBereik r;
        r.Laag = r.Zijde = 0;
        r.Aantal = 3, r.Diameter = 20, r.Mm2 = 3 * M_PI * 100.0;
        r.Begin = r.NodigBegin = 0, r.Eind = r.NodigEind = 6000;
        r.StaafSoort = 1, r.BreedteAfhankelijk = 1, r.BundelSoort = 1;
        VwapBereikTabel t;
        t.r = {r};
        Balk& b = *GetBalk(g_Model, 0);
        b.rec.PrescribedReinforcementPresent = 1;
        EXPECT_TRUE(VwapTabel_Schrijf(b, t));
        for (const auto& [type, factor] : {std::pair{8, frequent}, std::pair{3, quasi}}) {
            LoadCombination c = *g_Model.g_pCombinaties->At<LoadCombination>(0);
            c.Type = static_cast<int16_t>(type);
            c.Sets[0].Factor = factor;
            KpTabelVoegToe(g_Model.g_pCombinaties, &c);
        }
        g_Model.g_AlgGeg.Standard = static_cast<int16_t>(norm);
        const std::string u = Ontwerp();
        EXPECT_EQ(KPLIB_GetNormBeton(), norm);
        const std::size_t p = u.find("\ncrackwidth bottom ");
        EXPECT_NE(p, std::string::npos) << u;
        if (p == std::string::npos) return 0.0;
        std::istringstream in(u.substr(p + 19));
        double x = 0, w = 0;
        in >> x >> w;
        return w;
    };
    const double aanbevolen = scheurwijdte(4, 1.0, 0.5);
    const double bijlageHalf = scheurwijdte(2, 0.5, 1.0);
    const double bijlage = scheurwijdte(2, 1.0, 0.5);
    EXPECT_GT(aanbevolen, 0.0);
    EXPECT_NEAR(aanbevolen, bijlageHalf, 1e-9 + 1e-6 * bijlageHalf);
    EXPECT_LT(aanbevolen, 0.7 * bijlage);
    KPBET_SetNorm(kpbet::NORM_EC_NL);
}

}  // namespace
