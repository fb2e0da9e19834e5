// The concrete design of a whole model: 999 concrete beams of three spans (three bars each), one load case and
// 999 ultimate combinations. The analysis with the envelopes runs once before the timing; BM_OntwerpAlleBalken
// times the design of every beam (data, items, longitudinal design). The last line of the output reads
// "beams <n> items <n> seconds <s>" for one design run (target: within 10 s on one core, Release build).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "KpRekAlleCombinaties.h"
#include "KpRekenen.h"
#include "ruzer1_run.h"
#include "tests/ruzer1_testmodel.h"

namespace {

constexpr int kBalken = 999, kVelden = 3, kCombinaties = 999;

kprek::RekenModel* Voorbereid() {
    static kprek::RekenModel* rm = [] {
        KpInstalleerBalkGeometrie();
        ruzer1test::BouwBetonBalken(g_Model, kBalken, kVelden, 6.0, 30.0, kCombinaties);
        return kprekdrv::RekEnsureAllCombinations(nullptr, g_Model) ? kprekdrv::KpHuidigRekenModel() : nullptr;
    }();
    return rm;
}

int Items() {
    int n = 0;
    for (int b = 0; b < kBalken; ++b)
        if (const ruzer1::BetonBalkData* d = ruzer1::GetBalkBetonResultaat(b)) n += static_cast<int>(d->resultaat[0].items.size());
    return n;
}

void BM_OntwerpAlleBalken(benchmark::State& state) {
    kprek::RekenModel* rm = Voorbereid();
    if (rm == nullptr) {
        state.SkipWithError("the analysis of the model failed");
        return;
    }
    for (auto _ : state) {
        const ruzer1::BetonRunUitslag u = ruzer1::HRV_check_normen_rekenen(g_Model, rm);
        benchmark::DoNotOptimize(u.balken.size());
    }
    state.counters["items"] = Items();
}
BENCHMARK(BM_OntwerpAlleBalken)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    kprek::RekenModel* rm = Voorbereid();
    if (rm == nullptr) {
        std::printf("the analysis of the model failed\n");
        return 1;
    }
    const auto t0 = std::chrono::steady_clock::now();
    const ruzer1::BetonRunUitslag u = ruzer1::HRV_check_normen_rekenen(g_Model, rm);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    int ontworpen = 0;
    for (const ruzer1::BetonBalkUitslag& b : u.balken) ontworpen += b.status == 1 ? 1 : 0;
    std::printf("beams %d items %d seconds %.3f\n", ontworpen, Items(), s);
    return ontworpen == kBalken ? 0 : 1;
}
