// Benchmark of the section temperatures in fire: the fields of 999 distinct beam sections (b 150..600 mm,
// h 200..1162 mm) after 120 minutes of standard fire, four bar temperatures each; then the same questions again
// from the cache. Last line: "sections <n> seconds <s>" for the first, uncached pass.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "kpbet_temperatuur.h"

namespace {

constexpr int kSecties = 999;

KpbetBrandDoorsnede Sectie(int i) {
  KpbetBrandDoorsnede d;
  d.vorm = kpbet::BRANDVORM_RECHTHOEK;
  d.b = 150.0 + 12.5 * (i % 37);
  d.h = 200.0 + 37.0 * (i / 37);
  return d;
}

// The temperatures of the four corner bars (axis distance 45 mm) of every section; returns their sum.
double Pass() {
  double som = 0.0;
  for (int i = 0; i < kSecties; ++i) {
    const KpbetBrandDoorsnede d = Sectie(i);
    const auto v = KPBET_Brand_TemperatuurVeld(d, 120.0);
    if (!v) return -1.0;
    for (double x : {45.0, d.b - 45.0})
      for (double y : {45.0, d.h - 45.0}) som += v->Temperatuur(x, y);
  }
  return som;
}

void BM_Temperaturen999(benchmark::State& state) {
  for (auto _ : state) {
    KPBET_Brand_LeegCache();
    benchmark::DoNotOptimize(Pass());
  }
  state.counters["sections"] = kSecties;
}
BENCHMARK(BM_Temperaturen999)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Temperaturen999UitCache(benchmark::State& state) {
  KPBET_Brand_LeegCache();
  Pass();
  for (auto _ : state) benchmark::DoNotOptimize(Pass());
  state.counters["sections"] = kSecties;
}
BENCHMARK(BM_Temperaturen999UitCache)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  KPBET_Brand_LeegCache();
  const auto t0 = std::chrono::steady_clock::now();
  const double som = Pass();
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("sections %d seconds %.3f\n", kSecties, s);
  return som > 0.0 ? 0 : 1;
}
