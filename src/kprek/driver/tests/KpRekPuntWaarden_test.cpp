// Results at a point of a beam against closed forms: a simply supported beam under a uniform load at points
// between and on the diagram's samples, the two sides of the jump over the middle support of a two-span beam,
// and the maximum and minimum over several sets with the set that governs.
#include <gtest/gtest.h>

#include <cmath>

#include "KpRekPuntWaarden.h"
#include "KpRoosterBouwer.h"

using namespace kprekdrv;
using namespace kprekdrvtest;

namespace {

constexpr double EI = Rooster::E * 1000.0 * Rooster::I;  // kNm2

KpAnalyse Analyse(KpModel& m)
{
    KpAnalyseOpties o;
    o.diagrammen = true;
    return KpAnaliseerProject(m, o);
}

class KpRekPuntWaarden : public ::testing::Test {
protected:
    KpModel model;
    Rooster r{model};
};

}  // namespace

// Simply supported, L = 6 m, q = -10 kN/m (downward): M(x) = q x (L - x) / 2, V(x) = q (L/2 - x) up to its sign,
// w(x) = q x (L^3 - 2 L x^2 + x^3) / (24 EI) (Euler-Bernoulli, no shear deformation).
TEST_F(KpRekPuntWaarden, SimplySupportedBeamAtAnyPoint)
{
    constexpr double L = 6.0, q = -10.0;
    const int b = r.Balk(0, 0, L, 0);
    r.Steunpunt(b, 0);
    r.Steunpunt(b, L);
    r.Last(b, r.Geval("q"), 1, q, 0, L);
    const KpAnalyse a = Analyse(model);
    ASSERT_EQ(a.code, 0);
    const KpResultaatSet& set = a.sets[0];
    EXPECT_NEAR(KpDiagramLengte(set, 0), L, 1e-6);
    // Mid-span: M = q L^2/8 = -45 kNm, w = 5 q L^4 / (384 EI).
    const KpPuntWaarden mid = KpWaardenOpPunt(set, 0, 3.0);
    ASSERT_TRUE(mid.geldig);
    EXPECT_NEAR(mid.links[KP_MOMENT], -45.0, 1e-6);
    EXPECT_NEAR(mid.links[KP_DOORBUIGING], 5 * q * std::pow(L, 4) / (384 * EI), 1e-9);
    // The shear runs linearly from V(0) to -V(0); M (a parabola) is exact between the samples; w (a quartic)
    // follows a cubic through both values and slopes, within q h^4 / (384 EI) of it (h = L/9 between samples:
    // 2.9e-4 mm here).
    const double V0 = KpWaardenOpPunt(set, 0, 0.0).rechts[KP_DWARSKRACHT];
    EXPECT_NEAR(std::fabs(V0), 30.0, 1e-6);
    const double wTol = std::fabs(q) * std::pow(L / 9, 4) / (384 * EI) * 1.01;
    for (double x : {0.0, 0.1, 0.37, 1.5, 2.2, 3.0, 4.05, 5.99, 6.0}) {
        const KpPuntWaarden p = KpWaardenOpPunt(set, 0, x);
        ASSERT_TRUE(p.geldig) << x;
        EXPECT_FALSE(p.sprong) << x;
        EXPECT_NEAR(p.links[KP_MOMENT], q * x * (L - x) / 2, 1e-6) << x;
        EXPECT_NEAR(p.links[KP_DWARSKRACHT], V0 * (L / 2 - x) / (L / 2), 1e-6) << x;
        EXPECT_NEAR(p.links[KP_DOORBUIGING], q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI), wTol) << x;
        EXPECT_NEAR(p.links[KP_WRINGING], 0.0, 1e-12) << x;
    }
    // The walk along ascending positions gives what the point query gives (the side after a jump).
    const std::vector<double> xs{0.0, 0.1, 0.37, 1.5, 2.2, 3.0, 4.05, 5.99, 6.0};
    const std::vector<KpPuntGrootheden> rij = KpWaardenOpPosities(set, 0, xs);
    ASSERT_EQ(rij.size(), xs.size());
    for (size_t i = 0; i < xs.size(); ++i)
        for (size_t q = 0; q < 4; ++q)
            EXPECT_DOUBLE_EQ(rij[i][q], KpWaardenOpPunt(set, 0, xs[i]).rechts[q]) << xs[i];
    EXPECT_TRUE(KpWaardenOpPosities(set, 1, xs).empty());
    // Outside the beam: its nearer end.
    EXPECT_NEAR(KpWaardenOpPunt(set, 0, -2.0).positie, 0.0, 1e-6);
    EXPECT_NEAR(KpWaardenOpPunt(set, 0, 9.0).positie, L, 1e-6);
    EXPECT_FALSE(KpWaardenOpPunt(set, 1, 1.0).geldig);  // no such beam
}

// Two spans of 5 m under q = -8 kN/m: the support moment -q L^2/8 = 25 kNm (hogging positive) and the shear jumps
// by the middle reaction 10 q L / 8 = 50 kN; 1 m into the second span M = -q L x ... by statics of the span:
// M(x') = M_B (1 - x'/L) + q x' (L - x') / 2 with M_B = -q L^2/8.
TEST_F(KpRekPuntWaarden, TwoSpanBeamJumpOverTheMiddleSupport)
{
    constexpr double L = 5.0, q = -8.0;
    const int b = r.Balk(0, 0, 2 * L, 0);
    for (double x : {0.0, L, 2 * L})
        r.Steunpunt(b, x);
    r.Last(b, r.Geval("q"), 1, q, 0, 2 * L);
    const KpAnalyse a = Analyse(model);
    ASSERT_EQ(a.code, 0);
    const KpPuntWaarden s = KpWaardenOpPunt(a.sets[0], 0, L);
    ASSERT_TRUE(s.geldig);
    EXPECT_NEAR(s.links[KP_MOMENT], -q * L * L / 8, 1e-6);
    EXPECT_NEAR(s.rechts[KP_MOMENT], -q * L * L / 8, 1e-6);
    EXPECT_TRUE(s.sprong);
    EXPECT_NEAR(std::fabs(s.links[KP_DWARSKRACHT] - s.rechts[KP_DWARSKRACHT]), -10 * q * L / 8, 1e-6);
    const double MB = -q * L * L / 8;
    for (double xr : {0.4, 1.0, 2.5, 3.7}) {
        const KpPuntWaarden p = KpWaardenOpPunt(a.sets[0], 0, L + xr);
        EXPECT_NEAR(p.links[KP_MOMENT], MB * (1 - xr / L) + q * xr * (L - xr) / 2, 1e-6) << xr;
    }
}

// Two load cases on one simply supported span (10 kN/m and a point load of 20 kN at 2 m) and a combination of
// both: at 1 m the largest sagging moment comes from the combination (set 2), the least from the load case
// that has none (here the other load case alone); values from statics.
TEST_F(KpRekPuntWaarden, EnvelopeAtAPointNamesTheGoverningSet)
{
    constexpr double L = 6.0;
    const int b = r.Balk(0, 0, L, 0);
    r.Steunpunt(b, 0);
    r.Steunpunt(b, L);
    const int g1 = r.Geval("q"), g2 = r.Geval("P");
    r.Last(b, g1, 1, -10.0, 0, L);
    r.Last(b, g2, 8, -20.0, 2.0);
    r.Combinatie({{g1, 1.2}, {g2, 1.5}});
    const KpAnalyse a = Analyse(model);
    ASSERT_EQ(a.code, 0);
    ASSERT_EQ(a.sets.size(), 3u);
    std::vector<const KpResultaatSet*> sets{&a.sets[0], &a.sets[1], &a.sets[2]};
    // At x = 1: q gives -10 * 1 * 5 / 2 = -25; P (b = 4): -20 * 4/6 * 1 = -13.333; combination 1.2 q + 1.5 P.
    const double mq = -25.0, mp = -20.0 * 4.0 / 6.0;
    const KpPuntOmhullende o = KpOmhullendeOpPunt(sets, 0, 1.0);
    EXPECT_NEAR(o.min[KP_MOMENT], 1.2 * mq + 1.5 * mp, 1e-6);
    EXPECT_EQ(o.minSet[KP_MOMENT], 2);
    EXPECT_NEAR(o.max[KP_MOMENT], mp, 1e-6);
    EXPECT_EQ(o.maxSet[KP_MOMENT], 1);
    // Under the point load its shear jumps: both sides take part.
    const KpPuntOmhullende p = KpOmhullendeOpPunt({&a.sets[1]}, 0, 2.0);
    EXPECT_NEAR(p.max[KP_DWARSKRACHT] - p.min[KP_DWARSKRACHT], 20.0, 1e-6);
    EXPECT_EQ(KpOmhullendeOpPunt({}, 0, 1.0).maxSet[KP_MOMENT], -1);
}

// Three beams in a row (0-6, 6-16 and 16-22 m on supports at 0, 6, 11, 16 and 22 m; the last without load): the
// beam index of a set's diagram gives the same points as a search through the whole diagram, and a beam past the
// last has no values.
TEST_F(KpRekPuntWaarden, BeamIndexOfTheDiagramGivesTheSearchedPoints)
{
    const int g = r.Geval("q");
    const int b0 = r.Balk(0, 0, 6, 0), b1 = r.Balk(6, 0, 16, 0), b2 = r.Balk(16, 0, 22, 0);
    r.Steunpunt(b0, 0);
    r.Steunpunt(b0, 6);
    r.Steunpunt(b1, 5);
    r.Steunpunt(b1, 10);
    r.Steunpunt(b2, 6);
    r.Last(b0, g, 1, -10.0, 0, 6);
    r.Last(b1, g, 1, -11.0, 0, 10);
    const KpAnalyse a = Analyse(model);
    ASSERT_EQ(a.code, 0);
    const KpResultaatSet& set = a.sets[0];
    ASSERT_EQ(set.diagramBalken.size(), 4u);
    KpResultaatSet zonder = set;
    zonder.diagramBalken.clear();
    for (int b = 0; b < 3; ++b) {
        EXPECT_DOUBLE_EQ(KpDiagramLengte(set, b), KpDiagramLengte(zonder, b)) << b;
        for (double x : {0.0, 1.3, 3.0, 5.0, 6.0, 8.7, 10.0}) {
            const KpPuntWaarden p = KpWaardenOpPunt(set, b, x), q = KpWaardenOpPunt(zonder, b, x);
            ASSERT_TRUE(p.geldig) << b << " " << x;
            EXPECT_EQ(p.links, q.links) << b << " " << x;
            EXPECT_EQ(p.rechts, q.rechts) << b << " " << x;
            EXPECT_EQ(p.positie, q.positie) << b << " " << x;
        }
    }
    EXPECT_NE(KpWaardenOpPunt(set, 1, 5.0).links[KP_MOMENT], 0.0);
    EXPECT_FALSE(KpWaardenOpPunt(set, 3, 1.0).geldig);
    EXPECT_FALSE(KpWaardenOpPunt(set, -1, 1.0).geldig);
}
