// The prescribed reinforcement of one beam of 20 spans of 6 m with 10000 ranges: the beam designed once before
// the timing, then per run the range table filled (bars of 12 to 25 mm, 10000 ranges along both sides), at one
// item the position table filled and applied with one bar text changed, the masses of the beam recomputed,
// every item checked with the bars of the ranges and the moment envelope with its shifted (required) line of
// both sides built. BM_Vwap times one such run; the last line of the output
// reads "ranges <n> seconds <s>" (target: within 1 s on one core, Release build).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "KpRekAlleCombinaties.h"
#include "KpRekenen.h"
#include "ruzer1_run.h"
#include "ruzer1_vwap.h"
#include "ruzer1_vwaplijnen.h"
#include "tests/ruzer1_testmodel.h"

namespace {

constexpr int kVelden = 20, kBereiken = 10000;

ruzer1::BetonBalkData* Voorbereid() {
    static ruzer1::BetonBalkData* d = [] {
        KpInstalleerBalkGeometrie();
        ruzer1test::BouwBetonBalken(g_Model, 1, kVelden, 6.0, 30.0);
        kprek::RekenModel* rm = kprekdrv::RekEnsureAllCombinations(nullptr, g_Model) ? kprekdrv::KpHuidigRekenModel() : nullptr;
        if (rm == nullptr) return static_cast<ruzer1::BetonBalkData*>(nullptr);
        ruzer1::HRV_check_normen_rekenen(g_Model, rm);
        return ruzer1::GetBalkBetonResultaat(0);
    }();
    return d;
}

struct Uitkomst {
    int bereiken = 0, fouten = 0, lijnPunten = 0;
    double massa = 0;
};

Uitkomst Run(ruzer1::BetonBalkData& d) {
    using namespace ruzer1;
    VwapBereikTabel t;
    const double L = d.lengte;
    const double diameters[] = {12, 16, 20, 25};
    for (int i = 0; i < kBereiken; ++i) {
        if (!t.RuimteVoorEen()) break;
        VwapBereik r;
        r.Nummer = r.LabelNummer = static_cast<int16_t>(i);
        r.Laag = i % 2;
        r.Zijde = static_cast<int16_t>(i % 2);
        r.IsBasis = static_cast<int16_t>(i % 7 == 0 ? 1 : 0);
        r.Diameter = diameters[i % 4];
        r.Aantal = 1 + i % 3;
        r.Mm2 = r.Aantal * 3.14159265358979 * r.Diameter * r.Diameter / 4;
        const double midden = (i * 7919.0) - std::floor(i * 7919.0 / L) * L;
        r.Begin = r.NodigBegin = std::max(0.0, midden - 900);
        r.Eind = r.NodigEind = std::min(L, midden + 900);
        r.StaafSoort = 1;
        t.r.push_back(r);
    }
    Uitkomst u;
    u.bereiken = t.Aantal();
    const auto& items = d.resultaat[0].items;
    const WapItem& it = items[items.size() / 2];
    VwapPositieTabel p;
    VwapVulPositie(d, t, it, p);
    p.regels[static_cast<std::size_t>(p.R0)].laag = 1;
    p.regels[static_cast<std::size_t>(p.R0)].wapening = "2x16";
    if (p.R1 == p.R0) p.R1 = p.R0 + 1;
    VwapTabelToepassen(d, t, it, p);
    u.massa = VwapBerekenGewichten(d, t, 100.0).Totaal();
    for (const WapItem& i : items) {
        VwapControle c;
        VwapControleerPositie(d, t, i, c);
        u.fouten += static_cast<int>(c.fouten.size());
    }
    if (kprek::RekenModel* rm = kprekdrv::KpHuidigRekenModel()) {
        std::array<MomentTabel, 2> lijnen;
        VwapMomentOmhullende(*rm, d, 0, 1, lijnen);
        u.lijnPunten = static_cast<int>(lijnen[0].size() + lijnen[1].size());
    }
    return u;
}

void BM_Vwap(benchmark::State& state) {
    ruzer1::BetonBalkData* d = Voorbereid();
    if (d == nullptr) {
        state.SkipWithError("the design of the beam failed");
        return;
    }
    Uitkomst u;
    for (auto _ : state) {
        u = Run(*d);
        benchmark::DoNotOptimize(u.massa);
    }
    state.counters["ranges"] = u.bereiken;
    state.counters["line_points"] = u.lijnPunten;
}
BENCHMARK(BM_Vwap)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    ruzer1::BetonBalkData* d = Voorbereid();
    if (d == nullptr) {
        std::printf("the design of the beam failed\n");
        return 1;
    }
    // The first run is the one timed for the last line: it pays for every allocation as an engineer's first
    // edit does; the runs of the benchmark after it find the allocator warm.
    const auto t0 = std::chrono::steady_clock::now();
    const Uitkomst u = Run(*d);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("ranges %d seconds %.3f\n", u.bereiken, s);
    return u.bereiken == kBereiken ? 0 : 1;
}
