// Tests of the conversion into the analysis model and the analysis run of a project: closed forms through
// the whole road, the shared factorisation against the case-by-case path, tolerances and capacities.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "KpRekDriver.h"
#include "KpRekUitvoer.h"
#include "KpRoosterBouwer.h"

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
