// The anchorage of the bottom bars at simple end supports through the design run.
// Hand values, computed on their own: C30/37 f_ctm = 0.3 x 30^(2/3) = 2.8965, f_ctd = 0.7 f_ctm / 1.5 = 1.3517,
// f_bd = 2.25 f_ctd = 3.0413 (good bond), f_yd = 500 / 1.15 = 434.78; bars Ø20, covers 30, stirrups Ø8.
// l_b,rqd = 20/4 sigma / f_bd; l_b,min = max(0.3 x 714.80, 200, 100) = 214.44 (the library takes l_b,rqd at
// f_yd for it). F_E = V_Ed a_l / z = V_Ed cot(theta) / 2 with cot theta = 2.5 of the stirrups.
// Side cover 35 + 8 = 43 < 3 x 20: a bend keeps alpha_1 = 1.
// Length from the support's face: straight a/2 - 30; bent up at the end with its leg up to the top bars
// (h - 30 - 30 - 16 - 20) less half the bar and the bend's shortening (2 - pi/2) r, r = (7 x 20 + 20)/2 = 80:
// a/2 - 30 - 10 + leg - 34.34.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "KpModel.h"
#include "ruzer1_run.h"
#include "ruzer1_taaltest.h"
#include "ruzer1_testmodel.h"
#include "ruzer1_uitvoer.h"

using namespace ruzer1;

namespace {

// The remarks' texts come from the resource library.
class EindVerankeringTest : public ruzer1test::MetResourceBibliotheek {};

struct Geval {
    const char* naam;
    int velden;
    double veld, q, hoogte;   // m, kN/m, m
    const char* opleg;        // the support type's size ("" a point support)
    EindVerankeringSoort soort;
    double aantal;            // bars at the support
    int extra;                // groups carried on to it
    double FE, sigma, lbd;    // kN, N/mm2, mm
    double recht, omgezet;    // the lengths there, mm
    const char* tekst;        // of the remark "cannot be anchored" ("" none)
};

bool HeeftReden163(const BetonUitslag& u, std::string* tekst) {
    for (const BetonReden& r : u.redenen)
        if (r.nummer == kOpmNietVerankerd) {
            if (tekst) *tekst = BetonRedenTekst(r, g_Model.g_AlgGeg.Standard);
            return r.soort == kRedenVerloop && r.gevolg == BetonGevolg::VoldoetNiet && r.zijde == 0;
        }
    return false;
}

void Vergelijk(const Geval& g, const BetonBalkData& d) {
    const BetonBalkUitslag* u = BetonRun(g_Model)->uitslag.Balk(0);
    ASSERT_NE(u, nullptr) << g.naam;
    std::ostringstream o;
    SchrijfBetonUitvoer(o, g_Model);
    for (int einde : {0, 1}) {
        const EindVerankering& e = d.resultaat[0].eindVerankering[static_cast<std::size_t>(einde)];
        SCOPED_TRACE(std::string(g.naam) + (einde == 0 ? " start" : " end") + "\n" + o.str());
        EXPECT_EQ(e.soort, g.soort);
        EXPECT_NEAR(e.FE / 1000.0, g.FE, 0.05);
        EXPECT_DOUBLE_EQ(e.aantal, g.aantal);
        EXPECT_EQ(e.extraGroepen, g.extra);
        EXPECT_NEAR(e.sigma, g.sigma, 0.01);
        EXPECT_NEAR(e.lbdRecht, g.lbd, 0.01);
        EXPECT_NEAR(e.lbdOmgezet, g.lbd, 0.01);
        EXPECT_DOUBLE_EQ(e.alpha1, 1.0);
        EXPECT_NEAR(e.beschikbaarRecht, g.recht, 0.01);
        EXPECT_NEAR(e.beschikbaarOmgezet, g.omgezet, 0.01);
        // the bars at the support stop at the beam end with the anchorage they need, a bent bar with its leg
        int opOplegging = 0;
        for (const LangsWapItem& s : d.resultaat[0].staven) {
            if (s.zijde != 0 || (einde == 0 ? s.start > 1.0 : s.eind < d.lengte - 1.0)) continue;
            opOplegging += static_cast<int>(s.aantal);
            EXPECT_DOUBLE_EQ(einde == 0 ? s.start : s.eind, einde == 0 ? 0.0 : d.lengte);
            if (g.soort == EindVerankeringSoort::Onmogelijk) continue;
            EXPECT_NEAR(einde == 0 ? s.verankeringStart : s.verankeringEind, g.lbd, 0.01);
            const double haak = einde == 0 ? s.haakStart : s.haakEind;
            if (g.soort == EindVerankeringSoort::Omgezet) EXPECT_GT(haak, 0.0);
            else EXPECT_EQ(haak, 0.0);
        }
        EXPECT_EQ(opOplegging, static_cast<int>(g.aantal));
    }
    std::string tekst;
    const bool faalt = g.soort == EindVerankeringSoort::Onmogelijk;
    EXPECT_EQ(HeeftReden163(u->uitslag, &tekst), faalt) << g.naam << "\n" << o.str();
    if (faalt) {
        EXPECT_EQ(u->uitslag.oordeel, BetonOordeel::VoldoetNiet) << g.naam;
        EXPECT_NE(o.str().find("\nverdict 1 fails\n"), std::string::npos) << o.str();
        EXPECT_NE(o.str().find("\nreason 1 163 1060 0.000000e+00 bottom fails "), std::string::npos) << o.str();
        EXPECT_NE(tekst.find("is bij het begin niet op de oplegging te verankeren"), std::string::npos) << tekst;
        // the drawing's legend holds a remark of up to 159 characters on one line
        EXPECT_LE(tekst.size(), 159u) << tekst;
        EXPECT_NE(tekst.find(g.tekst), std::string::npos) << tekst;
    } else {
        EXPECT_EQ(o.str().find(" 163 "), std::string::npos) << o.str();
    }
}

}  // namespace

TEST_F(EindVerankeringTest, HandGevallen) {
    using S = EindVerankeringSoort;
    const Geval gevallen[] = {
        // two spans of 7 m, q = 40: V = 3/8 q l = 105 kN, F_E = 131.25; 2Ø20 reach the support:
        // sigma = 131250 / 628.32 = 208.89, l_b,rqd = 343.42 > -30 straight, <= 600 - 96 = 504 leg: 429.66 bent
        {"twee velden", 2, 7.0, 40.0, 0.6, "", S::Omgezet, 2, 0, 131.25, 208.89, 343.42, -30.0, 429.66, ""},
        // the same on supports of 800 mm: 400 - 30 = 370 straight
        {"twee velden, opleg 800", 2, 7.0, 40.0, 0.6, "800", S::Recht, 2, 0, 131.25, 208.89, 343.42, 370.0, 829.66, ""},
        // one span of 2 m, q = 400: V = 400 kN, F_E = 500 > 3Ø20 x f_yd = 409.78 kN whatever the length
        // (M = 200 kNm: A_s = 886 mm2, 3Ø20); l_bd at f_yd 714.80
        {"2 m, q = 400", 1, 2.0, 400.0, 0.6, "", S::Onmogelijk, 3, 0, 500.0, 530.52, 714.80, -30.0, 429.66,
         "F_E = 500.00 kN, As = 942.48 mm2 < 1150.00 mm2 nodig."},
        // one span of 4 m of 300 x 300, q = 20: V = 40 kN, F_E = 50. One of its 2Ø20 stops short of the support:
        // 1Ø20 sigma = 159.15, l_b,rqd = 261.66; bent 300 - 96 = 204 leg: 129.66, too short; the other bar carried
        // on too: sigma 79.58, l_b,rqd 130.85 < l_b,min, l_bd = 214.44 > 129.66: fails.
        {"300 x 300", 1, 4.0, 20.0, 0.3, "", S::Onmogelijk, 2, 1, 50.0, 79.58, 214.44, -30.0, 129.66,
         "F_E = 50.00 kN, l_bd = 214.44 mm > 129.66 mm beschikbaar."},
        // on supports of 600: 300 - 30 = 270 straight holds the one bar's 261.66 (and 314 >= 628 / 4)
        {"300 x 300, opleg 600", 1, 4.0, 20.0, 0.3, "600", S::Recht, 1, 0, 50.0, 159.15, 261.66, 270.0, 429.66, ""},
    };
    for (const Geval& g : gevallen) {
        KpInstalleerBalkGeometrie();
        ruzer1test::BouwBetonBalken(g_Model, 1, g.velden, g.veld, g.q, 1, false, g.hoogte, 0.3);
        for (int t = 0; t < g_Model.g_pSteunpuntTypen->count; ++t)
            KpZetTekst(g_Model.g_pSteunpuntTypen->At<SteunpuntType>(t)->PileSize, g.opleg);
        const BetonBalkData* d = ruzer1test::OntwerpEersteBalk(g_Model, ruzer1test::TestBetonGeg(g.hoogte * 1000.0));
        ASSERT_NE(d, nullptr) << g.naam;
        Vergelijk(g, *d);
    }
}

// The T-beam of a floor (tests/data/concrete/tbalk.lmw, two spans of 6 m, h = 500, q = 60): V = 135 kN, F_E =
// 168.75. The two bars the bending lays to the support give sigma = 268.57, l_bd = 441.55 > 500 - 96 = 404 leg:
// 329.66 bent; the third bar carried on too: sigma = 179.05, l_bd = 294.36 fits bent.
TEST_F(EindVerankeringTest, TBalkNeemtEenStaafMeer) {
    const BetonBalkData* d = ruzer1test::LeesEnOntwerp(std::string(KP_BETON_DATA_DIR) + "/tbalk.lmw");
    ASSERT_NE(d, nullptr);
    Vergelijk({"tbalk", 2, 6.0, 60.0, 0.5, "", EindVerankeringSoort::Omgezet, 3, 1, 168.75, 179.05, 294.36, -30.0,
               329.66, ""},
              *d);
}
