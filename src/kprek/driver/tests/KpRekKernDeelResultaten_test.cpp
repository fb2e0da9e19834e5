// Mode -30 of the load-case loop: per load case only the bar of the same index is loaded (its self weight with
// the first load case's Z factor), and the model's partial results hold per bar minus the start moment, the
// end moment and the middle value.  Hand values on single bars and a beam of two spans; the case-to-bar rule;
// a run that leaves the model, the analysis and the work file as they were.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "KpRekKern.h"
#include "KpRekWerkbestand.h"
#include "rek_modus30.h"

using namespace kprekdrv;
using kprek::RekenModel;

namespace {

constexpr double kE = 3e7, kA = 0.12, kI = 0.0016, kRho = 25;
constexpr double kQ = kRho * kA;  // self weight 3 kN/m

// Bars along X through the given node positions; supports per node as (slot, node) pairs.
RekenModel Ligger(const std::vector<double>& x, const std::vector<std::pair<int, int>>& steun, int gevallen) {
    RekenModel m;
    m.materialen.push_back({kE, 0.2, kE, 1e-5, kRho, 0, 0});
    m.materialen.push_back({kE, 0.2, kE, 1e-5, 0, 0, 0});  // weightless
    kprek::RekDoorsnede d;
    d.A = kA;
    d.I = kI;
    d.It = 0.002;
    d.h = 0.4;
    m.doorsneden.push_back(d);
    for (std::size_t i = 0; i < x.size(); ++i)
        m.knopen.push_back({static_cast<int32_t>(i) + 1, x[i], 0, 0, 0, 0});
    for (std::size_t i = 0; i + 1 < x.size(); ++i) {
        kprek::RekStaaf s;
        s.nummer = static_cast<int32_t>(i) + 1;
        s.beginKnoop = s.nummer;
        s.eindKnoop = s.nummer + 1;
        s.lengte = x[i + 1] - x[i];
        s.balk = 1;
        m.staven.push_back(s);
        kprek::RekStaafDeel sd;
        sd.staaf = s.nummer;
        sd.lengte = s.lengte;
        m.staafDelen.push_back(sd);
    }
    for (auto [slot, knoop] : steun) {
        kprek::RekSteunpunt r;
        kprek::RekAddSupportRow(r, knoop, kprek::STEUN_VAST, 2 * slot, 0, 0, -1);
        m.steunpunten.push_back(r);
    }
    m.belastingGevallen.resize(static_cast<std::size_t>(gevallen));
    for (int g = 0; g < gevallen; ++g) m.belastingGevallen[static_cast<std::size_t>(g)].index = g + 1;
    if (gevallen > 0) m.belastingGevallen[0].eigenGewichtZ = -1.0;  // downward self weight
    return m;
}

// Two spans of 6 m on three supports, torsion held at the first node.
RekenModel TweeVelden(int gevallen) { return Ligger({0, 6, 12}, {{0, 1}, {1, 1}, {1, 2}, {1, 3}}, gevallen); }

using Rij = std::vector<std::array<double, 3>>;  // per bar {u, v, middle}

struct DeelGeval {
    const char* naam;
    RekenModel (*maak)();
    std::vector<Rij> verwacht;  // per load case
};

// qL^2/8 = 13.5, qL^2/12 = 9, qL^2/16 = 6.75 (L = 6, q = 3).
const DeelGeval kGevallen[] = {
    {"simply supported: u = v = 0, middle -qL^2/8",
     [] { return Ligger({0, 6}, {{0, 1}, {1, 1}, {1, 2}}, 1); },
     {{{0, 0, -13.5}}}},
    {"clamped: qL^2/12 at both ends, -qL^2/24 in the middle",
     [] { return Ligger({0, 6}, {{0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}, 1); },
     {{{9, 9, 9 - 13.5}}}},
    {"two spans, each case loads its own bar: -qL^2/16 over the middle support",
     [] { return TweeVelden(2); },
     {{{0, 6.75, 3.375 - 13.5}, {6.75, 0, 3.375}}, {{0, 6.75, 3.375}, {6.75, 0, 3.375 - 13.5}}}},
    {"a case beyond the bar count loads no bar",
     [] { return TweeVelden(3); },
     {{{0, 6.75, 3.375 - 13.5}, {6.75, 0, 3.375}}, {{0, 6.75, 3.375}, {6.75, 0, 3.375 - 13.5}}, {{0, 0, 0}, {0, 0, 0}}}},
    {"the case factor scales the row, the first case's Z factor serves every case",
     [] {
         RekenModel m = TweeVelden(2);
         m.belastingGevallen[1].factor = 2.0;
         m.belastingGevallen[1].eigenGewichtZ = 0.0;  // not its own: the first case's -1 applies
         return m;
     },
     {{{0, 6.75, 3.375 - 13.5}, {6.75, 0, 3.375}}, {{0, 13.5, 6.75}, {13.5, 0, 6.75 - 27}}}},
    {"bar loads on the other bars are not applied",
     [] {
         RekenModel m = TweeVelden(2);
         kprek::RekStaafLast l;
         l.staaf = 2;
         l.code = 10;
         l.waarde1 = l.waarde2 = -100;
         m.belastingGevallen[0].staafLasten.push_back(l);
         l.staaf = 1;
         m.belastingGevallen[1].staafLasten.push_back(l);
         return m;
     },
     {{{0, 6.75, 3.375 - 13.5}, {6.75, 0, 3.375}}, {{0, 6.75, 3.375}, {6.75, 0, 3.375 - 13.5}}}},
    {"a bar of two segments, weight on the first 2 m only: middle -3",
     [] {
         RekenModel m = Ligger({0, 6}, {{0, 1}, {1, 1}, {1, 2}}, 1);
         m.staven[0].aantalDelen = 2;
         m.staafDelen[0].lengte = 2;
         kprek::RekStaafDeel d = m.staafDelen[0];
         d.lengte = 4;
         d.materiaal = 2;
         m.staafDelen.push_back(d);
         return m;
     },
     {{{0, 0, -3}}}},
};

std::ostream& operator<<(std::ostream& os, const DeelGeval& g) { return os << g.naam; }

class KpRekKernDeel : public ::testing::TestWithParam<DeelGeval> {};

}  // namespace

TEST_P(KpRekKernDeel, RowsOfTheLoadCasesByHand) {
    const DeelGeval& p = GetParam();
    RekenModel m = p.maak();
    const std::vector<kprek::RekBelastingGeval> lastenVoor = m.belastingGevallen;
    kprek::RekContext ctx;
    kprek::RekAnalyse an(ctx, m);
    ASSERT_EQ(RekKernelRun(ctx, an, m, -30, {}, {}, nullptr), 0) << p.naam;
    ASSERT_TRUE(kprek::RekHeeftDeelResultaten(m));
    ASSERT_EQ(kprek::RekDeelResultaatGevallen(m), static_cast<int>(p.verwacht.size()));
    for (std::size_t g = 0; g < p.verwacht.size(); ++g)
        for (std::size_t b = 0; b < p.verwacht[g].size(); ++b)
            for (std::size_t k = 0; k < 3; ++k)
                EXPECT_NEAR(kprek::RekDeelResultaat(m, static_cast<int>(g), static_cast<int>(b))[k], p.verwacht[g][b][k],
                            1e-9)
                    << p.naam << ": case " << g << " bar " << b << " value " << k;
    // Outside the table: zeros.
    EXPECT_EQ(kprek::RekDeelResultaat(m, static_cast<int>(p.verwacht.size()), 0), (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(kprek::RekDeelResultaat(m, 0, m.aantalStaven()), (std::array<double, 3>{0, 0, 0}));
    // The load cases' bar-load lists are as they were.
    for (std::size_t g = 0; g < lastenVoor.size(); ++g) {
        ASSERT_EQ(m.belastingGevallen[g].staafLasten.size(), lastenVoor[g].staafLasten.size());
        for (std::size_t i = 0; i < lastenVoor[g].staafLasten.size(); ++i)
            EXPECT_EQ(m.belastingGevallen[g].staafLasten[i].waarde1, lastenVoor[g].staafLasten[i].waarde1);
    }
    EXPECT_EQ(m.status, -1);
}

INSTANTIATE_TEST_SUITE_P(Liggers, KpRekKernDeel, ::testing::ValuesIn(kGevallen));

TEST(KpRekKernDeelRun, NoBarsGiveNoTableAndSolveNothing) {
    RekenModel m;
    m.knopen.push_back({1, 0, 0, 0, 0, 0});
    m.belastingGevallen.resize(2);
    kprek::RekContext ctx;
    kprek::RekAnalyse an(ctx, m);
    int gevallen = 0;
    KpRekCallbacks cb;
    cb.cb3 = [&](RekenModel&, int) { ++gevallen; return 0; };
    EXPECT_EQ(RekKernelRun(ctx, an, m, -30, cb, {}, nullptr), 0);
    EXPECT_EQ(gevallen, 2);
    EXPECT_FALSE(kprek::RekHeeftDeelResultaten(m));
    EXPECT_EQ(kprek::RekDeelResultaat(m, 0, 0), (std::array<double, 3>{0, 0, 0}));
}

// A failed run (unstable structure, or ended by a callback) leaves no table, and the analysis is back in its mode.
TEST(KpRekKernDeelRun, AFailedRunLeavesNoTable) {
    struct Fout {
        const char* naam;
        bool instabiel;
        int verwacht;
    };
    for (const Fout& f : {Fout{"no vertical support", true, kprek::REK_INSTABIEL}, Fout{"cb4 ends the run", false, 7}}) {
        RekenModel m = f.instabiel ? Ligger({0, 6, 12}, {{0, 1}, {1, 1}}, 2) : TweeVelden(2);
        kprek::RekContext ctx;
        kprek::RekAnalyse an(ctx, m);
        KpRekCallbacks cb;
        if (!f.instabiel) cb.cb4 = [](RekenModel&, int g) { return g == 1 ? 7 : 0; };
        int uit = 0;
        EXPECT_EQ(RekKernelRun(ctx, an, m, -30, cb, {}, nullptr, &uit), f.verwacht) << f.naam;
        EXPECT_NE(uit, 0) << f.naam;
        EXPECT_TRUE(m.deelResultaten.empty()) << f.naam;
        EXPECT_EQ(an.modus, 1) << f.naam;
    }
}

// Mode -30 runs the load cases only, each once between its callbacks.  Between two runs of load case 2 it
// changes nothing that the second run or a reader of the model sees: result tables, chains, the analysis's
// factor functions and mode, the work file's records.
TEST(KpRekKernDeelRun, LeavesTheNormalRunAsItWas) {
    const char* home = std::getenv("KPLMT_HOME");
    const std::string map =
        (std::filesystem::path(home ? home : std::filesystem::temp_directory_path().c_str()) / "wrk-deel/").string();
    std::filesystem::create_directories(map);
    KpRekWerkbestand wrk;
    ASSERT_TRUE(wrk.Open(map));
    ASSERT_EQ(wrk.Init(6.8002f), 1);

    RekenModel m = TweeVelden(2);
    kprek::RekStaafLast l;
    l.staaf = 2;
    l.code = 10;
    l.waarde1 = l.waarde2 = -10;
    m.belastingGevallen[1].staafLasten.push_back(l);
    // A combination, which mode -30 does not run.
    m.kombinaties.push_back({1, 1, 0, 2, "c"});
    m.termen.push_back({1, 1, 1.35});
    m.termen.push_back({1, 2, 1.5});
    kprek::RekContext ctx;
    kprek::RekAnalyse an(ctx, m);
    int factorVragen = 0;
    an.factoren.staafLast = [&](int, int, int) { ++factorVragen; return 1.0; };

    ASSERT_EQ(RekKernelRun(ctx, an, m, 2, {}, {}, &wrk), 0);
    EXPECT_EQ(factorVragen, 1);
    const std::vector<kprek::RekStaafResultaat> staven = m.staafRes;
    const std::vector<kprek::RekKnoopResultaat> A = m.knoopResA, B = m.knoopResB;
    ASSERT_TRUE(m.lijsten.huidigA);
    const std::size_t punten = (*m.lijsten.huidigA)[1]->size();
    EXPECT_FALSE(wrk.HasCase(1, false));
    EXPECT_TRUE(wrk.HasCase(2, false));

    std::vector<int> volgorde;
    KpRekCallbacks cb;
    cb.cb3 = [&](RekenModel&, int g) { volgorde.push_back(30 + g); return 0; };
    cb.cb5 = [&](RekenModel&, int g, int s) { volgorde.push_back(500 + 10 * g + s); return 0; };
    cb.cb6 = [&](RekenModel&, int g, int s) { volgorde.push_back(600 + 10 * g + s); return 0; };
    cb.cb4 = [&](RekenModel&, int g) { volgorde.push_back(40 + g); return 0; };
    ASSERT_EQ(RekKernelRun(ctx, an, m, -30, cb, {}, &wrk), 0);
    EXPECT_EQ(volgorde, (std::vector<int>{30, 501, 601, 40, 31, 511, 611, 41}));
    EXPECT_EQ(factorVragen, 1);  // the loads of -30 take their own factors
    EXPECT_EQ(an.modus, 1);
    EXPECT_TRUE(static_cast<bool>(an.factoren.staafLast));
    EXPECT_EQ(kprek::RekDeelResultaatGevallen(m), 2);
    // Neither case went to the work file.
    EXPECT_FALSE(wrk.HasCase(1, false));
    // The tables and chains of case 2 are there as before.
    ASSERT_EQ(m.staafRes.size(), staven.size());
    for (std::size_t b = 0; b < staven.size(); ++b) EXPECT_EQ(m.staafRes[b].v, staven[b].v);
    for (std::size_t k = 0; k < A.size(); ++k) {
        EXPECT_EQ(m.knoopResA[k].v, A[k].v);
        EXPECT_EQ(m.knoopResB[k].v, B[k].v);
    }
    ASSERT_TRUE(m.lijsten.huidigA);
    EXPECT_EQ((*m.lijsten.huidigA)[1]->size(), punten);

    // Case 2 once more, replayed from the work file's record and calculated again: the same numbers bit for bit.
    for (KpRekWerkbestand* w : {&wrk, static_cast<KpRekWerkbestand*>(nullptr)}) {
        m.staafRes.clear();
        m.knoopResB.clear();
        ASSERT_EQ(RekKernelRun(ctx, an, m, 2, {}, {}, w), 0);
        EXPECT_EQ(factorVragen, w ? 1 : 2);
        ASSERT_EQ(m.staafRes.size(), staven.size());
        for (std::size_t b = 0; b < staven.size(); ++b) EXPECT_EQ(m.staafRes[b].v, staven[b].v);
        ASSERT_EQ(m.knoopResB.size(), B.size());
        for (std::size_t k = 0; k < B.size(); ++k) EXPECT_EQ(m.knoopResB[k].v, B[k].v);
    }
}

// A grillage of two crossing beams (bending of one is torsion of the other at the crossing): the rows of the
// four load cases add up to the bars' moments under the whole self weight, and their middle values to
// (u + v) / 2 - q L^2 / 8 of every bar.
TEST(KpRekKernDeelRun, TheRowsOfACrossingAddUpToTheWholeSelfWeight) {
    RekenModel m = Ligger({0, 4, 8}, {{1, 1}, {1, 3}}, 4);
    m.knopen.push_back({4, 4, 0, -3, 0, 0});
    m.knopen.push_back({5, 4, 0, 3, 0, 0});
    for (auto [a, b] : {std::pair{4, 2}, std::pair{2, 5}}) {
        kprek::RekStaaf s;
        s.nummer = m.aantalStaven() + 1;
        s.beginKnoop = a;
        s.eindKnoop = b;
        s.lengte = 3;
        s.balk = 2;
        m.staven.push_back(s);
        kprek::RekStaafDeel sd;
        sd.staaf = s.nummer;
        sd.lengte = 3;
        m.staafDelen.push_back(sd);
    }
    for (int k : {4, 5}) {
        kprek::RekSteunpunt r;
        kprek::RekAddSupportRow(r, k, kprek::STEUN_VAST, 2, 0, 0, -1);
        m.steunpunten.push_back(r);
    }
    kprek::RekContext ctx;
    kprek::RekAnalyse an(ctx, m);
    ASSERT_EQ(RekKernelRun(ctx, an, m, 1, {}, {}, nullptr), 0);
    const std::vector<kprek::RekStaafResultaat> geheel = m.staafRes;
    ASSERT_EQ(RekKernelRun(ctx, an, m, -30, {}, {}, nullptr), 0);
    ASSERT_EQ(kprek::RekDeelResultaatGevallen(m), 4);
    double grootste = 0;
    for (int b = 0; b < 4; ++b) {
        std::array<double, 3> som{};
        for (int c = 0; c < 4; ++c)
            for (std::size_t k = 0; k < 3; ++k) som[k] += kprek::RekDeelResultaat(m, c, b)[k];
        const double u = geheel[static_cast<std::size_t>(b)].v[4], v = geheel[static_cast<std::size_t>(b)].v[10];
        const double L = m.staven[static_cast<std::size_t>(b)].lengte;
        EXPECT_NEAR(som[0], u, 1e-9) << b;
        EXPECT_NEAR(som[1], v, 1e-9) << b;
        EXPECT_NEAR(som[2], (u + v) / 2 - kQ * L * L / 8, 1e-9) << b;
        grootste = std::max({grootste, std::fabs(u), std::fabs(v)});
    }
    EXPECT_GT(grootste, 1.0);  // the crossing carries moment: the check is not of zeros
}
