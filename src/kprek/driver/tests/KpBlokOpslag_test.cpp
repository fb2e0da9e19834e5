// Tests of the block store of a run's tables and of the compact result table: pieces that do not overlap and
// outlive their blocks' neighbours, and rows given back bit for bit (-0, NaN, irregular numbers included).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "KpBlokOpslag.h"
#include "rek_model.h"

using namespace kprekdrv;

namespace {

// Pieces of the sizes asked, from a small block size so that blocks run full and large pieces get their own:
// every piece aligned to 16, none overlapping another, and each keeps what was written into it.
TEST(KpBlokOpslag, PiecesAreAlignedSeparateAndKeepTheirContents) {
    struct Geval {
        std::size_t blok;
        std::vector<std::size_t> maten;
    };
    const Geval gevallen[] = {
        {4096, {1, 8, 16, 17, 4000, 100, 5000, 8, 0, 4096, 4097}},
        {std::size_t{4} << 20, {24000, 48000, 24000, std::size_t{3} << 20, std::size_t{5} << 20, 16, 70000}},
        {1, {3, 3, 3}},  // the block size is raised to a page
    };
    for (const Geval& g : gevallen) {
        KpBlokOpslag opslag(g.blok);
        std::vector<std::pair<unsigned char*, std::size_t>> stukken;
        for (std::size_t i = 0; i < g.maten.size(); ++i) {
            auto* p = static_cast<unsigned char*>(opslag.neem(g.maten[i]));
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 16, 0u);
            std::memset(p, static_cast<int>(i + 1), g.maten[i]);
            stukken.emplace_back(p, g.maten[i]);
        }
        for (std::size_t i = 0; i < stukken.size(); ++i) {
            for (std::size_t k = 0; k < stukken[i].second; ++k)
                ASSERT_EQ(stukken[i].first[k], static_cast<unsigned char>(i + 1)) << g.blok << " " << i << " " << k;
            for (std::size_t j = 0; j < i; ++j) {
                const bool los = stukken[i].first + stukken[i].second <= stukken[j].first ||
                                 stukken[j].first + stukken[j].second <= stukken[i].first;
                EXPECT_TRUE(los || stukken[i].second == 0 || stukken[j].second == 0) << i << " " << j;
            }
        }
        EXPECT_GE(opslag.blokken(), 1u);
    }
}

bool ZelfdeBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

template <class Rij>
void VergelijkRijen(const std::vector<Rij>& a, const std::vector<Rij>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].geval, b[i].geval) << i;
        for (std::size_t j = 0; j < a[i].v.size(); ++j) EXPECT_TRUE(ZelfdeBits(a[i].v[j], b[i].v[j])) << i << " " << j;
    }
}

// Node and bar tables kept compactly and made again: every row equal bit for bit, -0 and NaN included; the
// columns +0 in every row left out, a column holding one -0 kept; rows whose case or number differ from (the
// set's case, row + 1) keep their numbers.
TEST(KpCompacteTabel, RowsComeBackBitForBit) {
    using kprek::RekKnoopResultaat;
    using kprek::RekStaafResultaat;
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Geval {
        const char* naam;
        int32_t geval;
        std::vector<RekKnoopResultaat> knopen;
        std::vector<std::size_t> nulKolommen;  // columns expected left out
        bool nummersBewaard;
    };
    auto knoop = [](int32_t g, int32_t k, std::array<double, 6> v) { return RekKnoopResultaat{g, k, v}; };
    const std::vector<Geval> gevallen = {
        {"grillage", 7, {knoop(7, 1, {0, 0, 1e-3, -2e-4, 3, 0}), knoop(7, 2, {0, 0, -5, 0, 0, 0}),
                         knoop(7, 3, {0, 0, 0, 0, 0, 0})}, {0, 1, 5}, false},
        {"minus zero kept", 2, {knoop(2, 1, {0, -0.0, 1, 0, 0, 0}), knoop(2, 2, {0, 0, 1, 0, 0, 0})}, {0, 3, 4, 5}, false},
        {"nan and inf", 1, {knoop(1, 1, {nan, inf, -inf, 1e-308, 5e-324, 0})}, {5}, false},
        {"all zero", 3, {knoop(3, 1, {}), knoop(3, 2, {})}, {0, 1, 2, 3, 4, 5}, false},
        {"other case", 4, {knoop(4, 1, {1, 0, 0, 0, 0, 0}), knoop(0, 0, {0, 0, 0, 0, 0, 0})}, {1, 2, 3, 4, 5}, true},
        {"numbers out of order", 4, {knoop(4, 2, {1, 2, 3, 4, 5, 6}), knoop(4, 1, {6, 5, 4, 3, 2, 1})}, {}, true},
        {"empty", 1, {}, {0, 1, 2, 3, 4, 5}, false},
    };
    using KnoopTabel = KpCompacteTabel<RekKnoopResultaat, &RekKnoopResultaat::knoop>;
    using StaafTabel = KpCompacteTabel<RekStaafResultaat, &RekStaafResultaat::staaf>;
    // Every table in one store of small blocks, compared once all are kept (no piece written over).
    KpBlokOpslag opslag(4096);
    std::vector<KnoopTabel> tabellen(gevallen.size());
    auto op16 = [](std::size_t n) { return (n + 15) / 16 * 16; };
    for (std::size_t c = 0; c < gevallen.size(); ++c) {
        const Geval& g = gevallen[c];
        const std::size_t voor = opslag.inGebruik(), n = g.knopen.size();
        tabellen[c].bewaar(g.knopen, g.geval, opslag);
        // The stored columns' values, and the numbers only where they are not (case, row + 1).
        const std::size_t waarden = n * (6 - g.nulKolommen.size()) * sizeof(double);
        EXPECT_EQ(opslag.inGebruik() - voor, (waarden ? op16(waarden) : 0) + (g.nummersBewaard ? op16(8 * n) : 0))
            << g.naam;
    }
    for (std::size_t c = 0; c < gevallen.size(); ++c) {
        const Geval& g = gevallen[c];
        const KnoopTabel& t = tabellen[c];
        SCOPED_TRACE(g.naam);
        VergelijkRijen(t.rijen(), g.knopen);
        for (std::size_t i = 0; i < g.knopen.size(); ++i) EXPECT_EQ(t.nummer(i), g.knopen[i].knoop);
        for (std::size_t j = 0; j < 6; ++j) {
            const bool nul = std::find(g.nulKolommen.begin(), g.nulKolommen.end(), j) != g.nulKolommen.end();
            EXPECT_EQ(t.kolomNul(j), nul) << j;
        }
        EXPECT_EQ(t.aantalKolommen(), 6 - g.nulKolommen.size());
        // A table made again into a vector that held other rows.
        std::vector<RekKnoopResultaat> uit(5, knoop(9, 9, {9, 9, 9, 9, 9, 9}));
        t.rijen(uit);
        VergelijkRijen(uit, g.knopen);
    }

    // Bar end forces: twelve columns, the grillage's six kept.
    std::vector<RekStaafResultaat> staven;
    for (int32_t s = 0; s < 300; ++s) {
        RekStaafResultaat r{3, s + 1, {}};
        for (std::size_t j : {2u, 3u, 4u, 8u, 9u, 10u}) r.v[j] = std::sin(s * 0.37 + static_cast<double>(j)) * 1e3;
        r.v[9] = s % 7 == 0 ? -0.0 : r.v[9];
        staven.push_back(r);
    }
    StaafTabel st;
    st.bewaar(staven, 3, opslag);
    EXPECT_EQ(st.aantalKolommen(), 6u);
    VergelijkRijen(st.rijen(), staven);
    for (std::size_t i = 0; i < staven.size(); ++i) EXPECT_EQ(st.rij(i).staaf, staven[i].staaf);
}

}  // namespace
