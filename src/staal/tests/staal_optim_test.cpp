// The optimisation's engine on the bundled sample (IPE 300 whose lateral-torsional check governs at 0.62) and
// its rules: the scaling of an estimate, the replacement of a current profile's result, the optimisable types.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "KpBalkVelden.h"
#include "KpModel.h"
#include "KpXmlProject.h"
#include "StaalOptim.h"
#include "StaalToetsRun.h"
#include "StaalUitvoer.h"

namespace {

int Kandidaat(const OptimGroep& g, const std::string& naam) {
    for (std::size_t i = 0; i < g.kandidaten.size(); ++i)
        if (g.kandidaten[i].naam == naam) return static_cast<int>(i);
    return -1;
}

TEST(StaalOptim, TheSampleEstimatesTheLighterIProfilesFromTheLateralTorsionalResult) {
    KpInstalleerBalkGeometrie();
    ASSERT_TRUE(LaadProjectXml(KP_STAAL_SAMPLE, nullptr));
    std::ostringstream fout;
    ASSERT_EQ(StaalToetsing_Voorbereiden(g_Model, fout), 0) << fout.str();
    StaalToetsOpties opties;
    opties.uitvoerSoort = 2;  // the governing copies
    StaalToetsRun run(g_Model, nullptr, opties);
    ASSERT_TRUE(StaalToetsing_Combinaties(nullptr, run, g_Model).gelukt);

    OptimToestand o;
    OptimGroepen_Init(o, g_Model);
    ASSERT_EQ(o.groepen.size(), 1u);
    OptimGroep& g = o.groepen[0];
    EXPECT_EQ(g.letter, 'Y');
    OptimGroepen_Voorbereiden(o);
    Optim_Lus(o, run, true, true, false);
    const int i300 = Kandidaat(g, "IPE300"), i270 = Kandidaat(g, "IPE270"), i240 = Kandidaat(g, "IPE240");
    ASSERT_GE(i300, 0);
    ASSERT_GE(i270, 0);
    ASSERT_GE(i240, 0);
    const OptimResultaat& eigen = g.resultaten[static_cast<std::size_t>(i300)];
    EXPECT_EQ(eigen.geldig, 1);
    EXPECT_EQ(eigen.soort, 1);
    EXPECT_EQ(eigen.schaal, 3);
    EXPECT_EQ(eigen.combinatie, 1);
    EXPECT_NEAR(eigen.unity, 0.6196, 0.0062);
    // catalogue W_el,y: IPE 300 557.1e3, IPE 270 428.9e3, IPE 240 324.3e3 mm3
    EXPECT_NEAR(g.resultaten[static_cast<std::size_t>(i270)].unity, 0.6196 * 557.1 / 428.9, 0.01);
    EXPECT_NEAR(g.resultaten[static_cast<std::size_t>(i240)].unity, 0.6196 * 557.1 / 324.3, 0.012);
    EXPECT_EQ(g.resultaten[static_cast<std::size_t>(i270)].geldig, 0);

    // the engineer takes IPE 270: the cross-section follows the library profile
    g.gekozen = i270;
    EXPECT_EQ(Optim_SchrijfTerug(o, g_Model), 1);
    char naam[49] = {};
    std::memcpy(naam, g_Model.proj.doorsneden[0].img.data() + kDoorsnedeOmschrijving, 48);
    EXPECT_STREQ(naam, "IPE270");
    EXPECT_NEAR(KpImgF64(g_Model.proj.doorsneden[0].img.data(), 58) * 1e12, 57.9e6, 0.1e6);  // I_y
}

TEST(StaalOptim, TheEstimateScalesByAreaModulusOrBoth) {
    OptimProfiel n, q;
    n.A = 2000, n.Wely = 2e5, n.Welz = 4e4, n.Iy = 3e7, n.Iz = 2e6;
    q.A = 1000, q.Wely = 1e5, q.Welz = 1e4, q.Iy = 1e7, q.Iz = 1e6;
    struct Geval {
        int soort, schaal;
        float aandeel;
        char letter;
        double factor;
    };
    for (const Geval& c : {Geval{1, 2, 1, 'Y', 2.0}, Geval{1, 3, 1, 'Y', 2.0}, Geval{1, 3, 1, 'Z', 4.0},
                           Geval{1, 0, 0.5f, 'Y', std::pow(2.0, 1.5)}, Geval{2, 4, 1, 'Y', 3.0},
                           Geval{3, 4, 1, 'Z', 2.0}}) {
        OptimResultaat r;
        r.soort = c.soort, r.schaal = c.schaal, r.aandeelN = c.aandeel;
        EXPECT_NEAR(Optim_SchatFactor(r, n, q, c.letter), c.factor, 1e-9) << c.soort << " " << c.schaal;
    }
}

TEST(StaalOptim, ACurrentProfileKeepsTheLargerUnityAndAtEqualUnityTheHigherSeverity) {
    OptimResultaat oud, nieuw;
    oud.unity = 0.8f, oud.ernst = 0;
    nieuw.unity = 0.7f, nieuw.ernst = 0;
    EXPECT_FALSE(Optim_Vervangt(oud, nieuw));
    nieuw.unity = 0.9f;
    EXPECT_TRUE(Optim_Vervangt(oud, nieuw));
    nieuw.unity = 0.80005f, nieuw.ernst = 2;
    EXPECT_TRUE(Optim_Vervangt(oud, nieuw));
    nieuw.unity = 0.1f, nieuw.ernst = 6;  // an error outweighs the unity
    EXPECT_TRUE(Optim_Vervangt(oud, nieuw));
}

TEST(StaalOptim, OptimisableTypes) {
    for (int t : {3, 12, 14, 20, 22, 39, 42, 45, 50, 52}) EXPECT_TRUE(Optim_IsOptimaliseerbaarType(t)) << t;
    for (int t : {0, -1, 1, 2, 13, 21, 40, 41, 46, 49, 53}) EXPECT_FALSE(Optim_IsOptimaliseerbaarType(t)) << t;
    EXPECT_EQ(Optim_TypeMasker(4), uint64_t{1} << 4);
    EXPECT_EQ(Optim_TypeMasker(13), 1u);
}

}  // namespace
