// Tests of the conversion into the analysis model and the analysis run of a project: closed forms through
// the whole road, the shared factorisation against the case-by-case path, tolerances and capacities.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <sstream>

#include "KpRekDriver.h"
#include "KpRekUitvoer.h"
#include "KpRoosterBouwer.h"
#include "rek_analyse.h"

using namespace kprekdrv;
using namespace kprekdrvtest;

namespace {

constexpr double EI = Rooster::E * 1000.0 * Rooster::I;  // kNm2

void Nabij(double waarde, double exact, const char* wat) {
    EXPECT_NEAR(waarde, exact, 1e-6 * std::fabs(exact)) << wat;
}

bool HeeftMelding(const KpAnalyse& a, const std::string& deel) {
    for (const std::string& t : a.meldingen)
        if (t.find(deel) != std::string::npos) return true;
    return false;
}

// A spring support type (type 2, after the grid's fixed type 1), with lift-off limits when given.
void VeerType(KpModel& m, float veer, float onder = 0, float boven = 0) {
    SteunpuntType t{};
    t.Ztranslation.Type = 2;
    t.Ztranslation.Spring = veer;
    t.Ztranslation.LowerLimit = onder;
    t.Ztranslation.UpperLimit = boven;
    SteunpuntType_ZoekOfVoegToe(m, t);
}

// n parallel beams 2 m apart along x, `lengte` m long, with a support at every metre (fixed at every
// `vastElke`-th, else on the spring type 2) and one beam across them at x = 0. Returns the parallel beams.
std::vector<int> EvenwijdigeBalken(Rooster& r, int n, int lengte, int vastElke) {
    std::vector<int> balken;
    for (int j = 0; j < n; ++j) {
        const int b = r.Balk(0, 2.0 * j, lengte, 2.0 * j);
        balken.push_back(b);
        for (int i = 0; i <= lengte; ++i) r.Steunpunt(b, i, i % vastElke == 0 ? 1 : 2);
    }
    r.Balk(0, 0, 0, 2.0 * (n - 1));
    return balken;
}

class KpRekDriver : public ::testing::Test {
protected:
    KpModel model;
    Rooster r{model};
};

}  // namespace

// Closed forms of simply supported and continuous beams and of a grillage of two crossing beams, entered as
// projects and analysed through the conversion and the driver.
TEST_F(KpRekDriver, SimplySupportedBeamUnderUniformLoad) {
    constexpr double L = 6.0, q = -10.0;
    const int b = r.Balk(0, 0, L, 0);
    r.Steunpunt(b, 0);
    r.Steunpunt(b, L);
    const int g = r.Geval("q");
    r.Last(b, g, 1, q, 0, L);
    const KpAnalyse a = KpAnaliseerProject(model);
    ASSERT_EQ(a.code, 0) << (a.meldingen.empty() ? "" : a.meldingen[0]);
    // M = q L^2 / 8 at mid-span (sagging negative), w = 5 q L^4 / (384 EI), R = -q L / 2 per support.
    const KpBalkExtremen& e = a.balken[0];
    Nabij(e.min[KP_MOMENT].waarde, q * L * L / 8, "moment");
    Nabij(e.min[KP_MOMENT].positie, L / 2, "position of the moment");
    Nabij(e.min[KP_DOORBUIGING].waarde, 5 * q * std::pow(L, 4) / (384 * EI), "deflection");
    Nabij(e.max[KP_DWARSKRACHT].waarde - e.min[KP_DWARSKRACHT].waarde, -q * L, "shear range");
    double reacties = 0;
    for (const auto& rr : a.sets[0].reacties()) reacties += rr.v[2];
    Nabij(reacties, -q * L, "sum of the reactions");
}

// Extremes along a simply supported beam of 6 m against their closed forms, for a load case and for a combination
// (superposed from it): an extreme at a kink of the diagram (under a point load) is the value at the kink and lies
// at the load (it lay 1 mm beside it, 80.04 kNm instead of 80); an extreme inside a stretch lies where its
// derivative is 0 (closed form of a linear, a quadratic and, under a triangular load, the bracketed root of a
// quartic: to 1e-12 m, where the bisection gave 1e-10); the shear's extremes are the two sides of its jump, each
// at the first position it holds.  Model signs: sagging moments and downward deflection negative.
TEST_F(KpRekDriver, ExtremesLieAtKinksAndAtTheRootsOfTheDerivative) {
    constexpr double L = 6.0;
    const double wTri = std::sqrt(1 - std::sqrt(8.0 / 15)) * L;  // triangular load: 15 xi^4 - 30 xi^2 + 7 = 0
    struct Grootheid {
        KpGrootheid q;
        bool max;
        double waarde, positie;
    };
    struct Geval {
        const char* naam;
        std::vector<std::array<double, 5>> lasten;  // type, q1, a, e, q2 (1e300: q1)
        double factor;                              // combination of the case with this factor; 0: the case
        std::vector<Grootheid> verwacht;
    };
    // P = 60 kN at a = 2 m: M = P a b / L at the load; V = P b / L left of it, -P a / L right of it; the largest
    // deflection P a (L^2 - a^2)^1.5 / (9 sqrt(3) L EI) at L - sqrt((L^2 - a^2) / 3).
    const double wP = 60 * 2 * std::pow(32.0, 1.5) / (9 * std::sqrt(3.0) * L * EI);
    const std::vector<Grootheid> puntlast = {{KP_MOMENT, false, -80, 2},
                                             {KP_DWARSKRACHT, false, -40, 0},
                                             {KP_DWARSKRACHT, true, 20, 2},
                                             {KP_DOORBUIGING, false, -wP, L - std::sqrt(32.0 / 3)}};
    std::vector<Grootheid> maal15 = puntlast;
    for (Grootheid& g : maal15) g.waarde *= 1.5;
    const Geval gevallen[] = {
        {"point load", {{8, -60, 2, 0, 1e300}}, 0, puntlast},
        {"point load, combination 1.5", {{8, -60, 2, 0, 1e300}}, 1.5, maal15},
        // P = 60 at 2 m and q = 30 kN/m: V = 130 - 30 x (- 60 beyond 2 m), 0 at 7/3 m, M = 605 / 3 there.
        {"point and uniform load", {{8, -60, 2, 0, 1e300}, {1, -30, 0, 6, 1e300}}, 0, {{KP_MOMENT, false, -605.0 / 3, 7.0 / 3}}},
        // Triangular load 0 .. 12 kN/m: M = q L^2 / (9 sqrt 3) at L / sqrt 3; w = q x (7 L^4 - 10 L^2 x^2 + 3 x^4) /
        // (360 L EI) at x = wTri.
        {"triangular load",
         {{1, 0, 0, 6, -12}},
         0,
         {{KP_MOMENT, false, -12 * L * L / (9 * std::sqrt(3.0)), L / std::sqrt(3.0)},
          {KP_DOORBUIGING, false,
           -12 * wTri * (7 * std::pow(L, 4) - 10 * L * L * wTri * wTri + 3 * std::pow(wTri, 4)) / (360 * L * EI), wTri}}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Rooster rr{model};
        const int b = rr.Balk(0, 0, L, 0);
        rr.Steunpunt(b, 0);
        rr.Steunpunt(b, L);
        const int c = rr.Geval("g");
        for (const auto& l : g.lasten) rr.Last(b, c, static_cast<int>(l[0]), l[1], l[2], l[3], l[4]);
        if (g.factor != 0) rr.Combinatie({{c, g.factor}});
        const KpAnalyse a = KpAnaliseerProject(model);
        ASSERT_EQ(a.code, 0);
        const int set = g.factor != 0 ? 1 : 0;
        for (const Grootheid& v : g.verwacht) {
            const KpExtreem& e = (v.max ? a.balken[0].max : a.balken[0].min)[v.q];
            EXPECT_EQ(e.set, set) << v.q << v.max;
            EXPECT_NEAR(e.waarde, v.waarde, 1e-13 * std::fabs(v.waarde)) << v.q << v.max;
            EXPECT_NEAR(e.positie, v.positie, 1e-12) << v.q << v.max;
        }
    }
}

// The case header's total equals the span loads plus the self weight.
TEST_F(KpRekDriver, CaseTotalsAreSpanLoadsPlusSelfWeight) {
    KpRecord<Materiaal>(model.g_pMaterialen, 0)->SpecificWeight = 78.5;
    const int b = r.Balk(0, 0, 6, 0);
    r.Steunpunt(b, 0);
    r.Steunpunt(b, 6);
    const int g = r.Geval("G", -1.0);
    r.Last(b, g, 1, -4, 1, 5);
    r.Last(b, g, 8, -10, 2);
    const KpAnalyse a = KpAnaliseerProject(model);
    ASSERT_EQ(a.code, 0);
    Nabij(a.sets[0].kop.totaal2, -4 * 4 - 10 - Rooster::A * 78.5 * 6, "total of the case");
}

TEST_F(KpRekDriver, ContinuousBeamOfTwoSpansAndAPointLoad) {
    constexpr double L = 5.0, q = -8.0, P = -30.0;
    const int b = r.Balk(0, 0, 2 * L, 0);
    for (double x : {0.0, L, 2 * L}) r.Steunpunt(b, x);
    const int g1 = r.Geval("q"), g2 = r.Geval("P");
    r.Last(b, g1, 1, q, 0, 2 * L);
    r.Last(b, g2, 8, P, L / 2);
    const KpAnalyse a = KpAnaliseerProject(model);
    ASSERT_EQ(a.code, 0);
    const auto& conv = *a.conversie.model;
    auto reactie = [&](int set, double x) {
        for (std::size_t k = 0; k < conv.knopen.size(); ++k)
            if (std::fabs(conv.knopen[k].x - x) < 1e-9) return a.sets[static_cast<std::size_t>(set)].reacties()[k].v[2];
        return 0.0 / 0.0;
    };
    // Uniform load: middle support 10 q L / 8, hogging moment q L^2 / 8 over it.
    Nabij(reactie(0, L), -1.25 * q * L, "middle reaction under q");
    Nabij(a.balken[0].max[KP_MOMENT].waarde, -q * L * L / 8, "support moment under q");
    // Point load at mid-span of the first span: middle support 11 P / 16.
    Nabij(reactie(1, L), -11.0 * P / 16, "middle reaction under P");
    EXPECT_EQ(a.balken[0].max[KP_MOMENT].set, 0);
}

TEST_F(KpRekDriver, TwoEqualCrossingBeamsShareAPointLoad) {
    constexpr double L = 8.0, P = -40.0;
    const int b1 = r.Balk(0, L / 2, L, L / 2);
    const int b2 = r.Balk(L / 2, 0, L / 2, L);
    for (int b : {b1, b2}) {
        r.Steunpunt(b, 0);
        r.Steunpunt(b, L);
    }
    const int g = r.Geval("P");
    r.Last(b1, g, 8, P, L / 2);
    const KpAnalyse a = KpAnaliseerProject(model);
    ASSERT_EQ(a.code, 0);
    // Each beam carries P / 2: w = (P/2) L^3 / (48 EI) at the crossing; the load became a node load (kind 23).
    const auto& conv = *a.conversie.model;
    ASSERT_EQ(conv.belastingGevallen[0].knoopLasten.size(), 1u);
    EXPECT_EQ(conv.belastingGevallen[0].knoopLasten[0].code, 23);
    EXPECT_TRUE(conv.belastingGevallen[0].staafLasten.empty());
    Nabij(a.balken[1].min[KP_DOORBUIGING].waarde, P / 2 * L * L * L / (48 * EI), "deflection of the crossing");
    Nabij(a.balken[1].min[KP_MOMENT].waarde, P / 2 * L / 4, "moment of the carrying beam");
}

// Combinations are factored sums; the shared factorisation gives the case-by-case results.
TEST_F(KpRekDriver, SharedFactorisationEqualsTheCaseByCasePath) {
    const int b1 = r.Balk(0, 0, 12, 0), b2 = r.Balk(4, -3, 4, 3), b3 = r.Balk(8, -3, 8, 3);
    for (int b : {b1, b2, b3}) {
        r.Steunpunt(b, 0);
        r.Steunpunt(b, b == b1 ? 12 : 6);
    }
    const int g1 = r.Geval("G", -1.0), g2 = r.Geval("Q");
    r.Last(b1, g1, 1, -5, 0, 12);
    r.Last(b2, g2, 1, -3, 1, 5, -6);
    r.Last(b3, g2, 8, -20, 2.5);
    r.Combinatie({{g1, 1.35}, {g2, 1.5}});
    r.Combinatie({{g1, 1.0}});
    KpAnalyseOpties gedeeld, los;
    los.gedeeldeFactorisatie = false;
    const KpAnalyse a = KpAnaliseerProject(model, gedeeld);
    const KpAnalyse c = KpAnaliseerProject(model, los);
    ASSERT_EQ(a.code, 0);
    ASSERT_EQ(c.code, 0);
    EXPECT_TRUE(a.gedeeldGebruikt);
    EXPECT_EQ(a.factorisaties, 1);
    EXPECT_EQ(c.factorisaties, 4);
    EXPECT_EQ(a.meldingen, c.meldingen);
    ASSERT_EQ(a.sets.size(), 4u);
    for (std::size_t s = 0; s < 4; ++s) {
        for (std::size_t k = 0; k < a.sets[s].knopen().size(); ++k)
            for (int j : {2, 3, 4}) {
                EXPECT_NEAR(a.sets[s].knopen()[k].v[j], c.sets[s].knopen()[k].v[j], 1e-12);
                EXPECT_NEAR(a.sets[s].reacties()[k].v[j], c.sets[s].reacties()[k].v[j], 1e-9);
            }
        for (std::size_t k = 0; k < a.sets[s].staven().size(); ++k)
            for (int j = 0; j < 12; ++j) EXPECT_NEAR(a.sets[s].staven()[k].v[j], c.sets[s].staven()[k].v[j], 1e-9);
        EXPECT_NEAR(a.sets[s].kop.totaal1, c.sets[s].kop.totaal1, 1e-9);
    }
    // Combination 1 = 1.35 G + 1.5 Q, node by node.
    for (std::size_t k = 0; k < a.sets[2].knopen().size(); ++k)
        for (int j : {2, 3, 4})
            EXPECT_NEAR(a.sets[2].knopen()[k].v[j], 1.35 * a.sets[0].knopen()[k].v[j] + 1.5 * a.sets[1].knopen()[k].v[j], 1e-12);
    for (std::size_t k = 0; k < a.sets[2].staven().size(); ++k)
        EXPECT_NEAR(a.sets[2].staven()[k].v[4], 1.35 * a.sets[0].staven()[k].v[4] + 1.5 * a.sets[1].staven()[k].v[4], 1e-9);
}

TEST_F(KpRekDriver, BeamsCrossingJustBeyondAnEndShareANode) {
    const int b1 = r.Balk(0, 0, 6, 0);
    r.Balk(3, 0.05, 3, 6);  // starts 0.05 m beyond beam 1
    r.Steunpunt(b1, 0);
    const KpConversieUitslag c = RekConverteerModel(model);
    ASSERT_EQ(c.code, 0);
    // Nodes: beam 1 start, end, crossing; beam 2 end.
    EXPECT_EQ(c.model->aantalKnopen(), 4);
    EXPECT_EQ(c.model->aantalStaven(), 3);
}

// A beam that starts a little off another shares a node with it within 0.0998 m only, wherever the pair lies
// (far from the origin too, where the boxes that pass over distant pairs are tested on large coordinates).
TEST_F(KpRekDriver, ACrossingNodeOnlyWithinTheToleranceBeyondAnEnd) {
    struct Geval {
        double afstand, x0;
        int knopen, staven;
    } gevallen[] = {{0.09, 0, 4, 3}, {0.11, 0, 4, 2}, {0.5, 0, 4, 2}, {0.09, 900, 4, 3}, {0.11, 900, 4, 2}};
    for (const Geval& g : gevallen) {
        KpModel mm;
        Rooster rr{mm};
        const int b1 = rr.Balk(g.x0, g.x0, g.x0 + 6, g.x0);
        rr.Balk(g.x0 + 3, g.x0 + g.afstand, g.x0 + 3, g.x0 + 6);
        rr.Steunpunt(b1, 0);
        const KpConversieUitslag c = RekConverteerModel(mm);
        ASSERT_EQ(c.code, 0) << g.afstand;
        EXPECT_EQ(c.model->aantalKnopen(), g.knopen) << g.afstand << " at " << g.x0;
        EXPECT_EQ(c.model->aantalStaven(), g.staven) << g.afstand << " at " << g.x0;
    }
}

TEST_F(KpRekDriver, ShortBarsAreRefusedBelowTheLimit) {
    struct Geval { double afstand; int code; } gevallen[] = {{0.095, 0}, {0.089, 99}};
    for (const Geval& g : gevallen) {
        Rooster rr{model};
        const int b = rr.Balk(0, 0, 6, 0);
        for (double x : {0.0, 3.0, 3.0 + g.afstand, 6.0}) rr.Steunpunt(b, x);
        const KpConversieUitslag c = RekConverteerModel(model);
        EXPECT_EQ(c.code, g.code) << g.afstand;
        const bool gemeld = !c.meldingen.empty() && c.meldingen[0].titel == "Konversie probleem";
        EXPECT_EQ(gemeld, g.code != 0) << g.afstand;
    }
}

TEST_F(KpRekDriver, CapacityOfNodesAndBars) {
    struct Geval { int balken; bool gedeeld; int code; } gevallen[] = {{499, true, 0}, {500, false, 99}};
    for (const Geval& g : gevallen) {
        Rooster rr{model};
        // Separate beams of two nodes; the last one shares its start with the first beam's end.
        for (int i = 0; i < g.balken; ++i) rr.Balk(0, i, 0.5, i);
        if (g.gedeeld) rr.Balk(0.5, 0, 1.5, 0);
        const KpConversieUitslag c = RekConverteerModel(model);
        EXPECT_EQ(c.code, g.code);
        if (g.code) {
            ASSERT_FALSE(c.meldingen.empty());
            EXPECT_NE(c.meldingen[0].tekst.find("KAP_KNOPEN"), std::string::npos);
            EXPECT_NE(c.meldingen[0].tekst.find("999"), std::string::npos);
            EXPECT_NE(c.meldingen[0].tekst.find("1000"), std::string::npos);
        } else {
            EXPECT_EQ(c.model->aantalKnopen(), 999);
        }
    }
}

TEST_F(KpRekDriver, OnlyTheFirstTenTermsOfACombinationAreKept) {
    const int b = r.Balk(0, 0, 6, 0);
    r.Steunpunt(b, 0);
    r.Steunpunt(b, 6);
    for (int i = 0; i < 11; ++i) r.Last(b, r.Geval("g"), 1, -1, 0, 6);
    const int c = r.Combinatie({{0, 1.0}});
    LoadCombination& lc = *model.g_pCombinaties->At<LoadCombination>(c);
    for (int t = 0; t < 11; ++t) {
        lc.Sets[t].LoadCaseID = static_cast<int16_t>(t + 1);
        lc.Sets[t].Factor = 1.0;
    }
    lc.NumberOfSets = 11;
    const KpAnalyse a = KpAnaliseerProject(model);
    ASSERT_EQ(a.code, 0);
    EXPECT_EQ(a.conversie.model->kombinaties[0].aantalTermen, 10);
    double som = 0;
    for (const auto& rr : a.sets.back().reacties()) som += rr.v[2];
    Nabij(som, 60.0, "reactions of ten terms");
}

// A span load of a type the analysis cannot represent (the crane-runway systems 15 to 17, the kinds of the
// file format this program neither offers nor creates) stops the analysis with a message that names the
// beam, the load case and the load; it is never analysed lighter without a word. A load that carries no
// value loads nothing and is passed by.
TEST_F(KpRekDriver, ALoadTheAnalysisCannotRepresentIsRefusedByName) {
    constexpr double L = 6.0;
    for (int type : {3, 4, 5, 6, 7, 10, 11, 13, 14, 15, 16, 17, 0}) {
        Rooster rr{model};
        const int b = rr.Balk(0, 0, L, 0);
        KpZetTekst(GetBalk(model, b)->rec.Description, "L1");
        rr.Steunpunt(b, 0);
        rr.Steunpunt(b, L);
        const int lc = rr.Geval("Kraan");
        rr.Last(b, lc, 8, -20.0, 3.0);
        rr.Last(b, lc, 1, 0.0, 0, L);  // a load that carries nothing
        rr.Last(b, lc, 8, -20.0, 2.0);
        KpVeldlastLijst(*GetBalk(model, b), lc)->At<VeldLast>(1)->Type = static_cast<int16_t>(type);
        KpVeldlastLijst(*GetBalk(model, b), lc)->At<VeldLast>(2)->Type = static_cast<int16_t>(type);
        const KpAnalyse a = KpAnaliseerProject(model);
        EXPECT_EQ(a.code, kprek::REK_GEWEIGERD) << type;
        EXPECT_TRUE(a.sets.empty()) << type;
        ASSERT_EQ(a.meldingen.size(), 1u) << type;  // load 2 carries nothing
        EXPECT_TRUE(HeeftMelding(a, "Balk 1:L1, belastinggeval 1:Kraan, last 3 van het type")) << a.meldingen[0];
    }
    // The same project with a point load instead is analysed: P L / 4 under the load at mid-span.
    Rooster rr{model};
    const int b = rr.Balk(0, 0, L, 0);
    rr.Steunpunt(b, 0);
    rr.Steunpunt(b, L);
    rr.Last(b, rr.Geval("P"), 8, -20.0, L / 2);
    const KpAnalyse a = KpAnaliseerProject(model);
    ASSERT_EQ(a.code, 0);
    // The extremes sample the chain just beside the load (3.001 m), where the left piece gives 30.01 kNm.
    EXPECT_NEAR(a.balken[0].min[KP_MOMENT].waarde, -20.0 * L / 4, 0.001 * 20.0 * L / 4);
}

TEST_F(KpRekDriver, ResultsFileListsEverySetAndTheExtremes) {
    const int b = r.Balk(0, 0, 6, 0);
    r.Steunpunt(b, 0);
    r.Steunpunt(b, 6);
    r.Last(b, r.Geval("q"), 1, -10, 0, 6);
    r.Combinatie({{0, 1.5}});
    const KpAnalyse a = KpAnaliseerProject(model);
    std::ostringstream o;
    KpSchrijfResultaten(o, model, a, "x.xml");
    const std::string t = o.str();
    SCOPED_TRACE(t);
    EXPECT_EQ(t.rfind("KPLMT RESULTS 1\n", 0), 0u);
    EXPECT_NE(t.find("set 2 combination 1 \"C1\""), std::string::npos);
    EXPECT_NE(t.find("extreme 1 moment"), std::string::npos);
    EXPECT_NE(t.find("-6.750000e+01"), std::string::npos);  // 1.5 x -45 kNm
    EXPECT_EQ(t.substr(t.size() - 4), "end\n");
}

// The combinations of a linear model are superposed from their load cases (no solve): on a grillage with spring
// supports, a hinge, self weight and point loads, every table, header total, message and extreme equals the
// case-by-case path, for combinations with a repeated case (the load vector takes the first term's factor for
// both) and a negative factor; a factor small enough to drop loads is solved.  (Bedding without lift-off, the other linear case, has no project setting yet.)
TEST_F(KpRekDriver, SuperposedCombinationsEqualSolvedOnes) {
    KpRecord<Materiaal>(model.g_pMaterialen, 0)->SpecificWeight = 78.5;
    VeerType(model, 8000.0f);
    const int tVeer = 2;  // after the fixed type of the grid
    std::vector<int> balken;
    for (int j = 0; j < 3; ++j) {
        const int b = r.Balk(0, 3.0 * j, 12, 3.0 * j);
        balken.push_back(b);
        r.Steunpunt(b, 0);
        r.Steunpunt(b, 12);
        r.Steunpunt(b, 6, tVeer);
    }
    const int y1 = r.Balk(3, 0, 3, 6), y2 = r.Balk(9, 0, 9, 6);
    // A hinge: beam y2 in two sectors, the first ending in a hinge.
    for (int h : {0, 1}) {
        Sector s{};
        s.Length = 3.0f;
        s.SectionStartID = 1;
        s.HingeEnd = static_cast<int16_t>(h);
        KpTabelVoegToe(GetBalk(model, y2)->sectoren, &s);
    }
    BepaalVeldenVanBalk(model, y2, 0);
    const int g1 = r.Geval("G", -1.0), g2 = r.Geval("Q1"), g3 = r.Geval("Q2");
    r.Last(balken[0], g1, 1, -4, 0, 12);
    r.Last(balken[1], g2, 1, -3, 2, 9, -6);
    r.Last(y1, g2, 8, -15, 1.5);
    r.Last(balken[2], g3, 8, -25, 7.3);
    r.Last(y2, g3, 1, -2, 0, 6);
    r.Combinatie({{g1, 1.35}, {g2, 1.5}, {g3, 1.05}});
    r.Combinatie({{g1, 1.0}, {g3, -0.5}});
    r.Combinatie({{g2, 1.2}, {g3, 0.7}, {g2, 2.0}});
    r.Combinatie({{g1, 1.0}, {g2, 5e-5}});  // the load vector leaves Q1's loads out: solved, not superposed
    KpAnalyseOpties los;
    los.gedeeldeFactorisatie = false;
    const KpAnalyse a = KpAnaliseerProject(model);
    const KpAnalyse c = KpAnaliseerProject(model, los);
    ASSERT_EQ(a.code, 0);
    ASSERT_EQ(c.code, 0);
    EXPECT_TRUE(a.gedeeldGebruikt);
    EXPECT_EQ(a.meldingen, c.meldingen);
    ASSERT_EQ(a.sets.size(), 7u);
    for (std::size_t i = 3; i < 6; ++i) EXPECT_TRUE(a.sets[i].gesuperponeerd()) << i;
    EXPECT_FALSE(a.sets[6].gesuperponeerd());
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const auto ka = a.sets[i].knopen(), kc = c.sets[i].knopen();
        const auto ra = a.sets[i].reacties(), rc = c.sets[i].reacties();
        const auto sa = a.sets[i].staven(), sc = c.sets[i].staven();
        ASSERT_EQ(ka.size(), kc.size());
        ASSERT_EQ(sa.size(), sc.size());
        for (std::size_t k = 0; k < ka.size(); ++k) {
            EXPECT_EQ(ka[k].geval, kc[k].geval);
            EXPECT_EQ(ka[k].knoop, kc[k].knoop);
            for (int j = 0; j < 6; ++j) {
                EXPECT_NEAR(ka[k].v[j], kc[k].v[j], 1e-12);
                EXPECT_NEAR(ra[k].v[j], rc[k].v[j], 1e-9);
            }
        }
        for (std::size_t k = 0; k < sa.size(); ++k) {
            EXPECT_EQ(sa[k].geval, sc[k].geval);
            for (int j = 0; j < 12; ++j) EXPECT_NEAR(sa[k].v[j], sc[k].v[j], 1e-9);
        }
        EXPECT_EQ(a.sets[i].label, c.sets[i].label);
        EXPECT_NEAR(a.sets[i].kop.totaal1, c.sets[i].kop.totaal1, 1e-9);
        EXPECT_NEAR(a.sets[i].kop.totaal2, c.sets[i].kop.totaal2, 1e-9);
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(a.sets[i].kop.maxTranslatie[j], c.sets[i].kop.maxTranslatie[j], 1e-12);
            EXPECT_NEAR(a.sets[i].kop.somKracht[j], c.sets[i].kop.somKracht[j], 1e-9);
        }
    }
    // The repeated case counts twice with its first factor: 1.2 Q1 + 0.7 Q2 + 1.2 Q1.
    const auto k5 = a.sets[5].knopen(), k1 = a.sets[1].knopen(), k2 = a.sets[2].knopen();
    for (std::size_t k = 0; k < k5.size(); ++k) EXPECT_NEAR(k5[k].v[2], 2.4 * k1[k].v[2] + 0.7 * k2[k].v[2], 1e-12);
    ASSERT_EQ(a.balken.size(), c.balken.size());
    for (std::size_t b = 0; b < a.balken.size(); ++b)
        for (int q = 0; q < 4; ++q)
            for (const auto* e : {&a.balken[b].max, &a.balken[b].min}) {
                const auto& f = e == &a.balken[b].max ? c.balken[b].max : c.balken[b].min;
                const KpExtreem& x = (*e)[static_cast<std::size_t>(q)];
                const KpExtreem& y = f[static_cast<std::size_t>(q)];
                SCOPED_TRACE(std::to_string(b) + " " + std::to_string(q));
                EXPECT_NEAR(x.waarde, y.waarde, 1e-9 * (1 + std::fabs(y.waarde)));
                // Shear and torque are constant along unloaded stretches: where they govern, any position of the
                // stretch is the extreme's, rounding picks one.  Moment and deflection have one.
                if (q == KP_MOMENT || q == KP_DOORBUIGING) {
                    EXPECT_NEAR(x.positie, y.positie, 1e-6);
                }
                EXPECT_EQ(x.set, y.set);
            }
}

// The abort and progress window of the project analysis (the graphic windows' and the report's run): it comes
// up once and goes on every way out, the bar moves per set, and an abort between the sets ends the run with
// REK_AFGEBROKEN and "Berekening afgebroken." on the shared-factorisation and the case-by-case path alike.
namespace {
struct TelVoortgang : KpRekVoortgangUi {
    int afbrekenNa = -1;  // polls before the abort; -1 never
    int starts = 0, eindes = 0, polls = 0;
    std::vector<std::pair<int, int>> stappen;
    void Start(const std::string&, const std::string&) override { ++starts; }
    void Melding(const std::string&) override {}
    void Stap(int k, int n) override { stappen.emplace_back(k, n); }
    bool Afgebroken() override { return afbrekenNa >= 0 && ++polls > afbrekenNa; }
    void Einde() override { ++eindes; }
};
}  // namespace

TEST_F(KpRekDriver, TheProgressWindowFollowsTheRunAndItsAbortStopsIt) {
    const int b1 = r.Balk(0, 0, 12, 0), b2 = r.Balk(4, -3, 4, 3);
    for (int b : {b1, b2}) {
        r.Steunpunt(b, 0);
        r.Steunpunt(b, b == b1 ? 12 : 6);
    }
    const int g1 = r.Geval("G", -1.0), g2 = r.Geval("Q");
    r.Last(b1, g1, 1, -5, 0, 12);
    r.Last(b2, g2, 8, -20, 2.5);
    r.Combinatie({{g1, 1.35}, {g2, 1.5}});
    struct Geval {
        bool gedeeld;
        int afbrekenNa;  // the abort comes at this poll (the kernel polls within a set too); -1 never
    };
    const Geval gevallen[] = {{true, -1}, {false, -1}, {true, 0}, {false, 0}, {true, 1}, {false, 1}};
    for (const Geval& c : gevallen) {
        TelVoortgang ui;
        ui.afbrekenNa = c.afbrekenNa;
        KpAnalyseOpties o;
        o.gedeeldeFactorisatie = c.gedeeld;
        o.voortgang = &ui;
        const KpAnalyse a = KpAnaliseerProject(model, o);
        EXPECT_EQ(ui.starts, 1);
        EXPECT_EQ(ui.eindes, 1);
        if (c.afbrekenNa < 0) {
            EXPECT_EQ(a.code, 0);
            EXPECT_EQ(a.sets.size(), 3u);
            EXPECT_EQ(ui.stappen, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));
        } else {
            EXPECT_EQ(a.code, kprek::REK_AFGEBROKEN) << c.gedeeld << " " << c.afbrekenNa;
            EXPECT_LT(a.sets.size(), 3u);
            EXPECT_TRUE(HeeftMelding(a, "Berekening afgebroken.")) << c.gedeeld;
        }
        if (c.afbrekenNa == 0) {
            EXPECT_TRUE(a.sets.empty());
        }
    }
    // Without a window the run is as before: nothing to poll.
    EXPECT_EQ(KpAnaliseerProject(model).code, 0);
}

// Extremes of many superposed combinations on a grillage whose beams a load case hardly moves far from its loads
// (the beams meet only over fixed supports): they equal the case-by-case path's, value, governing set and
// position, for layouts of loads and factors drawn from a seed (negative factors and repeated cases included).
// The solved path rounds its own way: values agree to 1e-9.
TEST(KpRekDriverSuperpositie, ExtremesOfManyCombinationsEqualSolvedOnes) {
    for (unsigned zaad : {1u, 7u, 23u}) {
        SCOPED_TRACE(zaad);
        KpModel model;
        Rooster r{model};
        unsigned x = zaad;
        auto trek = [&x](int n) {  // a small linear congruential draw in [0, n)
            x = x * 1103515245u + 12345u;
            return static_cast<int>((x >> 16) % static_cast<unsigned>(n));
        };
        VeerType(model, 6000.0f);
        constexpr int kBalken = 4;
        const std::vector<int> balken = EvenwijdigeBalken(r, kBalken, 6, 3);
        constexpr int kGevallen = 10;
        for (int g = 0; g < kGevallen; ++g) {
            r.Geval(("LG" + std::to_string(g + 1)).c_str(), g == 0 ? -1.0 : 0.0);
            const int b = balken[static_cast<std::size_t>(trek(kBalken))];
            const double a = 0.25 * trek(12);
            r.Last(b, g, 1, -1.0 - trek(9), a, a + 0.5 + 0.25 * trek(8));
            r.Last(balken[static_cast<std::size_t>(trek(kBalken))], g, 8, -5.0 - trek(20), 0.1 + 0.2 * trek(25));
        }
        for (int c = 0; c < 40; ++c) {
            LoadCombination& lc = *model.g_pCombinaties->At<LoadCombination>(r.Combinatie({}));
            const int n = 1 + trek(6);
            for (int t = 0; t < n; ++t) {
                lc.Sets[t].LoadCaseID = static_cast<int16_t>(trek(kGevallen) + 1);
                lc.Sets[t].Factor = (trek(5) == 0 ? -0.5 : 1.0) * (0.8 + 0.05 * trek(12));
            }
            lc.NumberOfSets = static_cast<int16_t>(n);
        }
        for (int i = 0; i < GetAantalBalken(model); ++i) BepaalVeldenVanBalk(model, i, 0);
        KpAnalyseOpties los;
        los.gedeeldeFactorisatie = false;
        const KpAnalyse a = KpAnaliseerProject(model);
        const KpAnalyse c = KpAnaliseerProject(model, los);
        ASSERT_EQ(a.code, 0);
        ASSERT_EQ(c.code, 0);
        int gesuperponeerd = 0;
        for (const KpResultaatSet& s : a.sets) gesuperponeerd += s.gesuperponeerd() ? 1 : 0;
        EXPECT_GE(gesuperponeerd, 30);
        ASSERT_EQ(a.balken.size(), c.balken.size());
        for (std::size_t b = 0; b < a.balken.size(); ++b)
            for (int q = 0; q < 4; ++q)
                for (bool max : {true, false}) {
                    const KpExtreem& e = (max ? a.balken[b].max : a.balken[b].min)[static_cast<std::size_t>(q)];
                    const KpExtreem& f = (max ? c.balken[b].max : c.balken[b].min)[static_cast<std::size_t>(q)];
                    SCOPED_TRACE(std::to_string(b) + " " + std::to_string(q) + (max ? " max" : " min"));
                    EXPECT_NEAR(e.waarde, f.waarde, 1e-9 * (1 + std::fabs(f.waarde)));
                    EXPECT_EQ(e.set, f.set);
                    if (q == KP_MOMENT || q == KP_DOORBUIGING) {
                        EXPECT_NEAR(e.positie, f.positie, 1e-6);
                    }
                }
    }
}

// The node results of a superposed combination are summed in the cases' flat rows of w, rx and ry: the header's
// largest translations, and the model's node results after a run that ends with a superposed combination, equal
// the factored sums of the cases' full tables (KpResultaatSet::knopen, column by column in term order) bit for
// bit, for combinations with negative factors, repeated cases and one term.
TEST(KpRekDriverSuperpositie, NodeSumsOfCombinationsEqualTheCasesTablesSummed) {
    struct Layout {
        std::vector<std::vector<std::pair<int, double>>> kombinaties;
    } layouts[] = {
        {{{{0, 1.35}, {1, 1.5}, {2, 1.05}}, {{0, 1.0}, {2, -0.5}}, {{1, 1.2}, {2, 0.7}, {1, 2.0}}}},
        {{{{2, -1.1}}, {{0, 0.9}, {1, -0.3}, {2, 1.7}, {0, 1.0}}}},
    };
    for (const Layout& l : layouts) {
        KpModel model;
        Rooster r{model};
        VeerType(model, 7000.0f);
        std::vector<int> balken;
        for (int j = 0; j < 3; ++j) {
            const int b = r.Balk(0, 2.5 * j, 8, 2.5 * j);
            balken.push_back(b);
            for (int i = 0; i <= 8; i += 4) r.Steunpunt(b, i, i == 4 ? 2 : 1);
        }
        const int y = r.Balk(2, 0, 2, 5.0);
        int g[3];
        for (int i = 0; i < 3; ++i) g[i] = r.Geval(("LG" + std::to_string(i + 1)).c_str(), i == 0 ? -1.0 : 0.0);
        r.Last(balken[0], g[0], 1, -4, 0, 8);
        r.Last(balken[1], g[1], 8, -12, 2.7);
        r.Last(y, g[1], 1, -3, 1, 4);
        r.Last(balken[2], g[2], 8, -20, 5.1);
        for (const auto& k : l.kombinaties) {
            std::vector<std::pair<int, double>> termen;
            for (const auto& [c, f] : k) termen.emplace_back(g[c], f);
            LoadCombination& lc = *model.g_pCombinaties->At<LoadCombination>(r.Combinatie({}));
            for (std::size_t t = 0; t < termen.size(); ++t) {
                lc.Sets[t].LoadCaseID = static_cast<int16_t>(termen[t].first + 1);
                lc.Sets[t].Factor = termen[t].second;
            }
            lc.NumberOfSets = static_cast<int16_t>(termen.size());
        }
        for (int i = 0; i < GetAantalBalken(model); ++i) BepaalVeldenVanBalk(model, i, 0);
        const KpAnalyse a = KpAnaliseerProject(model);
        ASSERT_EQ(a.code, 0);
        ASSERT_TRUE(a.sets.back().gesuperponeerd());
        for (const KpResultaatSet& s : a.sets) {
            if (!s.gesuperponeerd()) continue;
            SCOPED_TRACE(s.label);
            const std::vector<kprek::RekKnoopResultaat> k = s.knopen();
            for (std::size_t c = 0; c < 3; ++c) {
                double grootste = 0;
                for (const auto& n : k) grootste = std::max(grootste, std::fabs(n.v[c]));
                EXPECT_EQ(s.kop.maxTranslatie[c], grootste) << c;
            }
        }
        // The run's last solved set is a load case: the model keeps no current lists (they moved on with the
        // case), and block 0 holds that case's.
        EXPECT_FALSE(a.conversie.model->lijsten.huidigA);
        EXPECT_FALSE(a.conversie.model->lijsten.huidigB);
        EXPECT_TRUE(a.conversie.model->lijsten.blok[0].slot[0]);
        const std::vector<kprek::RekKnoopResultaat> laatste = a.sets.back().knopen();
        const std::vector<kprek::RekKnoopResultaat>& model_ = a.conversie.model->knoopResA;
        ASSERT_EQ(model_.size(), laatste.size());
        for (std::size_t i = 0; i < laatste.size(); ++i) {
            EXPECT_EQ(model_[i].geval, laatste[i].geval);
            EXPECT_EQ(model_[i].knoop, laatste[i].knoop);
            for (std::size_t j = 0; j < 6; ++j) {
                EXPECT_EQ(model_[i].v[j], laatste[i].v[j]) << i << " " << j;
                EXPECT_EQ(std::signbit(model_[i].v[j]), std::signbit(laatste[i].v[j])) << i << " " << j;
            }
        }
    }
}

// Extremes along bedded beams with lift-off: passing over the bars whose bounds cannot change an extreme gives
// every set's tables and the extremes bit for bit as sampling every bar does (the Hetényi forms' cache included,
// whose state carries from one bar and set to the next).
TEST(KpRekDriverExtremen, PassingOverBeddedBarsChangesNoBit) {
    KpModel model;
    Rooster r{model};
    VeerType(model, 5000.0f, -40.0f, 0.0f);
    constexpr int kBalken = 4, kVelden = 8;
    const std::vector<int> balken = EvenwijdigeBalken(r, kBalken, kVelden, 4);
    for (int j = 0; j < kBalken; j += 2) {  // every other beam bedded over its whole length
        GebedOverHeleLengte(model, balken[static_cast<std::size_t>(j)], kVelden);
    }
    constexpr int kGevallen = 8;
    for (int g = 0; g < kGevallen; ++g) {
        r.Geval(("LG" + std::to_string(g + 1)).c_str(), g == 0 ? -1.0 : 0.0);
        r.Last(balken[static_cast<std::size_t>(g % kBalken)], g, 1, -5.0 - g % 7, 1.0 + g % 5, 7.0);
        r.Last(balken[static_cast<std::size_t>((g * 3) % kBalken)], g, 8, -20.0, 0.5 + g % 7);
    }
    for (int c = 0; c < 24; ++c) {
        LoadCombination& lc = *model.g_pCombinaties->At<LoadCombination>(r.Combinatie({}));
        for (int t = 0; t < 4; ++t) {
            lc.Sets[t].LoadCaseID = static_cast<int16_t>((c * 3 + t * 5) % kGevallen + 1);
            lc.Sets[t].Factor = 1.0 + 0.05 * t;
        }
        lc.NumberOfSets = 4;
    }
    for (int i = 0; i < GetAantalBalken(model); ++i) BepaalVeldenVanBalk(model, i, 0);
    KpAnalyseOpties alles;
    alles.overslaan = false;
    const KpAnalyse a = KpAnaliseerProject(model);
    const KpAnalyse c = KpAnaliseerProject(model, alles);
    ASSERT_EQ(a.code, 0);
    ASSERT_EQ(c.code, 0);
    ASSERT_EQ(a.sets.size(), c.sets.size());
    auto zelfde = [](const auto& x, const auto& y) {
        return x.size() == y.size() && (x.empty() || std::memcmp(x.data(), y.data(), x.size() * sizeof x[0]) == 0);
    };
    for (std::size_t s = 0; s < a.sets.size(); ++s) {
        SCOPED_TRACE(s);
        EXPECT_TRUE(zelfde(a.sets[s].knopen(), c.sets[s].knopen()));
        EXPECT_TRUE(zelfde(a.sets[s].reacties(), c.sets[s].reacties()));
        EXPECT_TRUE(zelfde(a.sets[s].staven(), c.sets[s].staven()));
    }
    ASSERT_EQ(a.balken.size(), c.balken.size());
    for (std::size_t b = 0; b < a.balken.size(); ++b)
        for (int q = 0; q < 4; ++q)
            for (bool max : {true, false}) {
                const KpExtreem& e = (max ? a.balken[b].max : a.balken[b].min)[static_cast<std::size_t>(q)];
                const KpExtreem& f = (max ? c.balken[b].max : c.balken[b].min)[static_cast<std::size_t>(q)];
                EXPECT_EQ(std::memcmp(&e.waarde, &f.waarde, sizeof e.waarde), 0) << b << " " << q;
                EXPECT_EQ(std::memcmp(&e.positie, &f.positie, sizeof e.positie), 0) << b << " " << q;
                EXPECT_EQ(e.set, f.set);
            }
}

// Every set's tables as the run keeps them (compactly, in the run's blocks) equal bit for bit, row numbers and
// case included, the tables the kernel leaves in the model when it solves the same sets one after the other;
// the model holds the last set's tables after the run.
TEST(KpRekDriverTabellen, SetTablesEqualTheKernelsTablesBitForBit) {
    struct Geval {
        const char* naam;
        bool nietLineair;
    };
    for (const Geval& geval : {Geval{"springs with limits, bedding with lift-off", true}, Geval{"linear", false}}) {
        SCOPED_TRACE(geval.naam);
        KpModel model;
        Rooster r{model};
        if (geval.nietLineair) VeerType(model, 5000.0f, -40.0f, 0.0f);
        else VeerType(model, 5000.0f);
        constexpr int kBalken = 3, kVelden = 8, kGevallen = 5;
        const std::vector<int> balken = EvenwijdigeBalken(r, kBalken, kVelden, 4);
        if (geval.nietLineair) {
            GebedOverHeleLengte(model, balken[1], kVelden);
        }
        for (int g = 0; g < kGevallen; ++g) {
            r.Geval(("LG" + std::to_string(g + 1)).c_str(), g == 0 ? -1.0 : 0.0);
            r.Last(balken[static_cast<std::size_t>(g % kBalken)], g, 1, -5.0 - g, 1.0 + g % 3, 6.0);
            r.Last(balken[static_cast<std::size_t>((g * 2) % kBalken)], g, 8, -20.0, 0.5 + g);
        }
        for (int c = 0; c < 6; ++c) {
            LoadCombination& lc = *model.g_pCombinaties->At<LoadCombination>(r.Combinatie({}));
            for (int t = 0; t < 3; ++t) {
                lc.Sets[t].LoadCaseID = static_cast<int16_t>((c + t * 2) % kGevallen + 1);
                lc.Sets[t].Factor = (t == 1 ? -0.5 : 1.0) + 0.1 * t;
            }
            lc.NumberOfSets = 3;
        }
        for (int i = 0; i < GetAantalBalken(model); ++i) BepaalVeldenVanBalk(model, i, 0);
        KpAnalyseOpties o;
        o.gedeeldeFactorisatie = false;  // every set solved
        const KpAnalyse a = KpAnaliseerProject(model, o);
        ASSERT_EQ(a.code, 0);

        KpConversieUitslag conv = RekConverteerModel(model);
        ASSERT_EQ(conv.code, 0);
        kprek::RekenModel& m = *conv.model;
        kprek::RekContext ctx;
        kprek::RekAnalyse an(ctx, m);
        ASSERT_EQ(an.analyseer(), kprek::REK_OK);
        ASSERT_EQ(a.sets.size(), static_cast<std::size_t>(m.aantalGevallen() + m.aantalKombinaties()));
        auto zelfde = [](const auto& x, const auto& y) {
            if (x.size() != y.size()) return false;
            for (std::size_t i = 0; i < x.size(); ++i)
                if (x[i].geval != y[i].geval || std::memcmp(&x[i].v, &y[i].v, sizeof x[i].v) != 0) return false;
            return true;
        };
        for (std::size_t g = 0; g < a.sets.size(); ++g) {
            SCOPED_TRACE(g);
            ASSERT_EQ(an.berekenGeval(static_cast<int>(g)), kprek::REK_OK);
            ASSERT_FALSE(a.sets[g].gesuperponeerd());
            ASSERT_FALSE(m.knoopResA.empty());
            EXPECT_TRUE(zelfde(a.sets[g].knopen(), m.knoopResA));
            EXPECT_TRUE(zelfde(a.sets[g].reacties(), m.knoopResB));
            EXPECT_TRUE(zelfde(a.sets[g].staven(), m.staafRes));
            for (std::size_t i = 0; i < m.knoopResA.size(); ++i) EXPECT_EQ(a.sets[g].knopen()[i].knoop, m.knoopResA[i].knoop);
            for (std::size_t i = 0; i < m.staafRes.size(); ++i) EXPECT_EQ(a.sets[g].staven()[i].staaf, m.staafRes[i].staaf);
        }
        const kprek::RekenModel& na = *a.conversie.model;
        EXPECT_TRUE(zelfde(na.knoopResA, m.knoopResA));
        EXPECT_TRUE(zelfde(na.knoopResB, m.knoopResB));
        EXPECT_TRUE(zelfde(na.staafRes, m.staafRes));
    }
}
