// Tests of the load situations: checkerboard series per number of fields, the odometer over two load cases, psi factors of terms, the norm without situations, the factor trace.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "KpBelSituaties.h"
#include "KpBelastingTestModel.h"
#include "kplib_folders.h"

namespace {

using Velden = std::set<int>;

class KpSituaties : public KpBelastingFixture {
protected:
    // One beam of n fields of one bar each; the load cases get the given LoadUnloadTypes.
    static KpSituatieModel Model(int n, std::vector<int> lu) {
        KpSituatieModel m;
        m.aantalBelastingGevallen = static_cast<int>(lu.size());
        m.loadUnloadType = lu;
        m.aantalKnopen = n + 1;
        for (int i = 0; i < n; ++i) {
            m.kolomKnopen.push_back({i, i + 1});
            m.velden.push_back(KpSitVeld{i, 1, 0, false});
        }
        m.balkEindMerk = {false};
        m.eigenStaafFactor = [](int, int, int) { return 0.8; };
        return m;
    }
    static Velden Geladen(const KpBelSituaties& s, const KpSituatieModel& m, int a) {
        Velden v;
        for (int f = 0; f < static_cast<int>(m.velden.size()); ++f)
            if (s.KolomToestand(a, m.velden[static_cast<std::size_t>(f)].eersteKolom) != 0) v.insert(f);
        return v;
    }
    // The loaded fields of load case a in every situation of the case.
    static std::vector<Velden> Reeks(KpSituatieModel& m, int geval, int type, int a) {
        KpBelSituaties s;
        std::vector<Velden> r;
        EXPECT_EQ(s.BelSituatieStart(m, geval, type), 0);
        r.push_back(Geladen(s, m, a));
        while (s.BelSituatieVolgende(m, type) == 1 && r.size() < 100) r.push_back(Geladen(s, m, a));
        return r;
    }
};

}  // namespace

TEST_F(KpSituaties, CheckerboardSeriesByNumberOfFields) {
    NieuwGeval(1, 2);
    struct Rij {
        int velden;
        std::vector<Velden> reeks;
    };
    const std::vector<Rij> rijen = {
        {1, {{0}, {}, {}}},
        {2, {{0, 1}, {0}, {1}, {}}},
        {4, {{0, 1, 2, 3}, {0, 2}, {1, 3}, {0, 1, 3}, {1, 2}, {0, 2, 3}, {}}},
    };
    for (const Rij& r : rijen) {
        KpSituatieModel m = Model(r.velden, {1});
        EXPECT_EQ(Reeks(m, 0, 0, 0), r.reeks) << r.velden << " fields";
    }
}

TEST_F(KpSituaties, ExtendedPatternsOfANewProject) {
    g_Model.projectVersion = -2.0f;
    NieuwGeval(1, 2);
    KpSituatieModel m = Model(4, {1});
    // all, 0+2, 1+3, then "XX.", ".XX", "X.X" over the fields, nothing (6), nothing (99).
    const std::vector<Velden> verwacht = {{0, 1, 2, 3}, {0, 2}, {1, 3}, {0, 1, 3}, {1, 2}, {0, 2, 3}, {}, {}};
    EXPECT_EQ(Reeks(m, 0, 0, 0), verwacht);
}

TEST_F(KpSituaties, TwoCheckerboardCasesRunEveryPairTheSecondFastest) {
    NieuwGeval(1, 2);
    NieuwGeval(1, 2);
    const int c = NieuweCombinatie(2, {{1, 2, 1.0}, {2, 2, 1.0}});
    KpSituatieModel m = Model(2, {1, 1});
    m.combinaties.push_back(KpSitCombinatie{2, {{0, 1.0}, {1, 1.0}}});
    KpBelSituaties s;
    ASSERT_EQ(s.BelSituatieStart(m, 2 + c, 2), 0);
    std::vector<std::pair<int, int>> paren{{s.GetPositie(0).toestand, s.GetPositie(1).toestand}};
    while (s.BelSituatieVolgende(m, 2) == 1 && paren.size() < 100)
        paren.emplace_back(s.GetPositie(0).toestand, s.GetPositie(1).toestand);
    std::vector<std::pair<int, int>> verwacht;
    for (int a : {0, 1, 2, 99})
        for (int b : {0, 1, 2, 99}) verwacht.emplace_back(a, b);
    EXPECT_EQ(paren, verwacht);
}

TEST_F(KpSituaties, TheOlderNormHasOneSituation) {
    ZetNorm(1);
    NieuwGeval(1, 2);
    KpSituatieModel m = Model(4, {1});
    KpBelSituaties s;
    ASSERT_EQ(s.BelSituatieStart(m, 0, 0), 0);
    EXPECT_EQ(s.BelStaafLastFactor(0, 2, 0), 1.0);
    EXPECT_EQ(s.BelSituatieVolgende(m, 0), -1);
}

TEST_F(KpSituaties, FactorsOfTermsAndOwnFactors) {
    NieuwGeval(4, 1);   // permanent: the loads' own factors
    NieuwGeval(0, 2);   // imposed, all at once, psi1 in the frequent combination
    NieuwGeval(0, 2);   // not in the combination
    const int c = NieuweCombinatie(8, {{1, 1, 1.0}, {2, 5, 1.0}});
    KpSituatieModel m = Model(2, {4, 0, 0});
    m.combinaties.push_back(KpSitCombinatie{8, {{0, 1.0}, {1, 1.0}}});
    KpBelSituaties s;
    ASSERT_EQ(s.BelSituatieStart(m, 3 + c, 8), 0);
    EXPECT_DOUBLE_EQ(s.BelStaafLastFactor(0, 1, 0), 0.8);  // state 2: the load's own factor
    EXPECT_DOUBLE_EQ(s.BelStaafLastFactor(1, 0, 0), Geval(1).Psi1);
    EXPECT_DOUBLE_EQ(m.situatieFactor[1], Geval(1).Psi1);
    EXPECT_DOUBLE_EQ(s.GetGewicht(1), 1.0);
    EXPECT_DOUBLE_EQ(s.GetGewicht(2), 0.0);
    EXPECT_EQ(s.BelSituatieVolgende(m, 8), -1);  // no checkerboard case: one situation
    EXPECT_DOUBLE_EQ(BelGevPsiVoorIntensiteit(1, 6), Geval(1).Psi2);
    EXPECT_DOUBLE_EQ(BelGevPsiVoorIntensiteit(1, 2), 1.0);
    double f = 0;
    int st = 1;
    BelGevTermPsi(BelComTabelDescriptor(), c, 1, 1, &f, &st);
    EXPECT_DOUBLE_EQ(f, Geval(1).Psi1);
    EXPECT_EQ(st, 1);
    BelGevTermPsi(BelComTabelDescriptor(), c, 0, 0, &f, &st);
    EXPECT_EQ(st, 3);
}

TEST_F(KpSituaties, TheTraceLeavesOutLoadCasesWithoutWeight) {
    NieuwGeval(1, 2);
    NieuwGeval(0, 2);
    const int c = NieuweCombinatie(1, {{1, 2, 1.5}, {2, 4, 1e-6}});
    KpSituatieModel m = Model(2, {1, 0});
    m.combinaties.push_back(KpSitCombinatie{1, {{0, 1.5}, {1, 1e-6}}});
    TraceBestandNieuw();
    {
        KpBelSituaties s;
        ASSERT_EQ(s.BelSituatieStart(m, 2 + c, 1), 0);
        SluitTraceBestand();
    }
    std::ifstream in(std::string(VR_GetWerkDir()) + "/KplmtZof.txt");
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), "LCo LCa Fld     factor Fld     factor \n  1   1   1  1.00*1.50   2  1.00*1.50 \n\n");
}

TEST_F(KpSituaties, ALoadCaseAloneWithoutCheckerboardIsFullyLoaded) {
    NieuwGeval(0, 2);
    KpSituatieModel m = Model(3, {0});
    KpBelSituaties s;
    ASSERT_EQ(s.BelSituatieStart(m, 0, 0), 0);
    EXPECT_EQ(s.GetPositie(0).toestand, -1);
    EXPECT_DOUBLE_EQ(s.BelStaafLastFactor(0, 2, 0), 1.0);
    EXPECT_DOUBLE_EQ(s.BelKnoopLastFactor(0, 3, 0), 1.0);
    EXPECT_EQ(s.BelSituatieVolgende(m, 0), -1);
}

TEST_F(KpSituaties, EndMarkedFieldsGetTheirOwnPatternInANewProject) {
    g_Model.projectVersion = -2.0f;
    NieuwGeval(1, 2);
    KpSituatieModel m = Model(3, {1});
    m.velden[2].eindMerk = true;
    ASSERT_TRUE(VeldenMetEindmerkAanwezig(m));
    // all, 0+2, 1, "XX.", ".XX", "X.X", the end-marked field, then no worthwhile support or field: nothing.
    const std::vector<Velden> verwacht = {{0, 1, 2}, {0, 2}, {1}, {0, 1}, {1, 2}, {0, 2}, {2}, {}};
    EXPECT_EQ(Reeks(m, 0, 0, 0), verwacht);
}
