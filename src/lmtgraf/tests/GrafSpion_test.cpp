// The output spy's values against hand cases: a simply supported beam of 6 m under 10 kN/m (M = 45 kNm at
// mid-span, V = 30 kN at the supports, w = 5qL^4/384EI), the support moment of a two-span beam, the envelope with
// its governing combinations, clamping of the position, and the messages without results or beam.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "GrafAanzicht.h"
#include "GrafSpion.h"
#include "KpModel.h"
#include "KpRekDriver.h"
#include "KpRekPuntWaarden.h"
#include "KpRoosterBouwer.h"

using kprekdrvtest::Rooster;

namespace {

constexpr double EI = Rooster::E * 1000.0 * Rooster::I;  // kNm2

kprekdrv::KpAnalyse Analyse(KpModel& m)
{
    kprekdrv::KpAnalyseOpties o;
    o.diagrammen = true;
    return kprekdrv::KpAnaliseerProject(m, o);
}

std::string Trim(const std::string& s)
{
    const size_t a = s.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a);
}

}  // namespace

TEST(GrafSpion, NumberFormat)
{
    struct Geval {
        double waarde;
        int decimalen;
        bool ster;
        const char* tekst;
    };
    const Geval gevallen[] = {
        {12345.678, 2, false, "     12346"}, {12345.678, 2, true, "     12346*"}, {-45.0, 2, false, "    -45.00"},
        {1.234, 2, false, "      1.23"},    {9999.0, 1, false, "    9999.0"},  {-10000.5, 3, false, "    -10000"},
        {-0.004, 2, false, "      0.00"},    {-0.005, 2, false, "     -0.01"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(SpionGetal(g.waarde, g.decimalen, g.ster), g.tekst) << g.waarde;
    EXPECT_EQ(SpionGetal(std::nan(""), 2), "");
}

TEST(GrafSpion, SimplySupportedBeamAndEnvelope)
{
    KpModel m;
    Rooster r{m};
    const int b = r.Balk(0, 0, 6, 0);
    r.Steunpunt(b, 0);
    r.Steunpunt(b, 6);
    const int g1 = r.Geval("q"), g2 = r.Geval("P");
    r.Last(b, g1, 1, -10.0, 0, 6);
    r.Last(b, g2, 8, -20.0, 3.0);
    r.Combinatie({{g1, 1.2}, {g2, 1.5}});
    r.Combinatie({{g1, 1.0}});
    const kprekdrv::KpAnalyse a = Analyse(m);
    ASSERT_EQ(a.code, 0);
    const std::vector<SpionSet> sets = SpionSets(m);
    ASSERT_EQ(sets.size(), 5u);  // two load cases, two combinations, the envelope of type 1
    EXPECT_EQ(sets[0].tekst, "BG 1: q");
    EXPECT_EQ(sets[2].tekst, "BC 1: C1");
    EXPECT_EQ(sets[4].soort, 2);

    // Load case q at mid-span and at the supports (the shear just inside the beam).
    const double w = 5 * 10.0 * std::pow(6.0, 4) / (384 * EI) * 1000.0;
    SpionUitslag u = SpionWaarden(m, &a, sets[0], 0, 3.0);
    ASSERT_TRUE(u.geldig) << u.melding;
    EXPECT_FALSE(u.tweeWaarden);
    EXPECT_EQ(Trim(u.rijen[0].waarde[0]), "-45.00");
    char verwacht[32];
    std::snprintf(verwacht, sizeof verwacht, "%.2f", -w);
    EXPECT_EQ(Trim(u.rijen[3].waarde[0]), verwacht);
    EXPECT_EQ(u.rijen[0].waarde[1], "");
    for (double x : {0.0, 6.0}) {
        u = SpionWaarden(m, &a, sets[0], 0, x);
        EXPECT_EQ(Trim(u.rijen[1].waarde[0]).find("30.00") != std::string::npos, true) << x << u.rijen[1].waarde[0];
        EXPECT_EQ(Trim(u.rijen[0].waarde[0]), "0.00") << x;
    }
    // Beyond the beam: its end.
    EXPECT_NEAR(SpionWaarden(m, &a, sets[0], 0, 8.5).positie, 6.0, 1e-6);

    // The envelope of type 1 at mid-span: combination 1 gives 1.2 * 45 + 1.5 * 30 = 99 (sagging, the least),
    // combination 2 gives 45 (the largest).
    u = SpionWaarden(m, &a, sets[4], 0, 3.0);
    ASSERT_TRUE(u.geldig);
    EXPECT_TRUE(u.tweeWaarden);
    EXPECT_EQ(Trim(u.rijen[0].waarde[0]), "-45.00");
    EXPECT_EQ(Trim(u.rijen[0].geval[0]), "2");
    EXPECT_EQ(Trim(u.rijen[0].waarde[1]), "-99.00");
    EXPECT_EQ(Trim(u.rijen[0].geval[1]), "1");
}

TEST(GrafSpion, TwoSpanSupportMomentAndMessages)
{
    KpModel m;
    Rooster r{m};
    const int b = r.Balk(0, 0, 10, 0);
    for (double x : {0.0, 5.0, 10.0})
        r.Steunpunt(b, x);
    r.Last(b, r.Geval("q"), 1, -8.0, 0, 10);
    const kprekdrv::KpAnalyse a = Analyse(m);
    ASSERT_EQ(a.code, 0);
    const std::vector<SpionSet> sets = SpionSets(m);
    // q L^2 / 8 = 25 kNm over the middle support.
    const SpionUitslag u = SpionWaarden(m, &a, sets[0], 0, 5.0);
    ASSERT_TRUE(u.geldig);
    EXPECT_EQ(Trim(u.rijen[0].waarde[0]), "25.00");
    struct Fout {
        const kprekdrv::KpAnalyse* analyse;
        SpionSet set;
        int balk;
        const char* melding;
    };
    const Fout fouten[] = {
        {nullptr, sets[0], 0, "Eerst rekenen"},
        {&a, sets[0], 3, "U hebt geen correcte balk / positie opgegeven."},
        {&a, {1, 0, ""}, 0, "Geval is niet correct berekend"},
    };
    for (const Fout& f : fouten) {
        const SpionUitslag x = SpionWaarden(m, f.analyse, f.set, f.balk, 1.0);
        EXPECT_FALSE(x.geldig);
        EXPECT_EQ(x.melding, f.melding);
        EXPECT_EQ(x.rijen[0].waarde[0], "");
    }
}

// A checkerboard load case on a beam of two spans of 6 m under q = 10 kN/m: every field loaded gives the support
// moment q L^2 / 8 = 45 kNm, and at 3 m M = R_A 3 - q 3^2 / 2 with R_A = q L / 2 - M_B / L = 22.5 kN: -22.5 kNm
// (sagging); the first field alone gives M_B = q L^2 / 16 = 22.5 kNm, R_A = 26.25 kN and -33.75 kNm at 3 m, the
// largest sagging moment there. The envelope over the situations names the one that governs; each situation is
// shown alone when asked.
TEST(GrafSpion, SituationsOfACheckerboardLoadCase)
{
    KpModel m;
    Rooster r{m};
    m.g_AlgGeg.Standard = 2;
    const int b = r.Balk(0, 0, 12, 0);
    for (double x : {0.0, 6.0, 12.0})
        r.Steunpunt(b, x);
    const int g = r.Geval("q");
    r.Last(b, g, 1, -10.0, 0, 12);
    m.g_pBelGevallen->At<LoadCase>(g)->LoadUnloadType = 1;
    const kprekdrv::KpAnalyse a = Analyse(m);
    ASSERT_EQ(a.code, 0);
    const std::vector<SpionSet> sets = SpionSets(m);
    SpionUitslag u = SpionWaarden(m, &a, sets[0], 0, 3.0);
    ASSERT_TRUE(u.geldig) << u.melding;
    ASSERT_GE(u.situaties, 3);
    EXPECT_EQ(u.situatie, 0);
    EXPECT_TRUE(u.tweeWaarden);
    EXPECT_EQ(Trim(u.rijen[0].waarde[1]), "-33.75");
    const int sit = std::atoi(u.rijen[0].geval[1].c_str());
    ASSERT_GE(sit, 2);
    ASSERT_LE(sit, u.situaties);
    // That situation alone: the same moment; the first (every field loaded) -22.5 at 3 m and 45 over the support.
    u = SpionWaarden(m, &a, sets[0], 0, 3.0, sit);
    EXPECT_FALSE(u.tweeWaarden);
    EXPECT_EQ(u.situatie, sit);
    EXPECT_EQ(Trim(u.rijen[0].waarde[0]), "-33.75");
    u = SpionWaarden(m, &a, sets[0], 0, 3.0, 1);
    EXPECT_EQ(Trim(u.rijen[0].waarde[0]), "-22.50");
    u = SpionWaarden(m, &a, sets[0], 0, 6.0, 0);
    EXPECT_EQ(Trim(u.rijen[0].waarde[0]), "45.00");
    EXPECT_EQ(std::atoi(u.rijen[0].geval[0].c_str()), 1);
    // Beyond the last situation: the envelope again. A load case of one situation has none.
    u = SpionWaarden(m, &a, sets[0], 0, 3.0, u.situaties + 1);
    EXPECT_EQ(u.situatie, 0);
    m.g_pBelGevallen->At<LoadCase>(g)->LoadUnloadType = 0;
    const kprekdrv::KpAnalyse vol = Analyse(m);
    u = SpionWaarden(m, &vol, sets[0], 0, 3.0, 2);
    EXPECT_EQ(u.situaties, 0);
    EXPECT_EQ(Trim(u.rijen[0].waarde[0]), "-22.50");
}

// The support reactions of that checkerboard case at its supports: the envelope over the situations 0..75 kN at
// the middle support (none and every field loaded), a situation alone its own (the first field alone: R_A = 26.25,
// R_B = 37.5, R_C = -3.75 kN; every field: 22.5, 75, 22.5 kN); no reaction row away from a support.
TEST(GrafSpion, ReactionsOfTheSituationsAtASupport)
{
    KpModel m;
    Rooster r{m};
    m.g_AlgGeg.Standard = 2;
    const int b = r.Balk(0, 0, 12, 0);
    for (double x : {0.0, 6.0, 12.0})
        r.Steunpunt(b, x);
    const int g = r.Geval("q");
    r.Last(b, g, 1, -10.0, 0, 12);
    m.g_pBelGevallen->At<LoadCase>(g)->LoadUnloadType = 1;
    const kprekdrv::KpAnalyse a = Analyse(m);
    ASSERT_EQ(a.code, 0);
    const SpionSet set = SpionSets(m)[0];
    SpionUitslag u = SpionWaarden(m, &a, set, 0, 6.0);
    ASSERT_TRUE(u.steunpunt);
    EXPECT_EQ(u.reactie.naam, "Reactie [kN]");
    EXPECT_EQ(Trim(u.reactie.waarde[0]), "75.00");
    EXPECT_EQ(Trim(u.reactie.waarde[1]), "0.00");
    EXPECT_EQ(std::atoi(u.reactie.geval[0].c_str()), 1);
    // The situation of the first field alone: the one that governs the least moment at 3 m.
    const int eerste = std::atoi(SpionWaarden(m, &a, set, 0, 3.0).rijen[0].geval[1].c_str());
    ASSERT_GE(eerste, 2);
    EXPECT_FALSE(SpionWaarden(m, &a, set, 0, 3.0, eerste).steunpunt);
    const struct {
        int situatie;
        double positie;
        const char* R;
    } gevallen[] = {
        {eerste, 0.0, "26.25"}, {eerste, 6.0, "37.50"}, {eerste, 12.0, "-3.75"},
        {1, 0.0, "22.50"},      {1, 6.0, "75.00"},      {1, 12.0, "22.50"},
    };
    for (const auto& t : gevallen) {
        u = SpionWaarden(m, &a, set, 0, t.positie, t.situatie);
        ASSERT_TRUE(u.steunpunt) << t.situatie << " " << t.positie;
        EXPECT_EQ(Trim(u.reactie.waarde[0]), t.R) << t.situatie << " " << t.positie;
        EXPECT_EQ(u.reactie.waarde[1], "");
    }
}

// What the graphic windows draw of that checkerboard case: the envelope over its situations (at 3 m from -33.75
// kNm, the first field alone, to +11.25 kNm, the second field alone: R_A = -M_B / L = -3.75 kN; over the support from
// 45 kNm, every field loaded, to 0, none loaded); while the spy steps through them one situation alone with result type 28 (the first is the set
// itself, -22.5 kNm at 3 m); a load case without situations and a combination are their set; an index outside the
// sets is nothing.
TEST(GrafSpion, GraphicWindowsDrawTheSituationOrTheEnvelope)
{
    KpModel m;
    Rooster r{m};
    m.g_AlgGeg.Standard = 2;
    const int b = r.Balk(0, 0, 12, 0);
    for (double x : {0.0, 6.0, 12.0})
        r.Steunpunt(b, x);
    const int g = r.Geval("q"), vol = r.Geval("vol");
    r.Last(b, g, 1, -10.0, 0, 12);
    r.Last(b, vol, 1, -10.0, 0, 12);
    r.Combinatie({{vol, 1.0}});
    m.g_pBelGevallen->At<LoadCase>(g)->LoadUnloadType = 1;
    const kprekdrv::KpAnalyse a = Analyse(m);
    ASSERT_EQ(a.code, 0);
    const size_t n = 1 + a.sets[0].situaties.size();
    ASSERT_GE(n, 3u);
    SpionGrafSets s = SpionGrafResultaat(a, 0, 0);
    EXPECT_EQ(s.set, nullptr);
    EXPECT_EQ(s.resultaatType, 0);
    ASSERT_EQ(s.omhullende.size(), n);
    const kprekdrv::KpPuntOmhullende o = kprekdrv::KpOmhullendeOpPunt(s.omhullende, 0, 3.0);
    EXPECT_NEAR(o.min[0], -33.75, 1e-6);
    EXPECT_NEAR(o.max[0], 11.25, 1e-6);
    const BalkDiagram d = BalkDiagramUit(nullptr, s.omhullende, 0);
    ASSERT_TRUE(d.omhullend);
    int opSteunpunt = 0;
    for (size_t i = 0; i < d.boven.size(); ++i)
        if (std::abs(d.boven[i].positie - 6.0) < 1e-4) {
            ++opSteunpunt;
            EXPECT_NEAR(d.boven[i].M, 45.0, 1e-6);
            EXPECT_NEAR(d.onder[i].M, 0.0, 1e-6);
        }
    EXPECT_GT(opSteunpunt, 0);
    for (size_t k = 1; k <= n; ++k) {
        s = SpionGrafResultaat(a, 0, static_cast<int>(k));
        EXPECT_EQ(s.resultaatType, kSpionSituatieType);
        EXPECT_TRUE(s.omhullende.empty());
        EXPECT_EQ(s.set, k == 1 ? &a.sets[0] : &a.sets[0].situaties[k - 2]);
    }
    const kprekdrv::KpPuntWaarden p = kprekdrv::KpWaardenOpPunt(*SpionGrafResultaat(a, 0, 1).set, 0, 3.0);
    EXPECT_NEAR(p.rechts[0], -22.5, 1e-6);
    // Beyond the last situation: the envelope again.
    EXPECT_EQ(SpionGrafResultaat(a, 0, static_cast<int>(n) + 1).omhullende.size(), n);
    for (int set : {1, 2}) {
        s = SpionGrafResultaat(a, set, 1);
        EXPECT_EQ(s.set, &a.sets[static_cast<size_t>(set)]);
        EXPECT_EQ(s.resultaatType, 0);
    }
    s = SpionGrafResultaat(a, 3, 0);
    EXPECT_EQ(s.set, nullptr);
    EXPECT_TRUE(s.omhullende.empty());
}
