// The concrete design of 999 concrete beams of three spans (three bars each) over the envelope of 999 ultimate
// combinations (a load case on every span and one per span, combined in patterns). The analysis model holds at
// most 1099 nodes, so 249 beams (996 nodes) are analysed once before the timing and the 999 designs take their
// results in turn: each design does the whole work of one beam (its data and section objects, the read of its
// envelope, the items, the longitudinal design). BM_OntwerpBalken times them; the last line of the output reads
// "beams <n> items <n> seconds <s>" for one run (target: within 10 s on one core, Release build). With --full
// every design is complete (items, bars, bar groups with cut-off and anchorage, stirrups) and the last line
// reads "beams <n> zones <n> seconds <s>" (target: within 15 s).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "KpRekAlleCombinaties.h"
#include "KpRekenen.h"
#include "ruzer1_run.h"
#include "tests/ruzer1_testmodel.h"

namespace {

constexpr int kBalken = 999, kGeanalyseerd = 249, kVelden = 3, kCombinaties = 999;

kprek::RekenModel* Voorbereid() {
    static kprek::RekenModel* rm = [] {
        KpInstalleerBalkGeometrie();
        ruzer1test::BouwBetonBalken(g_Model, kGeanalyseerd, kVelden, 6.0, 30.0, kCombinaties, true);
        return kprekdrv::RekEnsureAllCombinations(nullptr, g_Model) ? kprekdrv::KpHuidigRekenModel() : nullptr;
    }();
    return rm;
}

struct Uitkomst {
    int ontworpen = 0, items = 0, zones = 0;
};
bool g_volledig = false;

// The design of beam i (i = 0 .. 998) with the data and results of analysed beam i mod 249.
Uitkomst OntwerpBalken(kprek::RekenModel& rm) {
    Uitkomst u;
    kprek::RekContext ctx;
    for (int i = 0; i < kBalken; ++i) {
        const int b = i % kGeanalyseerd;
        ruzer1::BetonBalkData d;
        ruzer1::BetonReden reden;
        if (!ruzer1::BouwBetonBalkData(g_Model, &rm, b, d, reden)) continue;
        ruzer1::WapResultaten r;
        ruzer1::LeesWapResultaten(rm, b, ruzer1::SITUATIE_NORMAAL, r);
        if (g_volledig) {
            ruzer1::DwkRunVlaggen vlag;
            ruzer1::OntwerpBetonSituatie(g_Model, &rm, ctx, d, r, vlag);
        } else {
            ruzer1::BerekenLangsWapeningSituatie(g_Model, &rm, ctx, d, r);
        }
        u.zones += static_cast<int>(d.resultaat[0].zones.size());
        if (d.resultaat[0].status.status == ruzer1::WAPSTATUS_GEDAAN) ++u.ontworpen;
        u.items += static_cast<int>(d.resultaat[0].items.size());
    }
    return u;
}

void BM_OntwerpBalken(benchmark::State& state) {
    kprek::RekenModel* rm = Voorbereid();
    if (rm == nullptr) {
        state.SkipWithError("the analysis of the model failed");
        return;
    }
    Uitkomst u;
    for (auto _ : state) {
        u = OntwerpBalken(*rm);
        benchmark::DoNotOptimize(u.items);
    }
    state.counters["items"] = u.items;
}
BENCHMARK(BM_OntwerpBalken)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--full") {
            g_volledig = true;
            for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
            --argc;
            break;
        }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    kprek::RekenModel* rm = Voorbereid();
    if (rm == nullptr) {
        std::printf("the analysis of the model failed: %s\n", g_Model.rekenMelding);
        for (const std::string& t : kprekdrv::KpRekenToestand().meldingen) std::printf("  %s\n", t.c_str());
        return 1;
    }
    const auto t0 = std::chrono::steady_clock::now();
    const Uitkomst u = OntwerpBalken(*rm);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (g_volledig) std::printf("beams %d zones %d seconds %.3f\n", u.ontworpen, u.zones, s);
    else std::printf("beams %d items %d seconds %.3f\n", u.ontworpen, u.items, s);
    return u.ontworpen == kBalken ? 0 : 1;
}
