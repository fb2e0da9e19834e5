// Load situations in the analysis run: a checkerboard load case on a beam of two equal spans gives the larger
// span moment of one loaded span (49/512 q L^2 against 9/128 q L^2 fully loaded) in the batch run and in the
// driver's loop (result block 0 is the envelope of the situations, the tables those of the full load); a psi
// term of a combination acts with factor x psi; the older Dutch standard keeps one situation per case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "KpRekBelSituaties.h"
#include "KpRekDriver.h"
#include "KpRekKern.h"
#include "KpRoosterBouwer.h"
#include "rek_analyse.h"
#include "rek_resultpunt.h"

using namespace kprekdrv;
using namespace kprekdrvtest;

namespace {

constexpr double L = 6.0, q = -10.0;

// A beam of two spans L on three pinned supports; load case 1 a uniform load q over both spans.
class KpRekSituatiesTest : public ::testing::Test {
protected:
    KpModel model;
    Rooster r{model};
    int b = 0, g = 0;
    void SetUp() override {
        model.g_AlgGeg.Standard = 2;
        b = r.Balk(0, 0, 2 * L, 0);
        for (double x : {0.0, L, 2 * L}) r.Steunpunt(b, x);
        g = r.Geval("q");
        r.Last(b, g, 1, q, 0, 2 * L);
    }
    LoadCase& Geval(int i) { return *model.g_pBelGevallen->At<LoadCase>(i); }
    // The reaction of the middle support (node at x = L) in a set.
    static double MiddenReactie(const KpResultaatSet& s, const kprek::RekenModel& m) {
        for (const auto& rr : s.reacties()) {
            const kprek::RekKnoop& k = m.knopen[static_cast<std::size_t>(rr.knoop - 1)];
            if (std::fabs(k.x - L) < 1e-6) return rr.v[2];
        }
        return NAN;
    }
};

// Largest value of level n of family 3 over every chain of a list array (chain convention: sagging positive).
double GrootsteWaarde(const kprek::RekLijstArray& a, int n) {
    kprek::RekContext ctx;
    double grootste = -1e300;
    for (const auto& k : a) {
        if (!k || k->empty()) continue;
        const double lengte = kprek::RekChainLength(k->data(), static_cast<int>(k->size()));
        for (int i = 0; i <= 1920; ++i) {  // 7 L / 16 among the points
            int idx = 0, st = 0;
            kprek::RekChainLocate(k->data(), static_cast<int>(k->size()), idx, std::clamp(lengte * i / 1920, 1e-9, lengte - 1e-9), st);
            if (idx == 0) continue;
            double v = 0;
            kprek::RekResultPointValue(ctx, (*k)[static_cast<std::size_t>(std::abs(idx) - 1)], n, 3,
                                       std::clamp(lengte * i / 1920, 1e-9, lengte - 1e-9), v);
            grootste = std::max(grootste, v);
        }
    }
    return grootste;
}

}  // namespace

TEST_F(KpRekSituatiesTest, CheckerboardCaseGivesTheSpanMomentOfOneLoadedSpan) {
    const struct {
        int loadUnloadType;
        double sagging;  // largest sagging moment (model sign: negative)
    } gevallen[] = {
        {0, 9.0 / 128 * q * L * L},   // all at once: fully loaded only
        {1, 49.0 / 512 * q * L * L},  // checkerboard: one span loaded, M_B = q L^2 / 16
    };
    for (const auto& t : gevallen) {
        Geval(g).LoadUnloadType = t.loadUnloadType;
        const KpAnalyse a = KpAnaliseerProject(model);
        ASSERT_EQ(a.code, 0) << (a.meldingen.empty() ? "" : a.meldingen[0]);
        const KpBalkExtremen& e = a.balken[0];
        EXPECT_NEAR(e.min[KP_MOMENT].waarde, t.sagging, 1e-6 * std::fabs(t.sagging)) << t.loadUnloadType;
        // The support moment q L^2 / 8 comes from the full load; the set's tables are those of the full load.
        EXPECT_NEAR(e.max[KP_MOMENT].waarde, -q * L * L / 8, 1e-6 * q * q * L * L) << t.loadUnloadType;
        EXPECT_NEAR(MiddenReactie(a.sets[0], *a.conversie.model), -1.25 * q * L, 1e-6 * std::fabs(q * L));
    }
}

// A checkerboard case followed by other sets: its tables move into its set after the first situation, and the
// model keeps the full load's reactions of the case (those of the case the combinations take) after its last
// situation.
TEST_F(KpRekSituatiesTest, ACheckerboardCaseBeforeOtherSetsKeepsTheFullLoadsReactions) {
    Geval(g).LoadUnloadType = 1;
    const int g2 = r.Geval("q2");
    r.Last(b, g2, 1, q, 0, L);
    r.Combinatie({{g, 1.0}, {g2, 1.0}});
    const KpAnalyse a = KpAnaliseerProject(model);
    ASSERT_EQ(a.code, 0) << (a.meldingen.empty() ? "" : a.meldingen[0]);
    ASSERT_EQ(a.sets.size(), 3u);
    const kprek::RekenModel& m = *a.conversie.model;
    EXPECT_NEAR(MiddenReactie(a.sets[0], m), -1.25 * q * L, 1e-6 * std::fabs(q * L));
    ASSERT_GE(m.knoopResBPerGeval.size(), 1u);
    double midden = NAN;
    for (const auto& rr : m.knoopResBPerGeval[0])
        if (std::fabs(m.knopen[static_cast<std::size_t>(rr.knoop - 1)].x - L) < 1e-6) midden = rr.v[2];
    EXPECT_NEAR(midden, -1.25 * q * L, 1e-6 * std::fabs(q * L));
    EXPECT_NEAR(a.balken[0].min[KP_MOMENT].waarde, 49.0 / 512 * q * L * L * 2, 1e-6 * q * q * L * L);
}

TEST_F(KpRekSituatiesTest, PsiTermActsWithFactorTimesPsi) {
    Geval(g).Psi0 = 0.7;
    const int k = r.Combinatie({{g, 1.5}});
    model.g_pCombinaties->At<LoadCombination>(k)->Sets[0].IntensityType = 4;  // "M0"
    const KpAnalyse a = KpAnaliseerProject(model);
    ASSERT_EQ(a.code, 0);
    ASSERT_EQ(a.sets.size(), 2u);
    EXPECT_NEAR(MiddenReactie(a.sets[1], *a.conversie.model), 1.5 * 0.7 * -1.25 * q * L, 1e-9);
    // The older Dutch standard has no psi terms here: the factor as written.
    model.g_AlgGeg.Standard = 1;
    const KpAnalyse b1 = KpAnaliseerProject(model);
    ASSERT_EQ(b1.code, 0);
    EXPECT_NEAR(MiddenReactie(b1.sets[1], *b1.conversie.model), 1.5 * -1.25 * q * L, 1e-9);
}

// The driver's loop: every situation passes cb5/cb6; block 0 gathers them, the tables keep the full load.
TEST_F(KpRekSituatiesTest, KernelLoopRunsEverySituationIntoBlockZero) {
    const int g2 = r.Geval("q2");
    r.Last(b, g2, 1, q, 0, 2 * L);
    r.Combinatie({{g, 1.0}, {g2, 1.0}});
    struct Rij {
        int norm, loadUnloadType, geval, situaties;
    } gevallen[] = {
        {2, 1, 0, 4},   // all, span 1, span 2, none
        {2, 1, 2, 16},  // two checkerboard cases: every pair, the second turning fastest
        {1, 1, 0, 1},   // older Dutch standard: one situation
        {2, 0, 0, 1},
    };
    for (const Rij& t : gevallen) {
        model.g_AlgGeg.Standard = static_cast<int16_t>(t.norm);
        Geval(g).LoadUnloadType = Geval(g2).LoadUnloadType = t.loadUnloadType;
        KpConversieUitslag c = RekConverteerModel(model);
        ASSERT_EQ(c.code, 0);
        kprek::RekenModel& m = *c.model;
        kprek::RekContext ctx;
        kprek::RekAnalyse an(ctx, m);
        ASSERT_EQ(an.analyseer(), 0);
        KpRekBelSituaties bron(model, m);
        KpRekSituaties sit;
        bron.Installeer(an, sit);
        int n = 0;
        double eindMoment = 0;
        KpRekCallbacks cb;
        cb.cb6 = [&](kprek::RekenModel&, int, int s) {
            EXPECT_EQ(s, n + 1);
            n = s;
            return 0;
        };
        cb.cb4 = [&](kprek::RekenModel& mm, int) {
            eindMoment = GrootsteWaarde(*mm.lijsten.blok[0].slot[t.situaties > 1 ? 3 : 0], 2);
            return 0;
        };
        ASSERT_EQ(RekKernelRun(ctx, an, m, t.geval + 1, cb, sit, nullptr), 0);
        EXPECT_EQ(n, t.situaties) << t.norm << " " << t.geval;
        const double factor = t.geval == 2 ? 2.0 : 1.0;
        const double sagging = (t.situaties > 1 ? 49.0 / 512 : 9.0 / 128) * -q * L * L * factor;
        EXPECT_NEAR(eindMoment, sagging, 1e-6 * sagging) << t.norm << " " << t.geval;
        // The tables hold the full load: the middle reaction 5/4 q L per load case.
        double midden = NAN;
        for (const auto& rr : m.knoopResB)
            if (std::fabs(m.knopen[static_cast<std::size_t>(rr.knoop - 1)].x - L) < 1e-6) midden = rr.v[2];
        EXPECT_NEAR(midden, -1.25 * q * L * factor, 1e-6) << t.norm << " " << t.geval;
    }
}

// The fields from the self-weight run: a beam that rests on two crossing beams (its cantilever ends free) gets
// three fields, the free ends marked; the carrying beams keep one field each, their crossing in the sagging part.
TEST(KpRekVeldenEigenGewicht, CrossingsThatCarryTheBeamCloseItsFields) {
    KpModel model;
    Rooster r{model};
    for (double x : {2.0, 8.0}) {
        const int h = r.Balk(x, 0, x, 6);
        r.Steunpunt(h, 0);
        r.Steunpunt(h, 6);
    }
    const int s = r.Balk(0, 3, 10, 3);
    KpConversieUitslag c = RekConverteerModel(model);
    ASSERT_EQ(c.code, 0);
    const kprek::RekenModel& m = *c.model;
    std::vector<std::pair<int, double>> velden;  // (beam, length) per field
    std::vector<int> vorm;
    for (const kprek::RekVeld& v : m.lijsten.velden) {
        velden.emplace_back(v.balk - 1, v.lengte);
        vorm.push_back(v.vormSoort);
    }
    EXPECT_EQ(velden, (std::vector<std::pair<int, double>>{{0, 6.0}, {1, 6.0}, {s, 2.0}, {s, 6.0}, {s, 2.0}}));
    EXPECT_EQ(vorm, (std::vector<int>{2, 2, 3, 2, 4}));
    EXPECT_EQ(m.balken[static_cast<std::size_t>(s)].aantalVelden, 3);
    // The situations see the beam's three fields, its end fields marked.
    KpRekBelSituaties bron(model, *c.model);
    ASSERT_EQ(bron.Model().velden.size(), 5u);
    EXPECT_TRUE(bron.Model().velden[2].eindMerk);
    EXPECT_FALSE(bron.Model().velden[3].eindMerk);
    EXPECT_TRUE(bron.Model().velden[4].eindMerk);
}

// The partial results of the extended patterns: a beam of two spans of 6 m with a free cantilever of 2 m and a
// checkerboard load case; the cantilever's self weight q alone gives, with M_C = q 2^2 / 2 = 2q hogging,
// M_B = -M_C / 4 (three-moment equation of two equal spans) and the middle values (u + v) / 2 - q L^2 / 8 of
// the loaded bar.
TEST(KpRekDeelResultaten, MomentsOfEveryBarUnderOneBarsSelfWeight) {
    KpModel model;
    Rooster r{model};
    model.g_AlgGeg.Standard = 2;
    KpModel_Materialen(model)->At<Materiaal>(0)->SpecificWeight = 78.5;
    const int b = r.Balk(0, 0, 14, 0);
    for (double x : {0.0, 6.0, 12.0}) r.Steunpunt(b, x);
    const int g = r.Geval("q");
    r.Last(b, g, 1, -10.0, 0, 14);
    model.g_pBelGevallen->At<LoadCase>(g)->LoadUnloadType = 1;
    KpConversieUitslag c = RekConverteerModel(model);
    ASSERT_EQ(c.code, 0);
    ASSERT_EQ(c.model->aantalStaven(), 3);
    KpRekBelSituaties bron(model, *c.model);
    ASSERT_TRUE(bron.Model().velden.back().eindMerk);
    ASSERT_TRUE(bron.HeeftDeelResultaten());
    const double q = 78.5 * Rooster::A;
    const double verwacht[3][3] = {{0, -0.5 * q, -0.25 * q}, {-0.5 * q, 2 * q, 0.75 * q}, {2 * q, 0, 0.5 * q}};
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(bron.DeelResultaat(2, s)[static_cast<std::size_t>(k)], verwacht[s][k], 1e-9) << s << " " << k;
    // The model is as before: its load case and no results.
    EXPECT_EQ(c.model->aantalGevallen(), 1);
    EXPECT_EQ(c.model->status, -10);
    EXPECT_TRUE(c.model->staafRes.empty());
    // The run in the extended series (the beam's own weight comes in no load case): hogging q L^2 / 8 at B with
    // both spans loaded and the cantilever not; the largest sagging in the first span with the cantilever loaded
    // too (fields 1 and 3): M_B = q L^2 / 16 - (q 2^2 / 2) / 4, R_A = q L / 2 - M_B / L, M = R_A^2 / (2 q).
    const KpAnalyse a = KpAnaliseerProject(model);
    ASSERT_EQ(a.code, 0) << (a.meldingen.empty() ? "" : a.meldingen[0]);
    const double qq = 10.0, L = 6.0, MB = qq * L * L / 16 - qq * 4 / 2 / 4, RA = qq * L / 2 - MB / L;
    EXPECT_NEAR(a.balken[0].max[KP_MOMENT].waarde, qq * L * L / 8, 1e-6);
    EXPECT_NEAR(a.balken[0].min[KP_MOMENT].waarde, -RA * RA / (2 * qq), 1e-6);
    // Without a free end there are none: the beam of two spans on three supports.
    KpModel twee;
    Rooster r2{twee};
    twee.g_AlgGeg.Standard = 2;
    const int b2 = r2.Balk(0, 0, 12, 0);
    for (double x : {0.0, 6.0, 12.0}) r2.Steunpunt(b2, x);
    const int g2 = r2.Geval("q");
    r2.Last(b2, g2, 1, -10.0, 0, 12);
    twee.g_pBelGevallen->At<LoadCase>(g2)->LoadUnloadType = 1;
    KpConversieUitslag c2 = RekConverteerModel(twee);
    ASSERT_EQ(c2.code, 0);
    EXPECT_FALSE(KpRekBelSituaties(twee, *c2.model).HeeftDeelResultaten());
}

// Each later situation of a checkerboard case keeps its own support reactions beside its diagram: with the
// first field alone loaded R_A = 7 q L / 16, R_B = 5 q L / 8, R_C = -q L / 16 (26.25, 37.5, -3.75 kN), the
// mirror image with the second field alone, none without load; the set itself keeps those of the full load
// (22.5, 75, 22.5 kN).
TEST_F(KpRekSituatiesTest, EverySituationKeepsItsOwnSupportReactions) {
    Geval(g).LoadUnloadType = 1;
    KpAnalyseOpties opties;
    opties.diagrammen = true;
    const KpAnalyse a = KpAnaliseerProject(model, opties);
    ASSERT_EQ(a.code, 0) << (a.meldingen.empty() ? "" : a.meldingen[0]);
    const kprek::RekenModel& m = *a.conversie.model;
    auto reacties = [&m](const KpResultaatSet& s) {
        std::array<double, 3> R{NAN, NAN, NAN};  // at x = 0, L, 2 L
        for (const auto& rr : s.reacties()) {
            const double x = m.knopen[static_cast<std::size_t>(rr.knoop - 1)].x;
            for (int i = 0; i < 3; ++i)
                if (std::fabs(x - i * L) < 1e-6) R[static_cast<std::size_t>(i)] = rr.v[2];
        }
        return R;
    };
    const double Q = -q * L;  // 60 kN per span
    const std::array<double, 3> verwacht[] = {
        {3 * Q / 8, 10 * Q / 8, 3 * Q / 8},  // every field
        {7 * Q / 16, 5 * Q / 8, -Q / 16},    // first field alone
        {-Q / 16, 5 * Q / 8, 7 * Q / 16},    // second field alone
        {0, 0, 0},                           // no field
    };
    ASSERT_EQ(a.sets[0].situaties.size(), 3u);
    for (std::size_t s = 0; s < 4; ++s) {
        const std::array<double, 3> R = reacties(s == 0 ? a.sets[0] : a.sets[0].situaties[s - 1]);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(R[i], verwacht[s][i], 1e-9 * Q) << "situation " << s + 1 << " support " << i;
        EXPECT_TRUE(s == 0 || a.sets[0].situaties[s - 1].staven().empty());
    }
}
