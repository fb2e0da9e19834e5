// The lines of the optimisation's results dialog on the bundled sample (IPE 300 whose lateral-torsional check
// governs at 0.62) and on a group of made-up results.
#include <gtest/gtest.h>

#include <sstream>

#include "KpBalkVelden.h"
#include "KpModel.h"
#include "KpXmlProject.h"
#include "StaalOptim.h"
#include "StaalOptimLijst.h"
#include "StaalToetsRun.h"
#include "StaalUitvoer.h"
#include "StaalGeg.h"

namespace {

TEST(StaalOptimLijst, TheSampleListsIPE270AsTheLightestThatPasses) {
    // the defaults of new steel elements as shipped, whatever an earlier test stored in the settings
    StlInitGeg_Schrijf(StlInitGeg{});
    KpInstalleerBalkGeometrie();
    ASSERT_TRUE(LaadProjectXml(KP_STAAL_SAMPLE, nullptr));
    std::ostringstream fout;
    ASSERT_EQ(StaalToetsing_Voorbereiden(g_Model, fout), 0) << fout.str();
    StaalToetsOpties opties;
    opties.uitvoerSoort = 2;
    StaalToetsRun run(g_Model, nullptr, opties);
    ASSERT_TRUE(StaalToetsing_Combinaties(nullptr, run, g_Model).gelukt);
    OptimToestand o;
    OptimGroepen_Init(o, g_Model);
    ASSERT_EQ(o.groepen.size(), 1u);
    OptimGroepen_Voorbereiden(o);
    Optim_Lus(o, run, true, true, false);
    const OptimResLijst l = OptimRes_Kandidaten(o.groepen[0], 5, 1);
    ASSERT_FALSE(l.regels.empty());
    ASSERT_EQ(l.geselecteerd, 0);
    // 0.62 x W_el IPE 300 / W_el IPE 270 = 0.6196 x 557.1 / 428.9 = 0.80 (the library's values give 0.81); A of
    // IPE 270 is 45.9 cm2
    EXPECT_EQ(l.regels[0].rfind("IPE270", 0), 0u) << l.regels[0];
    const std::size_t uc = l.regels[0].find(" UC=");
    ASSERT_NE(uc, std::string::npos) << l.regels[0];
    EXPECT_NEAR(std::stod(l.regels[0].substr(uc + 4, 4)), 0.805, 0.011) << l.regels[0];
    EXPECT_NE(l.regels[0].find("(A=459"), std::string::npos) << l.regels[0];
    // the lighter IPE 240 (about 1.07) fails and comes before the first that passes: it is not offered
    for (const std::string& r : l.regels) EXPECT_EQ(r.find("IPE240"), std::string::npos) << r;
    // at most five lines, every one passing
    EXPECT_LE(l.regels.size(), 5u);
    // the choice shows in the group's line
    OptimGroep g = o.groepen[0];
    g.gekozen = l.kandidaat[0];
    EXPECT_EQ(OptimRes_GroepRegel(g, 0).find(" --> IPE270") != std::string::npos, true) << OptimRes_GroepRegel(g, 0);
}

TEST(StaalOptimLijst, StartCandidateLimitAndMarks) {
    OptimGroep g;
    g.naam = "P";
    struct K {
        const char* naam;
        float unity;
        int ernst, type;
    };
    const K ks[] = {{"A1", 1.2f, 0, 1}, {"A2", 1.0049f, 2, 1}, {"A3", 1.005f, 0, 1}, {"A4", 0.9f, 6, 1},
                    {"A5", 0.8f, -1, 1},  {"A6", 0.7f, 0, 6},    {"A7", 0.6f, 0, 1}};
    for (const K& k : ks) {
        OptimProfiel p;
        p.naam = k.naam;
        p.A = 100;
        g.kandidaten.push_back(p);
        OptimResultaat r;
        r.unity = k.unity, r.ernst = k.ernst, r.combinatieType = k.type;
        g.resultaten.push_back(r);
    }
    OptimResLijst l = OptimRes_Kandidaten(g, 3, 1);
    // from A2 (1.0049 passes) on: A3 at 1.005 is skipped, A4 with errors, the line of A5 without a result, A6
    ASSERT_EQ(l.regels.size(), 4u);
    EXPECT_EQ(l.kandidaat, (std::vector<int>{1, 3, -1, 5}));
    EXPECT_EQ(l.geselecteerd, 0);
    EXPECT_NE(l.regels[0].find(" UC=1.00 met waarschuwingen (A=100)"), std::string::npos) << l.regels[0];
    EXPECT_NE(l.regels[1].find(" met fouten"), std::string::npos);
    EXPECT_EQ(l.regels[2], "Dit profiel wordt niet gebruikt");
    EXPECT_NE(l.regels[3].find(" Brandwerendheid"), std::string::npos);
    // nothing passes: only the last candidate, nothing selected
    for (OptimResultaat& r : g.resultaten) r.unity = 2, r.ernst = 0;
    l = OptimRes_Kandidaten(g, 5, 1);
    ASSERT_EQ(l.regels.size(), 1u);
    EXPECT_EQ(l.kandidaat[0], 6);
    EXPECT_EQ(l.geselecteerd, -1);
    // no candidates
    EXPECT_TRUE(OptimRes_Kandidaten(OptimGroep{}, 5, 1).leeg);
    // a short name is padded to 8 before the choice; a long one keeps only the number
    g.gekozen = 6;
    EXPECT_EQ(OptimRes_GroepRegel(g, 0), "1:P        --> A7");
    g.naam = "HEA200-LANG";
    EXPECT_EQ(OptimRes_GroepRegel(g, 0), "1: --> A7");
}

}  // namespace
