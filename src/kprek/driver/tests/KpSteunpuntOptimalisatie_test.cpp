// The support optimisation: a beam on three springs brought to equal reactions, the refusals that leave the
// project as it was, fixed supports, the iteration bounds and the stored settings.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "CVrArchive.h"
#include "KpProjectBestand.h"
#include "KpRoosterBouwer.h"
#include "KpSteunpuntOptimalisatie.h"

using namespace kprekdrv;
using kprekdrvtest::Rooster;

namespace {

// A 12 m beam along x under 10 kN/m on three springs of 20000 kN/m (capacity 100 kN each) at 0, 6 and 12 m;
// one combination of type 1.
struct DrieVeren {
    KpModel m;
    Rooster r{m};
    int balk = 0;
    explicit DrieVeren(double draagkracht = 100.0, double minAfstand = 0.0,
                       const std::function<void(DrieVeren&)>& meer = {}) {
        SteunpuntType veer{};
        veer.Ztranslation.Type = 2;
        veer.Ztranslation.Spring = 20000.0f;
        veer.LoadingCapacity = static_cast<float>(draagkracht);
        veer.MinimumDistance = static_cast<float>(minAfstand);
        const int type = SteunpuntType_ZoekOfVoegToe(m, veer) + 1;
        balk = r.Balk(0, 0, 12, 0);
        for (double p : {0.0, 6.0, 12.0}) r.Steunpunt(balk, p, type);
        if (meer) meer(*this);
        const int g = r.Geval("G");
        r.Last(balk, g, 1, -10.0, 0.0, 12.0);
        r.Combinatie({{g, 1.0}});
        m.g_AlgGeg.Status[1] = 0;
    }
    double Positie(int k) { return GetSteunpuntPositie(m, k); }
};

}  // namespace

TEST(SteunpuntOptimalisatie, ThreeSpringsReachEqualReactions)
{
    // Hand case: equal capacities ask 120 / 3 = 40 kN per support. Equal reactions on equal springs mean an
    // even settlement, so the positions are those of rigid supports: by symmetry the middle support at 6 m has
    // no rotation; with outer supports at a the reaction there is q a + 3 q l / 8 + 3 (q a^2 / 2) / (2 l),
    // l = 6 - a, and 40 kN gives a = 1.8328 m (checked against a beam-element model with the springs).
    // At the start (0, 6, 12) the reactions are 23.1, 73.8 and 23.1 kN.
    DrieVeren p;
    const KpStpOptInstellingen s;  // reactions, all beams, 50 iterations, 1.33
    const KpStpOptUitslag u = KpSteunpuntOptimalisatie(p.m, s, 0);
    ASSERT_EQ(u.code, 0) << u.melding;
    EXPECT_TRUE(u.geconvergeerd);
    EXPECT_TRUE(u.gewijzigd);
    EXPECT_LT(u.afwijking, 0.01);
    EXPECT_GT(u.iteraties, 0);
    ASSERT_EQ(u.steunpunten.size(), 3u);
    double som = 0;
    for (const auto& w : u.steunpunten) {
        EXPECT_NEAR(w.reactie, 40.0, 0.45);
        som += w.reactie;
    }
    EXPECT_NEAR(som, 120.0, 1e-6);
    EXPECT_NEAR(p.Positie(0), 1.8328, 0.02);
    EXPECT_NEAR(p.Positie(1), 6.0, 0.005);
    EXPECT_NEAR(p.Positie(2), 12.0 - 1.8328, 0.02);
    for (int k : {0, 2}) EXPECT_EQ(KpRecord<Steunpunt>(p.m.g_pSteunpunten, k)->IsMovedByCalculation, 1);
}

TEST(SteunpuntOptimalisatie, FixedSupportKeepsItsPlace)
{
    // The support at 0 is fixed; the other two still move and the fixed one stays at 0.000.
    DrieVeren p;
    KpRecord<Steunpunt>(p.m.g_pSteunpunten, 0)->IsFixed = 1;
    KpStpOptInstellingen s;
    s.maxIteraties = 10;
    const KpStpOptUitslag u = KpSteunpuntOptimalisatie(p.m, s, 0);
    ASSERT_EQ(u.code, 0) << u.melding;
    EXPECT_EQ(KpTekst(KpRecord<Steunpunt>(p.m.g_pSteunpunten, 0)->Position), "0.000");
    EXPECT_EQ(KpRecord<Steunpunt>(p.m.g_pSteunpunten, 0)->IsMovedByCalculation, 0);
    EXPECT_TRUE(u.gewijzigd);
    EXPECT_GT(std::fabs(p.Positie(2) - 12.0) + std::fabs(p.Positie(1) - 6.0), 0.01);
    EXPECT_FALSE(u.steunpunten[0].actief);
}

TEST(SteunpuntOptimalisatie, SupportsKeepTheirDistanceToTheSupportsOfOtherBeams)
{
    // A parallel beam 1 m beside the first one holds fixed supports at x = 2 and 10 m; with a minimum distance
    // of 1.5 m the supports of the first beam stay outside circles of 1.5 m around (2, 1) and (10, 1): their
    // optimum near 1.83 and 10.17 m lies inside, so they end on the circles, at 2 - sqrt(1.5^2 - 1) = 0.882 and
    // 10 + 1.118 = 11.118 m, on the side where they were. (A short beam ties both at x = 0: the analysis
    // refuses a grillage of parts that are not connected.)
    DrieVeren p(100.0, 1.5, [](DrieVeren& d) {
        SteunpuntType klem{};
        klem.Xrotation.Type = klem.Ztranslation.Type = klem.Yrotation.Type = 1;
        klem.MinimumDistance = 1.5f;
        const int type = SteunpuntType_ZoekOfVoegToe(d.m, klem) + 1;
        const int b2 = d.r.Balk(0, 1, 12, 1);
        d.r.Steunpunt(b2, 2.0, type);
        d.r.Steunpunt(b2, 10.0, type);
        d.r.Balk(0, 0, 0, 1);
    });
    for (int k : {3, 4}) KpRecord<Steunpunt>(p.m.g_pSteunpunten, k)->IsFixed = 1;
    KpStpOptInstellingen s;
    s.maxIteraties = 10;
    const KpStpOptUitslag u = KpSteunpuntOptimalisatie(p.m, s, 0);
    ASSERT_EQ(u.code, 0) << u.melding;
    EXPECT_NEAR(p.Positie(0), 2 - std::sqrt(1.25), 0.0011);
    EXPECT_NEAR(p.Positie(2), 10 + std::sqrt(1.25), 0.0011);
    EXPECT_NEAR(p.Positie(1), 6.0, 0.005);
    EXPECT_NEAR(p.Positie(3), 2.0, 1e-9);
    EXPECT_NEAR(p.Positie(4), 10.0, 1e-9);
}

TEST(SteunpuntOptimalisatie, RefusalsLeaveTheProjectAsItWas)
{
    struct Geval {
        const char* naam;
        int code;
        const char* melding;
    };
    const Geval gevallen[] = {
        {"one support", 1, "Te weinig steunpunten"},
        {"no capacity", 2, "Geen van de steunpunten heeft een Fd > 0"},
        {"all fixed", 2, "Geen van de steunpunten heeft een Fd > 0"},
        {"bad list", 4, nullptr},
        {"list past the beams", 4, nullptr},
        {"no type 1", 3, nullptr},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        DrieVeren p(std::string(g.naam) == "no capacity" ? 0.0 : 100.0);
        KpStpOptInstellingen s;
        const std::string naam = g.naam;
        if (naam == "one support") p.m.g_pSteunpunten->count = 1;
        if (naam == "all fixed")
            for (int k = 0; k < 3; ++k) KpRecord<Steunpunt>(p.m.g_pSteunpunten, k)->IsFixed = 1;
        if (naam == "bad list") {
            s.balkSelectie = 1;
            s.balkLijst = "1;x";
        }
        if (naam == "list past the beams") {
            s.balkSelectie = 1;
            s.balkLijst = "2";
        }
        if (naam == "no type 1") p.m.g_pCombinaties->At<LoadCombination>(0)->Type = 5;
        const std::vector<uint8_t> voor = SchrijfProjectBytes(p.m);
        const KpStpOptUitslag u = KpSteunpuntOptimalisatie(p.m, s, 0);
        EXPECT_EQ(u.code, g.code);
        EXPECT_EQ(u.titel, "Fout");
        if (g.melding) {
            EXPECT_EQ(u.melding, g.melding);
        }
        EXPECT_FALSE(u.melding.empty());
        EXPECT_FALSE(u.gewijzigd);
        EXPECT_TRUE(SchrijfProjectBytes(p.m) == voor);
    }
}

TEST(SteunpuntOptimalisatie, NoAfterTheFirstIterationKeepsTheFirstMove)
{
    DrieVeren p;
    KpStpOptInstellingen s;
    s.vraagPerIteratie = true;
    int gevraagd = 0;
    double gevraagdeAfwijking = 0;
    KpStpOptCallbacks cb;
    cb.doorgaan = [&](double, double d) {
        ++gevraagd;
        gevraagdeAfwijking = d;
        return false;
    };
    const KpStpOptUitslag u = KpSteunpuntOptimalisatie(p.m, s, 0, cb);
    ASSERT_EQ(u.code, 0) << u.melding;
    EXPECT_EQ(gevraagd, 1);
    EXPECT_EQ(u.iteraties, 1);
    EXPECT_TRUE(u.gewijzigd);
    EXPECT_GT(gevraagdeAfwijking, 0.0);
    EXPECT_NE(KpTekst(KpRecord<Steunpunt>(p.m.g_pSteunpunten, 0)->Position), "0.000");
}

TEST(SteunpuntOptimalisatie, EqualSupportsOfASymmetricBeamDoNotMove)
{
    // Two supports of equal capacity at 2 and 10 m under a uniform load carry 60 kN each: no move.
    KpModel m;
    Rooster r{m};
    SteunpuntType t{};
    t.Ztranslation.Type = 1;
    t.LoadingCapacity = 80.0f;
    const int type = SteunpuntType_ZoekOfVoegToe(m, t) + 1;
    const int b = r.Balk(0, 0, 12, 0);
    r.Steunpunt(b, 2.0, type);
    r.Steunpunt(b, 10.0, type);
    const int g = r.Geval("G");
    r.Last(b, g, 1, -10.0, 0.0, 12.0);
    r.Combinatie({{g, 1.0}});
    const KpStpOptUitslag u = KpSteunpuntOptimalisatie(m, KpStpOptInstellingen{}, 0);
    ASSERT_EQ(u.code, 0) << u.melding;
    EXPECT_TRUE(u.geconvergeerd);
    EXPECT_EQ(u.iteraties, 0);
    EXPECT_FALSE(u.gewijzigd);
    EXPECT_NEAR(u.steunpunten[0].reactie, 60.0, 1e-6);
    EXPECT_EQ(KpTekst(KpRecord<Steunpunt>(m.g_pSteunpunten, 0)->Position), "2.000");
}

TEST(SteunpuntOptimalisatie, IterationBounds)
{
    // With 10 iterations: iteration 8 still has the full exponent 1 / C and the bounds [0.7, 2.5]; iteration 9
    // the exponent 5 / (6 C) and [0.75, 2.375].
    const KpStpOptGrenzen g8 = KpStpOptIteratieGrenzen(8, 10, 1.33);
    EXPECT_NEAR(g8.onder, 0.7, 1e-12);
    EXPECT_NEAR(g8.boven, 2.5, 1e-12);
    EXPECT_NEAR(g8.exponent, 1 / 1.33, 1e-12);
    const KpStpOptGrenzen g9 = KpStpOptIteratieGrenzen(9, 10, 1.33);
    EXPECT_NEAR(g9.onder, 0.75, 1e-12);
    EXPECT_NEAR(g9.boven, 2.375, 1e-12);
    EXPECT_NEAR(g9.exponent, 5 / (6 * 1.33), 1e-12);
}

TEST(SteunpuntOptimalisatie, SettingsAreStoredInTheProjectBlock)
{
    KpModel m;
    Rooster r{m};
    // An empty block gives the defaults.
    KpStpOptInstellingen d = KpStpOptLees(m);
    EXPECT_EQ(d.optimaliseerOp, 1);
    EXPECT_EQ(d.balkSelectie, 4);
    EXPECT_EQ(d.maxIteraties, 50);
    EXPECT_NEAR(d.convergentie, 1.33, 1e-12);
    KpStpOptInstellingen s;
    s.optimaliseerOp = 2;
    s.balkSelectie = 1;
    s.balkLijst = "1-3,7";
    s.maxIteraties = 20;
    s.convergentie = 2.5;
    s.vraagPerIteratie = true;
    KpStpOptSchrijf(m, s);
    const uint8_t* b = m.proj.stnpOpt.data();
    EXPECT_EQ(KpImgI16(b, 0), 2);
    EXPECT_EQ(KpImgI16(b, 6), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b + 8)), "1-3,7");
    EXPECT_EQ(KpImgI16(b, 88), 20);
    EXPECT_FLOAT_EQ(KpImgF32(b, 90), 2.5f);
    EXPECT_EQ(KpImgI16(b, 94), 1);
    // Through the project file (a material of our own: the reader would re-determine a library material's
    // quality with a message when another test has bound the material library).
    for (int i = 0; i < m.g_pMaterialen->count; ++i)
        KpZetTekst(m.g_pMaterialen->At<Materiaal>(i)->Description, "Eigen materiaal");
    KpModel terug;
    const std::vector<uint8_t> bytes = SchrijfProjectBytes(m);
    CVrArchive ar;
    ASSERT_TRUE(ar.OpenMemory(bytes, false));
    ASSERT_TRUE(LeesProjectStroom(ar, terug, kLeesUndo, "").ok);
    const KpStpOptInstellingen t = KpStpOptLees(terug);
    EXPECT_EQ(t.optimaliseerOp, 2);
    EXPECT_EQ(t.balkLijst, "1-3,7");
    EXPECT_EQ(t.maxIteraties, 20);
    EXPECT_NEAR(t.convergentie, 2.5, 1e-6);
    EXPECT_TRUE(t.vraagPerIteratie);
}

TEST(SteunpuntOptimalisatie, TotalLoadAndCapacity)
{
    // 10 kN/m over 12 m under a combination factor 1.35: 162 kN; with the self weight of the test's IPE 400
    // (area 5.38e-3 m2, 78.5 kN/m3, factor -1): 1.35 x (120 + 5.38e-3 x 78.5 x 12) = 1.35 x 125.068 = 168.84 kN.
    DrieVeren p;
    p.m.g_pCombinaties->At<LoadCombination>(0)->Sets[0].Factor = 1.35;
    EXPECT_NEAR(KpStpOptTotaleBelasting(p.m), 162.0, 1e-9);
    p.m.g_pMaterialen->At<Materiaal>(0)->SpecificWeight = 78.5;
    p.m.g_pBelGevallen->At<LoadCase>(0)->SelfWeightZ = -1.0;
    EXPECT_NEAR(KpStpOptTotaleBelasting(p.m), 1.35 * (120.0 + 5.38e-3 * 78.5 * 12.0), 1e-6);
    EXPECT_NEAR(KpStpOptTotaleDraagkracht(p.m), 300.0, 1e-9);
    // A combination of another type does not count.
    p.m.g_pCombinaties->At<LoadCombination>(0)->Type = 5;
    EXPECT_NEAR(KpStpOptTotaleBelasting(p.m), 0.0, 1e-12);
}

TEST(SteunpuntOptimalisatie, BeamSelection)
{
    KpModel m;
    Rooster r{m};
    r.Balk(0, 0, 10, 0.5);   // horizontal (dx/dy 20)
    r.Balk(0, 0, 0.05, 8);   // vertical
    r.Balk(0, 0, 5, 5);      // oblique
    KpStpOptInstellingen s;
    auto sel = [&](int keuze, const char* lijst = "") {
        s.balkSelectie = keuze;
        s.balkLijst = lijst;
        const std::vector<char> v = KpStpOptBalkSelectie(m, s, 2);
        return std::string() + (v[0] ? '1' : '0') + (v[1] ? '1' : '0') + (v[2] ? '1' : '0');
    };
    EXPECT_EQ(sel(4), "111");
    EXPECT_EQ(sel(5), "100");
    EXPECT_EQ(sel(6), "010");
    EXPECT_EQ(sel(2), "001");
    EXPECT_EQ(sel(1, "1,3"), "101");
}
